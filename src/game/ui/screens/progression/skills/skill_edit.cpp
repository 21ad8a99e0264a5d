/*
 * Runs the skill tab: a list of cards for each of four sub types, a row of equipped slots, and a
 * second tag that shows the talents instead. Show fills everything from the player, and the events
 * for skills and coins refill the same properties later. Selecting an unlocked card opens
 * SkillInfoControl on its skill. ToTalent and TagChange switch the tags and keep CurSubView,
 * TagVisibleProperty and the talents' own control in step; both need the TalentView handle that
 * OnCreated finds.
 */
#include "game/ui/screens/progression/skills/skill_edit.h"

#include "engine/ui/controls/button.h"
#include "game/config/combat/skill.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/screens/progression/skills/skill_info.h"
#include "game/ui/screens/progression/skills/talent.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<SkillEditView, SkillEditControl> kTypes;

// Has to stay the run of consecutive enum values from Attack on: the constructor makes one
// equipped slot for each entry, but the slot works out its sub type as Attack plus its index, not
// from the value here.
constexpr std::array kSlots{SkillSubType::Attack, SkillSubType::Defend, SkillSubType::Support, SkillSubType::Ultimate};

}  // namespace

void SkillEditView::Describe(Type<SkillEditView>& type) {
  type.Base<UIBaseView>();
  type.Field("Talent", &SkillEditView::Talent);
  type.Field("TalentTag", &SkillEditView::TalentTag);
  type.Field("Skill", &SkillEditView::Skill);
}

void SkillEditView::OnCreated() {
  UIShowPlayTween = RestTab(*this);
  // The talents are a view of their own on the Talent object. The type is written with game::
  // because the member TalentView hides it.
  TalentView = Talent->GetComponent<game::TalentView>();
  UIBaseView::OnCreated();
}

SkillEditControl::SkillEditControl(SkillEditView* view) : ControlOf(view) {
  for (const SkillSubType slot : kSlots) {
    // Count is read before the row is added, so the slots get the indices 0, 1, 2 and 3.
    EquipedSkillList.Add(std::make_shared<EquipedSkillListItem>(EquipedSkillList.Count()));
    SkillList* list = ListOf(slot);
    // The captured pointer tells the shared handler which list has changed. It points to a member
    // of this control, so it holds for as long as the control lives.
    list->OnSelectionChange.Add({this, [this, list] { OnSkillListSelectionChange(*list); }});
  }
  // Heard while hidden too: the event toggles, and a draw may end after the tab has been left.
  Messenger::AddListener(EGameEvent::E_TalentLock, this, &SkillEditControl::SetTalentLock);
}

void SkillEditControl::Describe(Type<SkillEditControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TagVisibleProperty", &SkillEditControl::TagVisibleProperty);
  type.Field("CoinProperty", &SkillEditControl::CoinProperty);
  type.Field("DiamondProperty", &SkillEditControl::DiamondProperty);
  type.Field("RedPointTalentProperty", &SkillEditControl::RedPointTalentProperty);
  type.Field("AttackSkillList", &SkillEditControl::AttackSkillList);
  type.Field("DefendSkillList", &SkillEditControl::DefendSkillList);
  type.Field("SupportSkillList", &SkillEditControl::SupportSkillList);
  type.Field("UltimateSkillList", &SkillEditControl::UltimateSkillList);
  type.Field("EquipedSkillList", &SkillEditControl::EquipedSkillList);
  type.Method("ToTalent", &SkillEditControl::ToTalent);
  type.Method("TagChange", &SkillEditControl::TagChange);
  type.Method("Close", &SkillEditControl::Close);
}

void SkillEditControl::Show(ShowParameter parameter) {
  RefreshSkills();
  PlayerCoinChange();
  m_View->UIShowPlayTween->Play(true);
  CurSubView = View;
  RedPointTalentProperty = ViewManager::Instance()->CheckCanUpTalent();
  UIBaseControl::Show(std::move(parameter));
}

// Show does not reset TagVisibleProperty, so the return to the skills happens here; otherwise a
// tab left on the talents would open with that tag still set.
void SkillEditControl::Hide() {
  TagChange();
  UIBaseControl::Hide();
  m_View->UIShowPlayTween->Play(false);
}

// One table for both AddListener and RemoveListener, so that an event added here is also removed.
// The visitors take the handler as auto because the handlers differ in their parameters.
// E_TalentLock stays out of it, as the constructor subscribes to that one for good.
template <class Visit>
void SkillEditControl::ForEachListener(Visit visit) {
  visit(EGameEvent::E_PlayerSkillChange, &SkillEditControl::PlayerSkillChange);
  visit(EGameEvent::E_PlayerSkillRefresh, &SkillEditControl::RefreshSkills);
  visit(EGameEvent::E_PlayerCoinChange, &SkillEditControl::PlayerCoinChange);
  visit(EGameEvent::E_RefreshSkillInfo, &SkillEditControl::RefreshSkillInfo);
  visit(EGameEvent::E_ChangeToSkill, &SkillEditControl::TagChange);
  visit(EGameEvent::E_ChangeToTalent, &SkillEditControl::ToTalent);
}

