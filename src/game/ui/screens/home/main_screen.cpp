/*
 * Runs the main screen, a bottom row of buttons with one tab behind each. A button's place under
 * BottomButtonsParent, its BottomButtonType and its tab's place under SubView are the same index,
 * so they can only be reordered together. A changed selection reaches
 * OnBottomButtonListSelectionChange, where ShowSubView first checks and switches the tab and the
 * buttons are recoloured only if it succeeds, while the view animates their widths. Messages for
 * unlocks, red points and jumps to a tab are handled here too, connected through one table.
 */
#include "game/ui/screens/home/main_screen.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "game/app/app_settings.h"
#include "game/app/update_demo.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/color_define.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/open_game.h"
#include "game/ui/screens/home/tasks/sign_in.h"
#include "game/ui/screens/progression/skills/skill_edit.h"
#include "game/ui/screens/progression/turrets/turret_edit.h"

namespace game {
namespace {

const Registered<BottomButtonListItem, MainScreenView, MainScreenControl> kTypes;

/// How much wider the selected button is, as a share of another's width.
constexpr float kWidening = 0.4f;

// The feature that must be unlocked before the tab can be used, or nothing if the tab depends on
// none.
std::optional<FunctionEnum> GateOf(BottomButtonType type) {
  switch (type) {
    case BottomButtonType::HeroDevelopment:
      return FunctionEnum::HeroEdit;
    case BottomButtonType::SkillEdit:
      return FunctionEnum::SkillEdit;
    case BottomButtonType::TurretEdit:
      return FunctionEnum::TurretEdit;
    case BottomButtonType::Shop:
      return FunctionEnum::StoreEdit;
    default:
      return std::nullopt;
  }
}

void Widen(RectTransform& button, float by) { button.SetSizeDelta(button.SizeDelta() + Vector2(by, 0)); }

}  // namespace

BottomButtonListItem::BottomButtonListItem(int index) : ButtonType(static_cast<BottomButtonType>(index)) {
  CheckFunctionUnlock();
}

void BottomButtonListItem::Describe(Type<BottomButtonListItem>& type) {
  type.Field("SelectColorProperty", &BottomButtonListItem::SelectColorProperty);
  type.Field("BeSelectedProperty", &BottomButtonListItem::BeSelectedProperty);
  type.Field("SizeDeltaProperty", &BottomButtonListItem::SizeDeltaProperty);
  type.Field("RedPointCountProperty", &BottomButtonListItem::RedPointCountProperty);
  type.Field("RedPointTypeProperty", &BottomButtonListItem::RedPointTypeProperty);
  type.Field("IsUnlockedProperty", &BottomButtonListItem::IsUnlockedProperty);
}

bool BottomButtonListItem::CheckFunctionUnlock() {
  const std::optional<FunctionEnum> gate = GateOf(ButtonType);
  // A button without a gate counts as locked unless it is the battlefield. MainScreenControl's
  // check of the same name differs: there, a type without a gate passes.
  IsUnlockedProperty =
      gate ? GuideBehaviour::CheckFunctionUnlocked(*gate) : ButtonType == BottomButtonType::Battlefield;
  // Sets the same selection again, because the colour also depends on the lock that may just have
  // changed.
  SetBeSelected(BeSelectedProperty);
  return IsUnlockedProperty;
}

void BottomButtonListItem::SetBeSelected(bool value) {
  constexpr char kLockedColor[] = "AAAAAA";
  constexpr char kSelectedColor[] = "333333";
  BeSelectedProperty = value;
  // Being locked outranks being selected: a locked button is grey either way.
  if (IsUnlockedProperty) {
    SelectColorProperty = value ? kSelectedColor : ColorDefine::White;
  } else {
    SelectColorProperty = kLockedColor;
  }
}

void BottomButtonListItem::SetRedPoint(RedPointTypeEnum type, int count) {
  // Checks the lock afresh, and a locked button drops the red point and keeps its former values.
  if (!CheckFunctionUnlock()) return;
  RedPointTypeProperty = static_cast<int>(type);
  RedPointCountProperty = count;
}

void MainScreenView::Describe(Type<MainScreenView>& type) {
  type.Base<UIBaseView>();
  type.Field("BottomButtonsParent", &MainScreenView::BottomButtonsParent);
}

void MainScreenView::OnCreated() {
  constexpr int kButtons = 5;
  // Four buttons of width w and a selected one of 1.4w have to fill the row, so w is the row
  // divided by 5.4. A row of 1080 gives 200 and 280, and 4 * 200 + 280 is 1080 again. The
  // control's constructor copies the selected size, so the widths must be set before the control
  // is built.
  const float width = GetComponent<RectTransform>()->Size().x / (kButtons + kWidening);
  BottomButtonListItem::UnSelectedSizeDelta.x = width;
  BottomButtonListItem::BeSelectedSizeDelta.x = width * (1 + kWidening);
  UIBaseView::OnCreated();
}

void MainScreenView::StartSubViewChange(BottomButtonType last, BottomButtonType current) {
  // Brings the previous pair to its final widths before the pointers move on. A switch during an
  // animation would otherwise leave those buttons at a width in between.
  SetCorrectSizeDelta();
  m_LastSelected = BottomButtonsParent->Child(static_cast<int>(last))->GetComponent<RectTransform>();
  m_CurretSelected = BottomButtonsParent->Child(static_cast<int>(current))->GetComponent<RectTransform>();
  m_SubViewChange.Stop();
  m_SubViewChange = Start(SubViewChange());
}

// The selected button is written last. On the first switch both pointers name the same button, and
// this order leaves it wide.
void MainScreenView::SetCorrectSizeDelta() {
  if (m_LastSelected) m_LastSelected->SetSizeDelta(BottomButtonListItem::UnSelectedSizeDelta);
  if (m_CurretSelected) m_CurretSelected->SetSizeDelta(BottomButtonListItem::BeSelectedSizeDelta);
}

Routine MainScreenView::SubViewChange() {
  constexpr float kSeconds = 0.25f;
  // With a width of 200 this is 200 * 0.4 / 0.25 = 320 a second, which adds 80 in a quarter of a
  // second. One button loses what the other gains, so the row keeps its total width.
  const float speed = BottomButtonListItem::UnSelectedSizeDelta.x * kWidening / kSeconds;
  for (float remaining = kSeconds; remaining > 0;) {
    remaining -= Time::Delta();
    Widen(*m_LastSelected, -speed * Time::Delta());
    Widen(*m_CurretSelected, speed * Time::Delta());
    co_await NextFrame();
  }
  // The last frame usually overshoots: frames of 0.1 seconds take three steps and move 96 instead
  // of 80. Setting the exact widths removes the error.
  SetCorrectSizeDelta();
}

MainScreenControl::MainScreenControl(MainScreenView* view) : ControlOf(view) {
  for (int index = 0; index < view->BottomButtonsParent->ChildCount(); ++index) {
    const auto button = std::make_shared<BottomButtonListItem>(index);
    BottomButtonList.Add(button);
    // Binds to the button already in the scene instead of creating one, and the index becomes the
    // button's type.
    WidItemDataContext::BindExist(view->BottomButtonsParent->Child(index), button, index);
  }
  // Subscribed after the loop, so adding the buttons cannot switch tabs.
  BottomButtonList.OnSelectionChange.Add(this, &MainScreenControl::OnBottomButtonListSelectionChange);
  ButtonBGRectProperty = Vector3(BottomButtonListItem::BeSelectedSizeDelta, 0);
}

void MainScreenControl::Describe(Type<MainScreenControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("ResourceVersionProperty", &MainScreenControl::ResourceVersionProperty);
  type.Field("VersionProperty", &MainScreenControl::VersionProperty);
  type.Field("ShowCancelSkillAreaProperty", &MainScreenControl::ShowCancelSkillAreaProperty);
  type.Field("ButtonBGRectProperty", &MainScreenControl::ButtonBGRectProperty);
  type.Field("LevelProperty", &MainScreenControl::LevelProperty);
  type.Field("ShowMaskProperty", &MainScreenControl::ShowMaskProperty);
  type.Field("BottomButtonList", &MainScreenControl::BottomButtonList);
}

void MainScreenControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  // The tabs are set up on the first showing only; later ones just return to the battlefield.
  if (std::exchange(m_IsFirst, false)) {
    UIManager::Instance()->ClearUIHistory();
    ShowMaskProperty = true;
    InitSubView();
    Messenger::Broadcast(EGameEvent::E_RefreshStoreView);
  }
  SelectButton(BottomButtonType::Battlefield);
  if (Player::Instance()->FirstEnter && Setting::Instance()->GuideEnabled) {
    UIManager::Instance()->Enter<OpenGameControl>();
  }
  VersionProperty = "App" + AppSettings::Get().ApplicationVersion;
  ResourceVersionProperty = "Res" + UpdateDemo::ResourceVersion;
}

