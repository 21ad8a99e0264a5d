#include "game/ui/screens/home/mission.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<MissionView, MissionControl> kTypes;

}  // namespace
}  // namespace game
