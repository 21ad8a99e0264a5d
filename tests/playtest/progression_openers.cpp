/// The argument records with which `open` shows the progression screens.
#include "game/config/records.h"
#include "game/ui/screens/progression/handbook/handbook_info.h"
#include "game/ui/screens/progression/turrets/turret_detail.h"
#include "game/ui/screens/progression/turrets/turret_detail_attribute.h"
#include "game/ui/screens/progression/turrets/turret_detail_feature.h"
#include "game/ui/screens/progression/turrets/turret_make.h"
#include "game/ui/screens/progression/turrets/turret_star_up.h"
#include "game/ui/screens/progression/turrets/turret_unlock.h"
#include "playtest/opener.h"

namespace playtest {
namespace {

using namespace game;

/// Takes a skill's Sid or a turret's.
const Opener kTurretUnlock("TurretUnlockControl", [](std::optional<int> sid) {
  constexpr int kFirstSkill = 3001;
  // Held by the base type, since either a skill or a turret may end up in it.
  std::shared_ptr<JsonClass::JsonBase> record = SampleFactory::SkillSampleFactory.Get(sid.value_or(kFirstSkill));
  // A turret wins when both tables know the Sid. Without a Sid this looks up 0 rather than the
  // default skill's number, so skill 3001 stays unless some turret has Sid 0.
  if (const auto turret = SampleFactory::TurretSampleFactory.Get(sid.value_or(0))) record = turret;
  return std::make_shared<UITurretUnlockShowParameter>(record);
});

// Serves the screens whose record is made from a turret alone. Record must be constructible from
// what TurretSampleFactory.Get returns.
template <class Record>
ShowParameter AboutTurret(std::optional<int> sid) {
  constexpr int kFirstSideTurret = 101;
  return std::make_shared<Record>(SampleFactory::TurretSampleFactory.Get(sid.value_or(kFirstSideTurret)));
}

// Each entry names its own instance of the template, so another such screen needs only a line
// here.
const Opener kTurretDetails[] = {
    {"TurretDetailControl", &AboutTurret<UITurretDetailShowParameter>},
    {"TurretDetailAttributeControl", &AboutTurret<UITurretDetailAttributeShowParameter>},
    {"TurretDetailFeatureControl", &AboutTurret<UITurretDetailFeatureShowParameter>},
};

/// Takes the Sid of a turret, a hero or a skill.
const Opener kStarUp("TurretStarUpControl", [](std::optional<int> given) {
  const int sid = given.value_or(1);
  // The tables are tried in turn and the first match wins, so a hero is found only if no turret
  // has that Sid, and a skill only if neither has. A Sid that none of them knows leaves the last
  // lookup's result in the record.
  std::shared_ptr<JsonClass::JsonBase> record = SampleFactory::TurretSampleFactory.Get(sid);
  if (!record) record = SampleFactory::HeroSampleFactory.Get(sid);
  if (!record) record = SampleFactory::SkillSampleFactory.Get(sid);
  return std::make_shared<UITurretStarUpShowParameter>(record, ZVInt::Zero, 1);
});

/// Takes a position on the base.
const Opener kTurretMake("TurretMakeControl", [](std::optional<int> position) {
  return std::make_shared<UITurretMakeShowParameter>(false, position.value_or(1));
});

// Takes a Sid of the handbook table, 1 by default, though the record is named after monsters.
const Opener kHandbookInfo("HandbookInfoControl", [](std::optional<int> sid) {
  return std::make_shared<UIMonsterInfoShowParameter>(SampleFactory::HandbookSampleFactory.Get(sid.value_or(1)));
});

}  // namespace
}  // namespace playtest
