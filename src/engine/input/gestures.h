/// Taps, drags and pinches. Positions are pixels from the bottom left of the screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

enum class GesturePhase { Started, Updated, Ended };

struct TapGesture {
  Vector2 Position{0};

  static void Describe(Type<TapGesture>& type);
};

struct DragGesture {
  GesturePhase Phase = GesturePhase::Started;
  Vector2 Position{0};
  Vector2 DeltaMove{0};  ///< Since the last report.

  static void Describe(Type<DragGesture>& type);
};

struct PinchGesture {
  float Delta = 0;  ///< By how much the gap between the fingers grew since the last report.

  static void Describe(Type<PinchGesture>& type);
};

/// While enabled, it calls the described method `MessageName` of its object's components with each gesture:
/// `type.Method("OnTap", &Orbit::OnTap)`, which takes a `const TapGesture&`.
class GestureRecognizer : public Component {
 public:
  std::string MessageName;

  /// Asked once about each new touch, and each turn of the wheel. What it refuses, no recogniser sees.
  static inline Callback<bool(int pointerId, Vector2 position)> TouchFilter;

  static void Describe(Type<GestureRecognizer>& type);

 protected:
  explicit GestureRecognizer(std::string messageName) : MessageName(std::move(messageName)) {}
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A finger that lifts where it landed, while no other moved.
class TapRecognizer : public GestureRecognizer {
 public:
  TapRecognizer() : GestureRecognizer("OnTap") {}
};

/// One finger that moves. A second finger ends the drag.
class DragRecognizer : public GestureRecognizer {
 public:
  DragRecognizer() : GestureRecognizer("OnDrag") {}
};

/// Two fingers, or the wheel: a notch away from the user widens the gap by `kWheelShare` of the screen's width.
class PinchRecognizer : public GestureRecognizer {
 public:
  static constexpr float kWheelShare = 0.04f;

  PinchRecognizer() : GestureRecognizer("OnPinch") {}
};

}  // namespace engine
