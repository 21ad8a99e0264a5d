/*
 * Draws a flat sprite on the plane at GroundHeight below the owner, fainter the higher the owner
 * is, and keeps no state of its own between calls.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/draw_queue.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const Registered<BlobShadow> kTypes;

}  // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
  type.Field("Radius", &BlobShadow::Radius);
  type.Field("Opacity", &BlobShadow::Opacity);
  type.Field("GroundHeight", &BlobShadow::GroundHeight);
}

void BlobShadow::Submit(DrawQueue& queue) const {
  constexpr float kLift = 0.15f;
  constexpr float kFadeHeight = 80;
  constexpr int kUnderAllParticles = -1000;
  constexpr Color kShade{0.02f, 0.03f, 0.08f};
  // Fetched on the first call and then held, so the raw pointer handed to the queue stays valid.
  static const std::shared_ptr<Texture> kSpot = Assets::Require<Texture>("fx_disc");

  const Vector3 position = Owner()->Position();
  const float height = position.y - GroundHeight;
  const float radius = Radius * Owner()->WorldScale().x;
  // An owner may sink by up to one radius before its spot goes: Radius 2 at scale 1.5 draws down
  // to 3 below the ground.
  if (queue.HasShadows() || height < -radius) return;
  // Spanning the sprite along kRight and kForward lays it flat whatever the owner's rotation. At
  // height 40, half of kFadeHeight, an Opacity of 0.5 has dropped to 0.25.
  queue.AddSprite({.Picture = kSpot.get(),
                   .Order = kUnderAllParticles,
                   .Centre = {position.x, GroundHeight + kLift, position.z},
                   .Right = kRight * radius,
                   .Up = kForward * radius,
                   .Tint = ToRgba8(kShade.WithAlpha(Lerp(Opacity, 0, height / kFadeHeight)))});
}

}  // namespace engine