// Lines the tabs up side by side with the battlefield at the origin, and records their views for
// GetSubView.
void MainScreenControl::InitSubView() {
  const Handle<SceneObject> container = m_View->Owner()->FindChild("SubView");
  for (int index = 0; index < container->ChildCount(); ++index) {
    SceneObject* tab = container->Child(index);
    const int fromBattle = index - static_cast<int>(BottomButtonType::Battlefield);
    // A tab two places before the battlefield and 1080 wide goes to x = -2160.
    tab->SetLocalPosition(kRight * tab->GetComponent<RectTransform>()->Size().x * static_cast<float>(fromBattle));
    // A tab without a view is recorded as null, which keeps the indices aligned and makes
    // ShowSubView report it as not opened.
    UIBaseView* view = m_SubView.emplace_back(tab->GetComponent<UIBaseView>());
    if (!view) continue;
    // Tabs start without input, and ShowSubView turns it on for the one it shows.
    view->SetGraphicRaycasterState(false);
    if (auto* turrets = dynamic_cast<TurretEditControl*>(view->Control.get())) turrets->Refresh();
  }
  // Has to follow the loop, because a tab can be shown only once its view is recorded.
  SelectButton(BottomButtonType::Battlefield);
  container->SetLocalScale(kOne);
}

void MainScreenControl::RefreshControl() {
  UIBaseControl::RefreshControl();
  if (m_CurSubView) m_CurSubView->Control->RefreshControl();
}

