/*
 * Passes each line to a single sink, which hands it either to the current capture or to standard
 * error and any opened file. The same sink sits behind spdlog's default logger, so direct spdlog
 * calls arrive here too. The sink's own mutex guards both the capture pointer and the list of
 * outlets. Captures form a chain: each one swaps itself in and puts the former one back, so they
 * must end in reverse order.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

/// The log is spdlog's default logger, so that the lines of the server, which knows no engine, pass through here too.
class Outlets : public spdlog::sinks::dist_sink_mt {
 public:
  static Outlets& Instance() {
    // Never deleted, so a line logged by a static destructor still finds the sink.
    static const auto& outlets = *new std::shared_ptr<Outlets>(Install());
    return *outlets;
  }

  Log::Capture* Swap(Log::Capture* capture) {
    const std::lock_guard lock(mutex_);
    return std::exchange(m_Capture, capture);
  }

  std::atomic<int> Errors = 0;

 private:
  static std::shared_ptr<Outlets> Install() {
    auto outlets = std::make_shared<Outlets>();
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(spdlog::level::warn);
    console->set_pattern("%l: %v");
    outlets->add_sink(console);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", outlets));
    return outlets;
  }

  void sink_it_(const spdlog::details::log_msg& line) override {
    const bool isError = line.level >= spdlog::level::err;
    // Counted before the capture is looked at, so ErrorCount() includes captured errors.
    Errors += isError;
    if (m_Capture) {
      m_Capture->Text.append(line.payload.begin(), line.payload.end()).push_back('\n');
      m_Capture->Errors += isError;
      return;
    }
    try {
      dist_sink::sink_it_(line);
      dist_sink::flush_();
    } catch (const spdlog::spdlog_ex&) {
      // A full disk costs the line, not the call that wrote it.
    }
  }

  Log::Capture* m_Capture = nullptr;
};

// Installs the sink during static initialization; otherwise a line sent straight to spdlog before
// the first Log call would miss it.
const Outlets& kInstalledAtStart = Outlets::Instance();

}  // namespace

void Log::Write(Level level, std::string_view message, std::initializer_list<FormatArgument> arguments) {
  std::string line(message);
  try {
    if (arguments.size() > 0) line = FormatList(message, {arguments.begin(), arguments.size()});
  } catch (const FormatError&) {
    // The pattern stays unfilled and the values follow it: "Lost {0} of {1}" with only 3 becomes
    // "Lost {0} of {1} | 3".
    for (const FormatArgument& argument : arguments) line += " | " + argument.ToText();
  }
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Outlets::Instance().log({"", kLevels[static_cast<int>(level)], line});
}

void Log::CurrentException(std::string_view context) {
  const std::string_view separator = context.empty() ? "" : ": ";
  try {
    throw;
  } catch (const std::exception& error) {
    Error("{0}{1}{2}", context, separator, error.what());
  } catch (...) {
    Error("{0}{1}unknown exception", context, separator);
  }
}

void Log::OpenFile(const std::string& path) {
  constexpr std::size_t kMostBytes = 4 << 20;
  constexpr std::size_t kOlderFiles = 1;
  try {
    Outlets::Instance().add_sink(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMostBytes, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    Warning("No log file: {0}", error.what());
  }
}

int Log::ErrorCount() { return Outlets::Instance().Errors; }

// m_Outer is declared last, so Text and Errors exist before Swap lets other threads write to them.
Log::Capture::Capture() : m_Outer(Outlets::Instance().Swap(this)) {}
Log::Capture::~Capture() { Outlets::Instance().Swap(m_Outer); }

}  // namespace engine
