/*
 * Keeps a catalogue of files on shelves by kind, then by name, together with the assets already
 * made from them. Mount fills the shelves without loading anything; Get makes an asset on first
 * demand and shares it from then on. UnloadUnused lets go of what only the catalogue still holds,
 * so that the next demand loads it anew.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

namespace engine {
namespace {

namespace fs = std::filesystem;

// One file can be loaded as several types, each kept under its own.
struct Entry {
  AssetFile File;
  std::map<std::type_index, std::shared_ptr<Asset>> Loaded;
  bool IsLoading = false;
};

using Shelf = std::map<std::string, Entry, std::less<>>;

std::map<std::string, Shelf, std::less<>>& Shelves() {
  static auto& shelves = *new std::map<std::string, Shelf, std::less<>>;  // Assets outlive every static that holds one.
  return shelves;
}

// An unknown kind gets an empty shelf, so callers need no case for it.
Shelf& ShelfOf(std::string_view kind) {
  auto& shelves = Shelves();
  const auto shelf = shelves.find(kind);
  return shelf != shelves.end() ? shelf->second : shelves[std::string(kind)];
}

Entry* FindEntry(std::string_view kind, std::string_view name) {
  Shelf& shelf = ShelfOf(kind);
  const auto entry = shelf.find(name);
  return entry == shelf.end() ? nullptr : &entry->second;
}

std::string KindOf(const fs::path& shortPath) {
  const std::string top = *shortPath.begin();
  return top == "screens" ? "templates" : top;
}

}  // namespace

std::string AssetFile::ReadBytes() const {
  std::ifstream file(Path, std::ios::binary);
  if (!file) throw std::runtime_error(ShortPath + ": cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Data AssetFile::ReadYaml() const { return Data::ParseYaml(ReadBytes(), ShortPath); }

void Assets::Mount(const std::string& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error("There is no assets folder at " + folder);
  // Directory order is unspecified. Sorted paths make the same file win on every machine: of
  // hero.png and hero.yaml in one folder, the later, hero.yaml, stays in the entry.
  std::set<fs::path> paths;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    if (file.is_regular_file()) paths.insert(file.path());
  }

  // Holds what this call has filled, so that hiding a file of an earlier folder is not reported.
  // Map nodes do not move, which keeps these pointers valid.
  std::set<const Entry*> mounted;
  for (const fs::path& path : paths) {
    const fs::path shortPath = path.lexically_relative(folder);
    const AssetFile file{KindOf(shortPath), path.stem(), path, shortPath};
    Entry& entry = ShelfOf(file.Kind)[file.Name];
    // A shader's stages, or a picture and its description, may share a name; two files of one format may not.
    if (!mounted.insert(&entry).second && fs::path(entry.File.Path).extension() == path.extension()) {
      Log::Error("{0} has the same name as {1}", file.ShortPath, entry.File.ShortPath);
    }
    // Also drops what was loaded from the hidden file. Its holders keep their old asset, while new
    // requests load this file.
    entry = {file};
  }
}

std::string Assets::DefaultFolder() {
  // The link leads to the running program, so the working directory does not matter.
  const fs::path beside = fs::canonical("/proc/self/exe").parent_path();
  return fs::exists(beside / "assets") ? beside / "assets" : beside.parent_path() / "assets";
}

const AssetFile* Assets::Find(std::string_view kind, std::string_view name) {
  const Entry* entry = FindEntry(kind, name);
  return entry ? &entry->File : nullptr;
}

std::vector<const AssetFile*> Assets::OfKind(std::string_view kind) {
  std::vector<const AssetFile*> files;
  for (const auto& [name, entry] : ShelfOf(kind)) files.push_back(&entry.File);
  return files;
}

std::vector<const AssetFile*> Assets::Labelled(std::string_view label) {
  const Data labels = ReadSettings("labels");
  std::vector<const AssetFile*> files;
  for (const Data& folder : labels[label].Items()) {
    for (const AssetFile* file : OfKind(KindOf(folder.AsText()))) {
      // The slash keeps models/tank from matching models/tanker. The whole path is compared
      // because a kind can span two top folders, as templates and screens do.
      if (file->ShortPath.starts_with(folder.AsText() + "/")) files.push_back(file);
    }
  }
  std::ranges::sort(files, {}, &AssetFile::Name);
  return files;
}

std::optional<std::string> Assets::ReadText(std::string_view kind, std::string_view name) {
  const AssetFile* file = Find(kind, name);
  return file ? std::optional(file->ReadBytes()) : std::nullopt;
}

Data Assets::ReadSettings(std::string_view name) {
  const AssetFile* file = Find("settings", name);
  return file ? file->ReadYaml() : Data();
}

void Assets::UnloadUnused() {
  for (auto& [kind, shelf] : Shelves()) {
    if (kind == "templates") continue;
    for (auto& [name, entry] : shelf) {
      // A count of 1 is the catalogue's own. An asset held only by another that is visited later
      // stays until the next call.
      std::erase_if(entry.Loaded, [](const auto& loaded) { return loaded.second.use_count() == 1; });
    }
  }
}

std::shared_ptr<Asset> Assets::Get(const std::type_info& type, std::string_view kind, std::string_view name,
                                   Maker make) {
  Entry* entry = FindEntry(kind, name);
  if (!entry) throw std::runtime_error(Format("There is no '{0}' among the {1}", name, kind));
  if (const auto loaded = entry->Loaded.find(type); loaded != entry->Loaded.end()) return loaded->second;
  // The flag belongs to the file, so a request for it as another type during its own loading
  // throws as well.
  if (std::exchange(entry->IsLoading, true)) throw std::runtime_error(entry->File.ShortPath + ": refers to itself");

  // Clears the flag even when `make` throws, so a later request can try again. It stands after the
  // check above, so that a refused inner request does not clear the flag of the outer one.
  struct EndOfLoading {
    Entry* Of;
    ~EndOfLoading() { Of->IsLoading = false; }
  } const end{entry};
  const std::shared_ptr<Asset> asset = make(entry->File);
  asset->SetName(entry->File.Name);
  return entry->Loaded[type] = asset;
}

}  // namespace engine
