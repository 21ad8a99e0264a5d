#include "game/ui/screens/progression/main_turret_change.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<MainTurretChangeView, MainTurretChangeControl> kTypes;

}  // namespace
}  // namespace game
