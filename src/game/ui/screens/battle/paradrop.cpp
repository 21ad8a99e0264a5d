#include "game/ui/screens/battle/paradrop.h"

namespace game {
namespace {

const Registered<ParadropView, ParadropControl> kTypes;

}  // namespace
}  // namespace game
