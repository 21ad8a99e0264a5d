/// Ironspire: reads the options, opens the window and plays until the player leaves.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "hosted_game.h"

int main(int argc, char** argv) {
  constexpr int kUsageError = 2;
  constexpr int kLargestWindow = 9999;
  game::LaunchOptions options;
  // Both numbers start at 0 and stay so without --size, so the window is then asked for as 0 by 0.
  std::pair<int, int> size;

  CLI::App commandLine("Ironspire, an idle tower-defence game");
  commandLine.add_option("--data", options.DataFolder, "The folder for the save, the server's state and the log");
  commandLine.add_option("--assets", options.AssetsFolder, "The assets folder");
  commandLine.add_option("--server", options.ServerUrl, "A game server to use instead of the local one");
  commandLine.add_option("--language", options.Language, "The language")->check(CLI::IsMember({"CN", "EN", "VN"}));
  // The delimiter splits 540x960 into 540 and 960, and each must lie in 1 to 9999.
  commandLine.add_option("--size", size, "The window's size, as in 540x960")->delimiter('x')->check(CLI::Range(1, kLargestWindow));
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0; the other codes become 2.
    return commandLine.exit(error) == 0 ? 0 : kUsageError;
  }

  try {
    // Locals are destroyed in reverse order, so the window goes first and the game outlives it.
    HostedGame game(options);
    engine::Window window({.Title = "Ironspire", .Width = size.first, .Height = size.second});
    game.Boot();
    engine::RunMainLoop(window, engine::Canvas::DrawAll);
  } catch (const std::exception& error) {
    std::cerr << "ironspire: " << error.what() << '\n';
    return 1;
  }
}
