/*
 * Binds clips to scene objects through channels, one for each pair of object and property that
 * some clip animates. Add resolves the tracks' paths once, so that Pose only walks the channels,
 * samples or rests each one, blends it with the remembered pose and writes it.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

Vector4 Read(const SceneObject& object, Track::Property property) {
  if (property == Track::Property::Position) return {object.LocalPosition(), 0};
  if (property == Track::Property::Scale) return {object.LocalScale(), 0};
  const Quaternion rotation = object.LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Write(SceneObject& object, Track::Property property, Vector4 value) {
  if (property == Track::Property::Position) return object.SetLocalPosition(Vector3(value));
  if (property == Track::Property::Scale) return object.SetLocalScale(Vector3(value));
  // The constructor takes w first, while the vector holds it last.
  object.SetLocalRotation(Quaternion(value.w, value.x, value.y, value.z));
}

}  // namespace

void Rig::Add(const Clip& clip, SceneObject& root) {
  m_Clips.push_back(&clip);
  // Lines up with the clip's index in m_Clips. Channels that the clip does not move stay null, so
  // a clip that moves only channel 2 has two nulls before its track.
  std::vector<const Track*>& tracks = m_Tracks.emplace_back();
  for (const Track& track : clip.Tracks) {
    SceneObject* target = track.Path.empty() ? &root : root.FindChild(track.Path).Get();
    if (!target) {
      Log::Error("{0} has no '{1}' for the clip {2} to move", root.Path(), track.Path, clip.Name);
      continue;
    }
    const size_t channel = ChannelFor(*target, track.Animates);
    tracks.resize(std::max(tracks.size(), channel + 1));
    tracks[channel] = &track;
  }
}

int Rig::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_Clips, name, &Clip::Name);
  return found == m_Clips.end() ? kNoClip : static_cast<int>(found - m_Clips.begin());
}

void Rig::BeginFade() {
  // Takes the values last written rather than reading the objects, so changes made by others do
  // not enter the fade.
  for (Channel& channel : m_Channels) channel.FadesFrom = channel.Written;
}

void Rig::Pose(int clip, float time, float weight) {
  const size_t trackCount = clip == kNoClip ? 0 : m_Tracks[clip].size();
  for (size_t i = 0; i < m_Channels.size(); ++i) {
    Channel& channel = m_Channels[i];
    // Channels that were first needed by a later clip lie beyond this clip's list.
    const Track* track = i < trackCount ? m_Tracks[clip][i] : nullptr;
    Vector4 value = track ? track->Sample(time) : channel.Rest;
    if (weight < 1 && value != channel.FadesFrom)
      value = Track::Blend(channel.Animates, channel.FadesFrom, value, weight);
    // A channel without a track is written until it has reached its rest, and then no more. One
    // with a track is written every time.
    if (!channel.Target || (!track && value == channel.Written)) continue;
    channel.Written = value;
    Write(*channel.Target, channel.Animates, value);
  }
}

size_t Rig::ChannelFor(SceneObject& target, Track::Property property) {
  for (size_t i = 0; i < m_Channels.size(); ++i) {
    if (m_Channels[i].Target == &target && m_Channels[i].Animates == property) return i;
  }
  // Read only when the channel is new; later clips that move the same property share this rest.
  const Vector4 rest = Read(target, property);
  m_Channels.push_back({&target, property, rest, rest, rest});
  return m_Channels.size() - 1;
}

}  // namespace engine
