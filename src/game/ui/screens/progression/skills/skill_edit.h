/// The skill tab: the four slots and the skills for each, with the talents behind a second tag.
#pragma once

#include "game/ui/screens/progression/skills/skill_edit_list_item.h"

namespace engine {
class Button;
}

namespace game {

class SkillEditControl;
class TalentView;

class SkillEditView : public ViewOf<SkillEditView, SkillEditControl> {
 public:
  Handle<UIPlayTween> UIShowPlayTween;
  Handle<SceneObject> Talent;
  Handle<game::TalentView> TalentView;
  // The two tags.
  Handle<Button> TalentTag;
  Handle<Button> Skill;

  static void Describe(Type<SkillEditView>& type);

 private:
  void OnCreated() override;
};

class SkillEditControl : public ControlOf<SkillEditView> {
 public:
  using SkillPtr = std::shared_ptr<JsonClass::Skill>;
  using SkillList = Collection<SkillEditListItem>;

  /// Its own view or the talents, whichever shows.
  Handle<UIBaseView> CurSubView;

  /// The talents show.
  Property<bool> TagVisibleProperty;
  Property<std::string> CoinProperty;
  Property<std::string> DiamondProperty;
  Property<bool> RedPointTalentProperty;
  Collection<SkillEditListItem> AttackSkillList;
  Collection<SkillEditListItem> DefendSkillList;
  Collection<SkillEditListItem> SupportSkillList;
  Collection<SkillEditListItem> UltimateSkillList;
  Collection<EquipedSkillListItem> EquipedSkillList;

  explicit SkillEditControl(SkillEditView* view);
  static void Describe(Type<SkillEditControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;

  void ToTalent();
  /// Back to the skills.
  void TagChange();
  void Close();

  /// The card of that kind of skill, if any.
  Handle<SceneObject> FindSkillItemObj(const SkillPtr& skill);

 private:
  template <class Visit>
  static void ForEachListener(Visit visit);

  /// Null for a sub type that has no slot.
  SkillList* ListOf(SkillSubType subType);
  void RefreshSkillList(SkillSubType subType);
  void RefreshEquipedSkillList();
  void RefreshSkills();
  void PlayerSkillChange(SkillPtr oldSkill, SkillPtr newSkill);
  void RefreshSkillInfo(SkillPtr skill);
  void PlayerCoinChange();
  void SetTalentLock();
  void OnSkillListSelectionChange(const SkillList& list);
};

}  // namespace game
