/// Teaches `open CLASS [SID]` the argument record of a screen that needs one. In any .cpp file of this folder:
///
///     const Opener kDetail("HeroDetailControl", [](std::optional<int> sid) { return std::make_shared<...>(...); });
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/ui/framework/screen.h"

namespace playtest {

struct Opener {
  using MakeRecord = std::function<game::ShowParameter(std::optional<int> sid)>;

  Opener(std::string controlClass, MakeRecord make);
};

}  // namespace playtest
