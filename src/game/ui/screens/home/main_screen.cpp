#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<MainScreenView, MainScreenControl> kTypes;

}  // namespace
}  // namespace game
