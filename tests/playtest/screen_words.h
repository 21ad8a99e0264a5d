/// The screens that other words reach for.
#pragma once

#include <memory>

namespace game {
class MainScreenControl;
}

namespace playtest {

/// Null until it has been shown.
std::shared_ptr<game::MainScreenControl> MainScreen();

}  // namespace playtest
