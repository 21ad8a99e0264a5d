/// What the automatic player does on the battle tab.
#pragma once

namespace playtest::autoplay {

/// A moment of it: releases a skill that is ready, or else shoots at the nearest attacker in sight.
void Fight();
/// Whether the button that challenges a boss shows.
bool IsBossWaiting();
bool ChallengeBoss();

}  // namespace playtest::autoplay
