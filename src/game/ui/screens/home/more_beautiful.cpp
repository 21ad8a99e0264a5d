#include "game/ui/screens/home/more_beautiful.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<MoreBeautifulrView, MoreBeautifulControl> kTypes;

}  // namespace
}  // namespace game
