/// The seven-day sign-in.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class SignInControl;

// TODO: stand-in
class SignInView : public ViewOf<SignInView, SignInControl> {};

class SignInControl : public ControlOf<SignInView> {
 public:
  static inline int DayNumber = 7;
  /// The hour at which a new day may be signed.
  static inline int RefreashTime = 0;

  using ControlOf::ControlOf;
};

}  // namespace game
