/// Starts the game just as the player's program does.
#include "game/player/player.h"
#include "hosted_game.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

std::shared_ptr<void> StartGame(const Options& options) {
  const auto hosted = std::make_shared<HostedGame>(game::LaunchOptions{
      .DataFolder = options.Data,
      .AssetsFolder = options.Assets,
      .ServerUrl = options.Server,
      .Language = options.Language,
  });
  hosted->Boot();
  return hosted;
}

const Boot kBoot(&StartGame);
const Name kUser("user", [] { return game::Player::Instance()->UserID; });

}  // namespace
}  // namespace playtest
