/// A turret's latest stars and its next one, as a strip of small cells.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace engine {
class GridLayout;
}

namespace game {

class LittleTurretFeatureItem : public ViewBind::Context {
 public:
  Property<std::string> IconProperty;
  Property<std::string> IconColorProperty;
  Property<std::string> BgColorProperty;
  Property<bool> UnlockedProperty;
  /// The turret level at which the star can be bought.
  Property<std::string> UnlockLevelProperty;

  static void Describe(Type<LittleTurretFeatureItem>& type);
  void Refresh(const std::shared_ptr<JsonClass::Star>& star);
};

/// Fills the cells, leaving out the oldest stars where a grid is too narrow. Answers the last star; null without any.
std::shared_ptr<JsonClass::Star> RefreshFeatureStrip(Collection<LittleTurretFeatureItem>& cells,
                                                     const JsonClass::Turret& turret, const GridLayout* grid);

}  // namespace game
