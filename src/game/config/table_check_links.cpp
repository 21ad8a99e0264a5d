/// The links between the tables, and from the tables to the texts.
#include <numeric>

#include "engine/assets/assets.h"
#include "game/config/records.h"
#include "game/config/table_check.h"
#include "game/core/common_define.h"
#include "game/core/prelude.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/tutorial/guide_behaviour.h"

namespace game {
namespace {

using namespace JsonClass;
using Tables = SampleFactory;
using Problems = std::vector<std::string>;

/// Checks the cells of one row, and names that row in what it finds. An empty cell, or a Sid of 0, links to nothing.
class RowCheck {
 public:
  // Both references are borrowed: the row from its table, the list from the caller, who collects
  // the lines of all rows in it.
  RowCheck(const JsonBase& row, Problems& problems) : m_Row(row), m_Problems(problems) {}

  // `holds` is the good case, and nothing is written for it. A failure reads like "Talent 3, Name:
  // there is no text 'x'". The message is built before the call even when the check holds, which
  // is why Needs and Text test first and format afterwards.
  void Expect(bool holds, std::string_view column, std::string_view problem) {
    if (holds) return;
    m_Problems.push_back(Format("{0} {1}, {2}: {3}", ShortTypeName(typeid(m_Row)), m_Row.Sid, column, problem));
  }

  template <class T>
  void Needs(std::string_view column, int sid, SampleContext<T>& table) {
    // A Sid of 0 or less has no row, so here, unlike in Link, 0 is reported. In an endless table a
    // Sid past the end does count as present, because Get makes a copy for it.
    if (!table.Get(sid)) Expect(false, column, Format("the table {0} has no row {1}", ShortTypeName(typeid(T)), sid));
  }
  template <class T>
  void Link(std::string_view column, int sid, SampleContext<T>& table) {
    // Only 0 means "no link"; a negative Sid goes on to Needs and is reported.
    if (sid != 0) Needs(column, sid, table);
  }
  template <class T>
  void Links(std::string_view column, std::string_view sids, SampleContext<T>& table, char separator = ',') {
    // Each number in the list has to name a row, so a 0 among them is reported.
    for (const int sid : ToolKit::SplitStringToIntArray(sids, separator)) Needs(column, sid, table);
  }

  void Text(std::string_view column, const std::string& key) {
    if (!key.empty() && !Localization::Exists(key)) Expect(false, column, Format("there is no text '{0}'", key));
  }

  /// "Sid,count;...".
  void AwardList(std::string_view column, std::string_view text) { AwardEntries(column, text, 2); }
  /// "Sid,count,weight;...:next group".
  void AwardDraw(std::string_view column, std::string_view text) {
    // The grouping does not matter for this check, so the groups are joined into one list:
    // "1,5,10:2,1,90" is read as the two entries "1,5,10" and "2,1,90".
    AwardEntries(column, ReplaceAll(text, ":", ";"), 3);
  }

  void Waves(std::string_view column, std::string_view text) {
    for (const std::string& entry : Split(text, ';')) {
      if (entry.empty()) continue;
      const std::vector<std::string> parts = Split(entry, '|');
      // "2.5|0,0,10|3,4|5,6" passes: four parts, a time, three coordinates, and two Sids with two
      // counts. The count of parts is tested first, since the later tests index into them. Parse
      // gives an optional, so a time of 0 is still a valid time.
      const bool isWhole = parts.size() == 4 && Parse<float>(parts[0]) && Split(parts[1], ',').size() == 3 &&
                           Split(parts[2], ',').size() == Split(parts[3], ',').size();
      Expect(isWhole, column, Format("'{0}' is not time|x,y,z|Sids|counts", entry));
      // The Sids are looked up only in a whole entry, because in a broken one the third part may
      // not exist.
      if (isWhole) Links(column, parts[2], Tables::MonsterSampleFactory);
    }
  }

