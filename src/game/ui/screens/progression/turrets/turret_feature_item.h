/// One star of a turret or a hero, as a row that says what it gives.
#pragma once

#include "game/ui/screens/progression/turrets/turret_feature_strip.h"

namespace game {

class TurretFeatureItem : public LittleTurretFeatureItem {
 public:
  Property<std::string> NameProperty;
  Property<std::string> InstructionProperty;
  /// Every other row is shaded.
  Property<bool> ShowBGProperty;

  static void Describe(Type<TurretFeatureItem>& type);
  void Refresh(const std::shared_ptr<JsonClass::Star>& star, int index);
};

/// One row for each star; a missing star is logged and left out.
void RefreshFeatureRows(Collection<TurretFeatureItem>& rows, std::vector<std::shared_ptr<JsonClass::Star>> stars);

}  // namespace game
