/*
 * Tests the hero tab, the hero detail and the skill tab against a running game. Heroes, parts and
 * skill chips are handed out with Give, the tab is refreshed or shown, and the outcome is read
 * from the list items and their properties. The hero tests follow the badge of a card, the scroll
 * position that a search leaves behind, and a detail opened without its hero. The skill test
 * follows one slot through a change of skills, where the time that has been run decides what the
 * slot shows.
 */
#include "engine/ui/rect_transform.h"
#include "game/config/records.h"
#include "game/core/red_point_type.h"
#include "game/player/player.h"
#include "game/ui/screens/progression/heroes/hero_detail.h"
#include "game/ui/screens/progression/heroes/hero_edit.h"
#include "game/ui/screens/progression/skills/skill_edit.h"
#include "running_game_fixture.h"

namespace game {
namespace {

using HeroTabTest = RunningGameTest;
using SkillTabTest = RunningGameTest;

constexpr int kRanger = 7001;
constexpr int kSeraph = 7009;
constexpr int kParts = 30001;
constexpr int kSalvo = 3001;
constexpr int kNapalm = 3101;
constexpr int kChipsToUnlock = 10;

void Give(int awardSid, int count) { SampleFactory::AwardsSampleFactory.At(awardSid).GetAward(count); }

RedPointTypeEnum BadgeOf(const Property<int>& type) { return static_cast<RedPointTypeEnum>(type.GetValue()); }

TEST_F(HeroTabTest, ACardIsNewUntilItIsOpenedButAStarUpComesFirst) {
  auto& tab = GoToTab<HeroEditControl>();
  const auto infantry = tab.HeroTypeList.GetItem(0);
  const auto card = infantry->HeroList.GetItem(0);
  EXPECT_EQ(infantry->LockedTextProperty.GetValue(), "No Infantry hero yet");

  Give(kRanger, 100);
  tab.Refresh();
  EXPECT_EQ(infantry->LockedTextProperty.GetValue(), "");
  EXPECT_EQ(BadgeOf(card->RedPointTypeProperty), RedPointTypeEnum::New);
  EXPECT_FALSE(tab.FindHeroCanStarUp());

  card->OnClickItem();
  Loop::RunFrames(2);
  Screen<HeroDetailControl>()->OnClickClose();
  EXPECT_EQ(BadgeOf(card->RedPointTypeProperty), RedPointTypeEnum::None);

  // The card is made new again and the parts make a star-up possible, so both badges are due and
  // the upgrade must win.
  card->Hero->IsNew = true;
  Give(kParts, 100);
  tab.Refresh();
  EXPECT_EQ(BadgeOf(card->RedPointTypeProperty), RedPointTypeEnum::Upgrade);
  EXPECT_EQ(tab.FindHeroCanStarUp().Get(), card->itemObject.Get());
}

TEST_F(HeroTabTest, TheTutorialFindsACardInTheFrameOfTheFirstShowAndTheNextShowScrollsBack) {
  auto& tab = support::BootedGame::Tab<HeroEditControl>(BottomButtonType::HeroDevelopment);
  auto& view = dynamic_cast<HeroEditView&>(*tab.View);
  // Leaves the list scrolled away from its top. No frame is run between Show and the search, so
  // the layout has to be good enough to find and scroll to the card at once.
  view.Content->SetOffsetMin({0, -600});
  tab.Show(nullptr);
  const Handle<SceneObject> button = tab.FindHeroTrans(SampleFactory::HeroSampleFactory.Get(kSeraph));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Parent(), tab.HeroTypeList.GetItem(2)->HeroList.GetItem(2)->itemObject.Get());
  const float scrolled = view.Content->AnchoredPosition().y;
  Loop::RunFrames(2);
  // The card lies so far down that the list ends at its lowest position: content height less
  // viewport height. The offset was read before the frames ran, the sizes after them.
  EXPECT_NEAR(scrolled, view.Content->Size().y - view.Viewport->Size().y, 0.1);

  tab.Hide();
  tab.Show(nullptr);
  EXPECT_EQ(view.Content->AnchoredPosition().y, 0);
}

TEST_F(HeroTabTest, ADetailOpenedWithoutAHeroLeavesTheLastOneAlone) {
  Give(kRanger, 100);
  Give(kParts, 100);
  const auto hero = SampleFactory::HeroSampleFactory.Get(kRanger);
  UIManager::Instance()->Enter<HeroDetailControl>(std::make_shared<UIHeroDetailShowParameter>(hero));
  Loop::RunFrames(2);
  UIManager::Instance()->Back();

  // The control has shown this hero before, and the parts for a star-up are there, so a hero kept
  // from that showing would be changed by the two clicks.
  UIManager::Instance()->Enter<HeroDetailControl>();
  Screen<HeroDetailControl>()->OnClickStarUp();
  Screen<HeroDetailControl>()->OnClickUse();
  EXPECT_EQ(hero->StarLevel, 1);
  EXPECT_FALSE(hero->IsUsed);
  EXPECT_FALSE(Screen<HeroDetailControl>()->IsShow());
}

TEST_F(SkillTabTest, ASlotShowsAnotherKindOnlyAfterTheOldOneHasLeft) {
  Give(kSalvo, kChipsToUnlock);
  Give(kNapalm, kChipsToUnlock);
  Player& player = *Player::Instance();
  auto& tab = GoToTab<SkillEditControl>();
  const auto slot = tab.EquipedSkillList.GetItem(0);
  EXPECT_FALSE(slot->IsLockProperty);
  EXPECT_TRUE(tab.EquipedSkillList.GetItem(3)->IsLockProperty);

  player.ChangeSkill(player.GetSkillByKind(kSalvo));
  EXPECT_EQ(slot->Skill->Kind, kSalvo);
  // The empty slot took its first skill at once. Now an old one is on display, and it stays there
  // until it has left, within 0.4 seconds, although the change has already been made.
  player.ChangeSkill(player.GetSkillByKind(kNapalm));
  EXPECT_EQ(slot->Skill->Kind, kSalvo);
  Loop::RunSeconds(0.4f);
  EXPECT_EQ(slot->Skill->Kind, kNapalm);
  EXPECT_EQ(tab.FindSkillItemObj(slot->Skill).Get(), tab.AttackSkillList.GetItem(1)->itemObject.Get());
}

}  // namespace
}  // namespace game
