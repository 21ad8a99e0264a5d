/// Scripts that span several runs of the game.
#pragma once

#include <istream>
#include <string>

namespace playtest {

/// A line `restart [SECONDS]` ends one run and begins the next, on the same data folder and with the wall clock running on.
/// Answers the exit status of the first run that does not pass, or of the last.
int RunScriptWithRestarts(std::istream& text, const std::string& scriptName);

/// For a line `new-device`, which restarts too: later runs get a fresh data folder that has only the server's state.
void MoveToNewDevice();

/// False in a run that another will follow.
bool IsLastRun();

}  // namespace playtest
