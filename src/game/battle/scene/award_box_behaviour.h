/// The box that drops, opens and jumps while an award's cards are dealt, and the burst of coins for a gain.
#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace engine {
class Animator;
}

namespace game {

class AwardBoxBehaviour : public MonoSingleton<AwardBoxBehaviour> {
 public:
  Handle<SceneObject> DorpEffectTrans;
  Handle<SceneObject> OpenEffectTrans;
  Handle<SceneObject> JumpEffectTrans;
  /// Its children hold the boxes, by index.
  Handle<SceneObject> BoxParent;
  bool IsOpened = false;

  static void Describe(Type<AwardBoxBehaviour>& type);

  void Show(int boxIndex);
  void Open(float speed);
  void Jump(float speed);
  void Hide();

 private:
  using EffectSlot = Handle<SceneObject> AwardBoxBehaviour::*;

  void Init() override { Owner()->SetActive(false); }
  void BringForward(int boxIndex);
  void Animate(const char* state, float speed);
  /// Replaces the slot's effect, then plays the sound.
  Routine PlayEffect(Handle<SceneObject> trans, EffectSlot slot, std::string path, std::string sound);
  static void DestroyEffect(SceneObject* effect);

  Handle<Animator> m_Animator;
  Handle<SceneObject> m_DropEffect;
  Handle<SceneObject> m_OpenEffect;
  Handle<SceneObject> m_JumpEffect;
  int m_CurBoxIndex = -1;
};

class CoinAnimationBehaviour : public MonoSingleton<CoinAnimationBehaviour> {
 public:
  void Play() { StartTask(this, Burst()); }

 private:
  void Init() override { Hide(); }
  void Hide() { Owner()->SetActive(false); }
  Routine Burst();
};

}  // namespace game
