/*
 * Checks that a camera's conversions between world and screen agree with each other and with its
 * drawing matrix, and that depth, tag and activity decide which cameras are listed and which is
 * the main one.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "support/support.h"

namespace engine {
namespace {

TEST(Camera, ScreenPointsRaysAndTheDrawingMatrixAgree) {
  for (const char* fields : {"{}", "{Orthographic: true}", "{ViewportMin: [0.2, 0.5], FieldOfView: 30}"}) {
    SCOPED_TRACE(fields);
    const auto object = support::Spawn(Format("position: [79, 98, -43]\nrotation: [46, -61, 5]\nCamera: {0}", fields));
    const Camera& camera = *object->GetComponent<Camera>();
    const Vector3 world(3, 4, -2);
    const Vector3 screen = camera.WorldToScreenPoint(world);

    const Vector4 clip = camera.WorldToClip() * Vector4(world, 1);
    // Dividing by w gives -1 to 1 across the camera's area, so half the area's size turns it into
    // pixels from the centre.
    const Vector2 drawnAt = camera.PixelArea().Center() + Vector2(clip) / clip.w * camera.PixelArea().Size() / 2.0f;
    EXPECT_LT(Distance(drawnAt, Vector2(screen)), 0.05f);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), world), 0.01f);
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_LT(Distance(ray.At(Distance(ray.Origin, world)), world), 0.01f);
  }
}

TEST(Camera, RightAndUpGrowFromTheBottomLeft) {
  const Camera& camera = *support::Spawn("Camera: {FieldOfView: 90}")->GetComponent<Camera>();
  // At 90 degrees and depth 10, half the height, 480 pixels, spans 10 units. So x = 5 lies 240 to
  // the right of the middle at 270, and y = 10 lies on the top edge.
  EXPECT_LT(Distance(camera.WorldToScreenPoint({5, 10, 10}), {270 + 240, 960, 10}), 0.01f);
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}).z, 0);
}

TEST(Camera, AreListedByDepthWhileEnabledAndTheTagPicksTheMainOne) {
  const auto viewer = support::Spawn("Camera: {Depth: 5}");
  const auto battle = support::Spawn("Camera: {Depth: 0}");
  EXPECT_EQ(Camera::All().back()->Owner(), viewer);
  EXPECT_EQ(Camera::Main()->Owner(), battle);
  viewer->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main()->Owner(), viewer);
  // The tag does not help a camera that is switched off.
  viewer->SetActive(false);
  battle->DestroyNow();
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
