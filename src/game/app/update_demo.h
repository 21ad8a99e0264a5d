/// The boot scene: shows progress, loads the texts and hands over to the battle scene.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "game/app/update/bundle_info.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace game {

class UpdateDemo : public Component {
 public:
  enum class UpdateType { 强制更新 = 1, 热更新 = 2 };
  struct UrlVersionResult {
    std::string VersionResult;  ///< The store's address.
    bool Result = false;
    UpdateType UpType{};
    std::string Notice;
    bool ForceUp = false;  ///< Cancelling quits.
  };

  /// Sent with every request and written into every save.
  static inline std::string ResourceVersion = "1.1.70";

  /// When set, it takes the place of the scene's Language.
  static inline std::string LaunchLanguage;

  std::string Language = "CN";
  /// Progress, from 0 to 1.
  CallbackList<void(float)> UpdatePersent;
  Handle<Slider> slider;
  Handle<Label> text;
  Handle<Label> infoText;

  static void Describe(Type<UpdateDemo>& type);

  void Load();

  // The resource update, which nothing starts. An error ends it before the files in use are touched.

  Handle<SceneObject> confirmFrame;
  Handle<Button> yes;
  Handle<Button> no;
  Handle<Label> downloadText;
  Handle<SceneObject> Dialog;
  BundleInfo localInfo;
  /// Ends in "/patch-" and a version.
  std::string m_PatchDirUrl;

  static std::string requestUrl();
  /// Copies the packaged catalogue and bundles into the data folder, once for each version of the application.
  Routine CopyStreamAssets(std::filesystem::path packagedFolder);
  Routine CheckUpdate(bool forceUp);
  void UpdateForced(const UrlVersionResult& result);
  /// Undoes a swap of the bundle folders that was interrupted.
  static void Recover();

 private:
  void OnCreated() override;
  void OnStart() override;
  void ShowProgress(float progress);
  Routine LoadTextsThenBattle();

  using Patches = std::map<std::string, std::string>;
  Routine WWWDownload(std::string path, bool isPatchFile, std::string* bytes);
  Routine AskDownload(std::int64_t byteSize, bool* answer);
  Routine StageCatalog(std::string patch, std::string expected);
  Routine StageBundles(const Patches* patches, const BundleInfo* remote);
  void ShowDownloaded(std::int64_t bytesOfThisFile);

  std::int64_t m_TotalDownload = 0;
  std::int64_t m_CurrentDownload = 0;
  int m_DownloadingSpeed = -1;  ///< KB a second.
};

}  // namespace game
