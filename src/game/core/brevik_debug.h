/// A wrapper around the log, with a switch and with lines coloured by their source.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/log.h"

namespace game {

struct BrevikDebug {
  static inline bool EnableLog = true;

  static void Log(std::string_view message) {
    if (EnableLog) engine::Log::Info(message);
  }
  static void LogWarning(std::string_view message) {
    if (EnableLog) engine::Log::Warning(message);
  }
  static void LogError(std::string_view message) {
    if (EnableLog) engine::Log::Error(message);
  }
  static void LogException(const std::exception& exception) { LogError(exception.what()); }
  template <class Value>
  static void LogFormat(std::string_view format, const Value& value) {
    if (EnableLog) engine::Log::Info(format, value);
  }

  // These ignore the switch. Red is for the client, green for the tables, "yellow" for the server.
  static void LogNormal(std::string_view message) { engine::Log::Info("可以忽略的日志: {0}", message); }
  static void LogRed(std::string_view message) { engine::Log::Info("<color=red>客户端: {0}</color>", message); }
  static void LogGreen(std::string_view message) { engine::Log::Info("<color=green>配置: {0}</color>", message); }
  static void LogYellow(std::string_view message) { engine::Log::Info("<color=blue>服务器: {0}</color>", message); }
};

}  // namespace game
