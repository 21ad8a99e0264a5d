/// Whom a class of unit attacks.
#include "game/config/combat/priority.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/core/tool_kit.h"

namespace game::JsonClass {

// Turns the comma list of target classes into an array in `Init`, after which `FindIndex` ranks a
// class by its place there. For "3,1", class 3 gives 0, class 1 gives 1 and class 2 gives -1, so
// -1 must be ruled out before the smallest index is taken as the favourite.
void Priority::Describe(engine::Type<Priority>& type) {
  type.Base<JsonBase>();
  type.Field("TargetPrioritys", &Priority::TargetPrioritys);
}

void Priority::Init() { TargetPriorityArray = ToolKit::SplitStringToIntArray(TargetPrioritys); }

// The search stops at the first match, so a class that is listed twice keeps its better place.
int Priority::FindIndex(int priority) const {
  const auto place = std::ranges::find(TargetPriorityArray, priority);
  return place == TargetPriorityArray.end() ? -1 : static_cast<int>(place - TargetPriorityArray.begin());
}

}  // namespace game::JsonClass
