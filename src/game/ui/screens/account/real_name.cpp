/*
 * Collects a name and an identity number, has the player confirm them, and passes them to
 * GameComponent. Submitting only checks and asks; the sending waits in the callback given to
 * AskPlayer. Closing depends on state held outside the screen, in GameComponent and Player.
 */
#include "game/ui/screens/account/real_name.h"

#include "engine/ui/controls/input_field.h"
#include "game/app/game_component.h"
#include "game/app/prompts.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<RealNameView, RealNameControl> kTypes;

}  // namespace

void RealNameView::Describe(Type<RealNameView>& type) {
  type.Base<UIBaseView>();
  type.Field("RealName", &RealNameView::RealName);
  type.Field("IDCardNo", &RealNameView::IDCardNo);
}

void RealNameControl::Describe(Type<RealNameControl>& type) {
  type.Base<UIBaseControl>();
  type.Method("OnClickSubmit", &RealNameControl::OnClickSubmit);
  type.Method("OnClickClose", &RealNameControl::OnClickClose);
}

void RealNameControl::OnClickSubmit() {
  const std::string name = m_View->RealName->Text();
  const std::string number = m_View->IDCardNo->Text();
  if (name.empty()) return UIManager::Instance()->PopWarningView("请输入您的姓名");
  if (number.empty()) return UIManager::Instance()->PopWarningView("请输入您的身份证号");
  const std::string question =
      Localization::Format("RealName_Number", number) + "\n" + Localization::Get("RealName_Confirm");
  // The callback keeps its own copies of both strings, because it may run after this method has
  // returned and its locals are gone.
  AskPlayer(name, question, nullptr, [name, number] { GameComponent::Instance()->SendRealNameVerified(name, number); });
}

void RealNameControl::OnClickClose() {
  GameComponent* root = GameComponent::Instance();
  // With StartGameTeenagerCheck down, even an unverified player may leave. With it up, only a
  // verified one gets through, and leaving lowers it.
  if (root->StartGameTeenagerCheck && !Player::Instance()->IsRealNameValid) {
    return UIManager::Instance()->PopWarningView("请实名认证后进入游戏！");
  }
  root->StartGameTeenagerCheck = false;
  UIManager::Instance()->Back();
}

}  // namespace game
