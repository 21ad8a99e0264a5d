/*
 * Poses tabs, switches tween groups and resets scroll positions for views; the state lives in the
 * tween player or the transform.
 */
#include "game/ui/screens/view_motions.h"

#include "engine/ui/rect_transform.h"
#include "game/core/time_event_manager.h"
#include "game/ui/framework/tween/ui_play_tween.h"

namespace game {

Handle<UIPlayTween> RestTab(const Component& view) {
  const Handle<UIPlayTween> player = view.GetComponent<UIPlayTween>();
  player->Play(false);
  return player;
}

void PlayGroup(UIPlayTween& player, int group) {
  player.tweenGroup = group;
  player.Play(true);
}

void SwitchGroups(UIPlayTween& player, int outGroup, float seconds, int inGroup) {
  PlayGroup(player, outGroup);
  // The callback captures the player by reference, so it must not run once the player is gone.
  TimeEventManager::DelayAction(seconds, {&player, [&player, inGroup] { PlayGroup(player, inGroup); }});
}

void ScrollToTop(RectTransform& content) { content.SetAnchoredPosition({content.AnchoredPosition().x, 0}); }

}  // namespace game