void SkillEditControl::AddListener() {
  ForEachListener([this](EGameEvent event, auto handler) { Messenger::AddListener(event, this, handler); });
}

void SkillEditControl::RemoveListener() {
  ForEachListener([this](EGameEvent event, auto handler) { Messenger::RemoveListener(event, this, handler); });
}

void SkillEditControl::ToTalent() {
  UIManager* screens = UIManager::Instance();
  // Both flags must be set to refuse: with FunctionLockEnabled off, TalentLock has no effect.
  if (Setting::Instance()->FunctionLockEnabled && screens->TalentLock) {
    return screens->PopLocalizedWarning(GuideBehaviour::GetFunctionUnlockedText(FunctionEnum::TalentEdit));
  }
  TagVisibleProperty = true;
  CurSubView = m_View->TalentView;
  m_View->TalentView->Control->Show(nullptr);
  // The mark is pointless while the talents are in view; TagChange works it out again on the way
  // back.
  RedPointTalentProperty = false;
}

void SkillEditControl::TagChange() {
  TagVisibleProperty = false;
  RedPointTalentProperty = ViewManager::Instance()->CheckCanUpTalent();
  CurSubView = View;
  m_View->TalentView->Control->Hide();
  Messenger::Broadcast(EGameEvent::E_RefreshBottomRedPoint);
}

// Hide calls TagChange too, so if Back hides this control the reset runs twice, the second time
// with the same values.
void SkillEditControl::Close() {
  UIManager::Instance()->Back();
  TagChange();
}

Handle<SceneObject> SkillEditControl::FindSkillItemObj(const SkillPtr& skill) {
  const SkillList* list = skill ? ListOf(skill->SkillSubType()) : nullptr;
  if (!list) return nullptr;
  for (const auto& row : list->Items()) {
    // Compared by Kind and not by pointer, so another record of the same kind still finds its
    // card.
    if (row->Skill && row->Skill->Kind == skill->Kind) return row->itemObject;
  }
  return nullptr;
}

SkillEditControl::SkillList* SkillEditControl::ListOf(SkillSubType subType) {
  switch (subType) {
    case SkillSubType::Attack:
      return &AttackSkillList;
    case SkillSubType::Defend:
      return &DefendSkillList;
    case SkillSubType::Support:
      return &SupportSkillList;
    case SkillSubType::Ultimate:
      return &UltimateSkillList;
    default:
      return nullptr;
  }
}

void SkillEditControl::RefreshSkillList(SkillSubType subType) {
  SkillList* list = ListOf(subType);
  if (list) Refill(*list, Player::Instance()->AllSkillDic.ValueOr(subType), &SkillEditListItem::Refresh);
}

void SkillEditControl::RefreshEquipedSkillList() {
  for (const auto& slot : EquipedSkillList.Items())
    slot->Refresh(Player::Instance()->CurSkillDic.ValueOr(slot->SubType()));
}

void SkillEditControl::RefreshSkills() {
  RefreshEquipedSkillList();
  for (const SkillSubType slot : kSlots) RefreshSkillList(slot);
}

// Neither skill is looked at: equipping touches the slot as well as the equipped mark on the
// cards, so the whole tab is refilled.
void SkillEditControl::PlayerSkillChange(SkillPtr, SkillPtr) { RefreshSkills(); }

// Refills the cards of one sub type and leaves the equipped slots alone. The skill must not be
// null; a sub type without a list is ignored.
void SkillEditControl::RefreshSkillInfo(SkillPtr skill) { RefreshSkillList(skill->SkillSubType()); }

void SkillEditControl::PlayerCoinChange() {
  CoinProperty = ToolKit::ConvertToK(Player::Instance()->Coin());
  DiamondProperty = ToolKit::ConvertToK(ToZVInt(Player::Instance()->Diamond()));
}

// A toggle, so it depends on E_TalentLock coming in pairs: TalentView sends one as a draw starts
// and TalentControl::TalentUp one as it ends. A lone event would leave the skill tag the wrong way
// round.
void SkillEditControl::SetTalentLock() { m_View->Skill->Interactable = !m_View->Skill->Interactable; }

void SkillEditControl::OnSkillListSelectionChange(const SkillList& list) {
  const std::shared_ptr<SkillEditListItem> row = list.SelectedItem();
  // The row is null when nothing is selected. IsLockProperty starts as true, so a card that has
  // not been filled does not open either.
  if (!row || row->IsLockProperty) return;
  UIManager::Instance()->Enter<SkillInfoControl>(std::make_shared<UISkillInfoShowParameter>(row->Skill));
}

}  // namespace game
