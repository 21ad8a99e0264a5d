/// Following the tutorial, as a player who does only what it asks.
#pragma once

namespace playtest {

/// Does what the overlay asks for just now; false, without running a frame, when it is hidden.
bool FollowFingerOnce();

}  // namespace playtest
