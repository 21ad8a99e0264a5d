/// The physics step, the touch filter and the frame-rate display.
#include "game/core/frame_helpers.h"

#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/ui/screens/progression/handbook/handbook_behavior.h"

namespace game {
namespace {
// Registers three independent components. The first takes over the physics stepping from its start
// until it is destroyed, the second decides which touches reach the gestures, and the third
// averages the frame rate over short windows.
const Registered<ManuPhysicsUpdate, FingerHelper, fps> kTypes;
}

void ManuPhysicsUpdate::OnStart() { Physics::StepsAutomatically = false; }
void ManuPhysicsUpdate::OnUpdate() { Physics::Step(Time::Delta()); }
void ManuPhysicsUpdate::OnDestroyed() { Physics::StepsAutomatically = true; }

void FingerHelper::OnCreated() { GestureRecognizer::TouchFilter = {this, &FingerHelper::GlobalTouchFilter}; }

bool FingerHelper::GlobalTouchFilter(int /*pointerId*/, Vector2 screenPosition) const {
  // The handbook's model is turned through the overlay that covers it.
  return !Canvas::HitTop(screenPosition) || HandbookBehavior::Instance()->IsShowModel;
}

void fps::Describe(Type<fps>& type) {
  type.Field("text", &fps::text);
  type.Field("fpsMeasuringDelta", &fps::fpsMeasuringDelta);
}

void fps::OnCreated() {
  Owner()->KeepAcrossScenes();
  instance = this;
}

void fps::OnUpdate() {
  ++m_FrameCount;
  timePassed += Time::Delta();
  // With the default window of 0.5 s and frames of 0.02 s, the window closes after about 26
  // frames: 26 / 0.52 is 50. The label shows 0.0 until then, and afterwards holds the last
  // average.
  if (timePassed > fpsMeasuringDelta) {
    m_FPS = m_FrameCount / timePassed;
    m_FrameCount = 0;
    timePassed = 0;
  }
  if (text) text->SetText(Format("FPS: {0:0.0}", m_FPS));
}

}  // namespace game
