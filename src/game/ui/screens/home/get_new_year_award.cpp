/*
 * Registers the toast's view and control types with the UI framework.
 */
#include "game/ui/screens/home/get_new_year_award.h"


namespace game {
namespace {

const Registered<GetNewYearAwardView, GetNewYearAwardControl> kTypes;

}  // namespace
}  // namespace game
