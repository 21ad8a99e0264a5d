/// A toast that stands under an object of another screen.
#pragma once

#include "game/ui/framework/warning.h"

namespace game {

struct UILevelUpTipShowParameter : UIWarningShowParameter {
  UILevelUpTipShowParameter(SceneObject* transform, std::string msg, bool localized, float time)
      : UIWarningShowParameter(std::move(msg), false, localized, time), Transform(transform) {}

  Handle<SceneObject> Transform;
};

/// Its view model is a plain WarningControl.
class LevelUpTipView : public WarningView {};

/// Only the type under which the tip is opened and cached; none is ever made.
class LevelUpTipControl : public WarningControl {
 public:
  using WarningControl::WarningControl;
};

}  // namespace game
