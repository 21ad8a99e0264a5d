/// Path prefixes, and showing or hiding a tree by its scale.
#pragma once

#include <string>
#include <string_view>

#include "game/core/prelude.h"

namespace game {
class WidDataContext;
}

namespace game::WidUtils {

/// The depth of "##.": the outermost context.
inline constexpr int MaxPathDepth = 100500;

/// How many data contexts "#N." skips.
int GetPathDepth(std::string_view path);
std::string_view GetCleanPath(std::string_view path);
/// Counts from the object itself upwards, and answers the outermost when there are too few.
WidDataContext* FindRootContext(SceneObject* object, int depth);

/// "$$" is one "$"; whatever stands between two single ones is dropped with them.
std::string LocalizeFormat(std::string_view format);

/// Scales the whole tree to one or to zero. Below the root, an object's own visibility binding has its say.
void SetVisible(SceneObject* object, bool visible);
void SetActive(SceneObject* object, bool active);
/// Switches the object's own colliders and graphic.
void SetWidVisible(SceneObject& object, bool visible);

}  // namespace game::WidUtils
