/// Something that the player has earned or paid for, and that a pop-up has yet to hand over.
#pragma once

#include <functional>

namespace game {

/// A member of the pop-up's argument record. Whatever is still pending when the player quits is granted before the last
/// save, whether its pop-up is open or only queued.
class PendingGrant {
 public:
  explicit PendingGrant(std::function<void()> grant);
  PendingGrant(const PendingGrant&) = delete;
  ~PendingGrant() { Cancel(); }

  /// Acts once.
  void Grant();
  /// For a pop-up that pays something else in its place. Answers whether it was still pending.
  bool Cancel();

  /// Oldest first.
  static void GrantAll();

 private:
  std::function<void()> m_Grant;
};

}  // namespace game
