/// The seven-day sign-in.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/date_time.h"
#include "game/ui/framework/screen.h"

namespace engine {
class Button;
}

namespace game {

class SignInControl;
struct AwardBase;

/// One of the days before the last, which has a fixed picture instead.
class SignInBaseListItem : public ViewBind::Context {
 public:
  Property<int> IndexProperty;
  Property<bool> IconReceivedProperty;
  Property<std::string> IconProperty;
  Property<std::string> HeroIconProperty;
  Property<bool> ChipBgProperty;
  Property<Color> SkillBgColorProperty;
  Property<std::string> IconRewardProperty;

  static void Describe(Type<SignInBaseListItem>& type);

  void ShowAward(const AwardBase& award);
};

class SignInView : public ViewOf<SignInView, SignInControl> {
 public:
  Handle<Button> SignButton;
  Handle<Button> CloseButton;
  Handle<Button> BackGround;

  static void Describe(Type<SignInView>& type);
};

class SignInControl : public ControlOf<SignInView> {
 public:
  static inline int DayNumber = 7;
  /// The hour at which a new day may be signed.
  static inline int RefreashTime = 0;

  /// Taken once for each showing.
  DateTime Now;
  DateTime LastSignDay;
  /// The days signed in this week.
  int SignNum = 0;

  Collection<SignInBaseListItem> IconList;
  Property<bool> CloseButtonProperty;
  /// The week's last day has been signed.
  Property<bool> SundayRecProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<SignInControl>& type);
  static bool CanSign(DateTime now, DateTime last);

  /// With any argument record, the screen cannot be closed until the player has signed.
  void Show(ShowParameter parameter) override;
  void Hide() override;
  void OnClickSign();
  void OnClickClose();

 private:
  void ListDays();
  void RefreshView();
  void SetClosable(bool closable);
  void UserGift(const JsonClass::Sign& day, std::vector<AwardBase> awards) const;

  std::vector<std::shared_ptr<JsonClass::Sign>> m_Days;
};

}  // namespace game
