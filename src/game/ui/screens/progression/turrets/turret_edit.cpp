/*
 * Runs the tab where chips buy base stars and where the turret rows offer operations paid in
 * coins. A refresh caches the player's base and makes the main turret's row first, because the
 * later steps use both without a null check. The chosen step passes through ApplyStep into each
 * row, which prices its own operation. Coin and base messages lead back into the same refresh
 * methods, so prices, button states and the badge count follow what the player owns.
 */
#include "game/ui/screens/progression/turrets/turret_edit.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/app/analytics/events.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/base_skin_manager.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/base/base_skin.h"
#include "game/ui/screens/progression/base/base_up_success.h"
#include "game/ui/screens/progression/base/chip_not_enough.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<TurretUpLevelListItem, TurretEditView, TurretEditControl> kTypes;

// Travels as a step just like 1 or 10, and is also the mark by which a button shows MAX instead of
// a number.
constexpr int kMaxStep = JsonClass::Fightable::kAllAffordableLevels;

/// The side turrets and the next one to unlock, the latest first.
TurretManager::TurretList ListedTurrets(const JsonClass::PlayerBase& base) {
  TurretManager::TurretList turrets = GeneralManager::GetManager<TurretManager>()->GetCanUnlockList();
  for (const auto& [position, turret] : base.TurretDic) {
    if (turret != base.MainTurret()) turrets.push_back(turret);
  }
  // Equal indices keep the order in which they were gathered, so a turret still to unlock stays
  // ahead of an owned one with the same index.
  std::ranges::stable_sort(turrets, std::greater(), &JsonClass::Turret::UnlockIndex);
  return turrets;
}

// Takes the vector by value: the coroutine's frame then owns the anchors across its suspensions.
// The effects start in turn, each one waiting until the one before it has been loaded.
Routine PlayFlashes(std::vector<Handle<SceneObject>> anchors) {
  for (const Handle<SceneObject>& anchor : anchors) co_await PlayEffectAt("ui_shan_02", anchor);
}

}  // namespace

// The caption is derived from the step: 1 reads X1, 10 reads X10, and kMaxStep reads MAX.
TurretUpLevelListItem::TurretUpLevelListItem(int levels)
    : UpVaule(levels), ShowTextProperty(levels == kMaxStep ? "MAX" : Format("X{0}", levels)) {}

void TurretUpLevelListItem::Describe(Type<TurretUpLevelListItem>& type) {
  type.Field("ShowTextProperty", &TurretUpLevelListItem::ShowTextProperty);
  type.Field("BeSelectedProperty", &TurretUpLevelListItem::BeSelectedProperty);
}

void TurretEditView::Describe(Type<TurretEditView>& type) {
  type.Base<UIBaseView>();
  type.Field("LevelUpEffectTargetTransArray", &TurretEditView::LevelUpEffectTargetTransArray);
  type.Field("PlayTween", &TurretEditView::PlayTween);
  type.Field("UIShowPlayTween", &TurretEditView::UIShowPlayTween);
  type.Field("FeatureGrid", &TurretEditView::FeatureGrid);
  type.Field("MainTurret", &TurretEditView::MainTurret);
  type.Field("TurretContent", &TurretEditView::TurretContent);
}

void TurretEditView::OnCreated() {
  UIBaseView::OnCreated();
  // The same call that Hide makes, so a new view starts in the state in which a hidden one is
  // left, ready for the Play(true) in Show.
  UIShowPlayTween->Play(false);
}

TurretEditControl::TurretEditControl(TurretEditView* view) : ControlOf(view) {
  // The order matters: the player's TurretListIndex stores a position in this list, so 0 means one
  // level, 1 means ten and 2 means the maximum.
  for (const int levels : {1, 10, kMaxStep}) TurretUpLevelList.Add(std::make_shared<TurretUpLevelListItem>(levels));
  // A selection runs on into ApplyStep, which needs the main turret's row. The constructor
  // therefore selects nothing and leaves that to Show, which refreshes first.
  TurretUpLevelList.OnSelectionChange.Add(this, &TurretEditControl::OnStepSelected);
}

