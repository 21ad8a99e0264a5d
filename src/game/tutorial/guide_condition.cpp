/*
 * Answers whether one start condition holds at this moment, from the live state of the battle, the
 * player and the interface. `CheckMeetCondition` first fetches what several conditions share, then
 * picks one expression by `Type`; the helpers above it serve the cases that need more than that.
 * Conditions that read the battle are false while there is none, but a type without a case of its
 * own counts as met.
 */
#include "game/tutorial/guide_condition.h"

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/missile_support_skill.h"
#include "game/battle/scene/skills/player_trigger_skill.h"
#include "game/config/records.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/player/services/pve_manager.h"
#include "game/tutorial/steps/conditions.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/home/main_screen.h"

namespace game {
namespace {

bool IsCurrentView(int number) {
  constexpr const char* kViews[] = {"BattlefieldControl", "DefeatControl", "TurretEditControl", "WorldMapControl",
                                    "SkillEditControl",   "StoreControl",  "HeroEditControl"};
  // A number outside 1 to 7 names no view and counts as met, so 0 and 8 both answer true. The test
  // also keeps the index below inside the array.
  if (number < 1 || number > std::ssize(kViews)) return true;
  // View 1 is also met on the main screen, whatever its own control would answer.
  if (number == 1 && UIManager::Instance()->CurrentUIType == &TypeOf<MainScreenControl>()) return true;
  return ZV::IsInView(TypeInfo::Find(kViews[number - 1]));
}

bool ShowsGetButton() {
  // The cast gives null when another control is current, and the condition then fails.
  const auto* award = dynamic_cast<const AwardControl*>(UIManager::Instance()->CurrentUIControl.get());
  return award && award->ShowBtnGetProperty;
}

/// Only the skills that the player releases count, not the passive ones.
bool HasUpgradedSkill(const BattleSceneBehaviour* battle) {
  if (!battle || !battle->PlayerBaseBehaviour) return false;
  return std::ranges::any_of(battle->PlayerBaseBehaviour->GetAllSkills(), [](const auto& skill) {
    // Level 1 does not count as upgraded; level 2 is the first that does.
    return dynamic_cast<const PlayerTriggerSkill*>(skill.get()) && skill->SkillData->Level > 1;
  });
}

}  // namespace

bool GuideCondition::CheckMeetCondition(const JsonClass::Guide&) const {
  const Player& player = *Player::Instance();
  const BattleSceneBehaviour* battle = BattleSceneBehaviour::Instance();
  // This lookup and the next run for every type, so `Prama1` may be a time or a number of coins
  // here. Their results matter only to the turret and star cases.
  const auto turret = player.CurretPlayerBase ? player.CurretPlayerBase->GetTurretBySid(Prama1) : nullptr;
  const auto star = SampleFactory::StarSampleFactory.Get(Prama1);
  using enum TriggerType;
  // clang-format off
  switch (Type) {
    case BattleTime:             return battle && battle->InitMonsterTime >= static_cast<float>(Prama1);
    // With `Prama2` at 3, levels 3 and up pass. A turret that was not found fails at any level.
    case TurretLevel:            return turret && turret->Level >= Prama2;
    case TurretStar:             return star && star->IsUnlocked();
    case TurretUnlocked:         return turret != nullptr;
    case SkillEquiped:           return player.CurSkillDic.begin() != player.CurSkillDic.end();
    case Coin:                   return player.Coin() >= ToZVInt(Prama1);
    case SkillUsed:              return battle && battle->SupportSkill && battle->SupportSkill->SkillData->Sid == Prama1;
    case CurrentChapterFinished: return battle && battle->CurPVEData && battle->CurPVEData->Chapter()->IsFinished();
    case SkillCanStarUp:         return player.FindSkillCanStarUp() != nullptr;
    case CurrentView:            return IsCurrentView(Prama1);
    case SkillReady:             return ZV::IsSkillReady(Prama1);
    case SkillUpgraded:          return HasUpgradedSkill(battle);
    case BoxGetButtonShow:       return ShowsGetButton();
    case TalentPoint:            return player.TalentPoint >= Prama1;
    case HeroCanUp:              return GeneralManager::GetManager<HeroManager>()->CheckCanStarUp();
    case Paradrop:               return !ParadropSingleton::Instance()->First;
    case FirstChallenge:         return GeneralManager::GetManager<PVEManager>()->CanTrigger;
    // `DoubleAttackIsInactive` and `CoinIsEnoughToUpgradeTurret` end here, as does a `Type` left
    // at 0.
    default:                     return true;
  }
  // clang-format on
}

}  // namespace game
