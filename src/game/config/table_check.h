/// Finds the mistakes in the tables that would otherwise show only when the player reaches the row.
#pragma once

#include <string>
#include <vector>

namespace game {

/// The tables must be loaded. One line for each unknown column, each Sid that names no row, each malformed list, and
/// each text key without a text.
std::vector<std::string> CheckTableLinks();

/// One line for each template, sprite, material, scene or screen that a table names and that does not exist.
std::vector<std::string> CheckTableAssets();

}  // namespace game
