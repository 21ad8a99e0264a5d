/*
 * Checks the player's base as its record changes: walls, radius, height, turrets, life display and
 * ruin. The tests alter the record or the current skin first and then call Grow or InitTurrets, or
 * broadcast a battle start, since the scene picks up the new values only at such a point. Radius
 * is static and shared by all users of the base, so it is compared with the wall, the navigation
 * obstacle and the closest point together.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/scene/loop.h"
#include "engine/ui/label.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/base/turret_base_behaviour.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/services/base_skin_manager.h"
#include "game/player/services/turret_manager.h"
#include "support/battle.h"

namespace game {
namespace {

JsonClass::PlayerBase& BaseRecord() { return *Player::Instance()->CurretPlayerBase; }

// Turrets are unlocked in list order until the count is reached. Slots are never closed, so a
// smaller count than the present one does nothing.
void OpenSlots(int count) {
  for (const auto& turret : GeneralManager::GetManager<TurretManager>()->AllTurretList) {
    if (BaseRecord().UnLockFortCountWithLevel < count) BaseRecord().UnlockTurret(turret, true);
  }
}

TEST(PlayerBase, GrowsThroughAllThreeWalls) {
  struct Stage {
    int Slots;
    const char* Wall;
    float Radius;
    float Height;
  };
  PlayerBaseBehaviour& base = *support::StartEmptyBattle().PlayerBaseBehaviour;
  const auto model = base.Owner()->FindChild("Model");
  // The stages sit on both sides of each change of wall: 7 and 8 slots, then 13 and 14. They must
  // run upwards, because one base grows through them all.
  for (const Stage stage :
       {Stage{4, "wall_steel_1", 10, -10}, Stage{7, "wall_steel_1", 10, -2.5}, Stage{8, "wall_steel_2", 13.75, 0},
        Stage{13, "wall_steel_2", 13.75, 0}, Stage{14, "wall_steel_3", 17.5, 0}, Stage{19, "wall_steel_3", 17.5, 0}}) {
    SCOPED_TRACE(stage.Slots);
    OpenSlots(stage.Slots);
    base.Grow();
    // The new wall and the rise of the model take time; two seconds let both finish.
    Loop::RunSeconds(2);
    EXPECT_EQ(base.CurrentWall()->Owner()->Name(), stage.Wall);
    // The old wall has to be gone, not merely hidden behind the new one.
    EXPECT_EQ(base.Owner()->GetComponentsInChildren<PlayerBaseWall>().size(), 1u);
    EXPECT_EQ(PlayerBaseBehaviour::Radius, stage.Radius);
    EXPECT_EQ(base.GetComponent<NavObstacle>()->Radius, stage.Radius);
    // The point lies 50 out along z, so the nearest point of the base is on its rim, at exactly
    // one radius.
    EXPECT_EQ(base.GetClosestPoint({0, 0, 50}), Vector3(0, 0, stage.Radius));
    EXPECT_EQ(model->Position().y, stage.Height);
    EXPECT_EQ(std::ssize(base.TurretParent->GetComponentsInChildren<TurretBehaviour>()), stage.Slots);
    // The base counts as a defender too, hence one more than its turrets.
    EXPECT_EQ(std::ssize(BattleSceneBehaviour::Defenders), stage.Slots + 1);
    // Columns are numbered from 0, so 4 slots reach up to Column3.
    EXPECT_TRUE(model->FindChild(Format("Column{0}", stage.Slots - 1)));
  }
  EXPECT_FLOAT_EQ(TBOrbit::mainOrbit->Distance(), Setting::Instance()->BaseFinalCameraDistance);

  BaseSkinManager::Instance()->UnlockSkin(2);
  BaseSkinManager::Instance()->ShowSkin(2);
  Loop::RunFrames(5);
  // A change of skin keeps the stage of growth, so the new skin shows its third wall.
  EXPECT_EQ(base.CurrentWall()->Owner()->Name(), "wall_bastion_3");
}

TEST(PlayerBase, AChangedMainTurretReplacesTheOldOne) {
  PlayerBaseBehaviour& base = *support::StartEmptyBattle().PlayerBaseBehaviour;
  const std::size_t defenders = BattleSceneBehaviour::Defenders.size();
  for (const int sid : {103, 1}) {  // The second comes back out of the pool.
    const auto turret = SampleFactory::TurretSampleFactory.Get(sid);
    BaseRecord().UnlockMainTurret(turret);
    Player::Instance()->SetCurretMainTurret(turret);
    base.InitTurrets();
    Loop::RunFrames(2);
    EXPECT_EQ(base.MainTurretBehaviour->Fightable->Sid, sid);
    // The main turret stands under the first child. Two turrets there would mean that the old one
    // had been left behind.
    EXPECT_EQ(base.TurretParent->Child(0)->GetComponentsInChildren<TurretBehaviour>().size(), 1u);
    EXPECT_EQ(base.GetTurretBehaviour(BaseRecord().MainTurret().get()), base.MainTurretBehaviour.Get());
    EXPECT_EQ(BattleSceneBehaviour::Defenders.size(), defenders);
  }
}

// The first hit takes 59 percent and the second 2 more. The damage effect is therefore off with 41
// percent of life left and on with 39.
TEST(PlayerBase, ShowsItsLifeAndBurnsWhenItIsLow) {
  BattleSceneBehaviour& battle = support::StartEmptyBattle();
  PlayerBaseBehaviour& base = *battle.PlayerBaseBehaviour;
  const auto text = base.HPAdapter->Owner()->GetComponentInChildren<Label>();
  const std::string full = text->Text();
  const auto hit = [&](float share) { base.OnAmmoHit({nullptr, BaseRecord().LifeWithLevel * share, kZero}); };

  hit(0.59f);
  EXPECT_NE(text->Text(), full);
  EXPECT_FALSE(base.CurrentWall()->DamagedEffect->IsActive());
  hit(0.02f);
  EXPECT_TRUE(base.CurrentWall()->DamagedEffect->IsActive());

  // Clearing and starting again, in this order, must restore both the text and the wall's look.
  battle.ClearBattleScene();
  battle.BattleStart(false);
  Loop::RunFrames(1);
  EXPECT_EQ(text->Text(), full);
  EXPECT_FALSE(base.CurrentWall()->DamagedEffect->IsActive());
}

// Without a ruin to show there is nothing to wait for, so the loss has to be reported within one
// frame. Otherwise the battle would never end.
TEST(PlayerBase, LosesAtOnceWhenItsRuinIsMissing) {
  BattleSceneBehaviour& battle = support::StartEmptyBattle();
  BaseSkinManager::Instance()->CurrentSkin()->DeathPrefab1 = "nothing";
  std::optional<bool> result;
  Messenger::AddListener(EGameEvent::E_BattleEnd, &battle, [&](bool victor) { result = victor; });
  const Log::Capture log;
  battle.PlayerBaseBehaviour->SelfDie();
  Loop::RunFrames(1);
  EXPECT_EQ(result, false);
}

// Eight slots call for the second wall. As it cannot be loaded, both the old wall and the radius
// of 10 stay; a radius that ran ahead would no longer fit the wall on show.
TEST(PlayerBase, KeepsItsWallAndRadiusWhenTheNextWallIsMissing) {
  PlayerBaseBehaviour& base = *support::StartEmptyBattle().PlayerBaseBehaviour;
  BaseSkinManager::Instance()->CurrentSkin()->PathSecond = "nothing";
  const Log::Capture log;
  OpenSlots(8);
  base.Grow();
  Loop::RunSeconds(2);
  EXPECT_EQ(base.CurrentWall()->Owner()->Name(), "wall_steel_1");
  EXPECT_EQ(PlayerBaseBehaviour::Radius, 10);
}

TEST(PlayerBase, SlotLimitsFollowTheOpenSlotsAsFarAsTheirListsGo) {
  const auto slot = support::StartEmptyBattle().PlayerBase->GetComponentInChildren<TurretBaseBehaviour>();
  slot->MaxYawRangeList = {10, 20, 30, 40, 50};
  // Four open slots take the fourth entry, 40. Twenty-five go past the end of the five entries,
  // and the last one, 50, is used.
  for (const auto& [open, limit] : {std::pair(4, 40), std::pair(25, 50)}) {
    BaseRecord().UnLockFortCountWithLevel = open;
    // The slot reads the number of open slots when a battle starts, so setting the field alone
    // would change nothing.
    Messenger::Broadcast(EGameEvent::E_BattleStart);
    EXPECT_EQ(slot->MaxYawRange, limit);
  }
}

}  // namespace
}  // namespace game
