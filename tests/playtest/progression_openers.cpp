/// The argument records with which `open` shows the progression screens.
#include "game/config/records.h"
#include "game/ui/screens/progression/turret_unlock.h"
#include "playtest/opener.h"

namespace playtest {
namespace {

using namespace game;

/// Takes a skill's Sid or a turret's.
const Opener kTurretUnlock("TurretUnlockControl", [](std::optional<int> sid) {
  constexpr int kFirstSkill = 3001;
  std::shared_ptr<JsonClass::JsonBase> record = SampleFactory::SkillSampleFactory.Get(sid.value_or(kFirstSkill));
  if (const auto turret = SampleFactory::TurretSampleFactory.Get(sid.value_or(0))) record = turret;
  return std::make_shared<UITurretUnlockShowParameter>(record);
});

}  // namespace
}  // namespace playtest
