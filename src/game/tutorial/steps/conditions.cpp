/*
 * Turns a row of the condition table into an object that answers yes or no about the current state
 * of the game. LoadCondition picks the class by the row's ConditionType and runs Init, which
 * parses `Param1` where the kind has one and keeps the row and the step's trigger. CheckCondition
 * then asks the live singletons anew at each call. The kinds that search for a skill or a hero
 * also write the result to the shared trigger, whatever their answer, so a later check replaces an
 * earlier target.
 */
#include "game/tutorial/steps/conditions.h"

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/player_trigger_skill.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/tutorial/steps/parameters.h"
#include "game/ui/framework/ui_manager.h"

namespace game::ZV {
namespace {

/// A condition that reads its `Param1` once, as a T.
template <class T>
class ConditionOn : public Condition {
 public:
  void Init(std::shared_ptr<JsonClass::Condition> record, std::shared_ptr<JsonClass::Trigger> trigger) override {
    // A type cannot be parsed from text, so its name is looked up among the registered types. An
    // unknown name leaves null, which IsInView gets as it is.
    if constexpr (std::same_as<T, const TypeInfo*>) {
      m_Param = TypeInfo::Find(record->Param1);
    } else {
      m_Param = ParamAs<T>(record->Param1);
    }
    // Has to come last, because the move empties `record` and `Param1` is read through it above.
    Condition::Init(std::move(record), std::move(trigger));
  }