 private:
  void AwardEntries(std::string_view column, std::string_view text, std::size_t fields) {
    for (const std::string& entry : Split(text, ';')) {
      // A semicolon at the end of the cell leaves an empty entry, which is no mistake.
      if (entry.empty()) continue;
      const std::vector<int> numbers = ToolKit::SplitStringToIntArray(entry);
      Expect(numbers.size() == fields, column, Format("'{0}' is not {1} numbers", entry, fields));
      Needs(column, numbers.front(), Tables::AwardsSampleFactory);
    }
  }

  const JsonBase& m_Row;
  Problems& m_Problems;
};

// A kind is not a Sid: the rows for the levels of one skill share it. That is why this searches
// the list instead of using Get.
bool IsSkillKind(int kind) {
  return Tables::SkillSampleFactory.Find([=](const Skill& skill) { return skill.Kind == kind; }) != nullptr;
}

// Follows the link backwards. The chip names its target, and the target holds no Sid of the chip,
// so the Chip rows have to be searched.
void NeedsChip(RowCheck& check, std::string_view column, int target) {
  const auto chip = Tables::ChipSampleFactory.Find([=](const Chip& row) { return row.TargetType == target; });
  check.Expect(chip != nullptr, column, "no Chip row upgrades it");
}

// For the tables that link to nothing.
void Check(const JsonBase&, RowCheck&) {}

// Fighting.

void CheckFighter(const Fightable& unit, RowCheck& check) {
  check.Text("Name", unit.Name);
  check.Text("Tips", unit.Tips);
  check.Links("Weapon", unit.Weapon, Tables::WeaponSampleFactory);
  check.Links("Skills", unit.Skills, Tables::SkillSampleFactory);
  // Every fighter must have a priority, so 0 is reported here, while a monster's ShakeSid may be
  // 0.
  check.Needs("PrioritySid", unit.PrioritySid, Tables::PrioritySampleFactory);
}

void Check(const Monster& monster, RowCheck& check) {
  CheckFighter(monster, check);
  check.Link("ShakeSid", monster.ShakeSid, Tables::CameraShakeLevelSampleFactory);
}

void Check(const Hero& hero, RowCheck& check) {
  // The cast picks the overload for Monster. Without it the call would choose this same function
  // again and never end.
  Check(static_cast<const Monster&>(hero), check);
  check.Needs("StarSid", hero.StarSid, Tables::StarSampleFactory);
  check.Expect(!Tables::TurretSampleFactory.Get(hero.Sid), "Sid", "a turret has it too, and stars name both by Sid");
  NeedsChip(check, "Sid", hero.Sid);
}

void Check(const Turret& turret, RowCheck& check) {
  CheckFighter(turret, check);
  check.Text("UnLockDes", turret.UnLockDes);
  check.Needs("StarSid", turret.StarSid, Tables::StarSampleFactory);
  // The main turret and its variants are not placed by a TurretUnlock row, so the test below does
  // not apply to them.
  if (turret.IsMainTurret()) return;
  const auto unlock = Tables::TurretUnlockSampleFactory.Get(turret.UnlockIndex);
  // The link must agree from both sides: turret 7 with UnlockIndex 3 needs a TurretUnlock row 3
  // whose TurretSid is 7.
  check.Expect(unlock && unlock->TurretSid == turret.Sid, "UnlockIndex", "no such TurretUnlock row places this turret");
}

void Check(const PlayerBase& base, RowCheck& check) {
  CheckFighter(base, check);
  check.Links("Turrets", base.Turrets, Tables::TurretSampleFactory);
}

void Check(const TurretUnlock& unlock, RowCheck& check) {
  // The rows form a chain in both directions, and 0 marks its two ends.
  check.Link("NextSid", unlock.NextSid, Tables::TurretUnlockSampleFactory);
  check.Link("LastSid", unlock.LastSid, Tables::TurretUnlockSampleFactory);
  check.Needs("TurretSid", unlock.TurretSid, Tables::TurretSampleFactory);
}

void Check(const Weapon& weapon, RowCheck& check) {
  check.Links("Buffs", weapon.Buffs, Tables::BattleEffectSampleFactory);
  check.Links("Skills", weapon.Skills, Tables::SkillSampleFactory);
  check.Link("ShakeSid", weapon.ShakeSid, Tables::CameraShakeLevelSampleFactory);
  check.Link("ChildSid", weapon.ChildSid, Tables::WeaponSampleFactory);
}

void Check(const Skill& skill, RowCheck& check) {
  check.Text("Name", skill.Name);
  check.Text("Describe", skill.DescribeKey);
  check.Links("ReleaseBuff", skill.ReleaseBuff, Tables::BattleEffectSampleFactory);
  check.Link("WeaponSid", skill.WeaponSid, Tables::WeaponSampleFactory);
  check.Link("NextSid", skill.NextSid, Tables::SkillSampleFactory);
  check.Links("SubSkill", skill.SubSkill, Tables::SkillSampleFactory);
  check.Expect(skill.SubSkill.empty() || !skill.DescribeParams.empty(), "SubSkill", "unread without DescribeParams");
  // Asks at level 1 alone, so that a kind without a chip gives one line and not one for each of
  // its levels. Kind 0 stands for no kind and needs no chip.
  if (skill.Kind != 0 && skill.Level == 1) NeedsChip(check, "Kind", skill.Kind);
}

void Check(const Star& star, RowCheck& check) {
  check.Text("Name", star.Name);
  check.Text("Tips", star.Tips);
  check.Link("LastSid", star.LastSid, Tables::StarSampleFactory);
  check.Link("NextSid", star.NextSid, Tables::StarSampleFactory);
  // 0 marks the last star. Any other value must be the very next Sid, so star 101 may lead to 102
  // but not to 103.
  check.Expect(star.NextSid == 0 || star.NextSid == star.Sid + 1, "NextSid", "an owner's stars have consecutive Sids");
  // The Type of a star names a turret only when the star belongs to one, so for the other stars it
  // is not looked up here.
  if (star.IsTurretStar) check.Link("Type", star.Type, Tables::TurretSampleFactory);
  check.Link("UnlockTurret", star.UnlockTurret, Tables::TurretSampleFactory);
  check.Links("Skills", star.Skills, Tables::SkillSampleFactory);
  check.Links("Buffs", star.Buffs, Tables::BattleEffectSampleFactory);
  check.AwardList("ExtraNeedResource", star.ExtraNeedResource);
}

void Check(const BattleEffect& effect, RowCheck& check) {
  check.Link("MonsterSid", effect.MonsterSid, Tables::MonsterSampleFactory);
}

void Check(const Priority& priority, RowCheck& check) {
  check.Links("TargetPrioritys", priority.TargetPrioritys, Tables::PrioritySampleFactory);
}

void Check(const Handbook& page, RowCheck& check) {
  check.Text("Name", page.Name);
  check.Text("InfoKey", page.InfoKey);
  check.Needs("MonsterID", page.MonsterID, Tables::MonsterSampleFactory);
}

// Progress and economy.

void Check(const PVE& level, RowCheck& check) {
  check.Waves("NPC", level.NPC);
  check.Needs("ChapterSid", level.ChapterSid, Tables::ChapterSampleFactory);
  check.Link("LastSid", level.LastSid, Tables::PVESampleFactory);
  // Asks Next() and not the column, so each level, the last row included, must lead to another
  // one.
  check.Expect(level.Next() != nullptr, "NextSid", "no level follows");
  check.AwardDraw("AwardStr", level.AwardStr);
  check.AwardDraw("ExtraAwardStr", level.ExtraAwardStr);
}

void Check(const Chapter& chapter, RowCheck& check) { check.Text("Name", chapter.Name); }

void Check(const Awards& award, RowCheck& check) {
  check.Text("Name", award.Name);
  // The resource type decides which table AwardSid belongs to. Skill chips and hero chips share
  // the Chip table; the kinds under `default`, such as coins and diamonds, have no Sid to follow.
  switch (award.ResourceType) {
    case AwardType::SkillChip:
    case AwardType::HeroChip:
      return check.Needs("AwardSid", award.AwardSid, Tables::ChipSampleFactory);
    case AwardType::Box:
      return check.Needs("AwardSid", award.AwardSid, Tables::BoxSampleFactory);
    case AwardType::Mainturret:
      return check.Needs("AwardSid", award.AwardSid, Tables::TurretSampleFactory);
    case AwardType::BaseSkin:
      return check.Needs("AwardSid", award.AwardSid, Tables::BaseSkinFactory);
    default:
      return;
  }
}

void Check(const Chip& chip, RowCheck& check) {
  check.Text("Name", chip.Name);
  // There is no `default` on purpose of the type's three kinds being complete here; a compiler
  // that warns about unhandled enumerators will point to this switch when a fourth is added.
  switch (chip.ChipType()) {
    case ChipType::Turret:
      // A turret chip may leave its target at 0, whereas a hero chip must name a hero.
      return check.Link("TargetType", chip.TargetType, Tables::TurretSampleFactory);
    case ChipType::Skill:
      return check.Expect(IsSkillKind(chip.TargetType), "TargetType", "no skill is of that kind");
    case ChipType::Hero:
      return check.Needs("TargetType", chip.TargetType, Tables::HeroSampleFactory);
  }
}

void Check(const Box& box, RowCheck& check) {
  check.Text("Name", box.Name);
  check.AwardDraw("AwardStr", box.AwardStr);
}

/// What the numbers before a mission's amount name.
void CheckFilter(const Mission& mission, int filter, RowCheck& check) {
  // What the number means depends on the target: a skill is named by its kind, while monsters,
  // heroes, talents and turrets are named by Sid, with 0 for none in particular. Targets under
  // `default` have their numbers left unchecked.
  switch (mission.MissionTarget()) {
    case MissionTargetType::MonsterKill:
      return check.Link("Needs", filter, Tables::MonsterSampleFactory);
    case MissionTargetType::SkillReachLevel:
      return check.Expect(IsSkillKind(filter), "Needs", "no skill is of that kind");
    case MissionTargetType::HeroReachLevel:
      return check.Link("Needs", filter, Tables::HeroSampleFactory);
    case MissionTargetType::TalentReachLevel:
      return check.Link("Needs", filter, Tables::TalentSampleFactory);
    case MissionTargetType::TurretReachLevel:
    case MissionTargetType::UnlockTurret:
      return check.Link("Needs", filter, Tables::TurretSampleFactory);
    default:
      return;
  }
}

void Check(const Mission& mission, RowCheck& check) {
  check.Text("Des", mission.Des);
  check.AwardList("Awards", mission.Awards);
  check.AwardList("ADAwards", mission.ADAwards);
  // Tests the resolved pointer, not whether the Sid exists somewhere. A mission that names one
  // further down the table is therefore reported too.
  check.Expect(mission.LastSid == 0 || mission.Last, "LastSid", "no earlier row has that Sid");
  // For an activity mission the cell has the form of an award list, so its Sids are checked
  // against the Awards table.
  if (mission.MissionType == MissionType::ActivityMission) check.AwardList("Needs", mission.Needs);
  for (const int filter : mission.NeedType) CheckFilter(mission, filter, check);
}

void Check(const Activity& activity, RowCheck& check) {
  check.Text("Name", activity.Name);
  check.Text("Des", activity.Des);
  check.Links("SubActivities", activity.SubActivities, Tables::SubActivitySampleFactory);
  check.Waves("NPC", activity.NPC);
  check.AwardDraw("AwardStr", activity.AwardStr);
  check.Links("VisibleSid", activity.VisibleSid, Tables::AwardsSampleFactory);
}

void Check(const SubActivity& page, RowCheck& check) {
  check.Text("Name", page.Name);
  check.Text("Des", page.Des);
  check.Text("SimpleDes", page.SimpleDes);
  check.Links("Missions", page.Missions, Tables::MissionSampleFactory);
  check.Needs("ActivitySid", page.ActivitySid, Tables::ActivitySampleFactory);
}

void Check(const Sign& day, RowCheck& check) {
  // This cell separates its Sids with semicolons, so the default comma must be overridden.
  check.Links("AwardStr", day.AwardStr, Tables::AwardsSampleFactory, ';');
  // Awards and counts are matched by position: "3;5" goes with "10;20", and "3;5" with "10" is
  // reported.
  const bool pairUp = Split(day.AwardStr, ';').size() == Split(day.AwardCount, ';').size();
  check.Expect(pairUp, "AwardCount", "there is not one count for each award");
}

void Check(const Talent& talent, RowCheck& check) {
  check.Text("Name", talent.Name);
  check.Text("TipName", talent.TipName);
}

void Check(const BaseSkin& skin, RowCheck& check) { check.Text("Name", skin.Name); }

void Check(const Paradrop& drop, RowCheck& check) {
  check.Text("Name", drop.Name);
  check.AwardDraw("AwardStr", drop.AwardStr);
}

void Check(const ParaControl& control, RowCheck& check) {
  // The two tables meet in their Type column, not by Sid, so the drop has to be searched for.
  const auto drop = Tables::ParadropSampleFactory.Find([&](const Paradrop& row) { return row.Type == control.Type; });
  check.Expect(drop != nullptr, "Type", "no Paradrop row has it");
}

void Check(const FunctionPreview& preview, RowCheck& check) {
  check.Text("Level", preview.Level);
  check.Text("Name", preview.Name);
  check.Text("InfoKey", preview.InfoKey);
}

// The tutorial.

template <class T>
std::vector<std::shared_ptr<T>> RowsOf(std::string_view sids, SampleContext<T>& table) {
  // A Sid without a row is left out silently. Links reports it for the same cell, and the checks
  // that follow can work with the rows that exist.
  std::vector<std::shared_ptr<T>> rows;
  for (const int sid : ToolKit::SplitStringToIntArray(sids)) {
    if (const auto row = table.Get(sid)) rows.push_back(row);
  }
  return rows;
}

/// The action and its callbacks, up to the first repeat.
std::vector<const Action*> ChainOf(const Action& first) {
  std::vector<const Action*> chain;
  // Stops at an action without a callback, for which Get gives null, or at one already in the
  // chain; otherwise callbacks 5 to 6 to 5 would run forever. They give the chain 5, 6. The raw
  // pointers stay valid because the table keeps the rows alive.
  for (const Action* action = &first; action && std::ranges::find(chain, action) == chain.end();
       action = Tables::ActionSampleFactory.Get(action->CallBackActionSid).get()) {
    chain.push_back(action);
  }
  return chain;
}

/// Whether the step has an action of that type, callbacks included; with `flag`, one whose `Param1` says so.
bool Does(const Trigger& step, ZV::ActionTypeEnum type, std::optional<bool> flag = {}) {
  const auto matches = [&](const Action* action) {
    // A Param1 that cannot be read as a bool counts as false. Asking for PauseBattle with `false`
    // thus finds the actions that resume the battle.
    return action->ActionType == type && (!flag || Parse<bool>(action->Param1).value_or(false) == *flag);
  };
  return std::ranges::any_of(RowsOf(step.ActionSids, Tables::ActionSampleFactory),
                             [&](const auto& action) { return std::ranges::any_of(ChainOf(*action), matches); });
}

void Check(const Guide& guide, RowCheck& check) {
  using enum ZV::ActionTypeEnum;
  check.Links("Triggers", guide.Triggers, Tables::TriggerSampleFactory);
  const auto steps = RowsOf(guide.Triggers, Tables::TriggerSampleFactory);
  // With no steps this is false for any test, so a guide without steps is reported for having
  // neither an opening nor an end.
  const auto any = [&](auto test) { return std::ranges::any_of(steps, [&](const auto& step) { return test(*step); }); };

  // Both conditions must hold for the same step: the right Sid alone does not start a guide, it
  // also needs an event.
  check.Expect(any([](auto& step) { return GuideBehaviour::IsOpeningStep(step.Sid) && !step.EventSids.empty(); }),
               "Triggers", "no step with events has a Sid that ends in 1");
  check.Expect(any([](auto& step) { return Does(step, RemoveGuide) || Does(step, RemoveStoreGuide); }), "Triggers",
               "no step finishes the guide");
  // Holds when some step resumes the battle or when none pauses it. It does not look at which of
  // the two comes first.
  check.Expect(any([](auto& step) { return Does(step, PauseBattle, false); }) ||
                   !any([](auto& step) { return Does(step, PauseBattle, true); }),
               "Triggers", "it pauses the battle and never resumes it");
  for (const auto& step : steps) {
    // A step can start in two ways, through an event of its own or as the NextSid of a step in
    // this guide.
    check.Expect(!step->EventSids.empty() || any([&](auto& other) { return other.NextSid == step->Sid; }), "Triggers",
                 Format("nothing starts step {0}", step->Sid));
    // Stricter than the check of the step itself, which asks only that the next row exists: here
    // it must also belong to the same guide.
    check.Expect(step->NextSid == 0 || any([&](auto& other) { return other.Sid == step->NextSid; }), "Triggers",
                 Format("step {0} leads out of the guide", step->Sid));
  }
}

void Check(const Trigger& step, RowCheck& check) {
  check.Text("Tip", step.Tip);
  check.Links("EventSids", step.EventSids, Tables::EventSampleFactory);
  check.Links("ConditionSids", step.ConditionSids, Tables::ConditionSampleFactory);
  check.Links("ActionSids", step.ActionSids, Tables::ActionSampleFactory);
  check.Link("NextSid", step.NextSid, Tables::TriggerSampleFactory);

  using enum ZV::ActionTypeEnum;
  // The two things that the player ends by acting: a gesture, or a talk whose Param1 is true,
  // which is one with a button.
  const bool waitsForPlayer = Does(step, ShowGesture) || Does(step, ShowNPCTalk, true);
  check.Expect(step.NextSid == 0 || waitsForPlayer, "NextSid", "only a gesture or a talk with a button follows it");
  // Passes when there is no talk at all, or when the step has a gesture or a button for the
  // player. A lone talk without a button would stay on the screen.
  check.Expect(waitsForPlayer || !Does(step, ShowNPCTalk), "ActionSids", "nothing closes its talk");
  check.Expect(step.NoTip() || Does(step, ShowNPCTalk), "Tip", "only a talk shows it");
}

template <class Enum>
void NeedsKind(RowCheck& check, Enum kind, Enum last) {
  // Relies on the order of the enumerators, with `None` first and `last` at the end. When an
  // enumerator is added after `last`, the callers must pass the new one.
  check.Expect(kind > Enum::None && kind <= last, "Type", "there is no such kind");
}

void NeedsClass(RowCheck& check, const std::string& name) {
  check.Expect(TypeInfo::Find(name) != nullptr, "Param1", Format("there is no class '{0}'", name));
}

void Check(const Event& event, RowCheck& check) {
  NeedsKind(check, event.EventType, ZV::EventTypeEnum::WhenSkillCanEquip);
  if (event.EventType == ZV::EventTypeEnum::WhenUIShow) NeedsClass(check, event.Param1);
}

void Check(const Condition& condition, RowCheck& check) {
  NeedsKind(check, condition.ConditionType, ZV::ConditionTypeEnum::CheckFunctionUnlock);
  if (condition.ConditionType == ZV::ConditionTypeEnum::CheckCurretUI) NeedsClass(check, condition.Param1);
  if (condition.ConditionType == ZV::ConditionTypeEnum::CheckSkillOneCanRelease) {
    // A parameter that is no number becomes 0, which Needs reports like any other Sid without a
    // row.
    check.Needs("Param1", Parse<int>(condition.Param1).value_or(0), Tables::SkillSampleFactory);
  }
}

void Check(const Action& action, RowCheck& check) {
  NeedsKind(check, action.ActionType, ZV::ActionTypeEnum::RemoveStoreGuide);
  check.Link("CallBackActionSid", action.CallBackActionSid, Tables::ActionSampleFactory);
  // The chain ends just before its first repeat, so this finds the actions that lie on a loop.
  // With 4 to 5 to 6 to 5, actions 5 and 6 are reported; 4 is not, since the last callback leads
  // to 5.
  check.Expect(ChainOf(action).back()->CallBackActionSid != action.Sid, "CallBackActionSid", "the callbacks loop");
}

/// The game ignores a column that it does not know, so a misspelt one would quietly keep its default.
template <class T>
void CheckColumns(Problems& problems) {
  const std::string name = ShortTypeName(typeid(T));
  try {
    // The text is read again because the loaded rows no longer show which columns were ignored. A
    // table without text counts as an empty list and yields no line here.
    const Data rows = Data::ParseJson(Assets::ReadText("tables", name).value_or("[]"), name);
    // The records made here are thrown away; what counts is whether the strict reader objects.
    for (const Data& row : rows.Items()) FromData<T>(row, StrictReader());
  } catch (const DataError& error) {
    // An error ends the check of this one table, and the caller goes on with the next.
    problems.emplace_back(error.what());
  }
}

void CheckRowsThatCodeNames(Problems& problems) {
  const auto need = [&]<class T>(SampleContext<T>& table, const std::vector<int>& sids) {
    for (const int sid : sids) {
      if (!table.Get(sid))
        problems.push_back(Format("{0} {1}: the game needs this row", ShortTypeName(typeid(T)), sid));
    }
  };
  // One place for each talent type: the last value is 12, so after `iota` the list holds the Sids
  // 1 to 12.
  std::vector<int> talents(static_cast<int>(TalentType::BossFragility));
  std::iota(talents.begin(), talents.end(), 1);
  need(Tables::TalentSampleFactory, talents);
  need(Tables::PlayerBaseSampleFactory, {1});
  need(Tables::AwardsSampleFactory, {AwardBase::kDiamondSid, CommonDefine::AdChip, CommonDefine::PartSid});
  need(Tables::GlobalSampleFactory, {Global::kAdDropDiamondCap, Global::kFreeDropDiamondCap, Global::kAdDropPartCap,
                                     Global::kFreeDropPartCap, Global::kRenamePrice});
}

}  // namespace

std::vector<std::string> CheckTableLinks() {
  Problems problems;
  Tables::ForEachTable([&]<class T>(const SampleContext<T>& table) {
    CheckColumns<T>(problems);
    // A lookup in an endless table may add a copy while this loop runs. The copy goes to the
    // separate loop list, so the iteration over the table's own rows stays valid.
    for (const auto& row : table) {
      RowCheck check(*row, problems);
      // The overload is chosen from the row type of the table while compiling. A record type
      // without a check of its own falls back to its nearest base.
      Check(*row, check);
    }
  });
  // These rows are named by code and not by a cell, so no row's own check would notice their
  // absence.
  CheckRowsThatCodeNames(problems);
  return problems;
}

}  // namespace game
