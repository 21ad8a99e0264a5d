/// The mailbox.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class MailControl;

// TODO: stand-in
class MailView : public ViewOf<MailView, MailControl> {};

class MailControl : public ControlOf<MailView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
