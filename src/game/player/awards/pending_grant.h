/// Something that the player has earned or paid for, and that a pop-up has yet to hand over.
#pragma once

#include <functional>
#include <vector>

#include "game/player/save/owed_award.h"

namespace game {

enum class DiamondChangeReason;

/// What the pending grants owe, in the form that a save keeps.
struct OwedGrants {
  /// What `Player::AwardAdd` would be given.
  void Add(int sid, int count, DiamondChangeReason reason);

  std::vector<ZV::OwedAward> Awards;
  int SecondsAway = 0;  ///< Of absences still to be paid.
};

/// A member of the pop-up's argument record. Whatever is still pending when the player quits is granted before the last
/// save, whether its pop-up is open or only queued. Each save also writes down what it owes, so that a start after a
/// kill grants it once.
class PendingGrant {
 public:
  using Owing = std::function<void(OwedGrants&)>;

  /// Without `owing` a save cannot hold it, and a pause grants it.
  explicit PendingGrant(std::function<void()> grant, Owing owing = nullptr);
  PendingGrant(const PendingGrant&) = delete;
  ~PendingGrant() { Cancel(); }

  /// Acts once.
  void Grant();
  /// For a pop-up that pays something else in its place. Answers whether it was still pending.
  bool Cancel();

  /// Oldest first.
  static void GrantAll();
  /// Those that a save cannot hold.
  static void GrantUnwritable();
  static OwedGrants AllOwed();

 private:
  std::function<void()> m_Grant;
  Owing m_Owing;
};

}  // namespace game
