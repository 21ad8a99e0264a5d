/// The blurred picture behind layered screens.
#pragma once

#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "game/core/prelude.h"

namespace game {

/// The renderer makes the picture; Display::Blur holds its passes and its downsampling.
struct KawaseBlur {
  static inline bool& Enable = Display::Blur.Enabled;
};

/// One layer's blur: its image is on exactly while this is.
class Blur : public Component {
 public:
  Handle<engine::Image> Image;

  static void Describe(Type<Blur>& type) { type.Field("Image", &Blur::Image); }

 private:
  void OnEnabled() override { Image->SetEnabled(true); }
  void OnDisabled() override { Image->SetEnabled(false); }
};

}  // namespace game
