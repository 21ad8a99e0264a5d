/// The language that the device is set to.
#pragma once

#include <string>

namespace engine {

/// An ISO 639 code such as "zh" or "vi"; empty when the system names none.
std::string DeviceLanguage();

}  // namespace engine
