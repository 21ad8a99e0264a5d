/*
 * Reaches the clipboard and the browser through SDL, and does without both when there is no window
 * to serve.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/base/log.h"
#include "engine/platform/http.h"

namespace engine {
namespace {

std::string ownClipboard;

// SDL names no driver until its video part is started, which counts as having no window.
bool HasWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

std::string Desktop::Clipboard() {
  if (!HasWindow()) return ownClipboard;
  // SDL allocates the text and leaves freeing it to the caller.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Desktop::SetClipboard(const std::string& text) {
  ownClipboard = text;
  if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

bool Desktop::OpenAddress(const std::string& address) {
  if (!http::IsWebAddress(address)) {
    Log::Warning("not a web address: {0}", address);
    return false;
  }
  Log::Info("opening {0}", address);
  // Without a window this reports success, though nothing was opened.
  return !HasWindow() || SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
