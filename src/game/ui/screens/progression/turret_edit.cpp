#include "game/ui/screens/progression/turret_edit.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<TurretEditView, TurretEditControl> kTypes;

}  // namespace
}  // namespace game
