#include "game/ui/screens/progression/turret_unlock.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<TurretUnlockView, TurretUnlockControl> kTypes;

}  // namespace
}  // namespace game
