/*
 * Builds the award pop-up's parameter and passes its cards to AwardManager when the payout is due.
 * The card lists are taken by value and moved in, so a caller that gives up its list avoids a
 * copy; the cards themselves stay shared.
 */
#include "game/ui/screens/battle/award.h"

#include "game/player/awards/award_manager.h"

namespace game {
namespace {

const Registered<AwardView, AwardControl> kTypes;

}  // namespace

UIAwardShowParameter::UIAwardShowParameter(Cards awardList, bool needShow, game::AwardSource awardSource, int boxIndex)
    : AwardList(std::move(awardList)), NeedShow(needShow), AwardSource(awardSource), BoxIndex(boxIndex) {}

// NeedShow and AwardSource keep their defaults from the header.
UIAwardShowParameter::UIAwardShowParameter(Cards awardList, Cards extraAwardList, int oldChapterSid, int newChapterSid,
                                           int boxIndex)
    : AwardList(std::move(awardList)),
      ExtraAwardList(std::move(extraAwardList)),
      OldChapterSid(oldChapterSid),
      NewChapterSid(newChapterSid),
      BoxIndex(boxIndex) {}

void UIAwardShowParameter::GrantCards() const {
  AwardManager::Instance()->GetEachAwardFromList(AwardList, AwardSource);
}

}  // namespace game
