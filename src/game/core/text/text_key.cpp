/// `text: KEY` in a template: the object's label shows that key's text in the selected language.
#include "engine/assets/template.h"
#include "game/core/text/ui_localize.h"

namespace game {
namespace {

void ReadTextKey(SceneObject& object, const Data& value, const Reader&) {
  object.GetOrAddComponent<UILocalize>()->key = value.AsText();
}

const TemplateKey kText("text", TemplateKey::Stage::Fields, &ReadTextKey);

}  // namespace
}  // namespace game
