/// Keeps a label, an input field or an image in the selected language.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace game {

class UILocalize : public Component {
 public:
  /// When empty, the label's own text is the key. On an image, the key's text names a sprite.
  std::string key;

  static void Describe(Type<UILocalize>& type);

  std::string EffectiveKey() const;

 private:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLocalize();
  void Apply(const std::string& value);

  bool mStarted = false;
};

}  // namespace game
