/// Reading and running a script, and the content check.
#pragma once

#include <istream>

#include "playtest/playtest.h"

namespace playtest {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kUnusable = 2;

/// Both answer the exit status, after a line on standard error for anything but a pass.
int RunScript(std::istream& text, const std::string& scriptName);
int CheckContent();

/// Ends the script after the present command, as if it had no more lines.
void EndScript();

}  // namespace playtest
