/// Celebrates an advancement of the base.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class BaseUpSuccessControl;

class BaseUpSuccessView : public ViewOf<BaseUpSuccessView, BaseUpSuccessControl> {
  // Starts the delay that ends in CanClose being true; OnClickClose does nothing before that.
  void OnEnabled() override;
};

class BaseUpSuccessControl : public ControlOf<BaseUpSuccessView> {
 public:
  /// False until the celebration has played.
  bool CanClose = false;
  // The star level just reached, not the base's Level.
  Property<int> LevelProperty;
  Property<std::string> FightPowerBeforeProperty;
  // The new figure under the plain name; for health and power the plain name holds the old one and
  // Next the new.
  Property<std::string> FightPowerProperty;
  Property<std::string> HealthProperty;
  Property<std::string> NextHealthProperty;
  Property<std::string> PowerProperty;
  Property<std::string> NextPowerProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<BaseUpSuccessControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();
};

}  // namespace game
