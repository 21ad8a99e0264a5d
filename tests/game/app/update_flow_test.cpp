#include <gtest/gtest.h>

#include "engine/assets/scenes.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/loop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/app/update_demo.h"
#include "support/delta.h"
#include "support/scripted_server.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

std::string Tag(std::string_view name, std::string_view content) { return Format("<{0}>{1}</{0}>", name, content); }

std::string Listed(std::string_view name, std::string_view content) {
  return Tag("SingleBundleInfo", Tag("Name", name) + Tag("Md5", BundleHelper::CaculateCheckSum(content)));
}

class ResourceUpdate : public testing::Test {
 protected:
  ResourceUpdate() {
    const std::string list = Tag("BundleInfo", Tag("Bundles", Listed("maps", "old maps") + Listed("music", "music")) +
                                                   "<UpdateInfo />" + Tag("Version", "1.1.70"));
    fs::create_directories(package / "Linux/Linux");
    for (const auto& [name, content] : Files{{"catalog.json", "old catalogue"}, {"link.xml", ""}, {"settings.json", ""},
                                             {"Linux/bundleInfo.txt", list}, {"Linux/maps", "old maps"}, {"Linux/music", "music"}}) {
      std::ofstream(package / ("Linux/" + name)) << content;
    }

    const std::string patch = Tag("Name", "maps") + Tag("PatchFile", "maps.patch") + Tag("Length", "1047551");
    const std::string update = Tag("Version", "1.1.70") + Tag("CatalogPatchSize", "1024") +
                               Tag("CatalogPatchFile", "catalog.patch") + Tag("Infos", Tag("SingleBundleUpdateInfo", patch));
    served = {{"bundleInfo.txt", Tag("BundleInfo", Tag("Bundles", Listed("maps", "new maps") + Listed("music", "music")) +
                                                       Tag("UpdateInfo", Tag("UpdateBundleInfo", update)) +
                                                       Tag("CatalogMd5", BundleHelper::CaculateCheckSum("new catalogue")) +
                                                       Tag("Version", "1.1.71"))},
              {"catalog.patch", support::MakeDelta("old catalogue", "new catalogue")},
              {"maps.patch", support::MakeDelta("old maps", "new maps")}};

    Scenes::LoadNow("Boot", Scenes::Mode::Single);
    boot = SceneObject::FindComponent<UpdateDemo>();
    boot->SetEnabled(false);  // Or it would go on to the battle.
    Run(boot->CopyStreamAssets(package.Path()));
    boot->localInfo = BundleInfo::Parse(list);
    boot->m_PatchDirUrl = server.Url() + "/patch-1.1.71";
  }

  void Run(Routine flow) {
    for (const RoutineHandle run = boot->Start(std::move(flow)); run.IsRunning();) {
      Loop::RunFrames(1);
      if (!boot->confirmFrame->IsActive()) continue;
      ++questions;
      (answer ? boot->yes : boot->no)->Clicked();
    }
  }

  std::string InUse() const {
    std::ostringstream text;
    for (const char* name : {"catalog.json", "Linux/maps", "Linux/music"}) text << std::ifstream(data / name).rdbuf() << ";";
    return text.str();
  }

  TemporaryFolder package, data;
  DataFolder held{data.Path()};
  Files served;
  ScriptedServer server{[this](const httplib::Request& request, httplib::Response& response) {
    const auto file = served.find(fs::path(request.path).filename());
    response.status = file == served.end() ? 404 : 200;
    if (file != served.end()) response.body = file->second;
  }};
  Handle<UpdateDemo> boot;
  bool answer = true;
  int questions = 0;
};

TEST_F(ResourceUpdate, PatchesTheCatalogueAndItsBundles) {
  Run(boot->CheckUpdate(false));
  EXPECT_EQ(InUse(), "new catalogue;new maps;music;");
  EXPECT_EQ(UpdateDemo::ResourceVersion, "1.1.71");
  EXPECT_NE(boot->downloadText->Text().find("1023K"), std::string::npos);
  EXPECT_FALSE(fs::exists(data / "oldBundles"));
}

