/*
 * Takes a phone number and its zone, checks the number's length, and hands both to GameComponent
 * either to switch account or to bind the number. Show prepares the state that OnClickSubmit later
 * reads: IsLoginProperty chooses between the two requests, and m_Zone follows the dropdown.
 */
#include "game/ui/screens/account/sms_login.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "game/app/game_component.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/account/login_bind.h"

namespace game {
namespace {

const Registered<SMSLoginView, SMSLoginControl> kTypes;

constexpr std::size_t kShortestNumber = 9;
constexpr std::size_t kLongestNumber = 20;
constexpr std::size_t kLongestZoneCode = 4;

}  // namespace

void SMSLoginView::Describe(Type<SMSLoginView>& type) {
  type.Base<UIBaseView>();
  type.Field("DropdownItem", &SMSLoginView::DropdownItem);
  type.Field("PhoneNum", &SMSLoginView::PhoneNum);
  type.Field("VerifCode", &SMSLoginView::VerifCode);
}

void SMSLoginControl::Describe(Type<SMSLoginControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("CountDownProperty", &SMSLoginControl::CountDownProperty);
  type.Field("IsCountDownProperty", &SMSLoginControl::IsCountDownProperty);
  type.Field("hasVoiceCodeProperty", &SMSLoginControl::hasVoiceCodeProperty);
  type.Field("IsLoginProperty", &SMSLoginControl::IsLoginProperty);
  type.Method("OnClickSubmit", &SMSLoginControl::OnClickSubmit);
  type.Method("OnClickClose", &SMSLoginControl::OnClickClose);
}

void SMSLoginControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // A parameter of another type, or none, leaves IsLoginProperty as the last showing set it.
  if (const auto purpose = ParameterAs<LoginBindShowParameter>(parameter)) IsLoginProperty = purpose->IsLogin;
  // Removed before it is added, so that repeated showings leave one subscription and not one more
  // each time.
  m_View->DropdownItem->ValueChanged.Remove(this, &SMSLoginControl::OnDropdownValueChanged);
  m_View->DropdownItem->ValueChanged.Add(this, &SMSLoginControl::OnDropdownValueChanged);
  hasVoiceCodeProperty = !GameComponent::Instance()->isAliPhoneCode;
  // Gives m_Zone the first zone without waiting for the player to touch the dropdown.
  OnDropdownValueChanged(0);
  if (ZoneInfos.empty()) FillZones();
  GameComponent::Instance()->StartCodeCountDown(this, false);
}

void SMSLoginControl::FillZones() {
  for (const auto& [code, area] : GameComponent::SupportedZoneInfos) {
    // The length test also protects the subtraction below, which is unsigned: a code of six
    // characters would wrap round to a huge gap.
    if (code.empty() || code.size() > kLongestZoneCode) continue;
    // A code of two characters gets 2 * (5 - 2) = 6 blanks and one of four gets 2, so the area
    // names line up.
    const std::string gap(2 * (kLongestZoneCode + 1 - code.size()), ' ');  // Two blanks are about as wide as a digit.
    ZoneInfos.push_back("+" + code + gap + area);
  }
  m_View->DropdownItem->SetOptions(ZoneInfos);
}

void SMSLoginControl::OnDropdownValueChanged(int index) {
  // An index outside the list keeps the previous zone; with an empty list even 0 is refused.
  if (index < 0 || index >= std::ssize(GameComponent::SupportedZoneInfos)) return;
  m_Zone = GameComponent::SupportedZoneInfos[index].first;
  Log::Info(m_Zone);
}

void SMSLoginControl::OnClickSubmit() {
  const std::string phone = m_View->PhoneNum->Text();
  // Counts decoded characters, not bytes, so nine full-width digits count as 9 and not 27. Both
  // limits are inclusive.
  const std::size_t length = DecodeUtf8(phone).size();
  if (length == 0) return UIManager::Instance()->PopWarningView("请输入手机号码");
  if (length < kShortestNumber || length > kLongestNumber) {
    return UIManager::Instance()->PopWarningView("请检查手机号码是否有误");
  }
  UIManager::Instance()->Back();
  if (IsLoginProperty) {
    GameComponent::Instance()->SwitchPhone(phone, m_View->VerifCode->Text(), m_Zone);
  } else {
    GameComponent::Instance()->SubmitPhoneBind(phone, "", m_Zone);
  }
}

void SMSLoginControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
