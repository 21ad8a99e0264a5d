/*
 * Registers the star-up view and its control as a pair through one namespace-scope constant.
 */
#include "game/ui/screens/progression/turret_star_up.h"


namespace game {
namespace {

const Registered<TurretStarUpView, TurretStarUpControl> kTypes;

}  // namespace
}  // namespace game
