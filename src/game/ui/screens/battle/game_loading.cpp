#include "game/ui/screens/battle/game_loading.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<GameLoadingView, GameLoadingControl> kTypes;

}  // namespace
}  // namespace game
