/// The language that the device is set to.
#include "engine/platform/device_language.h"

#include <SDL2/SDL_locale.h>

#include <memory>

namespace engine {

std::string DeviceLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), &SDL_free);
  return preferred && preferred->language ? preferred->language : "";
}

}  // namespace engine
