/// What the automatic player does between fights: collecting, and spending what it has. It watches no adverts.
#pragma once

namespace playtest::autoplay {

/// Runs the first errand that is worth it, and may leave any tab or pop-up open. False when there is none.
bool RunErrand();

}  // namespace playtest::autoplay
