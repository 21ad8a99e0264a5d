/// The mail list.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

struct Mail;

class MailBaseListItem : public ViewBind::Context {
 public:
  std::shared_ptr<Mail> LocalMail;
  Property<std::string> MailTitleProperty;
  Property<std::string> MailDateProperty;
  Property<std::string> MailTimeProperty;
  Property<bool> HasAwardProperty;
  Property<bool> IsOpenProperty;
  Property<bool> NotGetProperty;
  Property<bool> IsReadProperty;
  Property<Color> ReadColorProperty;
  Property<bool> ShowAwardProperty;

  static void Describe(Type<MailBaseListItem>& type);

  void Refresh(const std::shared_ptr<Mail>& mail);
};

class MailControl;

class MailView : public ViewOf<MailView, MailControl> {};

class MailControl : public ControlOf<MailView> {
 public:
  /// The rows' mails, last row first.
  std::vector<std::shared_ptr<Mail>> Mails;
  int MaxVolume;
  Collection<MailBaseListItem> MailList;
  Property<std::string> CurNumToMaxProperty;

  explicit MailControl(MailView* view);
  static void Describe(Type<MailControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickClose();

 private:
  void Refresh();
  void OnMailSelect();

  /// A removed row makes the list announce its selection again, which is no tap on a mail.
  bool m_IsRefilling = false;
};

}  // namespace game
