/*
 * Resolves an award sid and a count into the texts, sprites, colours and flags that a card binds
 * to. Refresh looks up the Awards row and, for skill and hero chips, follows it to the chip and on
 * to the turret, skill or hero behind it, whose type picks the method that fills the card.
 * RefreshFinally later reads that held target again, and GetAward hands the sid and raw count to
 * the player.
 */
#include "game/ui/screens/battle/rewards/award_list_item.h"

#include "game/config/records.h"
#include "game/core/color_define.h"
#include "game/core/resource_define.h"
#include "game/core/text/localization.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/screens/progression/upgrade_marks.h"

namespace game {
namespace {

const Registered<AwardListItem> kTypes;

bool OwnsNoChip(const Player::ChipMap& chips, int target) {
  const auto chip = chips.ValueOr(target);
  return !chip || chip->PlayerOwnCount == 0;
}

// TargetType is a key into the sample tables for turrets and heroes but a kind for skills, which
// come from the player. Another chip type gives null, which RefreshTarget passes over.
std::shared_ptr<JsonClass::JsonBase> TargetOf(const JsonClass::Chip& chip) {
  switch (chip.ChipType()) {
    case ChipType::Turret:
      return SampleFactory::TurretSampleFactory.Get(chip.TargetType);
    case ChipType::Skill:
      return Player::Instance()->GetSkillByKind(chip.TargetType);
    case ChipType::Hero:
      return SampleFactory::HeroSampleFactory.Get(chip.TargetType);
  }
  return nullptr;
}

}  // namespace

// With a CoinAddSpeed of 20, a coin count of 30 goes through ConvertToK as 600, while 30 of
// another type is written as it is.
std::string AwardCountText(AwardType type, int count) {
  return type == AwardType::Coin ? ToolKit::ConvertToK(count * Player::Instance()->CoinAddSpeed()) : ToText(count);
}

void AwardListItem::Describe(Type<AwardListItem>& type) {
  type.Field("NameProperty", &AwardListItem::NameProperty);
  type.Field("HeroBGProperty", &AwardListItem::HeroBGProperty);
  type.Field("HeroIconProperty", &AwardListItem::HeroIconProperty);
  type.Field("SkillIconProperty", &AwardListItem::SkillIconProperty);
  type.Field("IconProperty", &AwardListItem::IconProperty);
  type.Field("TurretIconProperty", &AwardListItem::TurretIconProperty);
  type.Field("MainTurretIconProperty", &AwardListItem::MainTurretIconProperty);
  type.Field("CardBGProperty", &AwardListItem::CardBGProperty);
  type.Field("SkillBgColorProperty", &AwardListItem::SkillBgColorProperty);
  type.Field("CountProperty", &AwardListItem::CountProperty);
  type.Field("RealCountProperty", &AwardListItem::RealCountProperty);
  type.Field("StarLevelProperty", &AwardListItem::StarLevelProperty);
  type.Field("StarLevelProgressProperty", &AwardListItem::StarLevelProgressProperty);
  type.Field("StarLevelProgressValueProperty", &AwardListItem::StarLevelProgressValueProperty);
  type.Field("TurretTypeIconProperty", &AwardListItem::TurretTypeIconProperty);
  type.Field("IsChipProperty", &AwardListItem::IsChipProperty);
  type.Field("LightColorProperty", &AwardListItem::LightColorProperty);
  type.Field("ShowLightProperty", &AwardListItem::ShowLightProperty);
  type.Field("FillColorProperty", &AwardListItem::FillColorProperty);
  type.Field("ChipTypeIndexProperty", &AwardListItem::ChipTypeIndexProperty);
  type.Field("HeroTypeIconProperty", &AwardListItem::HeroTypeIconProperty);
  type.Field("HaveNewProperty", &AwardListItem::HaveNewProperty);
}

std::string AwardListItem::GetCardBG(int quality) { return ToolKit::GetCardBG(quality); }

std::string AwardListItem::GetLightColor(int quality) {
  switch (quality) {
    case 3:
      return "ED89FF";
    case 4:
      return "FFD38D";
    case 5:
      return "FF8D8D";
    default:
      return "ffffff";
  }
}

void AwardListItem::Refresh(int sid, int count) {
  Sid = sid;
  SkillBgColorProperty = "";
  // Turret chips and plain resources end up with this background and quality 1, since only
  // RefreshSkill and RefreshHero replace them.
  CardBGProperty = GetCardBG(0);
  TurretTypeIconProperty = "";
  ResourceType = {};
  Quality = 1;
  TargetData = nullptr;
  Chip = nullptr;
  IsMax = false;
  StarLevelProgressProperty = "0/0";
  ChipType = {};
  IsChipProperty = false;

  const auto award = SampleFactory::AwardsSampleFactory.Get(sid);
  // An unknown sid ends here with the target cleared, while the name, icons, count and colours
  // stay as they were.
  if (!award) return Log::Info("没有找到对应的奖励:{0}", sid);
  ResourceType = award->ResourceType;
  Order = award->Order;
  if (ResourceType == AwardType::SkillChip || ResourceType == AwardType::HeroChip) {
    RefreshChip(SampleFactory::ChipSampleFactory.Get(award->AwardSid));
  } else {
    NameProperty = Localization::Get(award->Name);
    IconProperty = award->Path;
    TurretIconProperty = "";
    MainTurretIconProperty = "";
  }
  SetCount(count);
  ChipTypeIndexProperty = static_cast<int>(ChipType);
  // Must follow RefreshChip, which settles the quality and progress that the colours derive from.
  RefreshColors();
  IsFinalRefresh = false;
}

// Both cards then share one target and one chip object. TargetLevel, IsUpgraded and the light
// tweens stay this card's own.
void AwardListItem::Refresh(const AwardListItem& item) {
  Order = item.Order;
  Quality = item.Quality;
  Sid = item.Sid;
  ResourceType = item.ResourceType;
  ChipType = item.ChipType;
  TargetData = item.TargetData;
  Chip = item.Chip;
  IsMax = item.IsMax;
  // Takes pointers to members and calls SetValue once for each, so a new property is copied only
  // if it is added to the list below.
  const auto copy = [&](auto... values) { ((this->*values).SetValue(item.*values), ...); };
  using Card = AwardListItem;
  copy(&Card::NameProperty, &Card::IconProperty, &Card::TurretIconProperty, &Card::MainTurretIconProperty,
       &Card::CardBGProperty, &Card::SkillBgColorProperty, &Card::CountProperty, &Card::StarLevelProperty,
       &Card::StarLevelProgressProperty, &Card::StarLevelProgressValueProperty, &Card::TurretTypeIconProperty,
       &Card::IsChipProperty, &Card::LightColorProperty, &Card::ShowLightProperty, &Card::FillColorProperty,
       &Card::HeroIconProperty, &Card::SkillIconProperty, &Card::HeroBGProperty, &Card::ChipTypeIndexProperty,
       &Card::HeroTypeIconProperty, &Card::RealCountProperty);
  IsFinalRefresh = false;
}

// Picks up the level and progress that the target has reached since the last Refresh. The flag
// turns further calls into no-ops until either Refresh clears it.
void AwardListItem::RefreshFinally() {
  if (IsFinalRefresh) return;
  RefreshColors();
  PlayLight();
  RefreshTarget();
  IsFinalRefresh = true;
}

// ResourceType must be set first, as it decides whether the text is scaled as coins.
void AwardListItem::SetCount(int count) {
  CountProperty = count;
  RealCountProperty = AwardCountText(ResourceType, count);
}

// Passes the unscaled count, not the coin amount shown in RealCount. Nothing here records the
// grant, so a second call adds the award again.
void AwardListItem::GetAward(DiamondChangeReason reason) const {
  Player::Instance()->AwardAdd(Sid, CountProperty, reason);
}

void AwardListItem::PlayLight() {
  if (m_LightTween) m_LightTween->Play(true);
  if (m_LightTween2) m_LightTween2->Play(true);
}

// The light is optional: without a "Light" child both handles stay empty and PlayLight does
// nothing. The second tween is looked for on the light's first child.
void AwardListItem::ItemObjectInit() {
  Context::ItemObjectInit();
  const Handle<SceneObject> light = itemObject->FindChild("Light");
  if (!light) return;
  m_LightTween = light->GetComponent<UIPlayTween>();
  if (light->ChildCount() > 0) m_LightTween2 = light->Child(0)->GetComponent<UIPlayTween>();
}

void AwardListItem::RefreshChip(std::shared_ptr<JsonClass::Chip> chip) {
  if (!chip) return;
  Chip = std::move(chip);
  IsChipProperty = true;
  NameProperty = Localization::Get(Chip->Name);
  ChipType = Chip->ChipType();
  TargetData = TargetOf(*Chip);
  RefreshTarget();
}

// A cast of a null target, or to a type it does not have, gives null, so a card without a chip
// passes through unchanged.
void AwardListItem::RefreshTarget() {
  const JsonClass::JsonBase* target = TargetData.get();
  if (const auto* turret = dynamic_cast<const JsonClass::Turret*>(target)) RefreshTurret(*turret);
  if (const auto* skill = dynamic_cast<const JsonClass::Skill*>(target)) RefreshSkill(*skill);
  if (const auto* hero = dynamic_cast<const JsonClass::Hero*>(target)) RefreshHero(*hero);
}

// Runs before the new icon is written, because the callers fill only the icons of their own kind.
// The skill icon and hero background are not cleared.
void AwardListItem::ClearSharedIcons() {
  for (auto* icon : {&IconProperty, &HeroIconProperty, &HeroTypeIconProperty, &TurretIconProperty,
                     &MainTurretIconProperty, &TurretTypeIconProperty}) {
    icon->SetValue("");
  }
}

void AwardListItem::RefreshTurret(const JsonClass::Turret& turret) {
  IsMax = turret.StarLevelIsMax();
  ClearSharedIcons();
  if (turret.IsMainTurret()) {
    MainTurretIconProperty = turret.Icon;
  } else {
    TurretIconProperty = turret.Icon;
    TurretTypeIconProperty = turret.GetTypeIcon();
  }
  StarLevelProperty = turret.StarLevel;
  if (const auto star = turret.TurretStar()) {
    StarLevelProgressValueProperty = star->UpgradeProgressValue();
    StarLevelProgressProperty = star->UpgradeProgressText();
  }
}

void AwardListItem::RefreshSkill(const JsonClass::Skill& skill) {
  IsMax = skill.IsMax();
  Quality = skill.Quality;
  ClearSharedIcons();
  SkillIconProperty = skill.Icon;
  StarLevelProperty = skill.Level;
  CardBGProperty = GetCardBG(Quality);
  SkillBgColorProperty = skill.GetTypeBGColor();
  // New means no chips owned, level 1 and still locked. Once the player's chip count is above
  // zero, the next reading of the target turns this off.
  HaveNewProperty = OwnsNoChip(Player::Instance()->SkillChipDic, skill.Kind) && skill.Level == 1 && skill.IsLocked;
  StarLevelProgressValueProperty = skill.UpgradeProgressValue();
  StarLevelProgressProperty = skill.UpgradeProgressText();
}

void AwardListItem::RefreshHero(const JsonClass::Hero& hero) {
  Quality = hero.Quality;
  ClearSharedIcons();
  HeroIconProperty = hero.Icon;
  HeroBGProperty = ResourceDefine::GetHeroBgSprite(Quality);
  HeroTypeIconProperty = ResourceDefine::GetHeroTypeIcon(hero.HeroType());
  CardBGProperty = GetCardBG(Quality);
  HaveNewProperty = OwnsNoChip(Player::Instance()->HeroChipDic, hero.Sid) && hero.StarLevel == 0;
  // Without a star record IsMax stays false and the progress text "0/0", as Refresh set them.
  if (const auto star = hero.Star()) {
    IsMax = star->IsMax();
    StarLevelProperty = star->StarLevel;
    StarLevelProgressValueProperty = star->UpgradeProgressValue();
    StarLevelProgressProperty = star->UpgradeProgressText();
  }
}

void AwardListItem::RefreshColors() {
  LightColorProperty = GetLightColor(Quality);
  // Quality 2 hides the light; quality 3 shows it in ED89FF.
  ShowLightProperty = Quality > kTopPlainQuality;
  FillColorProperty = ChipBarColor(StarLevelProgressValueProperty);
}

}  // namespace game
