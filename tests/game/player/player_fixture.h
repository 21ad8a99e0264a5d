/// The player's surroundings, with the pop-ups held in their queue where a test can look at them.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/loop.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/framework/warning.h"
#include "support/player.h"

namespace game {

constexpr int kCoins = 20001;
constexpr int kDiamonds = 20002;
constexpr int kParts = 30001;

inline void PrintTo(ZVInt number, std::ostream* out) { *out << number.ToString(); }

/// Counts the broadcasts of an event whose arguments are `Args`.
template <class... Args>
struct Heard : Object {
  explicit Heard(EGameEvent event) {
    Messenger::AddListener(event, this, [this](Args...) { ++Count; });
  }
  int Count = 0;
};

class PlayerFixture : public testing::Test {
 protected:
  PlayerFixture() {
    support::PreparePlayer();
    ViewManager::Instance()->CanPop = false;
  }

  /// Takes the oldest waiting pop-up's argument record; null when it is of another kind, or there is none.
  template <class Parameter>
  static std::shared_ptr<Parameter> TakePopUp() {
    auto& waiting = ViewManager::Instance()->Views;
    if (waiting.empty()) return nullptr;
    const auto parameter = ParameterAs<Parameter>(waiting.front().Parameter);
    waiting.pop_front();
    return parameter;
  }

  static std::string Toast() {
    Loop::RunFrames(2);
    const auto toast = UIManager::Instance()->GetUIControl<WarningControl>();
    return toast && toast->IsShow() ? toast->MsgProperty.GetValue() : "";
  }

  static Player& Me() { return *Player::Instance(); }
  static PVEManager& Levels() { return *GeneralManager::GetManager<PVEManager>(); }
  static StoreManager& Store() { return *GeneralManager::GetManager<StoreManager>(); }
  static HeroManager& Heroes() { return *GeneralManager::GetManager<HeroManager>(); }
  static TurretManager& Turrets() { return *GeneralManager::GetManager<TurretManager>(); }
  static int Owned(int awardSid) { return SampleFactory::AwardsSampleFactory.At(awardSid).PlayerOwnCount(); }

  Log::Capture m_Log;
};

class NewPlayerFixture : public PlayerFixture {
 protected:
  NewPlayerFixture() { support::StartPlayer(); }
};

}  // namespace game
