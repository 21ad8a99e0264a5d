#include "game/ui/screens/progression/base_skin.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<BaseSkinView, BaseSkinControl> kTypes;

}  // namespace
}  // namespace game
