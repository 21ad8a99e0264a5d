/*
 * Opens, stacks and closes the game's screens. Enter shows a cached screen or loads its asset, and
 * OnLoadControlSuccess then makes it current and puts the former one on the history, from which
 * Back and ClosePop take it again. Types listed in the pop-up table can go through EnterInTurn,
 * which admits one at a time and queues the rest in ViewManager. CurrentUIControl and
 * CurrentUIType must change together, since the other methods rely on both. The rest serves the
 * layers' blurs and cameras and the effect shown at a tap.
 */
#include "game/ui/framework/ui_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/framework/warning.h"
#include "game/ui/framework/widgets/blur.h"
#include "game/ui/screens/battle/level_up_tip.h"
#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

const Registered<UIManager> kTypes;

constexpr float kToastSeconds = 1;

bool HasBit(const UIBaseView& view, UIShowType bit) {
  return (static_cast<int>(view.UIShowType) & static_cast<int>(bit)) != 0;
}

/// Back closes the current screen, so that must be the one in front. Pop-ups come in any order (a sign-in at the start
/// of a battle, over an award), so one that would lie under the screen it covers joins that screen's layer.
void BringToFront(const UIManager& screens, const UIBaseView& view) {
  const auto& layers = screens.UIParents;
  auto layer = static_cast<std::size_t>(view.UILayer);
  // A negative layer turns into a huge unsigned number, so this one test rejects it too.
  if (layer >= layers.size()) return;
  if (const auto& covered = screens.CurrentUIControl; covered && covered->IsShow() && covered->View) {
    for (std::size_t higher = layer + 1; higher < layers.size(); ++higher) {
      // The layer is only ever raised: a pop-up of layer 2 over a screen that sits in layer 4
      // moves to 4.
      if (covered->View->Owner()->IsUnder(layers[higher])) layer = higher;
    }
  }
  view.Owner()->SetParent(layers[layer], Keep::LocalPose);
  view.Owner()->SetSiblingIndex(layers[layer]->ChildCount());
}

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
  type.Field("HPRoot", &UIManager::HPRoot);
  type.Field("UIParents", &UIManager::UIParents);
  type.Field("UICameras", &UIManager::UICameras);
  type.Field("UINotchMinPosition", &UIManager::UINotchMinPosition);
  type.Field("UINotchMaxPosition", &UIManager::UINotchMaxPosition);
  type.Field("Placeholder", &UIManager::m_Placeholder);
  type.Field("m_ClickEffectParent", &UIManager::m_ClickEffectParent);
  type.Field("Mask", &UIManager::Mask);
  type.Field("TalentLock", &UIManager::TalentLock);
  type.Field("SigninLock", &UIManager::SigninLock);
}

void UIManager::Init() {
  // The order found here matters, because SetBlur takes entry 0 for layer 1, entry 1 for layer 2
  // and so on.
  m_Blurs = Owner()->GetComponentsInChildren<Blur>();
  Messenger::AddListener(EGameEvent::E_JsonInitOver, this, &UIManager::InitPopViewHashset);
}

// Does nothing until the tables are loaded or once the set is filled, so both the event and
// EnterInTurn may call it. A row whose control type is not found is logged and left out, and such
// a screen opens without queueing.
void UIManager::InitPopViewHashset() {
  if (!SampleFactory::InitOver || !m_Pop.empty()) return;
  auto& table = SampleFactory::PopViewSampleFactory;
  for (int sid = 1; sid <= std::ssize(table.SampleList); ++sid) {
    const auto row = table.Get(sid);
    if (!row) continue;
    const std::string name = row->Name + "Control";
    if (const TypeInfo* type = TypeInfo::Find(name)) {
      m_Pop.insert(type);
    } else {
      Log::Info("检查{0}项popview配表", name);
    }
  }
}

bool UIManager::IsOpening(const TypeInfo* type) const {
  // The current screen may be missing from the cache, as one that is destroyed on hiding is not
  // kept there, so it is asked directly.
  const auto control = type == CurrentUIType ? CurrentUIControl : GetUIControlByType(type);
  return m_Loading.contains(type) || (control && control->IsShow());
}

// A pop-up takes the turn by clearing CanPop, and it is queued if the turn is taken or the same
// screen is already opening. Other types go straight to Enter.
void UIManager::EnterInTurn(const TypeInfo* type, ShowParameter showParameter, SceneObject* customParent) {
  InitPopViewHashset();
  if (m_Pop.contains(type)) {
    ViewManager* queue = ViewManager::Instance();
    if (!queue->CanPop || IsOpening(type)) return queue->Views.push_back({type, std::move(showParameter)});
    queue->CanPop = false;
  }
  Enter(type, std::move(showParameter), customParent);
}

