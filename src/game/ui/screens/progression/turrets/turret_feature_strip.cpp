/*
 * Fills a strip with a turret's stars, cut to the number of cells that fit across the grid. Null
 * stars go first, then the surplus at the front, and only then are the cells filled. The returned
 * star is the last one shown, which a turret row keeps for its banner.
 */
#include "game/ui/screens/progression/turrets/turret_feature_strip.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/ui/framework/model/refill.h"

namespace game {
namespace {

const Registered<LittleTurretFeatureItem> kTypes;

/// At least one.
int CellsThatFit(const GridLayout& grid) {
  const float width = grid.GetComponent<RectTransform>()->Size().x;
  // N cells need only N - 1 gaps, hence the added spacing: a width of 320 with cells of 60 and
  // gaps of 5 gives 325 / 65 = 5, where 320 / 65 would give 4.
  return std::max(1, static_cast<int>((width + grid.Spacing.x) / (grid.CellSize.x + grid.Spacing.x)));
}

}  // namespace

void LittleTurretFeatureItem::Describe(Type<LittleTurretFeatureItem>& type) {
  type.Field("IconProperty", &LittleTurretFeatureItem::IconProperty);
  type.Field("IconColorProperty", &LittleTurretFeatureItem::IconColorProperty);
  type.Field("BgColorProperty", &LittleTurretFeatureItem::BgColorProperty);
  type.Field("UnlockedProperty", &LittleTurretFeatureItem::UnlockedProperty);
  type.Field("UnlockLevelProperty", &LittleTurretFeatureItem::UnlockLevelProperty);
}

void LittleTurretFeatureItem::Refresh(const std::shared_ptr<JsonClass::Star>& star) {
  IconProperty = star->Icon;
  IconColorProperty = star->IconColor;
  BgColorProperty = star->BgColor;
  UnlockedProperty = star->IsUnlocked();
  UnlockLevelProperty = ToText(star->Level);
}

std::shared_ptr<JsonClass::Star> RefreshFeatureStrip(Collection<LittleTurretFeatureItem>& cells,
                                                     const JsonClass::Turret& turret, const GridLayout* grid) {
  CommonManager::StarList stars = GeneralManager::GetManager<CommonManager>()->GetTurretFeatureList(turret, 1, 0);
  if (std::erase(stars, nullptr) > 0) Log::Warning("Turret {0} lacks some of its stars", turret.Sid);
  // With room for 5, the first 2 of 7 stars go. Without a grid all of them stay.
  if (grid && std::ssize(stars) > CellsThatFit(*grid)) stars.erase(stars.begin(), stars.end() - CellsThatFit(*grid));
  Refill(cells, stars, &LittleTurretFeatureItem::Refresh);
  return stars.empty() ? nullptr : stars.back();
}

}  // namespace game
