/// `show TEMPLATE`: a template on a canvas of its own, in place of the one shown before, for looking at a layout.
/// One with a child named MainCamera stands in the world instead, for looking at models and effects.
#include "engine/assets/template.h"
#include "engine/ui/canvas.h"
#include "game/core/text/localization.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view kStage = R"(
Canvas: {Depth: 1000}
Raycaster: {}
image: ui_backdrop
)";

/// By name from the catalogue, or from a YAML file anywhere.
std::shared_ptr<Template> LoadTemplate(const std::filesystem::path& name) {
  if (name.extension() != ".yaml") return Assets::Require<Template>(name.string());
  return std::make_shared<Template>(AssetFile{std::string(Template::kKind), name.stem(), name, name});
}

void Show(const Arguments& arguments) {
  static Handle<SceneObject> stage;
  if (stage) stage->DestroyNow();
  if (!GetOptions().Language.empty()) game::Localization::SetLanguage(GetOptions().Language);
  const auto shown = LoadTemplate(arguments.From(0));
  if (shown->Prototype()->FindChild("MainCamera")) {
    stage = Instantiate(*shown->Prototype());
  } else {
    stage = Instantiate(*Template("Stage", kStage).Prototype());
    Instantiate(*shown->Prototype(), stage)->SetActive(true);
  }
  RunFrames(1);
}

const Word kShow("show", "TEMPLATE...", &Show);

}  // namespace
}  // namespace playtest
