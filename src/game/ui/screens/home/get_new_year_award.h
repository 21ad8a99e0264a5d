/// The toast of what an event's monster has dropped.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

struct GetNewYearAwardShowParameter : UIBaseShowParameter {
  /// Icon and count of each item.
  std::vector<std::pair<std::string, int>> FuziList;
};

class GetNewYearAwardControl;

// TODO: stand-in
class GetNewYearAwardView : public ViewOf<GetNewYearAwardView, GetNewYearAwardControl> {};

class GetNewYearAwardControl : public ControlOf<GetNewYearAwardView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
