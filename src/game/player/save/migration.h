/// Brings a player who was saved by an older version up to this one.
#pragma once

namespace game {

namespace ZV {
struct ZVSaveData;
}

/// Runs, on the restored player, every step that is newer than the highest version that the save has seen.
void Migrate(const ZV::ZVSaveData& save);

}  // namespace game
