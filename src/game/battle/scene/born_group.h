/// The units that were spawned together.
#pragma once

#include <vector>

#include "engine/base/object.h"

namespace game {

class AIBehaviour;

/// Lives in a shared_ptr, which each of its units holds.
class BornGroup {
 public:
  int Index = NextGroupIndex();
  std::vector<engine::Handle<AIBehaviour>> Behaviours;

  static int NextGroupIndex() { return m_NextGroupIndex++; }
  /// A pooled object serves many units in turn; this number tells them apart.
  static int NextUid() { return m_NextUid++; }

 private:
  static inline int m_NextGroupIndex = 0;
  static inline int m_NextUid = 0;
};

}  // namespace game
