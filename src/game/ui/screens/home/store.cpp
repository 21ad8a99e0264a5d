#include "game/ui/screens/home/store.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<StoreView, StoreControl> kTypes;

}  // namespace
}  // namespace game