void UIManager::Enter(const TypeInfo* type, ShowParameter showParameter, SceneObject* customParent) {
  Require(type, "the screen's type");
  if (type == CurrentUIType) {
    // A pop-up that hid itself is still the current screen. Dropping its next request would lose an award.
    const auto control = CurrentUIControl;
    if (m_Pop.contains(type) && control && !control->IsShow()) control->Show(std::move(showParameter));
  } else if (const auto control = GetUIControlByType(type)) {
    // A cached control without a view is left alone.
    if (control->View) OnLoadControlSuccess(control, std::move(showParameter));
  } else if (m_Loading.insert(type).second) {
    StartTask(this, Load(type, std::move(showParameter), customParent));
  }
}

Routine UIManager::Load(const TypeInfo* type, ShowParameter showParameter, Handle<SceneObject> customParent) {
  SceneObject* const parent = UIParents.empty() ? nullptr : UIParents.front().Get();
  // The asset is named after the type, so MainScreenControl loads MainScreen.
  const std::string asset = ReplaceAll(type->Name(), "Control", "");
  const Handle<SceneObject> instance = co_await ResourcesLoader::LoadInstance(asset, parent);
  // Erased before the result is checked, so that a failed load can be tried again.
  m_Loading.erase(type);

  const UIBaseView* view = instance ? instance->GetComponent<UIBaseView>() : nullptr;
  if (!view || !view->Control) {
    // A pop-up that cannot be shown must give up its turn, or the queue behind it would stay
    // blocked. The same holds at the end, when the first Show has left it hidden.
    if (m_Pop.contains(type)) ViewManager::Instance()->ReleasePop();
    co_return;
  }
  PlaceInLayer(*view, customParent);
  // The shared pointer keeps the control alive through Show, whatever happens to the view.
  const std::shared_ptr<UIBaseControl> control = view->Control;
  // Screens that are destroyed on hiding are loaded anew each time, except GameLoadingControl.
  const bool isKept = view->UIHideType != UIHideType::Destroy || type->Name() == "GameLoadingControl";
  // While its first Show runs the screen is not yet cached; a second request then must not load it again.
  m_Loading.insert(type);
  Guarded([&] { OnLoadControlSuccess(control, showParameter); }, type->Name());
  m_Loading.erase(type);
  if (isKept) m_UI[type] = control;
  if (m_Pop.contains(type) && !control->IsShow()) ViewManager::Instance()->ReleasePop();
}

void UIManager::PlaceInLayer(const UIBaseView& view, SceneObject* customParent) const {
  const auto layer = static_cast<std::size_t>(view.UILayer);
  // The custom parent counts only for a layer outside UIParents. Base screens stay under the first
  // parent, where Load created them.
  SceneObject* parent = layer < UIParents.size() ? UIParents[layer].Get() : customParent;
  if (view.UILayer == UILayer::Base || !parent) return;
  view.Owner()->SetParent(parent, Keep::LocalPose);
  view.Owner()->SetLocalPosition(kZero);
}

// Makes a loaded or cached control the current screen and shows it. DoNothing screens are shown
// without becoming current or entering the history. HideOther hides the former screen, while a
// pop-up leaves it visible beneath.
void UIManager::OnLoadControlSuccess(std::shared_ptr<UIBaseControl> control, ShowParameter showParameter) {
  if (HasBit(*control->View, UIShowType::DoNothing)) return control->Show(std::move(showParameter));
  if (const auto former = CurrentUIControl; former && control->View->UIShowType == UIShowType::HideOther)
    former->Hide();
  if (control->View->UIShowType == UIShowType::Pop) BringToFront(*this, *control->View);
  // One that comes up from under the others leaves its place, or Back would later return to a hidden screen.
  if (control->IsShow()) std::erase(m_UIHistroy, control->GetType());
  if (CurrentUIControl) m_UIHistroy.push_back(CurrentUIControl->GetType());
  // Set before Show, because a screen opened from within Show must find this one as the current
  // screen to put on the history.
  CurrentUIControl = control;
  CurrentUIType = control->GetType();
  control->Show(std::move(showParameter));
}

const TypeInfo* UIManager::PopHistory() {
  if (m_UIHistroy.empty()) return nullptr;
  const TypeInfo* top = m_UIHistroy.back();
  m_UIHistroy.pop_back();
  return top;
}

void UIManager::Back() {
  // A pop-up only uncovers the screen beneath it; any other screen has to be replaced by entering
  // the former one.
  if (CurrentUIControl && CurrentUIControl->View && HasBit(*CurrentUIControl->View, UIShowType::Pop)) return ClosePop();
  if (m_Pop.contains(CurrentUIType)) ViewManager::Instance()->ReleasePop();
  if (const TypeInfo* former = PopHistory()) {
    Enter(former);
  } else if (!dynamic_cast<MainScreenControl*>(CurrentUIControl.get())) {
    Enter<MainScreenControl>();
  }
}

