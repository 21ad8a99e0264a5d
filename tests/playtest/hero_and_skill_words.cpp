/// What scripts can read of the heroes, skills and talents, and the argument records of their screens.
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/battle/units/ai_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/player/player.h"
#include "game/ui/screens/progression/heroes/hero_detail.h"
#include "game/ui/screens/progression/heroes/hero_type_addition.h"
#include "game/ui/screens/progression/skills/skill_info.h"
#include "playtest/opener.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kFirstHero = 7001;
constexpr int kFirstSkill = 3001;

const Opener kHeroDetail("HeroDetailControl", [](std::optional<int> sid) {
  return std::make_shared<UIHeroDetailShowParameter>(SampleFactory::HeroSampleFactory.Get(sid.value_or(kFirstHero)));
});

/// Takes a HeroType.
const Opener kHeroBonus("HeroTypeAdditionControl", [](std::optional<int> type) {
  return std::make_shared<UIHeroTypeAdditionShowParameter>(static_cast<HeroType>(type.value_or(0)));
});

/// Takes a skill's kind.
const Opener kSkillInfo("SkillInfoControl", [](std::optional<int> kind) {
  return std::make_shared<UISkillInfoShowParameter>(Player::Instance()->GetSkillByKind(kind.value_or(kFirstSkill)));
});

/// The star level of that hero's unit on the battlefield; 0 without one.
const Name kHeroInBattle("hero:", [](const std::string& sid) {
  for (const auto& [type, unit] : BattleSceneBehaviour::Heros) {
    const auto hero = unit ? std::dynamic_pointer_cast<JsonClass::Hero>(unit->Fightable) : nullptr;
    if (hero && ToText(hero->Sid) == sid) return ToText(hero->StarLevel);
  }
  return ToText(0);
});

/// The level at which the main turret holds that kind of skill; 0 when it does not.
const Name kSkillInBattle("skill:", [](const std::string& kind) {
  for (const auto& [slot, skill] : MainTurretBehaviour::MainTurretSkills) {
    if (skill && ToText(skill->SkillData->Kind) == kind) return ToText(skill->SkillData->Level);
  }
  return ToText(0);
});

const Name kTalentLevels("talents", [] {
  int levels = 0;
  for (const auto& talent : SampleFactory::TalentSampleFactory) levels += talent->CurrentLevel;
  return ToText(levels);
});

}  // namespace
}  // namespace playtest
