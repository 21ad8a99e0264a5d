/*
 * Resolves the skin that the base wears, and switches it. CurrentSkin looks the skin up once, by
 * the place that FindDefaultSkin gives, and keeps it; ShowSkin moves the shown mark to another
 * unlocked skin and broadcasts the change.
 */
#include "game/player/services/base_skin_manager.h"

#include <algorithm>

#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/messenger.h"

namespace game {
namespace {

using JsonClass::BaseSkin;

const Registered<BaseSkinManager> kTypes;

std::shared_ptr<BaseSkin> FindSkin(int sid) {
  const auto skin = SampleFactory::BaseSkinFactory.Get(sid);
  if (!skin) BrevikDebug::Log("皮肤不存在");
  return skin;
}

}  // namespace

std::shared_ptr<BaseSkin> BaseSkinManager::CurrentSkin() {
  if (m_CurrentSkin) return m_CurrentSkin;
  m_CurrentSkin = FindSkin(FindDefaultSkin());
  if (m_CurrentSkin) m_CurrentSkin->IsShow = m_CurrentSkin->IsUnlocked = true;
  return m_CurrentSkin;
}

// With the third row marked, the offset 2 gives 3. With no row marked the answer is 1, the first
// skin.
int BaseSkinManager::FindDefaultSkin() const {
  const auto& skins = SampleFactory::BaseSkinFactory;
  const auto shown = std::ranges::find_if(skins, &BaseSkin::IsShow);
  return shown == skins.end() ? 1 : static_cast<int>(shown - skins.begin()) + 1;
}

bool BaseSkinManager::ShowSkin(int sid) {
  const auto skin = FindSkin(sid);
  if (!skin || skin == m_CurrentSkin || !skin->IsUnlocked) return false;
  // The old mark must go, since FindDefaultSkin stops at the first marked row.
  if (m_CurrentSkin) m_CurrentSkin->IsShow = false;
  skin->IsShow = true;
  m_CurrentSkin = skin;
  Messenger::Broadcast(EGameEvent::E_RefreshBaseSkin);
  return true;
}

bool BaseSkinManager::UnlockSkin(int sid) {
  const auto skin = FindSkin(sid);
  if (skin) skin->IsUnlocked = true;
  return skin != nullptr;
}

}  // namespace game
