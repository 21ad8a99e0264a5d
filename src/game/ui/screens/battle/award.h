/// The box-opening pop-up, which grants its cards when it hides.
#pragma once

#include "game/player/awards/pending_grant.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"
#include "game/ui/screens/battle/award_list_item.h"

namespace game {

// Payout's callback captures this, so it acts on the very object it was built in, and that object
// must still exist when it runs.
struct UIAwardShowParameter : UIBaseShowParameter {
  using Cards = std::vector<std::shared_ptr<AwardListItem>>;

  // Leaves ExtraAwardList empty and both chapter numbers at 0.
  UIAwardShowParameter(Cards awardList, bool needShow, game::AwardSource awardSource, int boxIndex);
  /// A boss's award.
  UIAwardShowParameter(Cards awardList, Cards extraAwardList, int oldChapterSid, int newChapterSid, int boxIndex);

  Cards AwardList;
  // GrantCards does not read this list.
  Cards ExtraAwardList;
  int OldChapterSid = 0;
  int NewChapterSid = 0;
  bool NeedShow = true;
  // Needs the game:: prefix, since inside the struct the member takes over the type's name.
  game::AwardSource AwardSource = game::AwardSource::Paradrop;
  int BoxIndex = 0;
  bool IsBossAward = false;
  /// Of `AwardList`.
  PendingGrant Payout{[this] { GrantCards(); }};

 private:
  void GrantCards() const;
};

// Declared ahead because AwardView's base names it before its definition.
class AwardControl;

// TODO: stand-in
class AwardView : public ViewOf<AwardView, AwardControl> {};

class AwardControl : public ControlOf<AwardView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
