#include "game/ui/screens/progression/hero_edit.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<HeroEditView, HeroEditControl> kTypes;

}  // namespace
}  // namespace game
