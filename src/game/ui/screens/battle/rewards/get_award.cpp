/*
 * Grants a list of awards and shows it as rows until the player closes the pop-up. The show
 * parameter carries the list, the reason and a pending grant that can pay in two ways, to the
 * player at once or into the owed grants. Show triggers the grant and then builds one of two kinds
 * of rows from the same list. Closing empties the rows, goes back and lets the battle scene show a
 * queued unlock.
 */
#include "game/ui/screens/battle/rewards/get_award.h"

#include <algorithm>

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<GetAwardView, GetAwardControl, GetAwardBaseItem> kTypes;

bool IsChip(const AwardBase& award) { return award.Type == AwardType::HeroChip || award.Type == AwardType::SkillChip; }

}  // namespace

// Both callbacks capture `this` and read the list when they run, so the parameter must stay in
// place for as long as Payout may call them.
GetAwardShowParameter::GetAwardShowParameter(std::vector<AwardBase> awards, DiamondChangeReason reason)
    : Awards(std::move(awards)),
      Reason(reason),
      Payout([this] { Player::Instance()->GetAward(Awards, Reason); },
             [this](OwedGrants& owed) {
               for (const AwardBase& award : Awards) owed.Add(award.Sid, award.Count, Reason);
             }) {}

// The Local fields must be set before Refresh, which copies them. With a zero tdCount and a count
// of "50" the row shows "50".
GetAwardBaseItem::GetAwardBaseItem(AwardType type, std::string iconpath, std::string count, ZVInt tdCount, int sid)
    : LocalIconPath(std::move(iconpath)),
      LocalCount(tdCount == ZVInt::Zero ? std::move(count) : ToolKit::ConvertToK(tdCount)),
      LocalSid(sid) {
  Refresh(type);
}

void GetAwardBaseItem::Describe(Type<GetAwardBaseItem>& type) {
  type.Field("SkillBgColorProperty", &GetAwardBaseItem::SkillBgColorProperty);
  type.Field("SkillIconProperty", &GetAwardBaseItem::SkillIconProperty);
  type.Field("SkillIconPathProperty", &GetAwardBaseItem::SkillIconPathProperty);
  type.Field("HeroIconPathProperty", &GetAwardBaseItem::HeroIconPathProperty);
  type.Field("IconPathProperty", &GetAwardBaseItem::IconPathProperty);
  type.Field("CountProperty", &GetAwardBaseItem::CountProperty);
}

void GetAwardBaseItem::Refresh(AwardType /*type*/) {
  CountProperty = LocalCount;
  IconPathProperty = LocalIconPath;
  SkillIconProperty = false;
  SkillIconPathProperty = "";
  HeroIconPathProperty = "";
}

void GetAwardControl::Describe(Type<GetAwardControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("Awards", &GetAwardControl::Awards);
  type.Field("AwardsHeroSkill", &GetAwardControl::AwardsHeroSkill);
  type.Field("NameProperty", &GetAwardControl::NameProperty);
  type.Field("TipProperty", &GetAwardControl::TipProperty);
  type.Method("OnClickClose", &GetAwardControl::OnClickClose);
}

void GetAwardControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // Clearing first leaves the pop-up empty, not with the last list, when the parameter is of
  // another type.
  ClearRows();
  if (const auto reward = ParameterAs<GetAwardShowParameter>(parameter)) {
    reward->Payout.Grant();
    AddRows(reward->Awards);
  }
  NameProperty = Localization::Get("Tip_Congratulate");
  TipProperty = Localization::Get("Tip_Close");
}

void GetAwardControl::AddRows(const std::vector<AwardBase>& awards) {
  // One chip decides for all: two plain awards and a hero chip make three cards and leave Awards
  // empty.
  const bool asCards = std::ranges::any_of(awards, IsChip);
  for (const AwardBase& award : awards) {
    if (asCards) {
      AwardsHeroSkill.Add(std::make_shared<AwardListItem>(award.Sid, award.Count));
    } else {
      Awards.Add(std::make_shared<GetAwardBaseItem>(award.Type, award.IconPath, ToText(award.Count), award.ZVCount,
                                                    award.Sid));
    }
  }
}

void GetAwardControl::ClearRows() {
  Awards.Clear();
  AwardsHeroSkill.Clear();
}

void GetAwardControl::OnClickClose() {
  ClearRows();
  // Back has to come before ShowUnlockView, or it would close the unlock view instead of this
  // pop-up.
  UIManager::Instance()->Back();
  Messenger::Broadcast(EGameEvent::E_MissionAwardToServer);
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  if (!battle.AwardUnlockQueue.empty()) battle.ShowUnlockView();
}

}  // namespace game