// The one table of messages and handlers. Adding and removing both walk it, so a handler entered
// here is also removed again.
template <class Visit>
void MainScreenControl::ForEachListener(Visit visit) {
  using enum BottomButtonType;
  visit(EGameEvent::E_BattleStart, &MainScreenControl::BattleStart);
  visit(EGameEvent::E_TurretEditRedPoint, &MainScreenControl::RefreshTurretRedPoint);
  visit(EGameEvent::E_SkillEditRedPoint, &MainScreenControl::RefreshRedPoint<SkillEdit>);
  visit(EGameEvent::E_HeroEditRedPoint, &MainScreenControl::RefreshRedPoint<HeroDevelopment>);
  visit(EGameEvent::E_StoreEditRedPoint, &MainScreenControl::RefreshRedPoint<Shop>);
  visit(EGameEvent::E_EnterView, &MainScreenControl::EnterView);
  visit(EGameEvent::E_RefreshSkillCancelArea, &MainScreenControl::RefreshSkillCancelArea);
  visit(EGameEvent::E_FunctionUnlock, &MainScreenControl::RefreshFunctionUnlock);
  visit(EGameEvent::E_TalentLock, &MainScreenControl::SetTalentLock);
}

void MainScreenControl::AddListener() {
  ForEachListener([this](EGameEvent event, auto handler) { Messenger::AddListener(event, this, handler); });
}

void MainScreenControl::RemoveListener() {
  ForEachListener([this](EGameEvent event, auto handler) { Messenger::RemoveListener(event, this, handler); });
}

// The skill tab has views of its own, so the question is passed on to the one showing inside it.
// With nothing shown the answer is false.
bool MainScreenControl::CheckInView(const TypeInfo* type) {
  UIBaseView* shown = m_CurSubView;
  if (auto* skills = shown ? dynamic_cast<SkillEditControl*>(shown->Control.get()) : nullptr)
    shown = skills->CurSubView;
  return shown && shown->Control->CheckInView(type);
}

Handle<UIBaseView> MainScreenControl::GetSubView(BottomButtonType type) const {
  const auto index = static_cast<std::size_t>(type);
  // As an unsigned number a negative type becomes huge, so this one comparison rejects both ends
  // of the range.
  return index < m_SubView.size() ? m_SubView[index] : nullptr;
}

// False as well whenever another screen is the current one.
bool MainScreenControl::IsBattleTabShown() {
  const auto* screen = dynamic_cast<const MainScreenControl*>(UIManager::Instance()->CurrentUIControl.get());
  return screen && screen->CurButtonType == BottomButtonType::Battlefield;
}

bool MainScreenControl::CheckFunctionUnlock(BottomButtonType type) {
  const std::optional<FunctionEnum> gate = GateOf(type);
  return !gate || GuideBehaviour::CheckFunctionUnlocked(*gate);
}

