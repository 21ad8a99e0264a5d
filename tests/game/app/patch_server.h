/// A packaged catalogue with two bundles, copied into a data folder, and a server that offers a patch set for it.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/assets/scenes.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/app/update_demo.h"
#include "support/delta.h"
#include "support/scripted_server.h"

namespace game {

// A ready scene for update tests: version 1.1.70 is installed and 1.1.71 is on offer, in which the
// catalogue and maps change while music stays the same. Tests alter `served`, `answer` or the
// address and then run a flow.
class PatchServer {
 public:
  using Files = std::map<std::string, std::string>;

  static std::string Tag(std::string_view name, std::string_view content) {
    return Format("<{0}>{1}</{0}>", name, content);
  }

  // The checksum is computed from the content given, so a list and its files agree until a test
  // changes one of them.
  static std::string Listed(std::string_view name, std::string_view content) {
    return Tag("SingleBundleInfo", Tag("Name", name) + Tag("Md5", BundleHelper::CaculateCheckSum(content)));
  }

  /// What the files in use hold before an update, and after it.
  static constexpr char kOld[] = "old catalogue;old maps;music;";
  // Must keep the order of the names in InUse, with a semicolon after each content.
  static constexpr char kNew[] = "new catalogue;new maps;music;";

  PatchServer() {
    const std::string list = Tag("BundleInfo", Tag("Bundles", Listed("maps", "old maps") + Listed("music", "music")) +
                                                   "<UpdateInfo />" + Tag("Version", "1.1.70"));
    std::filesystem::create_directories(package / "Linux/Linux");
    for (const auto& [name, content] : Files{{"catalog.json", "old catalogue"}, {"link.xml", ""}, {"settings.json", ""},
                                             {"Linux/bundleInfo.txt", list}, {"Linux/maps", "old maps"}, {"Linux/music", "music"}}) {
      std::ofstream(package / ("Linux/" + name)) << content;
    }

    // A declared size, not that of the real patch. With the catalogue's 1024 it makes 1048575, one
    // byte short of a megabyte, which the question shows as 1023K.
    const std::string patch = Tag("Name", "maps") + Tag("PatchFile", "maps.patch") + Tag("Length", "1047551");
    const std::string update = Tag("Version", "1.1.70") + Tag("CatalogPatchSize", "1024") +
                               Tag("CatalogPatchFile", "catalog.patch") + Tag("Infos", Tag("SingleBundleUpdateInfo", patch));
    // The checksums are those of the new contents, so they fit only after a patch has been applied
    // to the old file. The update entry names 1.1.70, the version it starts from.
    served = {{"bundleInfo.txt", Tag("BundleInfo", Tag("Bundles", Listed("maps", "new maps") + Listed("music", "music")) +
                                                       Tag("UpdateInfo", Tag("UpdateBundleInfo", update)) +
                                                       Tag("CatalogMd5", BundleHelper::CaculateCheckSum("new catalogue")) +
                                                       Tag("Version", "1.1.71"))},
              {"catalog.patch", support::MakeDelta("old catalogue", "new catalogue")},
              {"maps.patch", support::MakeDelta("old maps", "new maps")}};

    Scenes::LoadNow("Boot", Scenes::Mode::Single);
    boot = SceneObject::FindComponent<UpdateDemo>();
    boot->SetEnabled(false);  // Or it would go on to the battle.
    // Needs `boot`, because the copying runs as a routine on that component.
    Install();
    // Filled in by hand, since the tests call CheckUpdate directly.
    boot->localInfo = BundleInfo::Parse(list);
    boot->m_PatchDirUrl = server.Url() + "/patch-1.1.71";
  }

  /// Copies the packaged files into the data folder, over whatever is there.
  void Install() {
    // Clears the bundle folder so that nothing from an earlier state survives. The catalogue lies
    // outside it and is overwritten by the copy.
    std::filesystem::remove_all(data / "Linux");
    Preferences::Instance().SetString(BundleHelper::BunldePrefKey, "");
    RunFlow(boot->CopyStreamAssets(package.Path()));
  }

  /// Answers every download question with `answer`. Returns false when the flow was still running after that many frames.
  bool RunFlow(Routine flow, int frames = 100'000) {
    // The running check comes before the frame limit, so a flow that ends on its last permitted
    // frame still returns true.
    for (const RoutineHandle run = boot->Start(std::move(flow)); run.IsRunning(); --frames) {
      if (frames == 0) return false;
      Loop::RunFrames(1);
      if (!boot->confirmFrame->IsActive()) continue;
      // Counts each frame in which the question is found open, and answers it right there.
      ++questions;
      (answer ? boot->yes : boot->no)->Clicked();
    }
    return true;
  }

  std::string InUse() const {
    std::ostringstream text;
    // A missing or empty file adds nothing and puts the stream into a failed state, so everything
    // after it is dropped as well. The result then matches neither kOld nor kNew.
    for (const char* name : {"catalog.json", "Linux/maps", "Linux/music"}) text << std::ifstream(data / name).rdbuf() << ";";
    return text.str();
  }

  TemporaryFolder package, data;
  DataFolder held{data.Path()};
  // Stands before the server whose handler reads it. There is no lock, so change it only between
  // flows.
  Files served;
  ScriptedServer server{[this](const httplib::Request& request, httplib::Response& response) {
    // Only the file name counts, so a patch folder of any version gets the same files.
    const auto file = served.find(std::filesystem::path(request.path).filename());
    response.status = file == served.end() ? 404 : 200;
    if (file != served.end()) response.body = file->second;
  }};
  Handle<UpdateDemo> boot;
  bool answer = true;
  int questions = 0;
};

}  // namespace game
