/// The asset catalogue: the files of the assets folder, by kind and name.
///
/// A file's kind is its top folder ("models", "sprites", "tables"; "screens" counts as "templates") and its name is its
/// file name without the extension. Folders in between are free. settings/labels.yaml gives each label its folders.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/routine.h"

namespace engine {

struct AssetFile {
  std::string Kind;
  std::string Name;
  std::string Path;       ///< On disk.
  std::string ShortPath;  ///< Within the assets folder, for messages.

  /// These throw when the file cannot be read or parsed.
  std::string ReadBytes() const;
  Data ReadYaml() const;
};

/// A class T is loadable when it derives from Asset and has `static constexpr std::string_view kKind` and a constructor
/// from `const AssetFile&`, which throws on a broken file. A described `std::shared_ptr<T>` field is read from a name.
class Asset : public Object {
 public:
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

 private:
  std::string m_Name;
};

class Assets {
 public:
  /// Adds a folder's files; they hide those of the same kind and name from earlier folders. Throws when it is missing.
  static void Mount(const std::string& folder);
  /// The folder "assets" beside the program, or else one level up.
  static std::string DefaultFolder();

  /// Null when there is none.
  static const AssetFile* Find(std::string_view kind, std::string_view name);
  /// Both by name.
  static std::vector<const AssetFile*> OfKind(std::string_view kind);
  static std::vector<const AssetFile*> Labelled(std::string_view label);
  /// A file's content; nothing when it is missing. The kind "packaged" is the built-in folder.
  static std::optional<std::string> ReadText(std::string_view kind, std::string_view name);
  /// settings/<name>.yaml; null when it is missing.
  static Data ReadSettings(std::string_view name);

  /// Loads once and shares. Throws when the asset is missing or broken.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view name) {
    const auto make = [](const AssetFile& file) -> std::shared_ptr<Asset> { return std::make_shared<T>(file); };
    return std::static_pointer_cast<T>(Get(typeid(T), T::kKind, name, make));
  }

  /// The same, but logs the failure and answers null.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<T> asset;
    Guarded([&] { asset = Require<T>(name); });
    return asset;
  }

  /// Frees the assets that nothing else holds. Templates stay: handles to their prototypes do not count as holding.
  static void UnloadUnused();

 private:
  using Maker = std::shared_ptr<Asset> (*)(const AssetFile&);
  static std::shared_ptr<Asset> Get(const std::type_info& type, std::string_view kind, std::string_view name,
                                    Maker make);
};

/// `auto sprite = co_await LoadLater<Sprite>(name);` answers in the next frame, with null after a logged failure.
template <class T>
class LoadLater : public NextFrame {
 public:
  explicit LoadLater(std::string name) : m_Name(std::move(name)) {}
  std::shared_ptr<T> await_resume() const { return Assets::Load<T>(m_Name); }

 private:
  std::string m_Name;
};

template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Data& data, std::shared_ptr<T>& asset, const Reader&) {
    if (data.IsNull() || data.AsText().empty()) return asset.reset();
    if (!Assets::Find(T::kKind, data.AsText())) data.Fail(Format("no '{0}' among the {1}", data.AsText(), T::kKind));
    asset = Assets::Require<T>(data.AsText());
  }
};

}  // namespace engine
