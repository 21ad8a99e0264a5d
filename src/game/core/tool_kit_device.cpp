/// The helpers that reach the screen and the application's native part.
#include "engine/platform/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/app/native_bridge.h"
#include "game/core/prelude.h"
#include "game/core/tool_kit.h"

namespace game::ToolKit {

// The offset from the screen's centre is scaled from pixels to the rectangle's units. On a 1000 by
// 500 screen with a 2000 by 1000 rectangle, the pixel (750, 250) lies (250, 0) from the centre and
// becomes (500, 0).
Vector3 GetUIPosition(Vector2 screenPosition, RectTransform* rectTransform) {
  const Vector2 screen(Display::Width(), Display::Height());
  const Vector2 centre(Display::Width() / 2, Display::Height() / 2);
  return {(screenPosition - centre) * (Require(rectTransform, "the rectangle").Size() / screen), 0};
}

std::shared_ptr<Sprite> CaptureMainCamera() {
  Window* window = Window::Current();
  if (!window) return nullptr;
  // Drawing comes before capturing, so that the picture shows this moment and not an earlier
  // frame.
  window->Draw(OverlayList());
  const Bitmap frame = window->Capture();
  const auto texture = Texture::Create(frame.Width, frame.Height, frame.Format);
  texture->Update(0, 0, frame.Width, frame.Height, frame.Pixels);
  return std::make_shared<Sprite>(texture);
}

// Passes an empty argument list; the overload below passes its text as the one element.
void CallAndroidMethod(const std::string& methodName) { NativeBridge::Current().CallActivity(methodName, {}); }

void CallAndroidMethod(const std::string& methodName, const std::string& parms) {
  NativeBridge::Current().CallActivity(methodName, {parms});
}

}  // namespace game::ToolKit
