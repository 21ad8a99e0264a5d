/*
 * Takes one award box at a time through drop, open and jump, and shows the burst of coins. Show
 * brings the box at an index into view and drops it; Open then acts once, Jump does nothing before
 * Open, and Hide clears IsOpened so that the next round can start. Each of the three stages pairs
 * an animator state with a PlayEffect routine, which loads the stage's effect into a slot of its
 * own and then plays the sound.
 */
#include "game/battle/scene/award_box_behaviour.h"

#include "engine/animation/animator.h"
#include "game/battle/scene/map/battle_scene_manager.h"
#include "game/core/assets/pre_load_assets.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/time_event_manager.h"

namespace game {
namespace {

const Registered<AwardBoxBehaviour, CoinAnimationBehaviour> kTypes;

constexpr Vector3 kOutOfSight(0, 10000, 0);
constexpr float kCoinBurstTime = 5;  // Real seconds.

}  // namespace

void AwardBoxBehaviour::Describe(Type<AwardBoxBehaviour>& type) {
  type.Field("DorpEffectTrans", &AwardBoxBehaviour::DorpEffectTrans);
  type.Field("OpenEffectTrans", &AwardBoxBehaviour::OpenEffectTrans);
  type.Field("JumpEffectTrans", &AwardBoxBehaviour::JumpEffectTrans);
  type.Field("BoxParent", &AwardBoxBehaviour::BoxParent);
}

void AwardBoxBehaviour::Show(int boxIndex) {
  BattleSceneManager::Instance()->SetPostEffectBeforeBox();
  Owner()->SetActive(true);
  if (boxIndex != m_CurBoxIndex) BringForward(boxIndex);
  if (m_Animator) m_Animator->Play("Drop");
  StartTask(this, PlayEffect(DorpEffectTrans, &AwardBoxBehaviour::m_DropEffect, "awardbox_drop_01",
                             PreLoadAssets::Sound_BoxDrop));
}

void AwardBoxBehaviour::Open(float speed) {
  if (std::exchange(IsOpened, true)) return;
  Animate("Open", speed);
  StartTask(this, PlayEffect(OpenEffectTrans, &AwardBoxBehaviour::m_OpenEffect, "awardbox_open_01",
                             PreLoadAssets::Sound_BoxOpen));
}

void AwardBoxBehaviour::Jump(float speed) {
  if (!IsOpened) return;
  Animate("Jump", speed);
  StartTask(this, PlayEffect(JumpEffectTrans, &AwardBoxBehaviour::m_JumpEffect, "awardbox_jump_01",
                             PreLoadAssets::Sound_BoxJump));
}

void AwardBoxBehaviour::Hide() {
  IsOpened = false;
  Owner()->SetActive(false);
  BattleSceneManager::Instance()->RefreshQuality();
  DestroyEffect(m_DropEffect);
  DestroyEffect(m_OpenEffect);
  DestroyEffect(m_JumpEffect);
}

void AwardBoxBehaviour::BringForward(int boxIndex) {
  if (m_Animator) m_Animator->Owner()->Parent()->SetPosition(kOutOfSight);
  // The index is remembered even if no such child exists. m_Animator is then null, so the
  // animations are skipped, while effects and sounds still run.
  m_CurBoxIndex = boxIndex;
  const bool exists = BoxParent && boxIndex >= 0 && boxIndex < BoxParent->ChildCount();
  m_Animator = exists ? BoxParent->Child(boxIndex)->GetComponentInChildren<Animator>() : nullptr;
  // The animator's parent is moved, not the animator's own object. The previous box was sent far
  // up in the same way, without being switched off.
  if (m_Animator) m_Animator->Owner()->Parent()->SetLocalPosition(kZero);
}

void AwardBoxBehaviour::Animate(const char* state, float speed) {
  if (!m_Animator) return;
  m_Animator->Play(state);
  m_Animator->Speed = speed;
}

// The strings are taken by value because the routine outlives the call that starts it. The slot is
// a pointer to a member, so the field is read afresh after the wait.
Routine AwardBoxBehaviour::PlayEffect(Handle<SceneObject> trans, EffectSlot slot, std::string path, std::string sound) {
  if (trans) {
    DestroyEffect(this->*slot);
    const Handle<SceneObject> effect = co_await ResourcesLoader::LoadInstance(path, trans);
    DestroyEffect(std::exchange(this->*slot, effect));  // One of the same kind may have arrived meanwhile.
    if (effect) {
      effect->SetLocalPosition(kZero);
      effect->SetLayerRecursively(trans->Layer());  // The box has a camera of its own.
      ResourcesLoader::SetParticle(effect);
    }
  }
  // Stands outside the condition: the sound plays even without a parent or a loaded effect, and
  // otherwise waits until the effect is there.
  ResourcesLoader::RentSound(sound);
}

void AwardBoxBehaviour::DestroyEffect(SceneObject* effect) {
  if (effect) effect->DestroyNow();
}

Routine CoinAnimationBehaviour::Burst() {
  Owner()->SetActive(true);
  // Waiting here makes the sound and the countdown to Hide begin only once loading is over.
  co_await ResourcesLoader::LoadInstance("jinbi_01", nullptr);
  ResourcesLoader::RentSound(PreLoadAssets::Sound_OfflineReward);
  TimeEventManager::DelayAction(kCoinBurstTime, {this, &CoinAnimationBehaviour::Hide});
}

}  // namespace game
