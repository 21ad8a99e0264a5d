/// The game server's stand-in, run inside the game's process so that the game starts on any machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options {
  std::filesystem::path DatabaseFile;
  std::filesystem::path ContentFolder;  // Holds server.yaml and pictures/.
  std::filesystem::path TablesFolder;   // The game's tables: the server works out prices and diamond awards itself.
  int ScrambleModulus = 0;
  std::function<int64_t()> Now;  // Milliseconds since 1970 UTC. Called on the server's threads.
};

/// Listens on a free loopback port from construction to destruction.
class LocalServer {
 public:
  /// Throws when the content or the database cannot be used.
  explicit LocalServer(const Options& options);
  ~LocalServer();

  /// The base address, without a trailing slash.
  const std::string& Url() const;

 private:
  class Service;
  std::unique_ptr<Service> m_Service;
};

}  // namespace server
