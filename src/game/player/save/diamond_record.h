/// One change of diamonds that the server has yet to book.
#pragma once

#include <cstdint>

namespace engine {
template <class T>
class Type;
}

namespace game::ZV {

struct DiamondRecord {
  int Count = 0;
  int ReasonTypeId = 0;      ///< A DiamondChangeReason.
  int ReasonContentId = 0;   ///< The level, crate or sign-in day that paid it.
  std::int64_t AddTime = 0;  ///< Local milliseconds.

  static void Describe(engine::Type<DiamondRecord>& type);

  bool CheckEqual(const DiamondRecord& other) const {
    return Count == other.Count && ReasonTypeId == other.ReasonTypeId && ReasonContentId == other.ReasonContentId;
  }
};

}  // namespace game::ZV