 protected:
  T m_Param{};
};

// Dereferences without a check, so the HeroManager must exist before a hero condition is asked.
const HeroManager& Heroes() { return *GeneralManager::GetManager<HeroManager>(); }

struct CheckCurretUI : ConditionOn<const TypeInfo*> {
  bool CheckCondition() override { return IsInView(m_Param); }
};

/// The table's level stands on the left: `Greater` holds while the player is still below it.
struct CheckPVELevel : ConditionOn<int> {
  bool CheckCondition() override {
    const BattleSceneBehaviour* battle = BattleSceneBehaviour::Instance();
    // Without a battle there is no level to compare, so the condition fails for every CompareType.
    if (!battle || !battle->CurPVEData) return false;
    const int fought = battle->CurPVEData->Level;
    switch (m_Condition->CompareType) {
      case CompareTypeEnum::Less:
        return m_Param < fought;
      case CompareTypeEnum::Equal:
        return m_Param == fought;
      // With `Param1` 5 this holds at level 4, since 5 > 4, and no longer at level 5.
      case CompareTypeEnum::Greater:
        return m_Param > fought;
    }
    return false;
  }
};

struct CheckUnEquiedSkill : ConditionOn<bool> {
  bool CheckCondition() override {
    // Stored before the comparison, so when `Param1` is false and the condition holds, the target
    // is null.
    m_Trigger->TargetSkill = Player::Instance()->FindSkillCanEquip();
    return (m_Trigger->TargetSkill != nullptr) == m_Param;
  }
};

struct CheckParadrop : ConditionOn<bool> {
  bool CheckCondition() override { return ParadropSingleton::Instance()->HaveDropObj() == m_Param; }
};

struct CheckSkillOneCanRelease : ConditionOn<int> {
  bool CheckCondition() override { return IsSkillReady(m_Param); }
};

struct CheckHeroCanBattle : ConditionOn<bool> {
  bool CheckCondition() override {
    // The trigger gets its hero whatever the answer is. With `Param1` false, the condition holds
    // when CheckHaveHero says no.
    m_Trigger->TargetHero = Heroes().FindHeroCanBattle();
    return Heroes().CheckHaveHero() == m_Param;
  }
};

struct CheckHeroCanStarUp : ConditionOn<bool> {
  bool CheckCondition() override {
    m_Trigger->TargetHero = Heroes().FindHeroCanStarUp();
    return Heroes().CheckCanStarUp() == m_Param;
  }
};

/// Despite the name, it is the turret's level that counts.
struct CheckMainTurretStarLevel : ConditionOn<int> {
  bool CheckCondition() override {
    const auto turret = Player::Instance()->GetCurrentMainTurret();
    // Having no turret fails even a `Param1` of 0. With `Param1` 3, levels 3 and above pass.
    return turret && turret->Level >= m_Param;
  }
};

struct CheckTalentPointReach : ConditionOn<int> {
  // A `Param1` that is no number reads as 0, which any total that is not negative reaches.
  bool CheckCondition() override { return Player::Instance()->TalentPoint >= m_Param; }
};

struct CheckSkillCanChange : Condition {
  bool CheckCondition() override {
    // One search gives both results: finding nothing clears the old target and fails the
    // condition.
    m_Trigger->TargetSkill = Player::Instance()->FindSkillCanChange();
    return m_Trigger->TargetSkill != nullptr;
  }
};

struct CheckSkillCanStarUp : Condition {
  bool CheckCondition() override {
    m_Trigger->TargetSkill = Player::Instance()->FindSkillCanStarUp();
    return m_Trigger->TargetSkill != nullptr;
  }
};

struct CheckFunctionUnlock : ConditionOn<int> {
  // `Param1` is the number of a FunctionEnum value and is cast without a range check.
  bool CheckCondition() override { return GuideBehaviour::CheckFunctionUnlocked(static_cast<FunctionEnum>(m_Param)); }
};

// A new kind needs its class above and a case here, or LoadCondition logs it as an error and
// returns null.
std::shared_ptr<Condition> Create(ConditionTypeEnum type) {
  using Kind = ConditionTypeEnum;
  // clang-format off
  switch (type) {
    case Kind::CheckCurretUI:            return std::make_shared<CheckCurretUI>();
    case Kind::CheckPVELevel:            return std::make_shared<CheckPVELevel>();
    case Kind::CheckUnEquiedSkill:       return std::make_shared<CheckUnEquiedSkill>();
    case Kind::CheckParadrop:            return std::make_shared<CheckParadrop>();
    case Kind::CheckSkillOneCanRelease:  return std::make_shared<CheckSkillOneCanRelease>();
    case Kind::CheckHeroCanBattle:       return std::make_shared<CheckHeroCanBattle>();
    case Kind::CheckHeroCanStarUp:       return std::make_shared<CheckHeroCanStarUp>();
    case Kind::CheckMainTurretStarLevel: return std::make_shared<CheckMainTurretStarLevel>();
    case Kind::CheckTalentPointReach:    return std::make_shared<CheckTalentPointReach>();
    case Kind::CheckSkillCanChange:      return std::make_shared<CheckSkillCanChange>();
    case Kind::CheckSkillCanStarUp:      return std::make_shared<CheckSkillCanStarUp>();
    case Kind::CheckFunctionUnlock:      return std::make_shared<CheckFunctionUnlock>();
    default:                             return nullptr;
  }
  // clang-format on
}

}  // namespace

std::shared_ptr<Condition> Condition::LoadCondition(const std::shared_ptr<JsonClass::Condition>& record,
                                                    const std::shared_ptr<JsonClass::Trigger>& trigger) {
  const auto condition = Create(record->ConditionType);
  if (condition) {
    condition->Init(record, trigger);
  } else {
    // Logs the raw number, since an unknown type has no enum name to show: 0 appears as None, 42
    // as 42.
    BrevikDebug::Log("error ConditionType:" + UnknownTypeName(record->Type));
  }
  return condition;
}

void Condition::Init(std::shared_ptr<JsonClass::Condition> record, std::shared_ptr<JsonClass::Trigger> trigger) {
  m_Condition = std::move(record);
  m_Trigger = std::move(trigger);
}

bool IsInView(const TypeInfo* viewModel) {
  const auto current = UIManager::Instance()->CurrentUIControl;
  // With no current screen, nothing counts as in view.
  return current && current->CheckInView(viewModel);
}

bool IsSkillReady(int skillSid) {
  const BattleSceneBehaviour* battle = BattleSceneBehaviour::Instance();
  // Outside a battle no cooldown can be running, so the skill counts as ready.
  if (!battle || !battle->PlayerBaseBehaviour) return true;
  // Slots holding another skill pass, and so does an empty bar. With trigger skills 5 and 7 on the
  // bar and 7 still cooling down, asking for 7 gives false and asking for 5 gives true.
  return std::ranges::all_of(battle->PlayerBaseBehaviour->GetAllSkills(), [skillSid](const auto& slot) {
    const auto* skill = dynamic_cast<const PlayerTriggerSkill*>(slot.get());
    return skill && (skill->SkillData->Sid != skillSid || skill->GetRemainCD() <= 0);
  });
}

}  // namespace game::ZV
