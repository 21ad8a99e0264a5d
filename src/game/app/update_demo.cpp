/// The boot sequence.
#include "game/app/update_demo.h"

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/core/text/localization.h"

namespace game {
namespace {

const Registered<UpdateDemo> kTypes;

/// The battle scene's loading screen takes over from here.
constexpr float kLastProgress = 0.98f;

}  // namespace

void UpdateDemo::Describe(Type<UpdateDemo>& type) {
  type.Field("Language", &UpdateDemo::Language);
  type.Field("slider", &UpdateDemo::slider);
  type.Field("text", &UpdateDemo::text);
  type.Field("infoText", &UpdateDemo::infoText);
  type.Field("confirmFrame", &UpdateDemo::confirmFrame);
  type.Field("yes", &UpdateDemo::yes);
  type.Field("no", &UpdateDemo::no);
  type.Field("downloadText", &UpdateDemo::downloadText);
  type.Field("Dialog", &UpdateDemo::Dialog);
}

void UpdateDemo::OnCreated() {
  if (!LaunchLanguage.empty()) Language = LaunchLanguage;
  Localization::IsUpdate = true;
  Localization::SetLanguage(Language);
  // Subscribed before the first call, so that the bar and its text start from zero.
  UpdatePersent.Add(this, &UpdateDemo::ShowProgress);
  UpdatePersent(0);
}

void UpdateDemo::OnStart() {
  Log::Info("----------启动------------");
  infoText->SetText(Localization::Get("Res_Loading"));
  Load();
}

void UpdateDemo::ShowProgress(float progress) {
  slider->SetValue(progress);
  // Two decimals: 0.98 shows as "98.00%".
  text->SetText(Format("{0:F2}%", progress * 100));
}

// Runs at the start of the scene, and again when the player cancels an optional update in the
// dialog of UpdateForced.
void UpdateDemo::Load() {
  UpdatePersent(kLastProgress);
  Start(LoadTextsThenBattle());
}

Routine UpdateDemo::LoadTextsThenBattle() {
  // Gives the progress set by Load a frame to appear before the read, which does not yield.
  co_await NextFrame();
  // The table is only checked for being there; its content is not used in this routine.
  const std::optional<std::string> table = Assets::ReadText("texts", "Localization");
  Log::Info("---LoadAssetAsync----");
  if (!table) {
    Log::Error("Localization load failed: the catalogue has no such text");
    // The boot scene then stays up with its bar at the last progress, and IsUpdate stays set.
    co_return;
  }
  // Ends the state that OnCreated began, before the battle scene is requested.
  Localization::IsUpdate = false;
  Scenes::Load("Battle", Scenes::Mode::Single);
}

}  // namespace game