void UIManager::ClosePop() {
  // Held here because the current control is replaced before this one is hidden. That order lets a
  // pop-up opened by Hide find the uncovered screen as current.
  const std::shared_ptr<UIBaseControl> closed = CurrentUIControl;
  CurrentUIType = PopHistory();
  CurrentUIControl = GetUIControlByType(CurrentUIType);
  if (!CurrentUIType) Enter<MainScreenControl>();
  closed->Hide();
  // Hiding may have opened the next pop-up, so the current screen is read again.
  if (const auto current = CurrentUIControl) current->RefreshControl();
}

std::shared_ptr<UIBaseControl> UIManager::GetUIControlByType(const TypeInfo* type) const {
  const auto cached = m_UI.find(type);
  return cached == m_UI.end() ? nullptr : cached->second;
}

void UIManager::PopDialogView(std::shared_ptr<UIDialogShowParameter> parameter) {
  Enter<DialogControl>(std::move(parameter));
}

void UIManager::PopWarningView(std::shared_ptr<UIWarningShowParameter> parameter) {
  if (!parameter || parameter->Msg.empty()) return;
  // The flag is tested and set in one step, and only for single warnings; the others neither heed
  // it nor set it.
  if (parameter->IsSingle && std::exchange(ShowWarning, true)) return;
  Enter<WarningControl>(std::move(parameter));
}

void UIManager::PopWarningView(const std::string& text) {
  PopWarningView(std::make_shared<UIWarningShowParameter>(text, true, false, kToastSeconds));
}

void UIManager::PopLocalizedWarning(const std::string& text) {
  PopWarningView(std::make_shared<UIWarningShowParameter>(text, true, true, kToastSeconds));
}

void UIManager::PopLevelUpTipView(std::shared_ptr<UILevelUpTipShowParameter> parameter) {
  // The parameter must not be null. It is copied rather than moved because the same call also
  // reads its Transform, and the order in which arguments are evaluated is not fixed.
  Enter<LevelUpTipControl>(parameter, parameter->Transform);
}

void UIManager::SetBlur(const UIBaseControl& control) {
  if (HasBit(*control.View, UIShowType::DoNothing)) return;
  const auto layer = static_cast<std::size_t>(control.View->UILayer);
  KawaseBlur::Enable = layer != 0;
  // This is a switch: a second call for the same layer undoes the first, so calls have to come in
  // pairs.
  if (layer > 0 && layer <= m_Blurs.size()) m_Blurs[layer - 1]->SetEnabled(!m_Blurs[layer - 1]->IsEnabled());
}

// Keeps the list of shown views for each layer and turns on just those cameras whose layer has
// one. A view shown twice is listed twice and needs two hides.
void UIManager::SetCamera(UIBaseView* view, bool hide) {
  const auto layer = static_cast<std::size_t>(view->UILayer);
  if (layer >= m_ViewInLayers.size()) return;
  std::vector<Handle<UIBaseView>>& shown = m_ViewInLayers[layer];
  if (hide) {
    const auto place = std::ranges::find(shown, view, &Handle<UIBaseView>::Get);
    if (place != shown.end()) shown.erase(place);
    // If a layer empties while no screen is current, the cameras stay as they are.
    if (shown.empty() && !CurrentUIControl) return;
  } else {
    shown.emplace_back(view);
  }
  for (std::size_t i = 0; i < std::min(UICameras.size(), m_ViewInLayers.size()); ++i) {
    UICameras[i]->Owner()->SetActive(!m_ViewInLayers[i].empty());
  }
}

void UIManager::DestroyLoadingGameObject() {
  if (m_Placeholder) m_Placeholder->Destroy();
}

// Follows a single touch and shows the click effect when it ends, at the point where the press
// began. Moving 5 pixels away or exceeding 0.3 seconds drops that press.
void UIManager::OnUpdate() {
  constexpr float kFarthestTap = 5;  // Pixels.
  constexpr float kLongestTap = 0.3f;
  const std::span<const Touch> touches = Input::Touches();
  if (!m_Press) {
    m_Press = touches.size() == 1;
    m_PressTime = 0;
    if (m_Press) m_PressPosition = touches.front().Position;
  } else if (touches.size() == 1) {
    m_PressTime += Time::Delta();
    m_Press = Distance(touches.front().Position, m_PressPosition) < kFarthestTap && m_PressTime <= kLongestTap;
  } else {
    // Reached when the finger lifts, and also when a second one joins.
    m_Press = false;
    InitClickEffect(m_PressPosition);
  }
}

void UIManager::InitClickEffect(Vector2 position) {
  if (!m_ClickEffectParent || !ResourcesLoader::LoadOver) return;  // Until then the pools are empty.
  const char* name = InBattleFieldView ? "click_01" : "click_02";
  const auto effect = ResourcesLoader::RentEffect(name, kZero, kNoRotation, m_ClickEffectParent->Owner());
  if (!effect) return;
  // The touch is in screen coordinates and has to be converted to the parent's space.
  effect->SetLocalPosition(ToolKit::GetUIPosition(position, m_ClickEffectParent));
  effect->SetLocalScale(kOne);
}

}  // namespace game
