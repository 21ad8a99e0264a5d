/// What the pages of an event share: their heading, and a refresh whenever one of the event's awards is taken.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class EventPageControl : public UIBaseControl {
 public:
  Property<std::string> NameProperty;
  Property<std::string> OpenDateProperty;
  Property<std::string> DesProperty;

  explicit EventPageControl(UIBaseView* view) : UIBaseControl(view) {}
  static void Describe(Type<EventPageControl>& type);

  /// Takes a SubActivityShowParameter. Without one that names a page with missions, it logs that and shows nothing.
  void Show(ShowParameter parameter) final;
  void AddListener() final;
  void RemoveListener() final;
  void Refresh();

 protected:
  // The first two run only while there is a page.
  virtual void RefreshPage() = 0;
  /// After the refresh of a showing.
  virtual void Enter() {}
  virtual void ClearPage() = 0;

  std::shared_ptr<JsonClass::SubActivity> m_SubActivity;

 private:
  void RefreshCommon();
};

/// "NameXcount", with coins as their amount.
std::string NameAndCount(const JsonClass::Awards& award, int count);

}  // namespace game
