#include "game/ui/screens/progression/handbook.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<HandbookView, HandbookControl> kTypes;

}  // namespace
}  // namespace game