void TurretEditControl::Describe(Type<TurretEditControl>& type) {
  type.Base<UIBaseControl>();
  DescribeBanner(type);
  type.Field("PlayerBaseLifeAttribute", &TurretEditControl::PlayerBaseLifeAttribute);
  type.Field("TurretUpLevelList", &TurretEditControl::TurretUpLevelList);
  type.Field("PlayerBaseTurretList", &TurretEditControl::PlayerBaseTurretList);
  type.Field("TurretFeatureList", &TurretEditControl::TurretFeatureList);
  type.Field("LevelProperty", &TurretEditControl::LevelProperty);
  type.Field("IconProperty", &TurretEditControl::IconProperty);
  type.Field("BaseFightPowerProperty", &TurretEditControl::BaseFightPowerProperty);
  type.Field("AllAttributePercentProperty", &TurretEditControl::AllAttributePercentProperty);
  type.Field("BaseSkinIconProperty", &TurretEditControl::BaseSkinIconProperty);
  type.Field("ShowStarUPButtonProperty", &TurretEditControl::ShowStarUPButtonProperty);
  type.Field("BtnInteractableProperty", &TurretEditControl::BtnInteractableProperty);
  type.Field("CostColorProperty", &TurretEditControl::CostColorProperty);
  type.Field("UpgradeCostProperty", &TurretEditControl::UpgradeCostProperty);
  type.Field("PlayerBaseCostProgressProperty", &TurretEditControl::PlayerBaseCostProgressProperty);
  type.Field("SliderColorProperty", &TurretEditControl::SliderColorProperty);
  type.Field("UpgradeButtonProperty", &TurretEditControl::UpgradeButtonProperty);
  type.Field("CoinProperty", &TurretEditControl::CoinProperty);
  type.Field("DiamondProperty", &TurretEditControl::DiamondProperty);
  type.Field("UpgradeCountProperty", &TurretEditControl::UpgradeCountProperty);
  type.Field("AutoAttackProgressProperty", &TurretEditControl::AutoAttackProgressProperty);
  type.Field("AutoAttackProgressStringProperty", &TurretEditControl::AutoAttackProgressStringProperty);
  type.Field("LevelTipProperty", &TurretEditControl::LevelTipProperty);
  type.Method("OnClickStarUP", &TurretEditControl::OnClickStarUP);
  type.Method("OnClickChange", &TurretEditControl::OnClickChange);
  type.Method("OnClickBase", &TurretEditControl::OnClickBase);
  type.Method("Close", &TurretEditControl::Close);
  type.Method("PlayEffect", &TurretEditControl::PlayEffect);
}

void TurretEditControl::Show(ShowParameter parameter) {
  // Must come before the selection below, which reaches m_PlayerBase and the main turret's row
  // through ApplyStep.
  Refresh();
  m_View->UIShowPlayTween->Play(true);
  // Restores the remembered step on the first showing only; afterwards m_LastUpLevelItem still
  // holds the choice. Until then SelectedStep answers 1, and the selection prices the rows again.
  if (!m_LastUpLevelItem) TurretUpLevelList.SelectItem(Player::Instance()->TurretListIndex);
  // The tab opens on its first side turret, wherever the list was left.
  if (m_View->TurretContent) ScrollToTop(*m_View->TurretContent);
  UIBaseControl::Show(std::move(parameter));
}

void TurretEditControl::Hide() {
  UIBaseControl::Hide();
  m_View->UIShowPlayTween->Play(false);
}

void TurretEditControl::AddListener() {
  // The rows broadcast this message after an operation, which is how an unlocked turret gets the
  // list gathered and sorted again.
  Messenger::AddListener(EGameEvent::E_RefreshPlayerBase, this, &TurretEditControl::RefreshTurretList);
  Messenger::AddListener(EGameEvent::E_MainTurretChange, this, &TurretEditControl::RefreshIcon);
  Messenger::AddListener(EGameEvent::E_PlayerCoinChange, this, &TurretEditControl::RefreshCoin);
}

// Must mirror AddListener pair for pair, or a listener added there would go on being called after
// the removal.
void TurretEditControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshPlayerBase, this, &TurretEditControl::RefreshTurretList);
  Messenger::RemoveListener(EGameEvent::E_MainTurretChange, this, &TurretEditControl::RefreshIcon);
  Messenger::RemoveListener(EGameEvent::E_PlayerCoinChange, this, &TurretEditControl::RefreshCoin);
}

