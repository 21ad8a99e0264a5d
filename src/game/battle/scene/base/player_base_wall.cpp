/*
 * Switches one wall between its looks and plays its animations. OnCreated collects the animators,
 * renderers and original materials that the other methods rely on, and ends with the growth clip.
 * The damaged look, the gates' direction and the growth are each kept as a flag, so the base can
 * repeat a call, even on every frame, without restarting anything.
 */
#include "game/battle/scene/base/player_base_wall.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

const Registered<PlayerBaseWall> kTypes;

std::vector<Handle<Animator>> AnimatorsUnder(const SceneObject* parent) {
  if (!parent) return {};
  return parent->GetComponentsInChildren<Animator>();
}

}  // namespace

void PlayerBaseWall::Describe(Type<PlayerBaseWall>& type) {
  type.Field("DamagedEffect", &PlayerBaseWall::DamagedEffect);
  type.Field("DamagedMaterial", &PlayerBaseWall::DamagedMaterial);
  type.Field("Walls", &PlayerBaseWall::Walls);
  type.Field("Wall", &PlayerBaseWall::Wall);
  type.Field("WallAnimatorParent", &PlayerBaseWall::WallAnimatorParent);
  type.Field("BornAnimatorParent", &PlayerBaseWall::BornAnimatorParent);
  type.Field("MonsterBornAnimatorParent", &PlayerBaseWall::MonsterBornAnimatorParent);
  type.Field("HeroBornPos", &PlayerBaseWall::HeroBornPos);
}

void PlayerBaseWall::OnCreated() {
  DamagedEffect->SetActive(false);
  m_WallAnimators = AnimatorsUnder(WallAnimatorParent);
  MonsterBornAnimators = AnimatorsUnder(MonsterBornAnimatorParent);
  m_BornAnimators = AnimatorsUnder(BornAnimatorParent);
  if (Walls.empty()) Walls = Wall->GetComponentsInChildren<Renderer>();
  // Runs parallel to Walls. A missing renderer still takes an entry, or SetDamagedState would put
  // later materials on the wrong walls.
  for (const Renderer* wall : Walls) m_OriginMaterials.push_back(wall ? wall->SharedMaterial() : nullptr);
  PlayWallBornAnimators();
}

SceneObject* PlayerBaseWall::GetHeroBornPos(HeroType type) const {
  const auto index = static_cast<std::size_t>(type);
  // The cast turns a negative type into a huge index, so it yields null just like one past the
  // end.
  return index < HeroBornPos.size() ? HeroBornPos[index].Get() : nullptr;
}

void PlayerBaseWall::SetDamagedState(bool value) {
  if (std::exchange(m_DamagedState, value) == value) return;
  DamagedEffect->SetActive(value);
  for (std::size_t i = 0; i < Walls.size(); ++i) {
    // Both looks are shared materials, so the original can be put back as it was.
    if (Walls[i]) Walls[i]->SetSharedMaterial(value ? DamagedMaterial : m_OriginMaterials[i]);
  }
}

void PlayerBaseWall::PlayWallAnimators(bool forward) {
  if (std::exchange(m_AnimatorIsForward, forward) == forward) return;
  for (Animator* gate : m_WallAnimators) gate->SetBool("Open", forward);
  // The guards' exits follow the gates, and a repeated direction returns above before reaching
  // either.
  PlayAnimators(forward);
}

void PlayerBaseWall::PlayAnimators(bool forward) {
  for (Animator* exit : MonsterBornAnimators) exit->SetBool("Open", forward);
}

void PlayerBaseWall::PlayWallBornAnimators() {
  if (std::exchange(m_IsBorn, true)) return;
  for (Animator* animator : m_BornAnimators) animator->SetTrigger("Born");
}

void PlayerBaseWall::DeathAnimatorEnd() {
  Wall->SetActive(true);
  // Allows the next PlayWallBornAnimators, during the rise, to trigger the clip again.
  m_IsBorn = false;
}

// Moves for one frame only, so the caller repeats it; a negative speed sinks the wall.
void PlayerBaseWall::Move(float speed) { Wall->SetPosition(Wall->Position() + kUp * (speed * Time::Delta())); }

}  // namespace game
