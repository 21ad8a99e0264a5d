/// Waves, bosses and heroes.
#include <algorithm>

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/units/armer_behaviour.h"
#include "game/battle/units/monster_behaviour.h"
#include "game/config/combat/hero.h"
#include "game/config/progress/pve.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/time_event_manager.h"
#include "game/player/services/hero_manager.h"

namespace game {
namespace {

// Puts units on the battlefield: waves when their time comes, bosses after a warning, heroes at
// the base's wall. Ordinary monsters, bosses and heroes all end in CreateMonster, which rents the
// object, places it, ties it to its record and BornGroup, and only then activates it. Between
// PreCreateMonster and CreateBoss a boss waits in m_DelayCreateBoss, and that list decides whether
// the delayed call still counts. Heros keeps the current unit of a hero type, which RefreshHero
// and BattleHeroChange look up.
constexpr float kBossWarningTime = 3;  // Real seconds.

/// A fallen hero's pooled object may since have been rented for a clone.
bool IsLivingHero(const AIBehaviour* unit) { return unit && !unit->IsDie && !unit->Fightable->IsClone; }

}  // namespace

void BattleSceneBehaviour::InitNPCs() {
  // The waves that a lost level never released stay where they are.
  if (!InitNPC || BattleOver) return;
  const LevelPtr level = CurPVEData;
  auto& waiting = level->NPCArray;
  for (std::size_t i = 0; i < waiting.size();) {
    const auto wave = waiting[i];
    if (wave->InitTime > InitMonsterTime) {
      ++i;
      continue;
    }
    // Erasing moves the next wave to i, so i stays as it is. With times 0, 5 and 3 and
    // InitMonsterTime at 4, the first and third waves are released and the second waits, so the
    // array need not be sorted. A wave leaves the array before its monsters are made and cannot be
    // released twice.
    waiting.erase(waiting.begin() + i);
    level->CurrentTotalCount += wave->TotalMonsterCount;
    wave->CreateMonsters(std::make_shared<BornGroup>());
  }
}

void BattleSceneBehaviour::PreCreateMonster(const MonsterPtr& monster, Vector3 postion,
                                            const std::shared_ptr<BornGroup>& bornGroup, BattleCamp battleCamp) {
  if (monster->MonsterType != MonsterType::Boss) {
    CreateMonster(monster, postion, bornGroup, battleCamp);
    return;
  }
  Messenger::Broadcast(EGameEvent::E_PlayBossTween);
  m_DelayCreateBoss.push_back(monster);
  // The lambda holds copies of the monster, the position and the group, as the reference
  // parameters may be gone when it runs.
  TimeEventManager::DelayAction(kBossWarningTime, {this, [=, this] { CreateBoss(monster, postion, bornGroup); }});
}

void BattleSceneBehaviour::CreateBoss(const MonsterPtr& monster, Vector3 postion,
                                      const std::shared_ptr<BornGroup>& bornGroup) {
  // The entry made by PreCreateMonster is a permit for one spawn: it is used up here, and a call
  // that finds none does nothing.
  const auto entry = std::ranges::find(m_DelayCreateBoss, monster);
  if (entry == m_DelayCreateBoss.end()) return;  // Its battle has ended.
  m_DelayCreateBoss.erase(entry);
  CreateMonster(monster, postion, bornGroup, BattleCamp::Attacker);
}

Handle<AIBehaviour> BattleSceneBehaviour::CreateMonster(const MonsterPtr& monster, Vector3 postion,
                                                        const std::shared_ptr<BornGroup>& bornGroup,
                                                        BattleCamp battleCamp) {
  const Handle<SceneObject> object = ResourcesLoader::RentGameObject(monster->Path);
  const Handle<AIBehaviour> unit = object ? object->GetComponent<AIBehaviour>() : nullptr;
  if (!unit) {
    Log::Error("The template '{0}' of unit {1} gives no unit", monster->Path, monster->Sid);
    if (object) ResourcesLoader::ReturnGameObject(monster->Path, object);
    return nullptr;
  }

  const Vector3 toBase = Flat(PlayerBase->Position() - postion);
  object->SetPosition(postion);
  // With the base at (0, 0, 0) and a spawn at (0, 0, 50), toBase points along -z: an attacker
  // faces the base, a defender looks away from it along +z.
  object->SetRotation(LookRotation(battleCamp == BattleCamp::Attacker ? toBase : -toBase));
  unit->BattleInit(monster, battleCamp);
  unit->BornGroup = bornGroup;
  if (bornGroup) bornGroup->Behaviours.push_back(unit);
  // Comes last, so that the object wakes with its place, record, camp and group already set.
  object->SetActive(true);
  return unit;
}

Handle<AIBehaviour> BattleSceneBehaviour::CreateHero(const HeroPtr& hero) {
  const PlayerBaseWall* wall = PlayerBaseBehaviour->CurrentWall();
  const SceneObject* door = wall ? wall->GetHeroBornPos(hero->HeroType()) : nullptr;
  if (!door) {
    Log::Error("The base has no place for hero {0} to appear", hero->Sid);
    return nullptr;
  }
  const auto unit = CreateMonster(hero, door->Position(), std::make_shared<BornGroup>(), BattleCamp::Defender);
  if (!unit) return nullptr;
  if (MonsterBehaviour* walker = unit.As<MonsterBehaviour>()) walker->DefendPosition = door->Position();
  Heros.Set(hero->HeroType(), unit);
  return unit;
}

// A slot's living hero is kept and refreshed; a missing, dead or cloned unit makes way for a new
// one, built from a clone of the manager's hero. A slot without a hero is skipped.
void BattleSceneBehaviour::RefreshHero() {
  for (const auto& [slot, hero] : GeneralManager::GetManager<HeroManager>()->CurrentHeroDic) {
    if (AIBehaviour* unit = Heros.ValueOr(slot); IsLivingHero(unit)) {
      unit->SetHP(1);
    } else if (hero) {
      CreateHero(hero->Clone());
    }
  }
}

void BattleSceneBehaviour::BattleHeroChange(HeroPtr origin, HeroPtr current) {
  float lifeShare = 1;
  if (origin && Heros.Contains(origin->HeroType())) {
    AIBehaviour* replaced = Heros.At(origin->HeroType());
    if (!IsLivingHero(replaced)) return;  // The new one comes with the next battle.
    // Read before SelfDie, while the old hero still has its life. SelfDie in turn precedes
    // CreateHero, which may put the new unit into the same slot.
    lifeShare = replaced->Fightable->LifePercent();
    replaced->SelfDie();
  }
  // The argument is the share of life that the old hero had lost, as a negative number: 0.4 left
  // gives -0.6, and with nobody replaced it is 0.
  if (AIBehaviour* unit = CreateHero(current)) unit->SetHP(lifeShare - 1);
}

void BattleSceneBehaviour::RefreshAtkAndLife() {
  for (const Handle<FightBehaviour>& attacker : Attackers) {
    if (ArmerBehaviour* armed = attacker.As<ArmerBehaviour>()) armed->RefreshAtkAndLife(true);
  }
}

}  // namespace game
