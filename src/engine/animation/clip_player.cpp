/*
 * Moves clips along with engine time, poses the rig and sends the events passed on the way to the
 * owner. StepAll steps the enabled players in the animation phase. Step asks ChooseClip for a clip
 * and cuts the time where a clip that plays once ends, and Advance moves the playbacks and raises
 * the events. Clips change through Enter, which turns the current playback into the one fading
 * out. Event handlers may change clips or disable the player, so its state is checked again after
 * them.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/assets/mesh_shape.h"
#include "engine/assets/model.h"
#include "engine/scene/live_list.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {

// Bounds a step in which clips of no length lead to one another.
constexpr int kMaxClipsPerStep = 8;
// Playback::Advance goes round a looping clip lap by lap, so this also limits the laps that a huge
// Speed can cause.
constexpr float kLongestStep = 60;

LiveList<ClipPlayer>& Players() {
  static auto& players = *new LiveList<ClipPlayer>;  // Never freed: players may still leave it while the process ends.
  return players;
}

const FrameSystem kSystem(Phase::Animation, &ClipPlayer::StepAll);

}  // namespace

// With a loop of length 1 at 0.9, events at 0.1 and 0.95 and a step of 0.3, Time becomes 1.2 and
// crosses the second event, then wraps to 0.2 and crosses the first.
void ClipPlayer::Playback::Advance(float seconds, std::vector<const ClipEvent*>& crossed) {
  if (!Source || HasEnded) return;
  // A loop of no length would never get out of the wrapping below, so it counts as a clip that
  // plays once.
  const bool loops = Source->Loop && Source->Length > 0;
  // Compares with the same difference from which Step cuts its slice, so that slice is sure to end
  // the clip; Time + seconds might round to just below Length.
  HasEnded = !loops && seconds >= Source->Length - Time;
  Time = HasEnded ? Source->Length : Time + seconds;
  for (;;) {
    while (NextEvent < Source->Events.size() && Source->Events[NextEvent].Time <= Time) {
      crossed.push_back(&Source->Events[NextEvent++]);
    }
    if (!loops || Time < Source->Length) return;
    Time -= Source->Length;
    NextEvent = 0;
  }
}

float ClipPlayer::ClipLength(std::string_view name) {
  const int clip = BoundRig().Find(name);
  return clip == Rig::kNoClip ? 0 : Clips()[clip]->Length;
}

std::string_view ClipPlayer::CurrentClip() const {
  return m_Current.Source ? std::string_view(m_Current.Source->Name) : std::string_view();
}

bool ClipPlayer::Play(std::string_view name) {
  const int clip = BoundRig().Find(name);
  if (clip != Rig::kNoClip) Enter(clip, 0);
  return clip != Rig::kNoClip;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Field("Speed", &ClipPlayer::Speed);
  type.Field("Clips", &ClipPlayer::m_WrittenClips);
}

void ClipPlayer::StepAll() {
  Players().ForEach([](ClipPlayer& player) { player.Step(std::min(Time::Delta() * player.Speed, kLongestStep)); });
}

void ClipPlayer::OnEnabled() { Players().Add(this); }

void ClipPlayer::OnDisabled() {
  Players().Remove(this);
  Enter(Rig::kNoClip, 0);
}

Rig& ClipPlayer::BoundRig() {
  // The flag is set by the first call, whether that comes from OnCreated or earlier from another
  // component, so clips are added once.
  if (std::exchange(m_IsBound, true)) return m_Rig;
  if (m_WrittenClips) {
    for (const Clip& clip : *m_WrittenClips) m_Rig.Add(clip, *Owner());
  }
  const Handle<ModelRoot> root = Owner()->GetComponentInChildren<ModelRoot>(Search::IncludeInactive);
  if (root && root->Source) {
    // Held because playbacks point at the model's clips.
    m_Model = root->Source;
    for (const Clip& clip : m_Model->Clips) m_Rig.Add(clip, *root->Owner());
  }
  return m_Rig;
}

// There is a fade only if a clip was playing. The old playback is copied with its time and next
// event, and the new one starts at 0.
void ClipPlayer::Enter(int clip, float fade) {
  m_FadingOut = m_Current;
  m_FadeLength = m_FadeLeft = m_Current.Source ? fade : 0;
  m_Current = {clip, clip == Rig::kNoClip ? nullptr : Clips()[clip]};
  m_PoseIsFinal = false;
  m_Rig.BeginFade();
}

void ClipPlayer::Step(float seconds) {
  ChooseClip();
  for (int clips = 0; seconds > 0 && clips < kMaxClipsPerStep; ++clips) {
    // With 0.2 left of a clip and a step of 0.5, the first slice is 0.2; ChooseClip then picks a
    // successor, which gets the other 0.3.
    const float slice = m_Current.IsMidway() ? std::min(seconds, m_Current.Source->Length - m_Current.Time) : seconds;
    seconds -= slice;
    Advance(slice);
    if (!IsActiveAndEnabled()) return;
    if (seconds > 0) ChooseClip();
  }
  if (m_PoseIsFinal) return;
  // The weight of the new clip grows as the fade runs out: 0.025 left of 0.1 gives 0.75.
  m_Rig.Pose(m_Current.Index, m_Current.Time, m_FadeLeft > 0 ? 1 - m_FadeLeft / m_FadeLength : 1);
  // Set after posing, so an ended clip's last pose is written once and then left alone until Enter
  // clears this.
  m_PoseIsFinal = m_FadeLeft <= 0 && (m_Current.HasEnded || !m_Current.Source);
}

void ClipPlayer::Advance(float seconds) {
  // Gathered before any is sent, because a handler may call Play and replace the playbacks.
  std::vector<const ClipEvent*> crossed;
  if (m_FadeLeft > 0) {
    m_FadingOut.Advance(std::min(seconds, m_FadeLeft), crossed);
    m_FadeLeft -= seconds;
  }
  m_Current.Advance(seconds, crossed);
  if (crossed.empty()) return;

  // Handlers look at the pose: a shot leaves from the muzzle, and what is detached stays as it stands.
  m_Rig.Pose(m_Current.Index, m_Current.Time, 1);
  for (const ClipEvent* event : crossed) {
    if (!IsActiveAndEnabled()) return;
    Guarded([&] { Owner()->Send(event->Name, event->Argument ? Data(*event->Argument) : Data()); }, event->Name);
  }
}

}  // namespace engine
