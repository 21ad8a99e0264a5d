/// The policy screen: the protection guidelines, the user agreement and the privacy policy.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class LinkLabel;
class ScrollView;
}  // namespace engine

namespace game {

enum class PolicyType { ProtectionGuidelines = 1, UserAgreemen, PrivacyPolicy };

struct UIPolicyShowParameter : UIBaseShowParameter {
  explicit UIPolicyShowParameter(PolicyType type) : Type(type) {}

  PolicyType Type;
};

class PolicyControl;

/// Its texts and patterns are text keys, or stand for themselves.
class PolicyView : public ViewOf<PolicyView, PolicyControl> {
 public:
  Handle<ScrollView> ScrollRect;
  Handle<LinkLabel> LinkText;
  std::string RegexUserAgreemen = " 《用户协议》";
  std::string RegexPrivacyPolicy = " 《隐私政策》";
  engine::Color Color{0, 1, 0};
  std::string Content_ProtectionGuidelines = "Policy_Guidelines";

  static void Describe(Type<PolicyView>& type);

  void OnClickMobPrivacyPolicy();

 private:
  void OnCreated() override;
};

class PolicyControl : public ControlOf<PolicyView> {
 public:
  Property<bool> ShowProtectionGuidelinesProperty;
  /// Lets the template choose between its own two texts.
  Property<int> PageProperty;
  Property<std::string> TitleProperty;
  Property<std::string> ContentProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<PolicyControl>& type);

  void Show(ShowParameter parameter) override;
  void Agree();
  void DisAgree();
  void Confirm();
  void ToUserAgreement();
  void ToPrivacyPolicy();
  void ToMobPrivacyPolicy();

 private:
  void Refresh(PolicyType page);

  bool m_OpenedOnGuidelines = false;
};

}  // namespace game
