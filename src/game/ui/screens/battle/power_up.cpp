/*
 * Shows a gain in power as a toast that plays its tween and hides when the tween finishes.
 */
#include "game/ui/screens/battle/power_up.h"

#include "game/core/tool_kit.h"
#include "game/ui/framework/tween/ui_play_tween.h"

namespace game {
namespace {

const Registered<PowerUpView, PowerUpControl> kTypes;

}  // namespace

void PowerUpControl::Describe(Type<PowerUpControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("PowerUpValueProperty", &PowerUpControl::PowerUpValueProperty);
}

void PowerUpControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const Handle<UIPlayTween> tween = m_View->GetComponent<UIPlayTween>();
  tween->Play(true);
  const auto gain = ParameterAs<PowerUpShowParameter>(parameter);
  // A missing parameter, or one of another type, empties the text, so that no earlier gain stays
  // on display.
  PowerUpValueProperty = gain ? "+" + ToolKit::ConvertToK(gain->Add) : "";
  EventDelegate::Add(tween->onFinished, {this, &PowerUpControl::Close});
}

}  // namespace game
