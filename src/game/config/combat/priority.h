/// Whom a class of unit attacks.
#pragma once

#include "game/config/json_base.h"

namespace game::JsonClass {

class Priority : public Record<Priority> {
 public:
  /// Comma list of the targets' `PrioritySid`s, the favourite first.
  std::string TargetPrioritys;

  // Not in the table.
  std::vector<int> TargetPriorityArray;

  static void Describe(engine::Type<Priority>& type);

  void Init() override;
  /// -1 for a class that is no target.
  int FindIndex(int priority) const;
};

}  // namespace game::JsonClass
