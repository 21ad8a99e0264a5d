/*
 * Finds buttons by the command bound to them and taps them with the simulated hand. A press
 * searches below a row or a screen for an interactable button with the command, scrolls it into
 * reach if need be, and taps it. Tapping and scrolling run frames, in which widgets can vanish, so
 * objects are held by handles and tested again afterwards. A screen gets a fixed time to settle
 * before its class is compared.
 */
#include "playtest/autoplay/screens.h"

#include "engine/ui/controls/button.h"
#include "game/ui/framework/binding/command_bindings.h"
#include "playtest/hand.h"

namespace playtest::autoplay {
namespace {

constexpr float kSecondsPerTap = 0.1f;
/// For a pop-up to ease in, or a tab to slide.
constexpr float kSettleSeconds = 0.3f;

/// The ways out of a pop-up, best first. Cancelling comes first as it is the way round an advert.
constexpr std::array kWaysOut = {"OnClickCancel", "OnClickSign",    "OnClickGet",   "OnClickClose",
                                 "Close",         "OnClickUpClose", "OnClickBegin", "OnClickContinue"};

bool HasCommand(const SceneObject& widget, std::string_view command) {
  const WidOnClickBinding* binding = widget.GetComponent<WidOnClickBinding>();
  return binding && binding->Path == command;
}

bool TryTap(SceneObject& widget) {
  const Handle<SceneObject> target = &widget;
  if (target->WorldScale().x == 0) return false;
  if (!IsReachable(*target)) Reveal(*target);
  // Reveal runs a frame, and the widget may be gone after it.
  if (!target || !IsReachable(*target)) return false;
  Tap(*target);
  RunSeconds(kSecondsPerTap);
  return true;
}

bool PressBelow(const SceneObject& root, std::string_view command) {
  for (const Handle<Button>& button : root.GetComponentsInChildren<Button>()) {
    // A failed try may have run a frame, so a button later in the list can be gone by now.
    if (button && button->Interactable && HasCommand(*button->Owner(), command) && TryTap(*button->Owner()))
      return true;
  }
  return false;
}

SceneObject& TabButton(BottomButtonType type) {
  return *MainScreen()->BottomButtonList.GetItem(static_cast<int>(type))->itemObject;
}

}  // namespace

bool TapRow(const ViewBind::Context& row) { return row.itemObject && TryTap(*row.itemObject); }

bool Press(const ViewBind::Context& row, std::string_view command) {
  return row.itemObject && PressBelow(*row.itemObject, command);
}

bool Press(const UIBaseControl& screen, std::string_view command) { return PressBelow(*screen.View->Owner(), command); }

bool AwaitScreen(const TypeInfo& screenClass) {
  RunSeconds(kSettleSeconds);
  return UIManager::Instance()->CurrentUIType == &screenClass;
}

bool PressIn(const TypeInfo& screenClass, std::string_view command) {
  return AwaitScreen(screenClass) && Press(*UIManager::Instance()->CurrentUIControl, command);
}

bool GoToTab(BottomButtonType type) {
  if (MainScreen()->CurButtonType != type && TryTap(TabButton(type))) RunSeconds(kSettleSeconds);
  // Read afresh, since the tap may not have changed the tab. A tab that was open already still
  // fails if something lies over it.
  return MainScreen()->CurButtonType == type && IsWayClear();
}

bool IsWayClear() {
  // The null test must come first, as TabButton dereferences the main screen.
  return MainScreen() && UIManager::Instance()->CurrentUIType == &TypeOf<MainScreenControl>() &&
         IsReachable(TabButton(BottomButtonType::Battlefield));
}

void ClearWay() {
  RunSeconds(kSettleSeconds);
  const std::vector<Handle<SceneObject>> live = LiveWidgets();
  // The order of commands outranks that of widgets: with OnClickClose and OnClickGet both live,
  // OnClickGet is tapped. With none of them live, nothing happens.
  for (const std::string_view command : kWaysOut) {
    const auto way =
        std::ranges::find_if(live, [&](const SceneObject* widget) { return HasCommand(*widget, command); });
    if (way != live.end()) return Tap(**way);
  }
}

}  // namespace playtest::autoplay
