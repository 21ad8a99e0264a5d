/// One award that a pop-up has drawn or shown, and has yet to hand over.
#pragma once

namespace engine {
template <class T>
class Type;
}

namespace game::ZV {

struct OwedAward {
  int Sid = 0;  ///< Of the Awards row.
  int Count = 0;
  int Reason = 0;  ///< A DiamondChangeReason.

  static void Describe(engine::Type<OwedAward>& type);
};

}  // namespace game::ZV
