/*
 * Gives a test process a fixed starting clock and the default assets, and lets tests add objects
 * and files of their own from text.
 */
#include "support/support.h"

#include <filesystem>
#include <fstream>
#include <list>

#include "engine/assets/template.h"
#include "engine/base/time.h"
#include "support/temporary_folder.h"

namespace support {

void SetUpProcess() {
  constexpr std::int64_t kFirstOfMarch2027Ms = 1803866400000;
  constexpr int kZoneOffset = 8 * 3600;
  engine::WallClock::Set(kFirstOfMarch2027Ms, kZoneOffset);
  engine::Assets::Mount(engine::Assets::DefaultFolder());
}

engine::Handle<engine::SceneObject> Spawn(std::string_view yaml, engine::SceneObject* parent) {
  return engine::Instantiate(*engine::Template("Spawned", yaml).Prototype(), parent);
}

void AddAsset(const std::string& relativePath, std::string_view content) {
  // Static, so that each folder outlives the call: it stays mounted afterwards. Every call gets a
  // new folder.
  static std::list<TemporaryFolder> folders;
  const std::filesystem::path folder = folders.emplace_back().Path();
  std::filesystem::create_directories((folder / relativePath).parent_path());
  std::ofstream(folder / relativePath, std::ios::binary) << content;
  engine::Assets::Mount(folder);
}

}  // namespace support
