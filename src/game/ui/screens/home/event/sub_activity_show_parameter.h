/// The argument record of the screens that show one page of an event.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

struct SubActivityShowParameter : UIBaseShowParameter {
  explicit SubActivityShowParameter(std::shared_ptr<JsonClass::SubActivity> subActivity)
      : SubActivity(std::move(subActivity)) {}

  std::shared_ptr<JsonClass::SubActivity> SubActivity;
};

}  // namespace game
