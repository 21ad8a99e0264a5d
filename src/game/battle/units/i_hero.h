/// What every hero unit offers.
#pragma once

namespace game {

// TODO: stand-in
class IHero {
 public:
  virtual ~IHero() = default;
};

}  // namespace game
