/// What animators and keyframe animations share: playing clips and raising their events.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/written_clips.h"
#include "engine/scene/component.h"

namespace engine {

class Model;

/// Runs on engine time, drawn or not. Every event that a step crosses calls the described method of its name on the
/// components of this object; an event that nobody takes is ignored.
class ClipPlayer : public Component {
 public:
  float Speed = 1;  ///< 0 freezes it.

  /// Those written in the template, then those of the model on this object or the first one below it.
  const std::vector<const Clip*>& Clips() { return BoundRig().Clips(); }
  /// 0 when there is none of that name.
  float ClipLength(std::string_view name);
  /// The clip that plays, or that holds its last pose; empty for none.
  std::string_view CurrentClip() const;

  /// From its beginning and without a fade. Answers whether there is such a clip; if not, nothing changes.
  bool Play(std::string_view name);

  static void Describe(Type<ClipPlayer>& type);
  static void StepAll();

 protected:
  struct Playback {
    int Index = Rig::kNoClip;
    const Clip* Source = nullptr;
    float Time = 0;
    size_t NextEvent = 0;
    bool HasEnded = false;

    /// A clip that plays once is under way.
    bool IsMidway() const { return Source && !Source->Loop && !HasEnded; }
    void Advance(float seconds, std::vector<const ClipEvent*>& crossed);
  };

  void OnCreated() override { BoundRig(); }
  void OnEnabled() override;
  void OnDisabled() override;
  /// Before each step, and again whenever a clip ends within one.
  virtual void ChooseClip() {}

  Rig& BoundRig();
  const Playback& Current() const { return m_Current; }
  void Enter(int clip, float fade);

 private:
  void Step(float seconds);
  void Advance(float seconds);

  WrittenClips m_WrittenClips;
  std::shared_ptr<const Model> m_Model;
  Rig m_Rig;
  bool m_IsBound = false;
  bool m_PoseIsFinal = true;
  Playback m_Current;
  Playback m_FadingOut;  ///< Goes on raising its events until the fade is over.
  float m_FadeLength = 0;
  float m_FadeLeft = 0;
};

}  // namespace engine
