/// Short cuts to the tasks and the event: progress without play, and the toast of an event's monster.
#include "game/config/record_enums.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/screens/home/event/get_new_year_award.h"
#include "playtest/opener.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

const Word kProgress("progress", "TARGET COUNT", [](const Arguments& arguments) {
  const auto target = EnumFromName<MissionTargetType>(arguments[0]);
  if (!target) throw Unusable(Format("'{0}' is nothing that a task counts", arguments[0]));
  MissionManager::Report(*target, arguments.Integer(1));
});

const Opener kDrop("GetNewYearAwardControl", [](std::optional<int> lanterns) {
  const auto drop = std::make_shared<GetNewYearAwardShowParameter>();
  drop->FuziList = {{"icon_lantern", lanterns.value_or(3)}, {"icon_seal", 1}};
  return drop;
});

}  // namespace
}  // namespace playtest
