/// An X server of its own for a test, with no sound device, and a way to start tools on it.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

/// Starts a program found on the path, and returns its process id.
inline pid_t Launch(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error(words[0] + " is not installed");
  }
  return child;
}

/// Windows opened while it lives appear on it.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    m_Server =
        Launch({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    close(ends[1]);
    std::string display = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    setenv("DISPLAY", display.c_str(), /*replace=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*replace=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
  }
  ~VirtualDisplay() {
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t m_Server;
};

}  // namespace support
