/// What tests of every area share. Loop::RunFrames moves time; Log::Capture reads the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace support {

/// Mounts the shipped assets and sets the wall clock to 2027-03-01 10:00 at +08:00.
void SetUpProcess();

/// A living object from template text.
engine::Handle<engine::SceneObject> Spawn(std::string_view yaml, engine::SceneObject* parent = nullptr);

/// Adds a file to the catalogue, or hides a shipped one: `AddAsset("templates/Lamp.yaml", "...")`.
void AddAsset(const std::string& relativePath, std::string_view content);

}  // namespace support
