/*
 * Runs one turret row, which offers the single operation its turret is due for. Refresh takes in
 * the turret and the step, RefreshUpgredeInfo picks the operation, and Offer stores the price that
 * the button shows and the upgrade spends. Data may arrive before the row's object is bound; the
 * button, tween and grid are found at binding, and the row is then priced again. A click carries
 * out the operation and broadcasts a message on which the tab refills its list.
 */
#include "game/ui/screens/progression/turrets/turret_list_item.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "game/config/records.h"
#include "game/core/assets/pre_load_assets.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/color_define.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/time_event_manager.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/base/main_turret_change.h"
#include "game/ui/screens/progression/turrets/turret_detail.h"

namespace game {
namespace {

const Registered<TurretListItem> kTypes;

/// By OperationState: the row's hidden buttons, which lend their colours to the real one.
constexpr std::array kColorLenders = {"BtnUnlock", "BtnUpgrade", "BtnStarUp"};

// Answers null when the row has no child at the path, which is why m_Button, m_PlayTween and
// m_FeatureGrid are tested before use.
template <class T>
Handle<T> ComponentAt(const SceneObject& row, std::string_view path) {
  const Handle<SceneObject> child = row.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

std::string GainText(ZVInt gain) { return "+" + ToolKit::ConvertToK(gain, 1); }

}  // namespace

void FeatureBanner::Play(UIPlayTween* player) {
  if (!player) return;
  player->Owner()->SetActive(true);
  player->Play(true);
}

void FeatureBanner::SetExtraDamageBanner() {
  BgColorProperty = ColorDefine::TurretLevelTipBG;
  IconColorProperty = ColorDefine::TurretLevelTipText;
  NewFeatureTipProperty = Localization::Get("Tip_TurretExtraDamage");
}

void FeatureBanner::SetStarBanner(const JsonClass::Star& star) {
  BgColorProperty = star.BgColor;
  IconColorProperty = star.IconColor;
  NewFeatureTipProperty = Localization::Get(star.GetShowTip());
}

Routine PlayEffectAt(std::string effectName, Handle<SceneObject> anchor) {
  if (!anchor) co_return;
  const Handle<SceneObject> effect = co_await ResourcesLoader::LoadInstance(effectName, anchor);
  // The load may yield nothing, so its result is tested after the wait, before the effect is moved
  // to the anchor's origin.
  if (!effect) co_return;
  effect->SetLocalPosition(kZero);
  ResourcesLoader::SetParticle(effect);
}

void TurretListItem::Describe(Type<TurretListItem>& type) {
  DescribeBanner(type);
  type.Field("TurretFeatureList", &TurretListItem::TurretFeatureList);
  type.Field("ShowButtonProperty", &TurretListItem::ShowButtonProperty);
  type.Field("BtnInteractableProperty", &TurretListItem::BtnInteractableProperty);
  type.Field("NameProperty", &TurretListItem::NameProperty);
  type.Field("IconProperty", &TurretListItem::IconProperty);
  type.Field("TypeIconProperty", &TurretListItem::TypeIconProperty);
  type.Field("LevelProperty", &TurretListItem::LevelProperty);
  type.Field("StarLevelProperty", &TurretListItem::StarLevelProperty);
  type.Field("UnlockedProperty", &TurretListItem::UnlockedProperty);
  type.Field("UnlockLevelProperty", &TurretListItem::UnlockLevelProperty);
  type.Field("UpgradeCostProperty", &TurretListItem::UpgradeCostProperty);
  type.Field("DamageProperty", &TurretListItem::DamageProperty);
  type.Field("DamageAddProperty", &TurretListItem::DamageAddProperty);
  type.Field("UpgradeCountProperty", &TurretListItem::UpgradeCountProperty);
  type.Field("CostColorProperty", &TurretListItem::CostColorProperty);
  type.Field("LevelProgressValueProperty", &TurretListItem::LevelProgressValueProperty);
  type.Method("OnClickItem", &TurretListItem::OnClickItem);
  type.Method("OnClickUpgrade", &TurretListItem::OnClickUpgrade);
  type.Method("ChangeMainTurret", &TurretListItem::ChangeMainTurret);
}

// A turret whose Sid is 0 counts as none, so it clears the row just as null does.
bool TurretListItem::HasTurret() const { return Turret && Turret->Sid != 0; }

void TurretListItem::ItemObjectInit() {
  constexpr float kLayoutSeconds = 0.1f;
  m_PlayTween = ComponentAt<UIPlayTween>(*itemObject, "UnlockFeatureAnim");
  m_Button = ComponentAt<Button>(*itemObject, "Button");
  m_FeatureGrid = ComponentAt<GridLayout>(*itemObject, "Features");
  // Earlier pricing found no button and left its state unset, so it is repeated now. OnBound
  // follows because the tab's badge reads the result.
  RefreshUpgredeInfo(UpgradeCountNum);
  if (OnBound) OnBound();
  // The strip is cut to the grid's width, so it is filled after a short wait that gives the layout
  // time to set it.
  TimeEventManager::DelayAction(kLayoutSeconds, {this, &TurretListItem::RefreshFeatures});
}

void TurretListItem::Refresh(std::shared_ptr<JsonClass::Turret> turret, int step) {
  ShowButtonProperty = false;
  Turret = std::move(turret);
  if (!HasTurret()) {
    for (auto* text : {&IconProperty, &StarLevelProperty, &LevelProperty, &NameProperty}) text->SetValue("");
    // Forgetting the standing makes the next turret write its level texts again, even if it is the
    // one shown before.
    m_LastStanding = {};
    return;
  }
  NameProperty = Localization::Get(Turret->Name);
  IconProperty = Turret->Icon;
  UnlockedProperty = Turret->IsUnlocked();
  RefreshLevel();
  RefreshUpgredeInfo(step == 0 ? UpgradeCountNum : step);
  RefreshFeatures();
}

void TurretListItem::RefreshLevel() {
  const Standing standing{Turret.get(), Turret->Level, Turret->StarLevel};
  // Leaves when turret, level and stars are all unchanged, so a repeated refresh at level 20 does
  // not flash the full bar again. The turret is part of the comparison because a row can be given
  // another one at the same level.
  if (std::exchange(m_LastStanding, standing) == standing) return;
  LevelProperty = Localization::Get("ShortLevel") + ToText(Turret->Level);
  if (!Turret->IsUnlocked()) return;

  TypeIconProperty = Turret->GetTypeIcon();
  StarLevelProperty = ToText(Turret->StarLevel);
  // At level 20 the remainder is 0 and the bar would just look empty, so it is shown full for a
  // moment first. Level 0 has filled no bar and skips this.
  if (Turret->Level == 0 || Turret->Level % kBonusInterval != 0) return RefreshLevelProgress();
  constexpr float kFullBarSeconds = 0.2f;
  LevelProgressValueProperty = 1;
  TimeEventManager::DelayAction(kFullBarSeconds, {this, &TurretListItem::RefreshLevelProgress});
}

void TurretListItem::RefreshLevelProgress() {
  // Level 23 gives 0.3. The check is needed because the delayed call may come after the row has
  // lost its turret.
  if (HasTurret()) LevelProgressValueProperty = static_cast<float>(Turret->Level % kBonusInterval) / kBonusInterval;
}

void TurretListItem::RefreshFeatures() {
  if (HasTurret() && m_FeatureGrid) m_NewFeatureData = RefreshFeatureStrip(TurretFeatureList, *Turret, m_FeatureGrid);
}

void TurretListItem::RefreshUpgredeInfo(int step) {
  // Stored before the check, so a row without a turret still remembers the step for the next one.
  UpgradeCountNum = step;
  if (!HasTurret()) return;
  Turret->LevelChange(false);
  DamageProperty = Localization::Get("Attack") + ToolKit::ConvertToK(Turret->AtkWithLevel);
  // Branches off before the button is shown, because OfferUnlock decides that for itself.
  if (!Turret->IsUnlocked()) return OfferUnlock();
  ShowButtonProperty = true;
  Turret->NeedStarUp() ? OfferStarUp() : OfferUpgrade();
}

void TurretListItem::OfferUnlock() {
  const auto position = SampleFactory::TurretUnlockSampleFactory.Get(Turret->UnlockIndex);
  if (!position) return;
  // Must be set before Offer, since SetButtonColor treats a hidden button as one that cannot be
  // paid for.
  ShowButtonProperty = GeneralManager::GetManager<TurretManager>()->CheckTurretCanUnlock(*Turret);
  UnlockLevelProperty = position->MainLevel != 0
                            ? Localization::Format("Tip_UnlockTurret", position->MainLevel)
                            : Localization::Format("Tip_UnlockTurretPosition", position->BaseLevel);
  DamageAddProperty = "";
  Offer(OperationState::Unlock, Turret->UnlockCost(), Localization::Get("Unlock"));
}

void TurretListItem::OfferUpgrade() {
  int levels = 0;
  // Sets levels to the number the price covers, and the caption shows that number instead of the
  // step. Level 12 with 10 levels makes 22 the target.
  const ZVInt cost = Turret->GetUpgradeCountInfo(UpgradeCountNum, levels);
  m_TargetLevel = Turret->Level + levels;
  DamageAddProperty = GainText(Turret->GetAtkByLevel(m_TargetLevel) - Turret->AtkWithLevel);
  Offer(OperationState::Upgrade, cost, Format("{0}X{1}", Localization::Get("Upgrade"), levels));
}

void TurretListItem::OfferStarUp() {
  const ZVInt gain = Turret->GetAtkByStarLevel(Turret->StarLevel + 1) - Turret->AtkWithLevel;
  // A star that adds no damage shows no text, rather than a gain of zero.
  DamageAddProperty = gain > ZVInt::Zero ? GainText(gain) : "";
  Offer(OperationState::StarUp, Turret->StarUpCost(), Localization::Get("SkillUnlock"));
}

void TurretListItem::Offer(OperationState state, ZVInt cost, std::string caption) {
  OperationCost = cost;
  UpgradeCostProperty = ToolKit::ConvertToK(cost);
  UpgradeCountProperty = std::move(caption);
  SetButtonColor(cost, state);
}

void TurretListItem::SetButtonColor(ZVInt cost, OperationState state) {
  if (!m_Button) return;
  const bool canPay = ShowButtonProperty && Player::Instance()->CheckResource(cost, AwardType::Coin, false);
  // The state is the index into kColorLenders, so the enum and the array must keep the same order:
  // StarUp is 2 and picks BtnStarUp. The colours change only when the operation can be paid for.
  if (canPay) m_Button->Colors = ComponentAt<Button>(*itemObject, kColorLenders.at(static_cast<int>(state)))->Colors;
  BtnInteractableProperty = canPay;
  CostColorProperty = canPay ? ColorDefine::CoinEnoughColor : ColorDefine::CoinLackColor;
}

void TurretListItem::OnClickUpgrade() {
  // A copy: unlocking sorts the list anew, which gives this row another turret.
  const std::shared_ptr<JsonClass::Turret> turret = Turret;
  if (!HasTurret()) return;
  if (!turret->IsUnlocked()) {
    Player::Instance()->CurretPlayerBase->UnlockTurret(turret, false);
  } else if (!turret->NeedStarUp()) {
    Upgrade();
  } else if (!StarUp()) {
    // A refused star-up ends here, without the message that refills the tab.
    return;
  }
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
}

bool TurretListItem::StarUp() {
  // Taken before the star-up, because a later refresh replaces m_NewFeatureData with the following
  // star, while the banner must show the one just bought.
  const std::shared_ptr<JsonClass::Star> reached = m_NewFeatureData;
  if (!Turret->StarUp(true)) return false;
  Messenger::Broadcast(EGameEvent::E_FightPowerChange);
  ResourcesLoader::RentSound(PreLoadAssets::Sound_StarUp);
  if (reached) {
    SetStarBanner(*reached);
    Play(m_PlayTween);
  }
  RefreshUpgredeInfo(UpgradeCountNum);
  RefreshFeatures();
  const auto main = Player::Instance()->CurretPlayerBase->MainTurret();
  if (main && main->Sid == Turret->Sid) Messenger::Broadcast(EGameEvent::E_MainTurretStarUp, main->Level);
  return true;
}

void TurretListItem::Upgrade() {
  // Uses the target and the cost stored by the last offer, so the click buys what the row
  // displayed. A refusal leaves the row as it is.
  if (!Player::Instance()->UpgradeTurret(*Turret, m_TargetLevel, OperationCost)) return;
  if (Turret->Level % kBonusInterval == 0) {
    SetExtraDamageBanner();
    Play(m_PlayTween);
  }
  RefreshLevel();
  PlayEffect();
  // Makes the next offer; otherwise another click would still carry the target level just reached.
  RefreshUpgredeInfo(UpgradeCountNum);
  RefreshFeatures();
  Messenger::Broadcast(EGameEvent::E_FightPowerChange);
}

void TurretListItem::PlayEffect() {
  // A row without a bound object plays nothing, and PlayEffectAt itself accepts a missing slider.
  if (itemObject) StartTask(this, PlayEffectAt("ui_upgrade_01", itemObject->FindChild("Unlocked/Slider")));
}

void TurretListItem::OnClickItem() {
  if (HasTurret())
    UIManager::Instance()->Enter<TurretDetailControl>(std::make_shared<UITurretDetailShowParameter>(Turret));
}

void TurretListItem::ChangeMainTurret() { UIManager::Instance()->Enter<MainTurretChangeControl>(); }

}  // namespace game
