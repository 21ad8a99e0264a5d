/// Finds the mistakes in the texts that would otherwise show only in one language, on one screen.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

/// One line for each text that is missing, has other `{n}` slots than in the first language, or has a character
/// that the font lacks.
std::vector<std::string> CheckTextTable();

/// One line for each `UILocalize` in or below `root` whose key has no text.
std::vector<std::string> CheckTextKeys(const engine::SceneObject& root);

}  // namespace game
