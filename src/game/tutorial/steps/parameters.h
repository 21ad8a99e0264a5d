/// Reading the cells of the tutorial's tables.
#pragma once

#include "engine/base/text.h"

namespace game::ZV {

/// Zero, or false, for a text that is not wholly such a value.
template <class T>
T ParamAs(std::string_view text) {
  return engine::Parse<T>(text).value_or(T());
}

/// How the log names a type number for which there is no class.
inline std::string UnknownTypeName(int type) { return type == 0 ? "None" : engine::ToText(type); }

}  // namespace game::ZV
