/// The skill tab.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class SkillEditControl;

// TODO: stand-in
class SkillEditView : public ViewOf<SkillEditView, SkillEditControl> {};

class SkillEditControl : public ControlOf<SkillEditView> {
 public:
  using ControlOf::ControlOf;

  /// Its own view or the talents, whichever shows.
  Handle<UIBaseView> CurSubView;
};

}  // namespace game
