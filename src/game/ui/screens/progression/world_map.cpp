#include "game/ui/screens/progression/world_map.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<WorldMapView, WorldMapControl> kTypes;

}  // namespace
}  // namespace game
