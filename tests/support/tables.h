/// The tables, for tests of the game.
#pragma once

#include <string>

#include "engine/base/data.h"
#include "engine/scene/loop.h"
#include "game/config/records.h"
#include "game/core/general_manager.h"
#include "support/support.h"

namespace support {

/// Starts the managers, and runs the loader to its end on whatever tables the catalogue has.
inline void LoadTables() {
  game::GeneralManager::InitManager();
  game::GeneralManager::Initialize();
  const engine::RoutineHandle loader = engine::StartTask(game::SampleFactory::InitJson());
  while (loader.IsRunning()) engine::Loop::RunFrames(1);
}

/// Hides a shipped table behind rows written in YAML: `ReplaceTable("Global", "[{Sid: 2, IntValue: 5}]")`.
inline void ReplaceTable(const std::string& name, std::string_view rows) {
  AddAsset("tables/" + name + ".json", engine::Data::ParseYaml(rows).ToJson());
}

}  // namespace support
