/// Small widgets: a flip-book, an invisible touch area, and the coin that flies to its counter.
#pragma once

#include "engine/ui/graphic.h"
#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace engine {
class Sprite;
}

namespace game {

/// Shows its frames in turn in its object's image, in engine time.
class SpriteAnimator : public Component {
 public:
  bool PlayAwake = true;
  std::vector<std::shared_ptr<Sprite>> Frames;
  float Speed = 0.05f;  ///< Seconds a frame.
  int ActionFrame = -1;
  /// Raised on reaching `ActionFrame`.
  CallbackList<void()> FrameEvent;

  static void Describe(Type<SpriteAnimator>& type);

  void Init() { Rewind(PlayAwake); }
  void Play() { Rewind(true); }
  void Stop() { Rewind(false); }
  void Pause() { m_DoAnim = false; }
  void Resume() { m_DoAnim = true; }

 private:
  void OnCreated() override { Init(); }
  void OnUpdate() override;
  void Rewind(bool run);
  void ShowFrame() const;

  int m_Ticked = 0;
  float m_Time = 0;
  bool m_DoAnim = false;
};

/// Takes touches and draws nothing.
class EmptyRaycast : public Graphic {};

/// Only coins have such effects.
class UIEffectManager : public MonoSingleton<UIEffectManager> {
 public:
  void ShowFlyEffect(AwardType resourceType, Vector3 start, Vector3 end);
  void ShowFlyEndEffect(AwardType resourceType, Vector3 position);

 private:
  Routine Fly(Handle<SceneObject> effect, AwardType resourceType, Vector3 start, Vector3 end);
};

}  // namespace game
