#include "game/ui/screens/home/game_setting.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<GameSettingView, GameSettingControl> kTypes;

}  // namespace
}  // namespace game
