/// For checks that look into every template.
#pragma once

#include <functional>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace playtest {

/// Skips those that do not load, which another check reports.
void ForEachPrototype(const std::function<void(const engine::AssetFile&, engine::SceneObject&)>& visit);

}  // namespace playtest
