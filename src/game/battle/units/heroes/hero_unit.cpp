/// The energy and the death that all heroes share.
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/battle/units/ai/death_states.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/battle/units/boss_behaviour.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/config/combat/hero.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/resource_define.h"
#include "game/core/setting.h"

namespace game {
namespace {

Handle<Image> ImageOf(const HPAdapter& bar, std::string_view name) {
  const auto object = bar.Owner()->FindDescendant(name);
  return object ? object->GetComponent<Image>() : nullptr;
}

}  // namespace

template <class Unit>
void HeroUnit<Unit>::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  // The cast must come before the move below, which empties `fightable`. The result is null for
  // anything that isn't a Hero, and such a unit gains no energy.
  m_Hero = std::dynamic_pointer_cast<JsonClass::Hero>(fightable);
  HeroSkill = nullptr;
  Unit::BattleInit(std::move(fightable), battleCamp);
  InitEnergy();
}

template <class Unit>
void HeroUnit<Unit>::SetHaveHPSlider() {
  Unit::SetHaveHPSlider();
  m_HasEnergy = !this->m_IsClone;
}

template <class Unit>
void HeroUnit<Unit>::InitEnergy() {
  if (!m_HasEnergy) return;
  m_SkillEnergyValue = 0;
  m_LastEnerguAddTime = BattleSceneBehaviour::FixedTime;
  SetCanReleaseSkill(false);
  UpdateEnergy();
}

template <class Unit>
void HeroUnit<Unit>::SetCanReleaseSkill(bool value) {
  // A request for true is refused while the energy is short: 60 of 100 stays false. Without hero
  // data there is nothing to compare, and the request is taken as it is.
  this->CanReleaseSkill = value && (!m_Hero || m_SkillEnergyValue >= m_Hero->MaxEnergy);
}

template <class Unit>
void HeroUnit<Unit>::GainEnergyOverTime() {
  if (this->CanReleaseSkill || BattleSceneBehaviour::FixedTime - m_LastEnerguAddTime < 1) return;
  // The mark moves on by one second, not to the current time, so fractions aren't lost. With the
  // mark at 10 and the time at 12.5, two steps bring it to 11 and 12, and the remaining half
  // second counts towards the next gain.
  m_LastEnerguAddTime += 1;
  AddEnergy(Setting::Instance()->HeroEnergyPerSecond, HeroEnergyAddTypeEnum::Time);
}

template <class Unit>
void HeroUnit<Unit>::AddEnergy(float value, HeroEnergyAddTypeEnum energyAddType) {
  if (!m_HasEnergy || this->CanReleaseSkill || !m_Hero) return;
  // The hero's setting is a bit mask of the sources it accepts. Energy from a source whose bit is
  // not set is dropped.
  if ((static_cast<int>(energyAddType) & static_cast<int>(m_Hero->HeroEnergyAddType)) == 0) return;
  m_SkillEnergyValue += value;
  if (m_SkillEnergyValue >= m_Hero->MaxEnergy) {
    // This must precede the reset, because SetCanReleaseSkill compares the stored energy with the
    // maximum. Anything above the maximum is lost: at 95 of 100, a gain of 10 readies the skill
    // and leaves 0, not 5.
    SetCanReleaseSkill(true);
    m_SkillEnergyValue = 0;
    // The local copy keeps the skill alive through SetReady, even if HeroSkill is replaced during
    // the call.
    if (const auto skill = HeroSkill) skill->SetReady(true);
  }
  UpdateEnergy();
}

template <class Unit>
void HeroUnit<Unit>::UpdateEnergy() {
  // A dead hero's bar may be another's by now.
  if (!m_HasEnergy || !m_EnergyImage || !m_Hero || !this->HPAdapter) return;
  // A ready hero has a stored energy of 0, so the full bar has to come from the flag. Otherwise 30
  // of 120 shows as 0.25.
  m_EnergyImage->SetFillAmount(this->CanReleaseSkill ? 1 : m_SkillEnergyValue / m_Hero->MaxEnergy);
}

template <class Unit>
void HeroUnit<Unit>::BindHPAdapter(game::HPAdapter* adapter) {
  // The base goes first because UpdateEnergy draws nothing until HPAdapter is set.
  Unit::BindHPAdapter(adapter);
  if (adapter && m_HasEnergy) BindEnergyAdapter(*adapter);
}

template <class Unit>
void HeroUnit<Unit>::BindEnergyAdapter(game::HPAdapter& adapter) {
  m_EnergyImage = ImageOf(adapter, "Energy");
  UpdateEnergy();
  StartTask(this, SetHeroTypeIcon(&adapter));
}

template <class Unit>
Routine HeroUnit<Unit>::SetHeroTypeIcon(Handle<game::HPAdapter> adapter) {
  const std::string name = ResourceDefine::GetHeroTypeIcon(static_cast<HeroType>(this->Fightable->Type));
  const auto sprite = co_await ResourcesLoader::Load<Sprite>(name);
  // The bar may have been returned or swapped while the sprite loaded. Without this check the icon
  // could land on another unit's bar.
  if (!adapter || adapter != this->HPAdapter) co_return;
  if (const auto icon = ImageOf(*adapter, "Icon")) icon->SetSprite(sprite);
}

template <class Unit>
AIStatePtr HeroUnit<Unit>::GetDeathState() {
  return std::make_shared<HeroDeathState>();
}

template <class Unit>
void HeroUnit<Unit>::OnDieAnimationPlayEnd() {
  // The event counts only in a death state, so a clip that ends after the unit has left that state
  // does not finish it off.
  if (this->template StateAs<DeathState>()) this->DieHandler();
}

// The template's bodies live in this source file, so a hero built on another unit class needs its
// own line here or it won't link.
template class HeroUnit<BossBehaviour>;
template class HeroUnit<TankBossBehaviour>;
template class HeroUnit<AircraftBehaviour>;

}  // namespace game
