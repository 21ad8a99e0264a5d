/// Keyframed motion of rigid pieces, with the events that it raises.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The keys of one property of one object.
struct Track {
  enum class Property { Position, Rotation, Scale };

  std::string Path;  ///< Child names joined by '/'; empty for the animated object itself.
  Property Animates = Property::Position;
  bool Stepped = false;
  std::vector<float> Times;     ///< Ascending, and at least one.
  std::vector<Vector4> Values;  ///< (x, y, z, 0), or a quaternion as (x, y, z, w).

  Vector4 Sample(float time) const;
  static Vector4 Blend(Property property, Vector4 from, Vector4 to, float amount);
};

/// Calls the method `Name` on the components beside the animator.
struct ClipEvent {
  float Time = 0;
  std::string Name;
  std::optional<int> Argument;
};

struct Clip {
  std::string Name;
  float Length = 0;
  bool Loop = false;
  std::vector<Track> Tracks;
  std::vector<ClipEvent> Events;  ///< In order of time.

  /// Orders the events, and lengthens the clip to its last key or event.
  void Finish();
};

}  // namespace engine
