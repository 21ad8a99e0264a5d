#include "game/ui/screens/progression/skill_edit.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<SkillEditView, SkillEditControl> kTypes;

}  // namespace
}  // namespace game
