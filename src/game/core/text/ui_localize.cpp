/// Keeps a label, an input field or an image in the selected language.
#include "game/core/text/ui_localize.h"

#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"

namespace game {
namespace {
// Looks up a component's key and writes the text to what its object shows, once at the start and
// again at each language change while enabled. The listener is added and removed with enabling.
const Registered<UILocalize> kTypes;
}

void UILocalize::Describe(Type<UILocalize>& type) { type.Field("key", &UILocalize::key); }

std::string UILocalize::EffectiveKey() const {
  if (!key.empty()) return key;
  const auto label = GetComponent<Label>();
  return label ? label->Text() : "";
}

void UILocalize::OnStart() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::OnEnabled() {
  // Catches up with a language change missed while disabled. Before the start, `OnStart` does
  // this.
  if (mStarted) OnLocalize();
  Messenger::AddListener(EGameEvent::E_LanguageChange, this, &UILocalize::OnLocalize);
}

void UILocalize::OnDisabled() {
  Messenger::RemoveListener(EGameEvent::E_LanguageChange, this, &UILocalize::OnLocalize);
}

void UILocalize::OnLocalize() {
  // Keep the key before `Apply` overwrites the label; otherwise the next change would look up the
  // translated text as a key.
  key = EffectiveKey();
  Apply(Localization::Get(key));
}

void UILocalize::Apply(const std::string& value) {
  // Without a text, what is shown stays.
  if (value.empty()) return;
  if (const auto label = GetComponent<Label>()) {
    const auto field = Owner()->GetComponentInParent<InputField>();
    // Only the field's own text label goes through the field.
    if (field && field->TextLabel == label) {
      field->SetText(value);
    } else {
      label->SetText(value);
    }
  } else if (const auto image = GetComponent<Image>()) {
    ResourcesLoader::Load<Sprite>(value, {image.Get(), &Image::SetSprite});
  }
}

}  // namespace game
