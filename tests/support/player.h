/// A player without a battle: the shipped tables and settings, the managers, and a bare battle driver.
#pragma once

#include <string>

namespace game {
class Player;
}

namespace support {

/// Everything up to `Player::FirstInit`. Acts once.
void PreparePlayer();

/// Starts the player from the save that the preference store holds under the id, or else as a new one. A player without
/// an id saves nothing, sends nothing, and takes diamonds at once.
game::Player& StartPlayer(const std::string& userId = {});

/// Plays a started player up to a level through the services: every turret, hero and skill with stars and levels past
/// the tables, running boosts, missions in every state, and diamonds that the server has yet to hear of.
void AdvancePlayer(int level);

}  // namespace support
