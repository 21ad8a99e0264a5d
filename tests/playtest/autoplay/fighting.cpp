/*
 * Plays a moment of a battle through touches alone. Attackers are projected from the scene to the
 * screen, and the nearest one that a finger can hit decides both where to shoot and whether a
 * skill is due. A released skill ends the moment at once. Otherwise a shot, if there is a target,
 * is followed by a fixed wait, so time moves on even with nobody in sight.
 */
#include "playtest/autoplay/fighting.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/skill_list_item.h"
#include "playtest/autoplay/screens.h"
#include "playtest/hand.h"

namespace playtest::autoplay {
namespace {

using Battle = BattleSceneBehaviour;

constexpr float kSecondsPerShot = 0.3f;
/// Skills are kept until an attacker is this near to the middle of the base.
constexpr float kSkillDistance = 36;

struct Sighting {
  Vector2 ScreenPoint;
  float Distance = 0;
};

BattlefieldControl& Battlefield() { return Tab<BattlefieldControl>(BottomButtonType::Battlefield); }

std::optional<Sighting> NearestAttackerInSight() {
  const Camera& camera = *Camera::Main();
  std::optional<Sighting> nearest;
  for (const FightBehaviour* attacker : Battle::Attackers) {
    const float distance = attacker->DistanceTo(kZero);
    if (attacker->IsDie || !attacker->CanBeFind() || (nearest && nearest->Distance <= distance)) continue;
    const Vector3 seen = camera.WorldToScreenPoint(attacker->Center());
    const Vector2 point(seen);
    // A point behind the camera can still project into the picture, hence the depth test. A widget
    // over the point would take the tap, so such an attacker is passed over for a farther one.
    if (seen.z > 0 && camera.PixelArea().Contains(point) && !Canvas::HitTop(point)) nearest = {point, distance};
  }
  return nearest;
}

bool ReleaseSkillAt(Vector2 point) {
  const auto slots = Battlefield().SkillList.Items();
  const auto ready =
      std::ranges::find_if(slots, [](const auto& slot) { return slot->BattleSkill && slot->CanReleaseSkillProperty; });
  if (ready == slots.end() || !TapRow(**ready)) return false;
  // With SupportSkill set after the tap, the target is touched too. A drag that ends where it
  // began keeps the finger down for a whole stroke, longer than a tap does.
  if (Battle::Instance()->SupportSkill) Drag(point, point);
  return true;
}

}  // namespace

void Fight() {
  if (const std::optional<Sighting> target = NearestAttackerInSight()) {
    if (target->Distance < kSkillDistance && ReleaseSkillAt(target->ScreenPoint)) return;
    TapAt(target->ScreenPoint);
  }
  RunSeconds(kSecondsPerShot);
}

bool IsBossWaiting() { return Battlefield().ShowOpenBossButtonProperty; }

bool ChallengeBoss() { return Press(Battlefield(), "OpenBossLevel"); }

}  // namespace playtest::autoplay
