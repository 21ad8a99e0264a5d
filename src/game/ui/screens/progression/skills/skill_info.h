/// One skill at its present level and its next, with the commands to equip it and to upgrade it.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

struct UISkillInfoShowParameter : UIBaseShowParameter {
  explicit UISkillInfoShowParameter(std::shared_ptr<JsonClass::Skill> skill) : Skill(std::move(skill)) {}

  std::shared_ptr<JsonClass::Skill> Skill;
};

class SkillInfoControl;

class SkillInfoView : public ViewOf<SkillInfoView, SkillInfoControl> {};

class SkillInfoControl : public ControlOf<SkillInfoView> {
 public:
  Property<int> RedPointTypeProperty;
  /// The chips pay for another level.
  Property<bool> InteractableProperty;
  Property<bool> CanEquipeProperty;
  Property<bool> IsEquipedProperty;
  Property<std::string> IconProperty;
  Property<std::string> QualityIconProperty;
  Property<std::string> NameProperty;
  Property<std::string> TypeColorProperty;
  Property<std::string> NameColorProperty;
  Property<std::string> TextColorProperty;
  Property<int> LevelProperty;
  Property<float> ProgressProperty;
  Property<std::string> ChipTextProperty;
  Property<std::string> CurrentLevelTipProperty;
  Property<std::string> NextLevelTipProperty;
  Property<std::string> CurrentSkillCDProperty;
  Property<std::string> NextSkillCDProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<SkillInfoControl>& type);

  /// Stays hidden without a skill.
  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;

  void Equip();
  void Upgrade();
  void Close();

 private:
  void Refresh(std::shared_ptr<JsonClass::Skill> skill);
  void RefreshAlt() { Refresh(m_Skill); }

  std::shared_ptr<JsonClass::Skill> m_Skill;
};

}  // namespace game
