/// The finger that aims the support skill.
#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/missile_support_skill.h"
#include "game/battle/units/battle_layers.h"
#include "game/core/common_define.h"

namespace game {
namespace {

constexpr float kAimReach = 300;

bool IsOverCancelArea(Vector2 screenPos) {
  // Looks through all the elements hit at the point, so a cancel area counts wherever it stands
  // among them.
  return std::ranges::any_of(Canvas::HitAll(screenPos),
                             [](SceneObject* element) { return element->Tag() == CommonDefine::Tag_CancelSkill; });
}

}  // namespace

void BattleSceneBehaviour::CheckReleaseSkill() {
  if (!SupportSkill || Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  if (!touch.IsOver()) {
    // Remembered while the finger is down, because EndDrag judges the release by this last held
    // point and not by the position of the lifting touch.
    m_TouchScreenPos = touch.Position;
    OnPress(m_TouchScreenPos);
  } else if (FixedTime != SupportSkill->CreateTime) {  // Else it is the lift from the skill's own button.
    EndDrag(m_TouchScreenPos);
  }
}

void BattleSceneBehaviour::OnPress(Vector2 screenPos) {
  const Ray ray = Camera::Main()->ScreenPointToRay(screenPos);
  const auto hit = Physics::Raycast(ray, kAimReach, BattleLayerEnum::Terrain);
  // A ray that meets no terrain within kAimReach changes nothing, so a finger dragged across the
  // sky leaves the skill aimed at the last ground point.
  if (!hit) return;
  LastHitPoint = hit->Point;
  if (SupportSkill) SupportSkill->AimAt(hit->Point);
}

void BattleSceneBehaviour::EndDrag(Vector2 screenPos) {
  const auto skill = SupportSkill;  // Resetting it clears the field.
  if (!skill) return;
  if (IsOverCancelArea(screenPos)) {
    skill->ResetState();
  } else {
    skill->Release();
  }
}

}  // namespace game
