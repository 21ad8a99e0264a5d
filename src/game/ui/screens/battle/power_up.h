/// The toast that shows a rise in fight power.
#pragma once

#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace game {

struct PowerUpShowParameter : UIBaseShowParameter {
  explicit PowerUpShowParameter(ZVInt add) : Add(add) {}

  ZVInt Add;
};

class PowerUpControl;

/// Its object carries the tween player whose end hides it.
class PowerUpView : public ViewOf<PowerUpView, PowerUpControl> {};

class PowerUpControl : public ControlOf<PowerUpView> {
 public:
  Property<std::string> PowerUpValueProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<PowerUpControl>& type);

  void Show(ShowParameter parameter) override;
  void Close() { Hide(); }
};

}  // namespace game
