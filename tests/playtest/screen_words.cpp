/// What scripts can ask about screens, and the check of their bindings.
#include "playtest/screen_words.h"

#include "game/core/text/localization.h"
#include "game/ui/framework/binding/binding_check.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/warning.h"
#include "game/ui/screens/home/main_screen.h"
#include "playtest/content_checks.h"
#include "playtest/hand.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

/// Null until the battle scene is up. Asking for the instance would make one too early.
UIManager* Screens() { return SceneObject::FindComponent<UIManager>(); }

const Name kScreen("screen", []() -> std::string {
  return Screens() && Screens()->CurrentUIType ? Screens()->CurrentUIType->Name() : "none";
});

const Name kToast("toast", []() -> std::string {
  const auto toast = Screens() ? Screens()->GetUIControl<WarningControl>() : nullptr;
  return toast ? toast->MsgProperty.GetValue() : "";
});

/// The one dialog that a player can reach and whose answer ends the game.
const MonkeyTaboo kAccountSwitch([](SceneObject& widget) {
  const DialogView* dialog = widget.GetComponentInParent<DialogView>();
  return dialog && widget.Name() == "Confirm" &&
         dialog->ViewModel()->TitleProperty.GetValue() == Localization::Get("账号切换");
});

const ContentCheck kBindings("bindings", [] {
  ForEachPrototype([](const AssetFile& file, SceneObject& prototype) {
    for (const std::string& problem : CheckBindings(prototype)) Log::Error("{0}: {1}", file.ShortPath, problem);
  });
});

}  // namespace

std::shared_ptr<MainScreenControl> MainScreen() {
  return Screens() ? Screens()->GetUIControl<MainScreenControl>() : nullptr;
}

}  // namespace playtest
