/// One of the battle screen's three buttons for a boost that an advert pays for.
#pragma once

#include "game/config/records_fwd.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"

namespace game {

class BattlefieldView;
class PlayerBuff;

class AdItem : public ViewBind::Context {
 public:
  Property<bool> IsActiveProperty;
  Property<std::string> RemainTimeProperty;
  Property<bool> IsUnlockedProperty;
  /// When it unlocks; empty once it has.
  Property<std::string> UnlockLevelProperty;

  AdItem(BattlefieldView* view, AdvertisingType type);
  static void Describe(Type<AdItem>& type);

  void Refresh();
  void OnClickItem();

 private:
  FunctionEnum Function() const;
  bool IsAtWork(const PlayerBuff& boost) const;
  /// Switches the glow too.
  void SetIsActive(bool value);

  Handle<BattlefieldView> m_View;
  const AdvertisingType m_advertisingType;
};

}  // namespace game
