/// Small components for the look of beams.
#include "game/battle/units/projectiles/beam_display.h"

#include "engine/render/line_renderer.h"

namespace game {
namespace {
// Scrolls a line's texture along its length from a random start, and separately destroys an object
// once its time has run out.
const Registered<Laser, AutoDestroy> kTypes;
}

void Laser::Describe(Type<Laser>& type) {
  type.Field("AnimateUV", &Laser::AnimateUV);
  type.Field("UVTime", &Laser::UVTime);
}

void Laser::OnCreated() {
  constexpr float kLargestOffset = 5;
  lineRenderer = Owner()->GetOrAddComponent<LineRenderer>();
  lineRenderer->UseWorldSpace = true;
  initialBeamOffset = Random::Range(0.0f, kLargestOffset);
}

void Laser::OnUpdate() {
  const auto material = AnimateUV ? lineRenderer->OwnMaterial() : nullptr;
  // The offset comes straight from the clock instead of being summed up, so a slow frame loses
  // nothing: with UVTime at -6, half a second shifts it by -3.
  if (material) material->SetTextureOffset(Material::kMainTexture, {Time::Now() * UVTime + initialBeamOffset, 0});
}

void AutoDestroy::Describe(Type<AutoDestroy>& type) { type.Field("time", &AutoDestroy::time); }

void AutoDestroy::OnStart() { mStartTime = Time::Now(); }

void AutoDestroy::OnUpdate() {
  if (Time::Now() - mStartTime > time) Owner()->Destroy();
}

}  // namespace game
