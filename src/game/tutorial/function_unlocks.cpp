/// The functions of the game that open as levels are reached.
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/tutorial/guide_behaviour.h"

namespace game {

bool GuideBehaviour::CheckFunctionUnlocked(FunctionEnum function) {
  const auto unlock = SampleFactory::FunctionUnlockSampleFactory.Get(static_cast<int>(function));
  // A function without a row is open to everyone, and turning the lock setting off opens them all.
  return !unlock || unlock->IsUnlocked || !Setting::Instance()->FunctionLockEnabled;
}

std::string GuideBehaviour::GetFunctionUnlockedText(FunctionEnum function) {
  const auto unlock = SampleFactory::FunctionUnlockSampleFactory.Get(static_cast<int>(function));
  if (!unlock) return Localization::Get("Tip_FunctionNotOpened");
  return Localization::Format("Tip_FunctionUnlockLevel", unlock->Level);
}

void GuideBehaviour::UnlockFunctionByPveSid(int sid) {
  const auto level = SampleFactory::PVESampleFactory.Get(sid);
  if (!level) return;
  // Opens everything up to the level reached, so a jump skips nothing: at level 10, functions set
  // for 5 and 8 open together and 12 waits.
  for (const auto& unlock : SampleFactory::FunctionUnlockSampleFactory) {
    if (unlock->IsUnlocked || level->Level < unlock->Level) continue;
    // Set before the event, so that a listener asking CheckFunctionUnlocked gets true; it also
    // keeps a later call from sending the event again.
    unlock->IsUnlocked = true;
    Messenger::Broadcast(EGameEvent::E_FunctionUnlock, unlock->FunctionType());
  }
}

}  // namespace game
