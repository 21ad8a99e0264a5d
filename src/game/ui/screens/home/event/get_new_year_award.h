/// The toast of what an event's monster has dropped.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

struct GetNewYearAwardShowParameter : UIBaseShowParameter {
  /// Icon and count of each item.
  std::vector<std::pair<std::string, int>> FuziList;
};

class NewYearAwardItem : public ViewBind::Context {
 public:
  Property<std::string> IconPathProperty;
  Property<std::string> AddValueProperty;

  static void Describe(Type<NewYearAwardItem>& type);

  void Refresh(const std::pair<std::string, int>& item);
};

class GetNewYearAwardControl;

class GetNewYearAwardView : public ViewOf<GetNewYearAwardView, GetNewYearAwardControl> {
  /// Starts the toast's time. Showing it again meanwhile changes its rows and no more.
  void OnEnabled() override;
};

class GetNewYearAwardControl : public ControlOf<GetNewYearAwardView> {
 public:
  Collection<NewYearAwardItem> List;

  using ControlOf::ControlOf;
  static void Describe(Type<GetNewYearAwardControl>& type);

  void Show(ShowParameter parameter) override;
  void Close() { Hide(); }
};

}  // namespace game
