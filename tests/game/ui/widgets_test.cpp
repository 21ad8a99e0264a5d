/*
 * Checks three visual components by what they leave in the scene after some frames: the tints of a
 * mesh, the number of characters in it, and the sprite an image holds. Each test spawns its object
 * from a template text and steps the loop on a virtual clock, so the expected times and counts are
 * exact to about a frame. Ends and rounds are counted through events.
 */
#include <gmock/gmock.h>

#include "engine/scene/loop.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/messenger.h"
#include "game/ui/framework/widgets/mesh_effects.h"
#include "game/ui/framework/widgets/widgets.h"
#include "support/support.h"

namespace game {
namespace {

TEST(Widgets, AGradientRunsFromBottomToTopAndAFlatMeshTakesTheBottomColour) {
  const Color top(1, 0, 0), bottom(0, 0, 1);
  // A blank's quad has no height.
  for (const auto& [graphic, isFlat] :
       {std::pair{"{size: [100, 100], image: ui_button", false}, {"{use: Label, text: '   '", true}}) {
    // The templates in the list lack their closing brace, which is added here after the gradient.
    const auto object =
        support::Spawn(std::string(graphic) + ", ColorGradient: {topColor: [1, 0, 0], bottomColor: [0, 0, 1]}}");
    Loop::RunFrames(1);
    Graphic& picture = *object->GetComponent<Graphic>();
    // The gradient must multiply with the graphic's own colour: white leaves its tints alone, and
    // the alpha of 0.5 has to reach each vertex.
    picture.SetColor(Color(1, 1, 1, 0.5f));
    const WidgetMesh& mesh = picture.GetMesh();
    ASSERT_FALSE(mesh.empty()) << graphic;
    const auto [lowest, highest] = std::ranges::minmax(mesh, {}, [](const WidgetVertex& v) { return v.Position.y; });
    const float height = highest.Position.y - lowest.Position.y;
    for (const WidgetVertex& vertex : mesh) {
      // Halfway up, the share is 0.5 and the tint (0.5, 0, 0.5). Without height the share is 0,
      // which gives the bottom colour and avoids a division by zero.
      const float share = height > 0 ? (vertex.Position.y - lowest.Position.y) / height : 0;
      const Color expected = Lerp(bottom, top, share).WithAlpha(0.5f);
      for (const float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        EXPECT_NEAR(vertex.Tint.*channel, expected.*channel, 1e-5) << graphic;
      }
    }
    // Guards the test itself: the blank label must really be flat and the image must not.
    EXPECT_EQ(height == 0, isFlat) << graphic;
  }
}

TEST(Widgets, TypedTextRevealsACharacterAtATimeAndAnnouncesItsEndOnce) {
  int finished = 0;
  Messenger::AddListener(EGameEvent::E_OpenTypeFinish, [&] { ++finished; });
  const auto nine = support::Spawn("{use: Label, text: Ironspire, TypeText: {}}");
  support::Spawn("{use: Label, TypeText: {}}");
  Loop::RunFrames(2);
  EXPECT_EQ(finished, 1) << "an empty text is done at once";

  Label& label = *nine->GetComponent<Label>();
  std::vector<double> reveals;  // When each character came, and then the end.
  for (std::size_t shown = 0; Time::Now() < 6; Loop::RunFrames(1)) {
    // Each visible character is a quad of four vertices, so a quarter of the mesh size is the
    // number revealed.
    if (label.GetMesh().size() / 4 > shown) {
      reveals.push_back(Time::Now());
      ++shown;
    }
    // After this push the list has ten entries, so the end is noted once.
    if (finished == 2 && reveals.size() == 9) reveals.push_back(Time::Now());
  }
  ASSERT_EQ(reveals.size(), 10u) << "nine characters, then the end, announced once";
  EXPECT_EQ(finished, 2);
  // The nine characters share 3.15 s, which makes 0.35 s each; the tolerance is about one frame of
  // a thirtieth of a second.
  for (std::size_t step = 1; step < reveals.size(); ++step) {
    EXPECT_NEAR(reveals[step] - reveals[step - 1], 0.35, 0.034) << "a text takes 3.15 s whatever its length";
  }
}

TEST(Widgets, ASpriteAnimationLoopsAndRaisesItsFrameEventOnEachRound) {
  const auto idle = support::Spawn("{Image: {}, SpriteAnimator: {Speed: 0.09}}");
  const auto object = support::Spawn("{Image: {}, SpriteAnimator: {Speed: 0.09, ActionFrame: 0}}");
  SpriteAnimator& animator = *object->GetComponent<SpriteAnimator>();
  for (const char* name : {"ui_check", "ui_button", "ui_selection"})
    animator.Frames.push_back(Assets::Load<Sprite>(name));
  int rounds = 0;
  animator.FrameEvent.Add([&] { ++rounds; });
  animator.Play();
  Loop::RunFrames(30);  // A frame lasts a thirtieth of a second, so every third one moves on.
  // Thirty frames make ten moves. Moves 3, 6 and 9 come back to frame 0 and raise the event, while
  // the start on it doesn't count; the tenth leaves frame 10 % 3 = 1 showing.
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(object->GetComponent<Image>()->GetSprite(), animator.Frames[1]);
  EXPECT_EQ(idle->GetComponent<Image>()->GetSprite(), nullptr) << "without frames it does nothing";
}

}  // namespace
}  // namespace game
