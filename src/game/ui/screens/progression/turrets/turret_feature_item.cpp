/*
 * Extends the small star cell with a name, a description and shading, and fills one such row for
 * each star.
 */
#include "game/ui/screens/progression/turrets/turret_feature_item.h"

#include "game/config/combat/star.h"
#include "game/core/text/localization.h"
#include "game/ui/framework/model/refill.h"

namespace game {
namespace {

const Registered<TurretFeatureItem> kTypes;

}  // namespace

void TurretFeatureItem::Describe(Type<TurretFeatureItem>& type) {
  type.Base<LittleTurretFeatureItem>();
  type.Field("NameProperty", &TurretFeatureItem::NameProperty);
  type.Field("InstructionProperty", &TurretFeatureItem::InstructionProperty);
  type.Field("ShowBGProperty", &TurretFeatureItem::ShowBGProperty);
}

void TurretFeatureItem::Refresh(const std::shared_ptr<JsonClass::Star>& star, int index) {
  // Goes first because it also writes UnlockLevelProperty, which the last line below may replace.
  LittleTurretFeatureItem::Refresh(star);
  ShowBGProperty = index % 2 == 1;
  NameProperty = Localization::Get(star->Name);
  InstructionProperty = star->GetShowTip();
  // A star with Level 0 and StarLevel 3 reads 3 instead of 0.
  if (star->Level == 0) UnlockLevelProperty = ToText(star->StarLevel);
}

void RefreshFeatureRows(Collection<TurretFeatureItem>& rows, std::vector<std::shared_ptr<JsonClass::Star>> stars) {
  if (std::erase(stars, nullptr) > 0) Log::Warning("A list of star features lacks some of its stars");
  int index = 0;
  // The index counts only the stars left after the erase, so the shading alternates without a
  // break.
  Refill(rows, stars, [&](TurretFeatureItem& row, const auto& star) { row.Refresh(star, index++); });
}

}  // namespace game
