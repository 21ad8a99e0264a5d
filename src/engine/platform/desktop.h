/// What the game asks of the system around it.
#pragma once

#include <string>

namespace engine::Desktop {

/// With no window, the clipboard is the process's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

/// Opens an http or https address in the browser, and refuses anything else with a warning. With no window it only logs.
bool OpenAddress(const std::string& address);

}  // namespace engine::Desktop