void TurretEditControl::Refresh() {
  m_PlayerBase = Player::Instance()->CurretPlayerBase;
  const std::shared_ptr<JsonClass::Turret> main = Player::Instance()->GetCurrentMainTurret();
  // The row is made and bound once, and later refreshes only hand it new data. It is filled before
  // the binding, so the view finds values in place; a null main turret merely clears it.
  if (!m_MainTurretListItem) {
    m_MainTurretListItem = std::make_shared<TurretListItem>();
    m_MainTurretListItem->Refresh(main, 1);
    WidItemDataContext::BindExist(m_View->MainTurret, m_MainTurretListItem, 0);
  }
  RefreshLevel();
  RefreshCoin();
  RefreshTurretList();
  if (main) RefreshFeatureStrip(TurretFeatureList, *main, m_View->FeatureGrid);
}

void TurretEditControl::RefreshLevel() {
  LevelProperty = ToText(m_PlayerBase->StarLevel) + Localization::Get("StarLevel");
  // Stores the present level and compares the former one in a single step. Starting from 0, a
  // level of 3 sets the icon, and a second call at 3 leaves it alone.
  if (std::exchange(m_LastLevel, m_PlayerBase->Level) != m_PlayerBase->Level) RefreshIcon();
}

void TurretEditControl::RefreshIcon() {
  // Without a main turret the former icon stays.
  if (const auto main = m_PlayerBase->MainTurret()) IconProperty = main->Icon;
}

void TurretEditControl::RefreshCoin() {
  CoinProperty = ToolKit::ConvertToK(Player::Instance()->Coin());
  DiamondProperty = ToText(Player::Instance()->Diamond());
  // Coins decide which operations can be paid for, so a change of coins has every row priced
  // again.
  ApplyStep();
}

void TurretEditControl::OnStepSelected() {
  const std::shared_ptr<TurretUpLevelListItem> selected = TurretUpLevelList.SelectedItem();
  // Choosing the present step again ends here, which spares a new pricing of all the rows.
  if (!selected || selected == m_LastUpLevelItem) return;
  // The exchange stores the new choice and yields the former one, which is null at the first
  // selection.
  if (const auto former = std::exchange(m_LastUpLevelItem, selected)) former->BeSelectedProperty = false;
  Player::Instance()->TurretListIndex = TurretUpLevelList.SelectedIndex();
  selected->BeSelectedProperty = true;
  ApplyStep();
}

void TurretEditControl::ApplyStep() {
  // Prices the present rows without gathering the list anew. The badge comes last because it
  // counts the BtnInteractableProperty that these calls have just set.
  for (const auto& row : PlayerBaseTurretList.Items()) row->RefreshUpgredeInfo(SelectedStep());
  m_MainTurretListItem->RefreshUpgredeInfo(SelectedStep());
  RefreshUpgradeInfo();
  RefreshBottomRedPoint();
}

void TurretEditControl::RefreshTurretList() {
  const JsonClass::PlayerBase& base = *Player::Instance()->CurretPlayerBase;
  BaseFightPowerProperty = ToolKit::ConvertToK(ToolKit::GetTotalFightPower());
  // The coefficient is a plain factor: 1.5 becomes 150 before the percent sign is added.
  AllAttributePercentProperty = ToolKit::ConvertToK(base.GetStarCoefficient(base.StarLevel) * 100.0) + "%";
  if (const auto skin = BaseSkinManager::Instance()->CurrentSkin()) BaseSkinIconProperty = skin->IconPath;
  // The figures above read the player's base directly and work before the first Refresh. The rows
  // need the cached base and the main turret's row, which only exist after it.
  if (!m_PlayerBase) return;

  m_MainTurretListItem->Refresh(m_PlayerBase->MainTurret(), SelectedStep());
  // The tab gathers its rows before their objects exist, and the bar would show no badge until the tab is visited.
  Refill(PlayerBaseTurretList, ListedTurrets(*m_PlayerBase), [this](TurretListItem& row, const auto& turret) {
    row.OnBound = {this, &TurretEditControl::RefreshBottomRedPoint};
    row.Refresh(turret, SelectedStep());
  });
  // A new row that has no button yet does not count as payable here; its OnBound takes the count
  // again.
  RefreshBottomRedPoint();
  RefreshUpgradeInfo();
}