TEST_F(ResourceUpdate, AnyFailureLeavesTheOldFilesIntact) {
  const Files sound = served;
  const std::pair<const char*, std::function<void()>> kFaults[] = {
      {"error:  HTTP status 404", [&] { served.erase("maps.patch"); }},
      {"catalog.json md5 not match", [&] { served["catalog.patch"] = support::MakeDelta("old catalogue", "other"); }},
      {"maps  md5 not match", [&] { served["maps.patch"] = support::MakeDelta("old maps", "other"); }},
      {"cut off", [&] { served["maps.patch"].pop_back(); }},
      {"no plain file name", [&] { served["bundleInfo.txt"] = ReplaceAll(sound.at("bundleInfo.txt"), ">maps<", ">../prefs<"); }},
      {"Malformed XML", [&] { served["bundleInfo.txt"].resize(40); }},
  };
  for (const auto& [message, spoil] : kFaults) {
    const Log::Capture log;
    served = sound;
    spoil();
    Run(boot->CheckUpdate(false));
    EXPECT_TRUE(log.Contains(message)) << log.Text;
    EXPECT_EQ(InUse(), "old catalogue;old maps;music;") << message;
  }
}

TEST_F(ResourceUpdate, EndsWithoutATouchWhenThereIsNothingToTakeOrThePlayerSaysNo) {
  const std::string list = served.at("bundleInfo.txt");
  const std::string entry = list.substr(list.find("<UpdateBundleInfo>"),
                                        list.find("</UpdateInfo>") - list.find("<UpdateBundleInfo>"));
  struct Case {
    const char* Log;
    std::function<void()> Arrange;
    int Questions;
  };
  const Case kCases[] = {
      {"no need update: 1.1.70", [&] { boot->m_PatchDirUrl = server.Url() + "/patch-1.1.70"; }, 0},
      {"no bundle need update", [&] { served["bundleInfo.txt"] = ReplaceAll(list, entry, entry + entry); }, 0},
      {"no bundle need update", [&] { served["bundleInfo.txt"] = ReplaceAll(list, entry, ""); }, 0},
      {"",
       [&] {
         answer = false;
         served["bundleInfo.txt"] = ReplaceAll(list, "1047551", "1047552");
       },
       1},
  };
  for (const Case& test : kCases) {
    const Log::Capture log;
    served["bundleInfo.txt"] = list;
    boot->m_PatchDirUrl = server.Url() + "/patch-1.1.71";
    questions = 0;
    test.Arrange();
    Run(boot->CheckUpdate(false));
    EXPECT_TRUE(log.Contains(test.Log)) << log.Text;
    EXPECT_EQ(questions, test.Questions) << test.Log;
    EXPECT_EQ(InUse(), "old catalogue;old maps;music;") << test.Log;
    EXPECT_EQ(UpdateDemo::ResourceVersion, "1.1.70");
  }
  EXPECT_NE(boot->downloadText->Text().find("1M"), std::string::npos);
  EXPECT_FALSE(Loop::IsQuitRequested());
  Run(boot->CheckUpdate(true));
  EXPECT_TRUE(Loop::IsQuitRequested());
}

TEST_F(ResourceUpdate, TheVersionDialogOpensOnlyAWebAddressAndMayQuit) {
  const auto click = [this](const char* button) { boot->Dialog->FindChild(button)->GetComponent<Button>()->Clicked(); };
  const Log::Capture log;
  boot->UpdateForced({.VersionResult = "file:///etc/passwd", .Notice = "A new version", .ForceUp = true});
  EXPECT_TRUE(boot->Dialog->IsActive());
  EXPECT_EQ(boot->Dialog->FindChild("Content")->GetComponent<Label>()->Text(), "A new version");
  click("BtnConfirm");
  EXPECT_TRUE(log.Contains("not a web address: file:///etc/passwd"));
  click("BtnCancel");
  EXPECT_TRUE(Loop::IsQuitRequested());
}

TEST_F(ResourceUpdate, AnInterruptedSwapIsUndone) {
  fs::rename(data / "catalog.json", data / "Linux/catalog.json");
  fs::rename(data / "Linux", data / "oldBundles");
  fs::create_directories(data / "Linux");
  UpdateDemo::Recover();
  EXPECT_EQ(InUse(), "old catalogue;old maps;music;");
}

}  // namespace
}  // namespace game
