#include "game/ui/screens/progression/turret_detail.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<TurretDetailView, TurretDetailControl> kTypes;

}  // namespace
}  // namespace game
