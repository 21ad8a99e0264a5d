/*
 * Turns a gift code into capitals as it is typed and sends it to the server on request. The
 * control hooks the field's change event in its constructor, so the view's Input must be bound
 * before the control is built.
 */
#include "game/ui/screens/battle/rewards/change.h"

#include "engine/platform/digest.h"
#include "engine/ui/controls/input_field.h"
#include "game/app/online/http_client.h"
#include "game/player/player.h"
#include "game/player/user_request.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<ChangeView, ChangeControl> kTypes;

}  // namespace

void ChangeView::Describe(Type<ChangeView>& type) {
  type.Base<UIBaseView>();
  type.Field("Input", &ChangeView::Input);
}

ChangeControl::ChangeControl(ChangeView* view) : ControlOf(view) {
  view->Input->ValueChanged.Add(this, &ChangeControl::ToUpper);
}

void ChangeControl::Describe(Type<ChangeControl>& type) {
  type.Base<UIBaseControl>();
  type.Method("OnClickGet", &ChangeControl::OnClickGet);
  type.Method("OnClickClose", &ChangeControl::OnClickClose);
}

void ChangeControl::ToUpper(const std::string& text) { m_View->Input->SetText(engine::ToUpper(text)); }

void ChangeControl::OnClickGet() {
  const std::string& code = m_View->Input->Text();
  if (code.empty()) return UIManager::Instance()->PopWarningView("Tip_changeNumber");
  // An empty code has been warned about by now, while a missing user ID ends the tap without a
  // message.
  if (Player::Instance()->UserID.empty()) return;
  // Encoding keeps a typed "A&B" in one parameter, as "A%26B".
  HttpClient::Instance()->Get(UserRequest("GetGiftCode") + "&GiftCode=" + PercentEncode(code),
                              HttpResponseType::Change);
}

void ChangeControl::OnClickClose() {
  m_View->Input->SetText("");
  UIManager::Instance()->Back();
}

}  // namespace game
