/// An award string with weights, parsed and ready to be drawn from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace game {

struct CreateAwardGroup;

/// Awards Sid -> count, in the order drawn or written.
using AwardCounts = engine::OrderedMap<int, int>;

/// Parsing fixes the chances, chip balancing included. Copies share what was parsed.
class AwardPool {
 public:
  /// `ownerSid` labels the errors.
  void Parse(int ownerSid, const std::string& awardStr);
  /// Parses the text first, unless that has been done.
  AwardCounts Draw(int ownerSid, const std::string& awardStr);

 private:
  std::shared_ptr<const std::vector<CreateAwardGroup>> m_Groups;
};

}  // namespace game
