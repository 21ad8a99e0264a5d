/// The small movements that many views make.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIPlayTween;

/// Puts a tab of the main screen in its hidden pose, and answers the player that slides it in.
Handle<UIPlayTween> RestTab(const Component& view);
void PlayGroup(UIPlayTween& player, int group);
/// Plays one group at once, and the other after that many seconds of real time.
void SwitchGroups(UIPlayTween& player, int outGroup, float seconds, int inGroup);
/// Takes the content of a scroll view, hung from its top.
void ScrollToTop(RectTransform& content);

}  // namespace game
