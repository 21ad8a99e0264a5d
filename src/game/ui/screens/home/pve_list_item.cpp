/*
 * Turns one level's config record and the player's current level into the bound look of a marker.
 */
#include "game/ui/screens/home/pve_list_item.h"

#include "game/config/progress/pve.h"
#include "game/core/color_define.h"

namespace game {
namespace {

const Registered<PVEListItem> kTypes;

}  // namespace

void PVEListItem::Describe(Type<PVEListItem>& type) {
  type.Field("LevelProperty", &PVEListItem::LevelProperty);
  type.Field("ColorProperty", &PVEListItem::ColorProperty);
  type.Field("IsBossLevelProperty", &PVEListItem::IsBossLevelProperty);
  type.Field("ScaleProperty", &PVEListItem::ScaleProperty);
  type.Field("IsArriveProperty", &PVEListItem::IsArriveProperty);
}

// For a marker of level 10, current level 8 gives white at 0.6 scale, 10 gives yellow at full
// size, and 12 gives yellow at 0.6 scale. Only the current level's marker is full size.
void PVEListItem::Refresh(const JsonClass::PVE& pve, int curretLevel) {
  const bool isReached = curretLevel >= pve.Level;
  LevelProperty = pve.Level;
  ColorProperty = isReached ? ColorDefine::Text_Yellow : ColorDefine::White;
  IsBossLevelProperty = pve.IsBossLevel;
  ScaleProperty = curretLevel == pve.Level ? kOne : OtherLevelScale;
  IsArriveProperty = isReached;
}

}  // namespace game
