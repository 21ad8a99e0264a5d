/// How the automatic player finds its way round the screens. It knows a button by its command, whatever the layout.
#pragma once

#include <memory>
#include <string_view>

#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"
#include "playtest/screen_words.h"

namespace playtest::autoplay {

using namespace game;

template <class Control>
Control& Tab(BottomButtonType type) {
  return dynamic_cast<Control&>(*MainScreen()->GetSubView(type)->Control);
}

/// The first of a screen's rows that is of that class and passes the test, or null.
template <class Row, class Test>
std::shared_ptr<Row> FindRow(const UIBaseControl& screen, const Test& test) {
  for (const WidItemDataContext* context : screen.View->Owner()->GetComponentsInChildren<WidItemDataContext>()) {
    if (auto row = std::dynamic_pointer_cast<Row>(context->Model()); row && test(*row)) return row;
  }
  return nullptr;
}

// These take as long as a quick player would. Each is false when something is in the way: a pop-up or the tutorial may
// come at any moment, and the caller then gives up its errand.

bool TapRow(const ViewBind::Context& row);
bool Press(const ViewBind::Context& row, std::string_view command);
bool Press(const UIBaseControl& screen, std::string_view command);
/// On the current screen, once it is of that class.
bool PressIn(const TypeInfo& screenClass, std::string_view command);
bool AwaitScreen(const TypeInfo& screenClass);
bool GoToTab(BottomButtonType type);

/// Nothing lies over the main screen.
bool IsWayClear();
/// One step towards that: takes what a pop-up gives for nothing, or closes it.
void ClearWay();

}  // namespace playtest::autoplay
