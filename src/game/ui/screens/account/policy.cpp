/*
 * Shows one of three policy pages and takes the player's answer. PolicyView adds two links to its
 * text that call PolicyControl to open the web pages. Show picks the page from its parameter, and
 * Refresh passes page, title and guidelines on through properties. Agree records consent and
 * enters the game, while DisAgree only shows a notice.
 */
#include "game/ui/screens/account/policy.h"

#include "engine/platform/desktop.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/link_label.h"
#include "game/app/app_settings.h"
#include "game/app/game_component.h"
#include "game/core/text/localization.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<PolicyView, PolicyControl> kTypes;

}  // namespace

void PolicyView::Describe(Type<PolicyView>& type) {
  type.Base<UIBaseView>();
  type.Field("ScrollRect", &PolicyView::ScrollRect);
  type.Field("LinkText", &PolicyView::LinkText);
  type.Field("RegexUserAgreemen", &PolicyView::RegexUserAgreemen);
  type.Field("RegexPrivacyPolicy", &PolicyView::RegexPrivacyPolicy);
  type.Field("Color", &PolicyView::Color);
  type.Field("Content_ProtectionGuidelines", &PolicyView::Content_ProtectionGuidelines);
  type.Method("OnClickMobPrivacyPolicy", &PolicyView::OnClickMobPrivacyPolicy);
}

void PolicyView::OnCreated() {
  ViewOf::OnCreated();
  LinkText->AddLink(Localization::Get(RegexUserAgreemen), Color, {ViewModel(), &PolicyControl::ToUserAgreement});
  LinkText->AddLink(Localization::Get(RegexPrivacyPolicy), Color, {ViewModel(), &PolicyControl::ToPrivacyPolicy});
}

void PolicyView::OnClickMobPrivacyPolicy() { ViewModel()->ToMobPrivacyPolicy(); }

void PolicyControl::Describe(Type<PolicyControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("ShowProtectionGuidelinesProperty", &PolicyControl::ShowProtectionGuidelinesProperty);
  type.Field("PageProperty", &PolicyControl::PageProperty);
  type.Field("TitleProperty", &PolicyControl::TitleProperty);
  type.Field("ContentProperty", &PolicyControl::ContentProperty);
  type.Method("Agree", &PolicyControl::Agree);
  type.Method("DisAgree", &PolicyControl::DisAgree);
  type.Method("Confirm", &PolicyControl::Confirm);
}

void PolicyControl::Show(ShowParameter parameter) {
  if (const auto request = ParameterAs<UIPolicyShowParameter>(parameter)) {
    // Keeps the page the screen was opened on, which Confirm needs after PageProperty has moved
    // on.
    m_OpenedOnGuidelines = request->Type == PolicyType::ProtectionGuidelines;
    Refresh(request->Type);
  }
  UIBaseControl::Show(parameter);
}

void PolicyControl::Refresh(PolicyType page) {
  // Asking for the present page again changes nothing, not even the scroll position. Page types
  // start at 1, so a property still at 0 matches none.
  if (PageProperty == static_cast<int>(page)) return;
  PageProperty = static_cast<int>(page);
  // The view has one ScrollRect, so a new page sets its position instead of keeping that of the
  // page before.
  m_View->ScrollRect->SetVerticalPosition(1);
  ShowProtectionGuidelinesProperty = page == PolicyType::ProtectionGuidelines;
  // The enumerator's name is the text key, so renaming one, even to mend its spelling, changes the
  // key that is looked up.
  TitleProperty = Localization::Get(std::string(EnumName(page)));
  // The other pages leave ContentProperty as it was.
  if (ShowProtectionGuidelinesProperty) ContentProperty = Localization::Get(m_View->Content_ProtectionGuidelines);
}

void PolicyControl::Agree() {
  // Consent is recorded first, so it is in place before EnterGame runs.
  GameComponent::RecordConsent();
  GameComponent::Instance()->EnterGame();
}

void PolicyControl::DisAgree() {
  // The text is looked up here, so it goes to the call for localised text; PopWarningView would
  // treat it as a key again.
  UIManager::Instance()->PopLocalizedWarning(Localization::Get("需同意隐私政策后才能进入游戏"));
}

// A screen opened on the guidelines returns to them and stays open, and does nothing if they are
// already showing. One opened on another page closes.
void PolicyControl::Confirm() {
  if (m_OpenedOnGuidelines) {
    Refresh(PolicyType::ProtectionGuidelines);
  } else {
    UIManager::Instance()->Back();
  }
}

void PolicyControl::ToUserAgreement() { Desktop::OpenAddress(AppSettings::Get().UserAgreementURL); }

void PolicyControl::ToPrivacyPolicy() { Desktop::OpenAddress(AppSettings::Get().PrivacyPolicyURL); }

void PolicyControl::ToMobPrivacyPolicy() { Desktop::OpenAddress(AppSettings::Get().MobPrivacyPolicyURL); }

}  // namespace game
