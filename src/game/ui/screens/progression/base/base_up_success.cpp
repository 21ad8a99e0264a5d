/*
 * Shows what an advancement of the base has gained, as before and after texts, and keeps the popup
 * up for a while. Show fills the texts from the player's current base and clears CanClose; the
 * delay started in OnEnabled sets it again, and until then OnClickClose ignores the click.
 */
#include "game/ui/screens/progression/base/base_up_success.h"

#include "game/config/combat/player_base.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"

namespace game {
namespace {

const Registered<BaseUpSuccessView, BaseUpSuccessControl> kTypes;

// Writes the coefficient of a star level as a percentage: a coefficient of 1.2 goes to ConvertToK
// as 120 and gets its sign after that.
std::string StarPercent(const JsonClass::PlayerBase& base, int starLevel) {
  return ToolKit::ConvertToK(base.GetStarCoefficient(starLevel) * 100) + "%";
}

}  // namespace

void BaseUpSuccessView::OnEnabled() {
  constexpr float kCelebrationSeconds = 2.3f;
  TimeEventManager::DelayAction(kCelebrationSeconds, {this, [this] { ViewModel()->CanClose = true; }});
}

void BaseUpSuccessControl::Describe(Type<BaseUpSuccessControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("LevelProperty", &BaseUpSuccessControl::LevelProperty);
  type.Field("FightPowerBeforeProperty", &BaseUpSuccessControl::FightPowerBeforeProperty);
  type.Field("FightPowerProperty", &BaseUpSuccessControl::FightPowerProperty);
  type.Field("HealthProperty", &BaseUpSuccessControl::HealthProperty);
  type.Field("NextHealthProperty", &BaseUpSuccessControl::NextHealthProperty);
  type.Field("PowerProperty", &BaseUpSuccessControl::PowerProperty);
  type.Field("NextPowerProperty", &BaseUpSuccessControl::NextPowerProperty);
  type.Method("OnClickClose", &BaseUpSuccessControl::OnClickClose);
}

void BaseUpSuccessControl::Show(ShowParameter parameter) {
  // A true left from an earlier showing would let the popup be closed at once.
  CanClose = false;
  const JsonClass::PlayerBase& base = *Player::Instance()->CurretPlayerBase;
  LevelProperty = base.StarLevel;
  FightPowerBeforeProperty = ToolKit::ConvertToK(ViewManager::Instance()->CurFightPower);
  // Worked out now, whereas the line above takes the figure that ViewManager still holds.
  FightPowerProperty = ToolKit::ConvertToK(ToolKit::GetTotalFightPower());
  // One factor raises every attribute.
  HealthProperty = StarPercent(base, base.StarLevel - 1);
  // The base already has its new star level here, so at level 3 the two texts are those of levels
  // 2 and 3.
  NextHealthProperty = StarPercent(base, base.StarLevel);
  PowerProperty = HealthProperty.GetValue();
  NextPowerProperty = NextHealthProperty.GetValue();
  UIBaseControl::Show(parameter);
}

void BaseUpSuccessControl::OnClickClose() {
  if (!CanClose) return;
  UIManager::Instance()->Back();
  // Left until closing, because Show needs the old figure for the "before" text.
  ViewManager::Instance()->RefreshFightPower();
}

}  // namespace game
