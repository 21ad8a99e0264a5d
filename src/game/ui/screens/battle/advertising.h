/// The screen that offers a boost for an advert.
#pragma once

#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"

namespace game {

struct UIAdvertisingShowParameter : UIBaseShowParameter {
  explicit UIAdvertisingShowParameter(game::AdvertisingType type) : AdvertisingType(type) {}

  game::AdvertisingType AdvertisingType;
};

class AdvertisingControl;

// TODO: stand-in
class AdvertisingView : public ViewOf<AdvertisingView, AdvertisingControl> {};

class AdvertisingControl : public ControlOf<AdvertisingView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
