/*
 * Shows a monster's model and lets the player turn it by dragging. Show removes the former model
 * and starts a load; once the instance exists it is posed from the page, and the camera's drag
 * recognizers are switched off until Hide. Turning needs two parts: OnUpdate notes that the
 * pointer is over the model, and OnDefaultDrag acts only while that note stands.
 */
#include "game/ui/screens/progression/handbook/handbook_behavior.h"

#include "engine/animation/animator.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/animator_parameters.h"
#include "game/config/combat/handbook.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

const Registered<HandbookBehavior> kTypes;

// Pose puts the model on this layer and OnUpdate looks for it there, so both must ask here.
int ModelLayer() { return LayerByName("UI3D"); }

void PauseBattle() {
  if (const auto battle = BattleSceneBehaviour::Instance()) battle->SetPauseBattle(true);
}

void Pose(SceneObject& model, const JsonClass::Handbook& page) {
  // Read before the page's scale overwrites it, as the emitters below need the ratio of the two.
  const float authoredScale = model.LocalScale().x;
  model.SetLocalPosition(page.ModelPosition);
  model.SetLocalEulerAngles(page.ModelRotation);
  model.SetLocalScale(page.ModelScale);
  if (const auto animator = model.GetComponent<Animator>()) {
    animator->SetInteger(AnimatorConstParameters::State, static_cast<int>(AnimatorState::Idle));
  }
  model.SetLayerRecursively(ModelLayer());

  // A scale of 0 gives no ratio to divide by, so the emitters keep theirs.
  if (authoredScale == 0) return;
  for (const auto& particles : model.GetComponentsInChildren<ParticleSystem>()) {
    SceneObject& emitter = *particles->Owner();
    // Emitters are scaled by the model's own change in x: from 2 to 3 makes each 1.5 times as
    // large.
    emitter.SetLocalScale(emitter.LocalScale() * (page.ModelScale.x / authoredScale));
  }
}

}  // namespace

void HandbookBehavior::Describe(Type<HandbookBehavior>& type) {
  type.Field("MonsterParent", &HandbookBehavior::MonsterParent);
  type.Field("MainCamera", &HandbookBehavior::MainCamera);
  type.Method("OnDefaultDrag", &HandbookBehavior::OnDefaultDrag);
}

void HandbookBehavior::Show(std::string path, std::shared_ptr<JsonClass::Handbook> handbook) {
  RemoveModel();
  PauseBattle();
  IsShowHandbook = true;
  handbook->InitHandbookTransfrom();
  IsShowModel = true;
  Owner()->SetActive(true);
  m_Loading = Start(LoadModel(std::move(path), std::move(handbook)));
}

Routine HandbookBehavior::LoadModel(std::string path, std::shared_ptr<JsonClass::Handbook> handbook) {
  m_HandbookModel = co_await ResourcesLoader::LoadInstance(path, MonsterParent);
  // If no instance came, the camera keeps its drag, as there is no model to turn.
  if (!m_HandbookModel) co_return;
  Pose(*m_HandbookModel, *handbook);
  SetCameraDrag(false);
}

void HandbookBehavior::Hide() {
  PauseBattle();
  IsShowHandbook = false;
  RemoveModel();
  IsShowModel = false;
  Owner()->SetActive(false);
  SetCameraDrag(true);
}

void HandbookBehavior::RemoveModel() {
  m_Loading.Stop();  // The instance is made only when the load is resumed, so none can arrive late.
  if (m_HandbookModel) m_HandbookModel->Destroy();
}

void HandbookBehavior::SetCameraDrag(bool enabled) {
  if (!MainCamera) return;
  for (const auto& recognizer : MainCamera->GetComponents<DragRecognizer>()) recognizer->SetEnabled(enabled);
}

void HandbookBehavior::OnUpdate() {
  const Camera* camera = Owner()->GetComponentInChildren<Camera>();
  if (!camera) return;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
  // Only sets the flag. The end of the drag clears it, so a drag that leaves the model goes on
  // turning it.
  if (hit && hit->Target->Owner()->Layer() == ModelLayer()) m_isDragModel = true;
}

void HandbookBehavior::OnDefaultDrag(const DragGesture& drag) {
  constexpr float kLeastStep = 2;  // Pixels.
  constexpr float kDegreesPerEvent = 2;
  DeltaMove = drag.DeltaMove;
  if (!m_isDragModel) return;
  if (std::abs(DeltaMove.x) >= kLeastStep) {
    // The turn is fixed per event, whatever the distance: a move of -30 gives 2 degrees, one of 5
    // gives -2.
    const float degrees = DeltaMove.x < 0 ? kDegreesPerEvent : -kDegreesPerEvent;
    // Turns the parent on the spot, which leaves the model's own pose as the page set it.
    MonsterParent->RotateAround(MonsterParent->Position(), kUp, degrees);
  }
  if (drag.Phase == GesturePhase::Ended) m_isDragModel = false;
}

}  // namespace game
