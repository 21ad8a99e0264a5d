/// One strength of camera shake.
#include "game/config/combat/camera_shake_level.h"

#include "engine/reflect/type.h"
#include "game/core/tool_kit.h"

namespace game::JsonClass {

// Binds the columns of a camera shake and turns its two limits from text into vectors, which stay
// zero until `Init` has run.
void CameraShakeLevel::Describe(engine::Type<CameraShakeLevel>& type) {
  type.Base<JsonBase>();
  type.Field("Time", &CameraShakeLevel::Time);
  type.Field("Pow", &CameraShakeLevel::Pow);
  type.Field("MaxAngle", &CameraShakeLevel::MaxAngle);
  type.Field("MaxPosition", &CameraShakeLevel::MaxPosition);
  type.Field("Priority", &CameraShakeLevel::Priority);
}

// Changing either text later needs another call, since the vectors do not follow it.
void CameraShakeLevel::Init() {
  Angle = ToolKit::SplitStringToVecor3(MaxAngle);
  Position = ToolKit::SplitStringToVecor3(MaxPosition);
}

}  // namespace game::JsonClass