std::string MainScreenControl::GetFunctionUnlockText(BottomButtonType type) {
  const std::optional<FunctionEnum> gate = GateOf(type);
  return gate ? GuideBehaviour::GetFunctionUnlockedText(*gate) : "";
}

void MainScreenControl::OnBottomButtonListSelectionChange() {
  const std::shared_ptr<BottomButtonListItem> selected = BottomButtonList.SelectedItem();
  // ShowSubView comes last since it is the step that acts. If it refuses, the former button keeps
  // its highlight.
  if (!selected || selected == m_LastBottomButtonListItem || !ShowSubView(selected->ButtonType)) return;
  // Sent after the skill tab is shown, and the flag is cleared so that one request for talents is
  // announced once.
  if (std::exchange(m_IsTalent, false)) Messenger::Broadcast(EGameEvent::E_ChangeToTalent);
  if (const auto former = std::exchange(m_LastBottomButtonListItem, selected)) former->SetBeSelected(false);
  selected->SetBeSelected(true);
}

// Both checks come before any change, so a refusal leaves the present tab as it was.
bool MainScreenControl::ShowSubView(BottomButtonType type) {
  const Handle<UIBaseView> tab = GetSubView(type);
  if (!tab) {
    UIManager::Instance()->PopWarningView("Tip_FunctionNotOpened");
    return false;
  }
  if (!CheckFunctionUnlock(type)) {
    UIManager::Instance()->PopLocalizedWarning(GetFunctionUnlockText(type));
    return false;
  }

  const BottomButtonType former = std::exchange(CurButtonType, type);
  if (m_CurSubView) {
    m_CurSubView->SetGraphicRaycasterState(false);
    m_CurSubView->Control->Hide();
  }
  m_CurSubView = tab;
  tab->SetGraphicRaycasterState(true);
  tab->Control->Show(nullptr);
  // The first tab has no predecessor, and None names no button, so the tab stands in as its own
  // former one.
  m_View->StartSubViewChange(former == BottomButtonType::None ? type : former, type);
  return true;
}

void MainScreenControl::EnterView(BottomButtonType type) {
  // Talents have no button of their own. They are reached through the skill tab, and the flag
  // remembers the difference until the switch is made.
  m_IsTalent = type == BottomButtonType::Talent;
  SelectButton(m_IsTalent ? BottomButtonType::SkillEdit : type);
}

void MainScreenControl::BattleStart() {
  ShowMaskProperty = false;
  Player* player = Player::Instance();
  // While signing in is still locked, the flag stays set and a later battle start tries again. It
  // is cleared before the page is entered, so the page comes up once.
  if (player->ISNeedShowSignView && GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::SignEdit)) {
    player->ISNeedShowSignView = false;
    UIManager::Instance()->Enter<SignInControl>();
  }
  player->GetOfflineAward(player->LastOffLineTime);
}

void MainScreenControl::RefreshSkillCancelArea() {
  ShowCancelSkillAreaProperty = BattleSceneBehaviour::Instance()->SupportSkill != nullptr;
}

// Which function was unlocked does not matter, as every button checks its own gate again.
void MainScreenControl::RefreshFunctionUnlock(FunctionEnum) {
  for (const auto& button : BottomButtonList.Items()) button->CheckFunctionUnlock();
}

// Flips each button instead of setting a state, so a second message undoes the first and the
// messages have to come in pairs.
void MainScreenControl::SetTalentLock() {
  for (SceneObject* child : m_View->BottomButtonsParent->Children()) {
    Button& button = *child->GetComponent<Button>();
    button.Interactable = !button.Interactable;
  }
}

void MainScreenControl::RefreshTurretRedPoint(int count) {
  // This message carries only a count, so the type is derived from it: 3 shows a count, 0 shows no
  // point.
  RefreshRedPoint<BottomButtonType::TurretEdit>(count > 0 ? RedPointTypeEnum::Count : RedPointTypeEnum::None, count);
}

template <BottomButtonType Tab>
void MainScreenControl::RefreshRedPoint(RedPointTypeEnum type, int count) {
  // The tab's number is its place in the list; if there is no such button, the message is ignored.
  if (const auto button = BottomButtonList.GetItem(static_cast<int>(Tab))) button->SetRedPoint(type, count);
}

}  // namespace game
