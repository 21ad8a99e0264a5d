/// What all heroes have in common: an energy bar that readies their skill, and a death that takes its time.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

/// How skills, kills and the death state reach a hero.
class IHero {
 public:
  virtual ~IHero() = default;

  virtual void AddEnergy(float value, HeroEnergyAddTypeEnum energyAddType) = 0;
  virtual void SetBattleSkill(std::shared_ptr<BattleSkill> battleSkill) = 0;
  virtual void InitEnergy() = 0;
  virtual void OnDieAnimationPlayEnd() = 0;
  virtual void PlaySkillAnimation() = 0;
};

/// Makes a hero of a boss, a tank or an aircraft. Its `CanReleaseSkill` means that the energy has filled.
template <class Unit>
class HeroUnit : public Unit, public IHero {
 public:
  std::shared_ptr<BattleSkill> HeroSkill;

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void SetHaveHPSlider() override;
  void BindHPAdapter(game::HPAdapter* adapter) override;
  void SetCanReleaseSkill(bool value) override;
  AIStatePtr GetDeathState() override;

  void AddEnergy(float value, HeroEnergyAddTypeEnum energyAddType) override;
  void SetBattleSkill(std::shared_ptr<BattleSkill> battleSkill) override { HeroSkill = std::move(battleSkill); }
  void InitEnergy() override;
  void OnDieAnimationPlayEnd() override;
  void PlaySkillAnimation() override {}

  float Energy() const { return m_SkillEnergyValue; }
  /// Shows the energy on the bar.
  void UpdateEnergy();

 protected:
  /// One second's worth at most, so that a lag is made up over several steps.
  void GainEnergyOverTime();

  bool m_HasEnergy = true;

 private:
  void BindEnergyAdapter(game::HPAdapter& adapter);
  Routine SetHeroTypeIcon(Handle<game::HPAdapter> adapter);

  std::shared_ptr<JsonClass::Hero> m_Hero;  ///< Null for a summon.
  float m_SkillEnergyValue = 0;
  float m_LastEnerguAddTime = 0;
  Handle<Image> m_EnergyImage;
};

}  // namespace game
