/// Clips bound to the objects that they move.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Only what some clip animates is ever written. What the playing clip leaves alone returns to the pose that it had
/// when it was bound, and is then left to others.
class Rig {
 public:
  static constexpr int kNoClip = -1;

  /// The clip must outlive the rig. A track whose object is missing is reported and left out.
  void Add(const Clip& clip, SceneObject& root);

  const std::vector<const Clip*>& Clips() const { return m_Clips; }
  /// The first of that name, or kNoClip.
  int Find(std::string_view name) const;

  /// Remembers the pose last written, to fade from.
  void BeginFade();
  /// `weight` runs from 0, the remembered pose, to 1, the clip's.
  void Pose(int clip, float time, float weight);

 private:
  struct Channel {
    Handle<SceneObject> Target;
    Track::Property Animates;
    Vector4 Rest;
    Vector4 Written;
    Vector4 FadesFrom;
  };

  size_t ChannelFor(SceneObject& target, Track::Property property);

  std::vector<const Clip*> m_Clips;
  std::vector<Channel> m_Channels;
  std::vector<std::vector<const Track*>> m_Tracks;  ///< By clip, then by channel as far as the clip has any.
};

}  // namespace engine
