/*
 * Builds a list of one turret's stars out of the global star table. Each show walks the table,
 * keeps the stars that belong to the turret and have a tip, and refills the rows from them. A row
 * takes its texts from the star, and its colour from comparing that star with the level the turret
 * has reached.
 */
#include "game/ui/screens/progression/turrets/turret_detail_feature.h"

#include "game/config/combat/star.h"
#include "game/config/combat/turret.h"
#include "game/config/sample_factory.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<TurretDetailFeatureItem, TurretDetailFeatureView, TurretDetailFeatureControl> kTypes;

// Yellow for a star that the turret has reached, grey for one still ahead.
constexpr Color kReached{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kNotReached{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TurretDetailFeatureItem::Describe(Type<TurretDetailFeatureItem>& type) {
  type.Field("StarLevelProperty", &TurretDetailFeatureItem::StarLevelProperty);
  type.Field("TipsProperty", &TurretDetailFeatureItem::TipsProperty);
  type.Field("ColorProperty", &TurretDetailFeatureItem::ColorProperty);
  type.Field("OddProperty", &TurretDetailFeatureItem::OddProperty);
}

void TurretDetailFeatureItem::Refresh(const JsonClass::Star& star, int reachedStarLevel) {
  // Follows the star's level and not the row's position. If star 2 has no tip and is left out,
  // stars 1 and 3 stand next to each other and both count as odd.
  OddProperty = star.StarLevel % 2 == 1;
  StarLevelProperty = ToText(star.StarLevel);
  TipsProperty = star.GetShowTip();
  // The turret's own star counts as reached: at star level 3, stars 1 to 3 are yellow and 4 is
  // grey.
  ColorProperty = reachedStarLevel >= star.StarLevel ? kReached : kNotReached;
}

void TurretDetailFeatureControl::Describe(Type<TurretDetailFeatureControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TurretFeatureList", &TurretDetailFeatureControl::TurretFeatureList);
  type.Method("OnClickClose", &TurretDetailFeatureControl::OnClickClose);
}

void TurretDetailFeatureControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const auto request = ParameterAs<UITurretDetailFeatureShowParameter>(parameter);
  if (request && request->Turret) Refresh(*request->Turret);
}

void TurretDetailFeatureControl::Refresh(const JsonClass::Turret& turret) {
  // Plain pointers into the table, which keeps ownership; they are needed only until the refill
  // below is done.
  std::vector<const JsonClass::Star*> stars;
  for (const auto& star : SampleFactory::StarSampleFactory) {
    // A star's Type holds the Sid of its turret. The rows keep the table's order, as nothing sorts
    // them here.
    if (star->Type == turret.Sid && !star->Tips.empty()) stars.push_back(star.get());
  }
  Refill(TurretFeatureList, stars, [&turret](auto& row, const auto* star) { row.Refresh(*star, turret.StarLevel); });
}

void TurretDetailFeatureControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
