/// A warning about a mistake in the data, which a battle would otherwise repeat in every step.
#pragma once

#include <set>
#include <string>

#include "engine/base/log.h"

namespace game {

template <class... Args>
void WarnOnce(std::string_view pattern, const Args&... arguments) {
  static std::set<std::string> warned;
  const auto [message, isNew] = warned.insert(engine::Format(pattern, arguments...));
  if (isNew) engine::Log::Warning(*message);
}

}  // namespace game