void TurretEditControl::RefreshUpgradeInfo() {
  constexpr char kReadyColor[] = "77FF77";
  constexpr char kSavingColor[] = "FDEA53";
  JsonClass::PlayerBase& base = *m_PlayerBase;
  base.LevelChange(false);
  const int chips = Player::Instance()->AdvancedChip();
  ShowStarUPButtonProperty = true;
  UpgradeCostProperty = Format("{0}/{1}", chips, base.StarUpCost);
  // The casts keep the fraction: 30 chips for a cost of 40 give 0.75. Nothing caps the value here,
  // so 60 chips give 1.5. The cost must not be zero.
  PlayerBaseCostProgressProperty = static_cast<float>(chips) / static_cast<float>(base.StarUpCost);
  // Stays pressable even with too few chips, because OnClickStarUP answers that case by opening
  // another screen.
  BtnInteractableProperty = true;
  // Pairs the present life with what the next star adds: 1000 now and 1200 at the next star give a
  // gain of 200.
  PlayerBaseLifeAttribute.Refresh(base.LifeWithLevel, base.GetLifeByLevel(base.StarLevel + 1) - base.LifeWithLevel);
  CostColorProperty = "#FFFFFF";
  UpgradeButtonProperty = Localization::Get("StarUp");
  SliderColorProperty = HasChipsForStarUp() ? kReadyColor : kSavingColor;
}

// Having exactly the cost is enough. The bar's colour, the badge and the click share this test, so
// they agree.
bool TurretEditControl::HasChipsForStarUp() const {
  return Player::Instance()->AdvancedChip() >= m_PlayerBase->StarUpCost;
}

void TurretEditControl::RefreshBottomRedPoint() const {
  // The base adds one and so does each payable side row: enough chips and two payable rows
  // broadcast 3. The main turret's row is not in the list and adds nothing. Zero is broadcast as
  // well.
  int count = HasChipsForStarUp() ? 1 : 0;
  for (const auto& row : PlayerBaseTurretList.Items()) {
    if (row->BtnInteractableProperty) ++count;
  }
  Messenger::Broadcast(EGameEvent::E_TurretEditRedPoint, count);
}

bool TurretEditControl::CoinIsEnoughToOperate() const {
  ZVInt need = m_PlayerBase->UpCoinWithLevel;
  // Takes the highest single cost, not the sum: a base at 500 with rows at 300 and 800 checks for
  // 800.
  for (const auto& row : PlayerBaseTurretList.Items()) need = std::max(need, row->OperationCost);
  return Player::Instance()->CheckResource(need, AwardType::Coin, false);
}

void TurretEditControl::OnClickStarUP() {
  if (!HasChipsForStarUp()) return UIManager::Instance()->Enter<ChipNotEnoughControl>();
  // The negative amount spends the chips. Payment comes before the star is added, so a refusal
  // leaves the star level as it was.
  if (!Player::Instance()->SetAdvancedChip(-m_PlayerBase->StarUpCost)) return;

  const int starLevel = ++m_PlayerBase->StarLevel;
  RecordEvent(LevelUpEvent(starLevel, false));
  MissionManager::Report(MissionTargetType::BaseUpgrade, starLevel);
  // Star 20 plays the banner, star 21 does not. The texts are set before the tween starts, so it
  // shows the right ones.
  if (starLevel % kBonusInterval == 0) {
    SetExtraDamageBanner();
    m_View->Play();
  }
  RefreshLevel();
  ApplyStep();
  RefreshTurretList();
  GeneralManager::GetManager<HeroManager>()->RefreshHeroAtkAndLife();
  // This control listens to the message too, so while its listeners are on, the list is refilled
  // once more.
  Messenger::Broadcast(EGameEvent::E_RefreshPlayerBase);
  UIManager::Instance()->Enter<BaseUpSuccessControl>();
  // Saving comes last, after the chips, the star level and the hero figures have been changed.
  Player::Instance()->SavePlayerData(false);
}

void TurretEditControl::OnClickChange() {
  constexpr int kFirstWallWithSkins = 2;
  // Wall index 1 still gets the warning; 2 and above open the skin screen.
  if (BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->CurrentWallIndex() >= kFirstWallWithSkins) {
    UIManager::Instance()->Enter<BaseSkinControl>();
  } else {
    UIManager::Instance()->PopWarningView("Tip_BaseSkinUnlock");
  }
}

void TurretEditControl::Close() { UIManager::Instance()->Back(); }

void TurretEditControl::PlayEffect() { StartTask(this, PlayFlashes(m_View->LevelUpEffectTargetTransArray)); }

}  // namespace game
