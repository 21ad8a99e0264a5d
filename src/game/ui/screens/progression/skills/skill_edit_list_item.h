/// The skill tab's rows: a skill's card, and the slot that holds an equipped one.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class UIPlayTween;

class SkillEditListItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Skill> Skill;

  Property<std::string> TextColorProperty;
  Property<int> RedPointTypeProperty;
  /// Only slots have one.
  Property<std::string> UnLockTipProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<float> StarUPProgressProperty;
  Property<std::string> StarUPProgressTextProperty;
  Property<std::string> LevelProperty;
  Property<std::string> TypeColorProperty;
  Property<std::string> NameColorProperty;
  Property<std::string> QualityProgressColorProperty;
  /// The skill is equipped.
  Property<bool> BeSelectedProperty;
  Property<bool> IsLockProperty{true};
  Property<bool> NotOpenProperty;
  Property<bool> IsEmptyProperty{true};
  Property<std::string> QualityIconProperty;

  static void Describe(Type<SkillEditListItem>& type);

  virtual void Refresh(const std::shared_ptr<JsonClass::Skill>& skill);
  void SetBeSeleted(bool value) { BeSelectedProperty = value; }
};

class EquipedSkillListItem : public SkillEditListItem {
 public:
  /// Slots count from 0, which is that of the attack skills.
  explicit EquipedSkillListItem(int index);
  static void Describe(Type<EquipedSkillListItem>& type) { type.Base<SkillEditListItem>(); }

  SkillSubType SubType() const { return m_SkillSubType; }
  void ItemObjectInit() override;
  /// A skill of another kind shows only once the one before it has left.
  void Refresh(const std::shared_ptr<JsonClass::Skill>& skill) override;

 private:
  enum class TweenGroup { Out, In };

  void DelayRefresh(const std::shared_ptr<JsonClass::Skill>& skill);
  void PlayTween(TweenGroup group);

  SkillSubType m_SkillSubType;
  Handle<UIPlayTween> m_UIPlayTween;
  Handle<SceneObject> m_ReplaceEffectParent;
};

}  // namespace game
