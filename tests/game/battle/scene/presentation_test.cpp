/// Maps, music, the award box, bars and numbers, and the material effects.
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/battle/scene/award_box_behaviour.h"
#include "game/battle/scene/map/battle_scene_manager.h"
#include "game/battle/scene/map/bgm.h"
#include "game/battle/scene/map/map_params.h"
#include "game/battle/scene/overlays/damage_adapter.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/ui/framework/ui_manager.h"
#include "support/battle.h"
#include "support/support.h"

namespace game {
namespace {

// The second request comes while the first is under way and is dropped, although the first then
// fails. The ice map stays loaded, and a later request must still go through.
TEST(Maps, ALoadDropsOtherRequestsButAFailureBlocksNone) {
  support::PrepareBattle();
  BattleSceneManager& maps = *BattleSceneManager::Instance();
  const auto sky = Environment::Sky;
  const Log::Capture log;
  maps.ChangeBattleScene("Battle_Nowhere", "", 2);
  maps.ChangeBattleScene("Battle_Oasis", "", 3);
  Loop::RunFrames(2);
  EXPECT_TRUE(Scenes::IsLoaded("Battle_Ice"));
  EXPECT_FALSE(Scenes::IsLoaded("Battle_Oasis"));

  CommonDefine::BattleFastMode = true;
  maps.ChangeBattleScene("Battle_Magma", "", 9);
  Loop::RunFrames(2);
  EXPECT_TRUE(Scenes::IsLoaded("Battle_Magma"));
  // This map leaves the sky as it was before.
  EXPECT_EQ(Environment::Sky, sky);
  EXPECT_EQ(MapParams::Current->Lights.at(0)->Shadows, ShadowMode::None);
  CommonDefine::BattleFastMode = false;
  // Switching the fast mode off does not touch lights already set up; RefreshLights gives them
  // their shadows back.
  MapParams::Current->RefreshLights();
  EXPECT_EQ(MapParams::Current->Lights.at(0)->Shadows, ShadowMode::Soft);
}

// Both requests come before a frame has run, so only the second tune may end up under the player.
TEST(Music, OnlyTheLastRequestPlays) {
  for (const char* tune : {"first", "second"}) support::AddAsset(Format("templates/{0}.yaml", tune), "{}");
  BGM& music = *BGM::Instance();
  music.ChangeBGM("first");
  music.ChangeBGM("second");
  Loop::RunFrames(2);
  ASSERT_EQ(music.Owner()->ChildCount(), 1);
  // The handle turns false if its object is destroyed, so it proves that asking for the same tune
  // again does not restart it.
  const Handle<SceneObject> playing = music.Owner()->Child(0);
  EXPECT_EQ(playing->Name(), "second");
  music.ChangeBGM("second");
  Loop::RunFrames(2);
  EXPECT_TRUE(playing);
}

TEST(AwardBox, ShowsOneBoxAtATimeAndTrimsThePostEffects) {
  support::PrepareBattle();
  CommonDefine::Quality = QualityType::Middle;
  AwardBoxBehaviour& box = *AwardBoxBehaviour::Instance();
  const PostVolume& look = *PostVolume::Current();
  // A box on show sits at local zero and the others are kept elsewhere, so counting children at
  // zero counts the boxes in view.
  const auto inPlace = [&] {
    return std::ranges::count(box.BoxParent->Children(), kZero, &SceneObject::LocalPosition);
  };

  box.Show(0);
  box.Show(2);
  // Box 2 is on show, so a jump asked of box 1 must leave no effect behind.
  box.Jump(1);
  Loop::RunFrames(2);
  EXPECT_EQ(inPlace(), 1);
  EXPECT_EQ(box.BoxParent->Child(2)->LocalPosition(), kZero);
  EXPECT_EQ(box.DorpEffectTrans->ChildCount(), 1);
  EXPECT_EQ(box.JumpEffectTrans->ChildCount(), 0);
  EXPECT_TRUE(look.WhiteBalance.Active && !look.ColorAdjustments.Active && !look.ChromaticAberration.Active);

  // There is no box for 7: the one on show goes away and none takes its place.
  box.Show(7);
  box.Open(1);
  Loop::RunFrames(2);
  EXPECT_EQ(inPlace(), 0);
  box.Hide();
  EXPECT_EQ(box.DorpEffectTrans->ChildCount() + box.OpenEffectTrans->ChildCount(), 0);
  // Hiding gives back the two effects that the box had switched off, while bloom stays off at this
  // quality.
  EXPECT_TRUE(look.ColorAdjustments.Active && look.ChromaticAberration.Active && !look.Bloom.Active);
}

TEST(HPAdapter, StandsOverItsAnchorAndShrinksWithDistance) {
  support::PrepareBattle();
  const auto bar = Instantiate("NormalBlood", UIManager::Instance()->HPRoot)->GetComponent<HPAdapter>();
  bar->minScale = 0.25f;
  bar->SetAnchorTransform(SceneObject::Create("Anchor", Camera::Main()->Owner()));
  bar->SetIsVisiable(true);
  // The bar has its full size at 30 and half of it at 55. At 100 it stops at minScale, 0.25,
  // instead of shrinking further.
  for (const auto& [distance, scale] : {std::pair(30, 1.0), std::pair(55, 0.5), std::pair(100, 0.25)}) {
    bar->AnchorTransfrom->SetLocalPosition({0, 0, distance});
    Loop::RunFrames(1);
    EXPECT_NEAR(bar->Owner()->LocalScale().x, scale, 1e-3);
    // The anchor is straight ahead of the camera, which is the origin of the canvas.
    EXPECT_LT(Length(bar->Owner()->Position()), 0.1f);
  }
  // An anchor almost at the camera sends the bar above the top of the screen, out of view.
  bar->AnchorTransfrom->SetLocalPosition({0, 0, 0.2f});
  Loop::RunFrames(1);
  EXPECT_GT(bar->Owner()->Position().y, Canvas::ScreenSize().y);
}

TEST(DamageAdapter, AUnitKeepsItsNewestNumbersForAWhile) {
  FightBehaviour& base = *support::StartEmptyBattle().PlayerBaseBehaviour;
  const auto shown = [] {
    std::vector<std::string> texts;
    for (const auto& number : UIManager::Instance()->HPRoot->GetComponentsInChildren<DamageAdapter>()) {
      // Numbers without visibility are skipped, since their objects may still hang under the root.
      if (number->IsVisiable()) texts.push_back(number->Owner()->GetComponentInChildren<Label>()->Text());
    }
    return texts;
  };
  // The newest as many as the tuning allows stay, and less than one reads as one.
  const std::vector<std::string> written = {"9", "2", "3", "4", "1", "5"};
  // The largest number comes first and must still be dropped as the oldest, so age decides and not
  // size. The 0.4 is written as 1.
  for (const float damage : {9.0f, 2.0f, 3.0f, 4.0f, 0.4f, 5.0f}) base.ShowDamageText(kUp, ZVInt(damage));
  const int kept = Setting::Instance()->MaxDamageTextCout;
  // Guards the test itself: at least two numbers must stay, so that the 1 is among them, and at
  // least one must go.
  ASSERT_TRUE(kept >= 2 && kept < std::ssize(written));
  // The numbers are still there after 2.4 seconds and gone by 2.6.
  Loop::RunSeconds(2.4f);
  EXPECT_THAT(shown(), testing::UnorderedElementsAreArray(written.end() - kept, written.end()));
  Loop::RunSeconds(0.2f);
  EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST(MaterialEffects, AnimateTheirRenderersMaterial) {
  support::AddAsset("materials/Probe.yaml", "{_BaseColor: [1, 1, 1, 0.7], _Glow: 0}");
  const auto materialOf = [](const std::string& component) {
    const auto object = support::Spawn("MeshRenderer: {Materials: [Probe]}\n" + component);
    // Returns a getter instead of the material, so that each check reads what the renderer holds
    // after the effects have run.
    return [object] { return object->GetComponent<Renderer>()->SharedMaterial(); };
  };
  const auto swelling = materialOf("PicMove: {speed: [1, 0], alphaSpeed: 1, alphaRange: [0.2, 0.8]}");
  const auto glowing = materialOf("ChangeMaterialFloatValue: {PropertyName: _Glow, AnimationCurve: [[0, 0], [1, 4]]}");
  const auto lacking = materialOf("ChangeMaterialFloatValue: {PropertyName: _Absent}");
  Loop::RunSeconds(0.5f);
  // The alpha starts at 0.7 and moves by 0.5 in half a second: 0.1 up to the limit of 0.8, then
  // 0.4 back down, which gives 0.4.
  EXPECT_NEAR(swelling()->GetColor().a, 0.4, 0.04);
  EXPECT_NEAR(swelling()->GetTextureOffset("_BaseMap").x, 0.5, 1e-3);
  // Halfway along a curve from 0 to 4 the value is 2.
  EXPECT_NEAR(glowing()->GetFloat("_Glow"), 2, 1e-3);
  // All three objects name the same material, so an alpha still at 0.7 shows that the first
  // object's fading did not reach this one.
  EXPECT_EQ(glowing()->GetColor().a, 0.7f);
  EXPECT_FALSE(lacking()->HasProperty("_Absent"));
}

}  // namespace
}  // namespace game
