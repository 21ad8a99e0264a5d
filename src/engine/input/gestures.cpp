/*
 * Turns each frame's touches into tap, drag and pinch messages. GestureTracker::Step first picks
 * the touches that passed the filter when they began, then judges taps, drags and pinches from
 * that same list. What must last between frames is held in the tracker: the accepted ids, whether
 * a finger has slipped, and whether a drag is running. Report sends each gesture through the
 * enabled recognisers of the matching type, which enter and leave the shared list as they are
 * enabled and disabled.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <set>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/live_list.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {

const Registered<TapRecognizer, DragRecognizer, PinchRecognizer> kTypes;

/// How far a finger may slip and still tap, as a share of the screen's width.
constexpr float kSlipShare = 0.02f;

LiveList<GestureRecognizer> recognizers;

template <class Recognizer, class Gesture>
void Report(const Gesture& gesture) {
  // Written once, then sent for each recogniser that the cast lets through.
  const Data message = Codec<Gesture>::Write(gesture);
  recognizers.ForEach([&](GestureRecognizer& recognizer) {
    if (dynamic_cast<Recognizer*>(&recognizer)) Guarded([&] { recognizer.Owner()->Send(recognizer.MessageName, message); });
  });
}

bool Passes(int pointerId, Vector2 position) {
  return !GestureRecognizer::TouchFilter || GestureRecognizer::TouchFilter(pointerId, position);
}

class GestureTracker {
 public:
  void Step() {
    const std::vector<Touch> fingers = AcceptedTouches();
    const auto hasSlipped = [](const Touch& finger) {
      return Distance(finger.Position, finger.PressPosition) > kSlipShare * Display::Width();
    };
    // Once set, it stays set while accepted fingers remain, so a finger that slips and comes back
    // does not tap. On a screen 1000 pixels wide a slip is more than 20.
    m_AnyMoved = !fingers.empty() && (m_AnyMoved || std::ranges::any_of(fingers, hasSlipped));
    for (const Touch& finger : fingers) {
      // A canceled touch is over too, but does not tap.
      if (finger.Phase == TouchPhase::Ended && !m_AnyMoved) Report<TapRecognizer>(TapGesture{finger.Position});
    }
    FollowDrag(fingers);
    FollowPinch(fingers);
    // Tests the ids still down, not `fingers`, which still holds those that just ended. A finger
    // that lands in the very next frame would otherwise inherit the slip and could not tap.
    if (m_Accepted.empty()) m_AnyMoved = false;
  }

 private:
  std::vector<Touch> AcceptedTouches() {
    std::vector<Touch> accepted;
    for (const Touch& touch : Input::Touches()) {
      // The filter is asked only as a touch begins; later frames go by the stored id.
      if (touch.Phase == TouchPhase::Began && Passes(touch.Id, touch.Position)) m_Accepted.insert(touch.Id);
      if (m_Accepted.contains(touch.Id)) accepted.push_back(touch);
      // Erased after the copy, so that a touch is still seen in the frame in which it ends.
      if (touch.IsOver()) m_Accepted.erase(touch.Id);
    }
    return accepted;
  }

  void FollowDrag(const std::vector<Touch>& fingers) {
    if (fingers.empty()) return;
    const Touch& finger = fingers.front();
    const bool isAlone = fingers.size() == 1;
    if (isAlone && m_AnyMoved && finger.Delta != Vector2(0)) {
      // The exchange answers whether a drag was already running: the first report is Started, the
      // later ones Updated.
      const GesturePhase phase = std::exchange(m_IsDragging, true) ? GesturePhase::Updated : GesturePhase::Started;
      Report<DragRecognizer>(DragGesture{phase, finger.Position, finger.Delta});
    }
    // A finger that lifts with a last move reports Updated and then Ended. Without a running drag
    // nothing is sent.
    if ((!isAlone || finger.IsOver()) && std::exchange(m_IsDragging, false)) {
      Report<DragRecognizer>(DragGesture{GesturePhase::Ended, finger.Position});
    }
  }

  static void FollowPinch(const std::vector<Touch>& fingers) {
    float growth = 0;
    if (fingers.size() == 2) {
      const Vector2 gap = fingers[1].Position - fingers[0].Position;
      // The gap now less the gap before this frame's moves: a gap of 100 whose ends each moved 10
      // outwards was 80, so it grew by 20.
      growth = Length(gap) - Length(gap - (fingers[1].Delta - fingers[0].Delta));
    }
    if (Input::Wheel() != 0 && Passes(Input::kMousePointer, Input::PointerPosition())) {
      // On a screen 1000 pixels wide one notch counts as 40 pixels.
      growth += Input::Wheel() * PinchRecognizer::kWheelShare * Display::Width();
    }
    if (growth != 0) Report<PinchRecognizer>(PinchGesture{growth});
  }

  std::set<int> m_Accepted;
  bool m_AnyMoved = false;  ///< Since the screen was last free of accepted fingers.
  bool m_IsDragging = false;
};

void RecognizeGestures() {
  static GestureTracker tracker;
  tracker.Step();
}

const FrameSystem kGestures(Phase::Gestures, &RecognizeGestures);

}  // namespace

void TapGesture::Describe(Type<TapGesture>& type) { type.Field("Position", &TapGesture::Position); }

void DragGesture::Describe(Type<DragGesture>& type) {
  type.Field("Phase", &DragGesture::Phase);
  type.Field("Position", &DragGesture::Position);
  type.Field("DeltaMove", &DragGesture::DeltaMove);
}

void PinchGesture::Describe(Type<PinchGesture>& type) { type.Field("Delta", &PinchGesture::Delta); }

void GestureRecognizer::Describe(Type<GestureRecognizer>& type) {
  type.Field("MessageName", &GestureRecognizer::MessageName);
}

void GestureRecognizer::OnEnabled() { recognizers.Add(this); }

void GestureRecognizer::OnDisabled() { recognizers.Remove(this); }

}  // namespace engine
