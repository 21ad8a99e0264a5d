/// The log, and the error boundary that writes to it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace engine {

/// Safe on any thread. A message without arguments is written as it stands; otherwise it is a Format pattern.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(std::string_view message, const Args&... arguments) {
    Write(Level::Info, message, {FormatArgument(arguments)...});
  }
  template <class... Args>
  static void Warning(std::string_view message, const Args&... arguments) {
    Write(Level::Warning, message, {FormatArgument(arguments)...});
  }
  template <class... Args>
  static void Error(std::string_view message, const Args&... arguments) {
    Write(Level::Error, message, {FormatArgument(arguments)...});
  }
  /// Logs the exception being handled as an error. Call it from a catch block.
  static void CurrentException(std::string_view context = {});

  /// Sends every later line to a file as well. Standard error gets warnings and errors only.
  static void OpenFile(const std::string& path);
  static int ErrorCount();

  /// Collects the lines written during its life, and keeps them off standard error.
  class Capture {
   public:
    Capture();
    Capture(const Capture&) = delete;
    ~Capture();

    bool Contains(std::string_view piece) const { return Text.find(piece) != std::string::npos; }

    std::string Text;
    int Errors = 0;

   private:
    Capture* m_Outer;
  };

 private:
  static void Write(Level level, std::string_view message, std::initializer_list<FormatArgument> arguments);
};

/// Runs a call; an exception that leaves it is logged and ends that call alone. Answers whether it ran to its end.
template <class Call>
bool Guarded(Call&& call, std::string_view context = {}) {
  try {
    call();
    return true;
  } catch (...) {
    Log::CurrentException(context);
    return false;
  }
}

}  // namespace engine
