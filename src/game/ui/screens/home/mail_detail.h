/// One mail, with its awards and the button that claims them.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class RectTransform;
}

namespace game {

struct AwardBase;
struct Mail;

// The member shares its name with the type, which is why the type is written as game::Mail in
// here.
struct MailDetailShowParameter : UIBaseShowParameter {
  explicit MailDetailShowParameter(std::shared_ptr<game::Mail> mail) : Mail(std::move(mail)) {}

  std::shared_ptr<game::Mail> Mail;
};

// One award in the mail's row of awards.
class MailAwardBaseItem : public ViewBind::Context {
 public:
  // The award's Sid, by which the hero or the skill card behind a chip is looked up.
  int LocalSid = 0;
  Property<std::string> CountProperty;
  Property<std::string> IconPathProperty;
  Property<bool> IsHeroProperty;
  // Set only for hero chips, and empty if the hero is not found.
  Property<std::string> HeroBgProperty;
  Property<bool> IsSkillProperty;
  // Changed only for skill chips whose card colour is known.
  Property<Color> SkillBgColorProperty;

  static void Describe(Type<MailAwardBaseItem>& type);

  void Refresh(const AwardBase& award);

 private:
  void ShowHeroChip();
  void ShowSkillChip();
};

class MailDetailControl;

class MailDetailView : public ViewOf<MailDetailView, MailDetailControl> {
 public:
  /// What scrolls.
  Handle<RectTransform> content;

  static void Describe(Type<MailDetailView>& type);
};

class MailDetailControl : public ControlOf<MailDetailView> {
 public:
  Property<std::string> MailTitleProperty;
  Property<std::string> MailDateProperty;
  Property<std::string> MailTextProperty;
  // Of this and the next two, Refresh leaves exactly one true.
  Property<bool> NoAwardProperty;
  Property<bool> NotGetProperty;
  Property<bool> HasGetProperty;
  Collection<MailAwardBaseItem> Awards;

  using ControlOf::ControlOf;
  static void Describe(Type<MailDetailControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickGet();
  void OnClickClose();

 private:
  // Needs a mail that is not null; Show checks this before calling.
  void Refresh(std::shared_ptr<Mail> mail);

  // Shared with the row that opened the page, until a refresh message brings another.
  std::shared_ptr<Mail> m_Mail;
};

}  // namespace game
