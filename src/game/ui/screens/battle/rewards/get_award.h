/// The rewards-received pop-up, which grants its list when it is shown.
#pragma once

#include "game/player/awards/award_base.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"

namespace game {

struct GetAwardShowParameter : UIBaseShowParameter {
  explicit GetAwardShowParameter(std::vector<AwardBase> awards, DiamondChangeReason reason = DiamondChangeReason::GM);

  std::vector<AwardBase> Awards;
  DiamondChangeReason Reason;
  PendingGrant Payout;
};

/// A plain row: a picture and a count. Chips never take this form.
class GetAwardBaseItem : public ViewBind::Context {
 public:
  std::string LocalIconPath;
  std::string LocalCount;
  int LocalSid;
  Property<Color> SkillBgColorProperty;
  Property<bool> SkillIconProperty;
  Property<std::string> SkillIconPathProperty;
  Property<std::string> HeroIconPathProperty;
  Property<std::string> IconPathProperty;
  Property<std::string> CountProperty;

  /// A `tdCount` other than zero is shown in place of `count`.
  GetAwardBaseItem(AwardType type, std::string iconpath, std::string count, ZVInt tdCount, int sid);
  static void Describe(Type<GetAwardBaseItem>& type);

  void Refresh(AwardType type);
};

class GetAwardControl;

class GetAwardView : public ViewOf<GetAwardView, GetAwardControl> {};

class GetAwardControl : public ControlOf<GetAwardView> {
 public:
  Collection<GetAwardBaseItem> Awards;
  /// Takes the whole list in place of `Awards` when there is a chip in it.
  Collection<AwardListItem> AwardsHeroSkill;
  Property<std::string> NameProperty;
  Property<std::string> TipProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<GetAwardControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  void AddRows(const std::vector<AwardBase>& awards);
  void ClearRows();
};

}  // namespace game
