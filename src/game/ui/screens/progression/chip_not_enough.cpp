#include "game/ui/screens/progression/chip_not_enough.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<ChipNotEnoughView, ChipNotEnoughControl> kTypes;

}  // namespace
}  // namespace game
