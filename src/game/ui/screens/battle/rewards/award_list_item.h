/// One award card: an Awards row and a count, resolved into all that the templates AwardTile and AwardCard show.
#pragma once

#include "game/config/records_fwd.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/model/context.h"

namespace game {

class UIPlayTween;

/// A reused card keeps the pictures of its former kind, so a layout chooses among them by `ChipTypeIndex`.
class AwardListItem : public ViewBind::Context {
 public:
  /// Cards above this quality have a light.
  static constexpr int kTopPlainQuality = 2;

  ViewBind::Property<std::string> NameProperty;
  ViewBind::Property<std::string> HeroBGProperty;
  ViewBind::Property<std::string> HeroIconProperty;
  ViewBind::Property<std::string> SkillIconProperty;
  ViewBind::Property<std::string> IconProperty;
  ViewBind::Property<std::string> TurretIconProperty;
  ViewBind::Property<std::string> MainTurretIconProperty;
  ViewBind::Property<std::string> CardBGProperty;
  ViewBind::Property<std::string> SkillBgColorProperty;
  ViewBind::Property<int> CountProperty;
  ViewBind::Property<std::string> RealCountProperty;
  ViewBind::Property<int> StarLevelProperty;
  ViewBind::Property<std::string> StarLevelProgressProperty;
  ViewBind::Property<float> StarLevelProgressValueProperty;
  ViewBind::Property<std::string> TurretTypeIconProperty;
  ViewBind::Property<bool> IsChipProperty;
  ViewBind::Property<std::string> LightColorProperty;
  ViewBind::Property<bool> ShowLightProperty;
  ViewBind::Property<std::string> FillColorProperty;
  ViewBind::Property<int> ChipTypeIndexProperty;
  ViewBind::Property<std::string> HeroTypeIconProperty;
  ViewBind::Property<bool> HaveNewProperty;

  int Order = 0;
  int Quality = 1;
  int Sid = 0;
  AwardType ResourceType{};
  game::ChipType ChipType{};
  /// The turret, skill or hero that the chip belongs to.
  std::shared_ptr<JsonClass::JsonBase> TargetData;
  std::shared_ptr<JsonClass::Chip> Chip;
  /// The target has no further star or level.
  bool IsMax = false;
  bool IsFinalRefresh = false;
  /// Written by the skill upgrade that the card pays for.
  int TargetLevel = 0;
  bool IsUpgraded = false;

  AwardListItem() = default;
  AwardListItem(int sid, int count) { Refresh(sid, count); }
  AwardListItem(const AwardListItem& item) : Context() { Refresh(item); }
  static void Describe(Type<AwardListItem>& type);

  static std::string GetCardBG(int quality);
  static std::string GetLightColor(int quality);

  void Refresh(int sid, int count);
  /// Copies all but `HaveNew`.
  void Refresh(const AwardListItem& item);
  /// Plays the light and reads the chip's target again, once for each refresh.
  void RefreshFinally();
  /// Also writes `RealCount`.
  void SetCount(int count);
  void GetAward(DiamondChangeReason reason) const;
  void PlayLight();
  void ItemObjectInit() override;

 private:
  void RefreshChip(std::shared_ptr<JsonClass::Chip> chip);
  void RefreshTarget();
  void RefreshTurret(const JsonClass::Turret& turret);
  void RefreshSkill(const JsonClass::Skill& skill);
  void RefreshHero(const JsonClass::Hero& hero);
  void ClearSharedIcons();
  void RefreshColors();

  Handle<UIPlayTween> m_LightTween;
  Handle<UIPlayTween> m_LightTween2;
};

/// A count as the player reads it. That of coins is seconds of income.
std::string AwardCountText(AwardType type, int count);

}  // namespace game
