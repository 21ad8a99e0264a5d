#include "game/ui/screens/battle/advertising.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<AdvertisingView, AdvertisingControl> kTypes;

}  // namespace
}  // namespace game
