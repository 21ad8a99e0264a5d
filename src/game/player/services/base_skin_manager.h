/// The skin that the base wears.
#pragma once

#include <memory>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace game {

class BaseSkinManager : public MonoSingleton<BaseSkinManager> {
 public:
  /// The default skin until another is shown. Null only when the table lacks it.
  std::shared_ptr<JsonClass::BaseSkin> CurrentSkin();
  /// The place in the table, from 1, of the skin marked as shown. Skins are numbered in that order.
  int FindDefaultSkin() const;
  /// False for a skin that is locked, or shown already.
  bool ShowSkin(int sid);
  bool UnlockSkin(int sid);

 private:
  std::shared_ptr<JsonClass::BaseSkin> m_CurrentSkin;
};

}  // namespace game
