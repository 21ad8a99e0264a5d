/// The player's eyes and fingers: finding widgets, and real input. Points are pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "playtest/playtest.h"

namespace playtest {

/// By an ending of its path; failing that, by its name after those of some ancestors ("Defeat/Close" finds
/// "Defeat/Frame/Close"). Of several, those in view count. Throws Failure unless exactly one is left.
engine::Handle<engine::SceneObject> FindWidget(const std::string& path);
/// Whether a tap at its centre would reach it.
bool IsReachable(engine::SceneObject& widget);
/// The reachable objects that would react to a tap now, back to front.
std::vector<engine::Handle<engine::SceneObject>> LiveWidgets();
/// The texts that its labels, and those below it, show.
std::string CaptionOf(const engine::SceneObject& widget);
engine::Vector2 CentreOf(const engine::SceneObject& widget);
/// From shares of the screen, counted from its top left.
engine::Vector2 ScreenPoint(float x, float y);

// Each runs the frames that the input takes.

/// Throws Failure when it is hidden or covered.
void Tap(engine::SceneObject& widget);
void TapAt(engine::Vector2 point);
void Drag(engine::Vector2 from, engine::Vector2 to);
void Pinch(float factor);
void TypeText(const std::string& text);
void StrikeKey(const std::string& name);
/// Scrolls the lists around the widget until it is as near to their middles as it can get.
void Reveal(engine::SceneObject& widget);

/// Keeps `monkey` from tapping the widgets for which it answers true.
struct MonkeyTaboo {
  explicit MonkeyTaboo(std::function<bool(engine::SceneObject&)> forbids);
};

}  // namespace playtest
