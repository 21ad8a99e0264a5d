/// Follows a template's binding paths through its view models' types, without making any of them.
#pragma once

#include <string>
#include <vector>

#include "game/core/prelude.h"

namespace game {

/// One line for each path that names no member, or one of a kind that its binding cannot show. Only what lies under a
/// screen's view is looked at: rows and pieces are checked where they are used.
std::vector<std::string> CheckBindings(SceneObject& prototype);

}  // namespace game
