/*
 * Turns clips written as structured data into the same Clip that other code plays. ReadClip sorts
 * the entries into settings, events and tracks, ReadTrack checks the keys, and FromEulerKeys turns
 * rotations from angles into quaternions. Finish comes last, since it needs all tracks and events.
 */
#include "engine/animation/written_clips.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

Track::Property ReadProperty(const Data& keys) {
  if (keys.Key() == "position") return Track::Property::Position;
  if (keys.Key() == "rotation") return Track::Property::Rotation;
  if (keys.Key() == "scale") return Track::Property::Scale;
  keys.Fail("a track animates position, rotation or scale");
}

/// Rotations blend the short way, so a long turn, such as a whole spin, is cut into pieces.
Track FromEulerKeys(const Track& angles) {
  constexpr float kLongestPiece = 45;
  Track turns{angles.Path, Track::Property::Rotation};
  for (size_t key = 0; key < angles.Times.size(); ++key) {
    // The first key is its own predecessor, which makes one piece: the key itself.
    const size_t previous = key > 0 ? key - 1 : 0;
    // A turn from 0 to 360 degrees about one axis gives 1 + 8 = 9 pieces of 40 degrees, each short
    // enough for the blend to keep its direction.
    const int pieces =
        1 + ToInt(Distance(Vector3(angles.Values[previous]), Vector3(angles.Values[key])) / kLongestPiece);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float amount = static_cast<float>(piece) / pieces;
      const Quaternion turn = Euler(Vector3(Lerp(angles.Values[previous], angles.Values[key], amount)));
      turns.Times.push_back(std::lerp(angles.Times[previous], angles.Times[key], amount));
      turns.Values.emplace_back(turn.x, turn.y, turn.z, turn.w);
    }
  }
  return turns;
}

Track ReadTrack(const std::string& path, const Data& keys) {
  Track track{path == "." ? "" : path, ReadProperty(keys)};
  for (const Data& key : keys.Entries()) {
    const std::optional<float> time = Parse<float>(key.Key());
    // Equal times are refused too, as each key must come after the last.
    if (!time || (!track.Times.empty() && *time <= track.Times.back())) key.Fail("keys are times, in order");
    track.Times.push_back(*time);
    // A single number fills all three axes, so a scale of 2 means (2, 2, 2).
    track.Values.emplace_back(key.IsScalar() ? Vector3(key.AsFloat()) : FromData<Vector3>(key), 0);
  }
  // Sampling and Clip::Finish both take the first or last key without asking whether there is one.
  if (track.Times.empty()) keys.Fail("a track needs a key");
  return track.Animates == Track::Property::Rotation ? FromEulerKeys(track) : track;
}

ClipEvent ReadEvent(const Data& data) {
  if (!data.Has("time") || !data.Has("name")) data.Fail("an event needs a time and a name");
  return {data["time"].AsFloat(), data["name"].AsText(), FromData<std::optional<int>>(data["int"])};
}

Clip ReadClip(const Data& data) {
  Clip clip{data.Key()};
  for (const Data& entry : data.Entries()) {
    if (entry.Key() == "length") {
      clip.Length = entry.AsFloat();
    } else if (entry.Key() == "loop") {
      clip.Loop = entry.AsBool();
    } else if (entry.Key() == "events") {
      for (const Data& event : entry.Items()) clip.Events.push_back(ReadEvent(event));
    } else {
      // Any other key is the path of an object, so a direct child called length, loop or events
      // cannot be reached by its name.
      for (const Data& keys : entry.Entries()) clip.Tracks.push_back(ReadTrack(entry.Key(), keys));
    }
  }
  // A written length can only lengthen the clip: with length 1 and a last key at 1.5 it lasts 1.5.
  clip.Finish();
  return clip;
}

}  // namespace

void Codec<WrittenClips>::Read(const Data& data, WrittenClips& clips, const Reader&) {
  // Filled completely before it replaces the old clips, which stay as they are if reading throws.
  auto read = std::make_shared<std::vector<Clip>>();
  for (const Data& clip : data.Entries()) read->push_back(ReadClip(clip));
  clips = std::move(read);
}

}  // namespace engine
