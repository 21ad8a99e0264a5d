#include <gtest/gtest.h>

#include "game/app/patch_server.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class ResourceUpdate : public testing::Test, protected PatchServer {};

TEST_F(ResourceUpdate, PatchesTheCatalogueAndItsBundles) {
  RunFlow(boot->CheckUpdate(false));
  EXPECT_EQ(InUse(), kNew);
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
      {"maps  md5 not match",
       [&] { served["bundleInfo.txt"] = ReplaceAll(sound.at("bundleInfo.txt"), "<Name>maps</Name><PatchFile>", "<Name>mapz</Name><PatchFile>"); }},
      {"cut off", [&] { served["maps.patch"].pop_back(); }},
      {"no plain file name", [&] { served["bundleInfo.txt"] = ReplaceAll(sound.at("bundleInfo.txt"), ">maps<", ">../prefs<"); }},
      {"Malformed XML", [&] { served["bundleInfo.txt"].resize(40); }},
  };
  for (const auto& [message, spoil] : kFaults) {
    const Log::Capture log;
    served = sound;
    spoil();
    RunFlow(boot->CheckUpdate(false));
    EXPECT_TRUE(log.Contains(message)) << log.Text;
    EXPECT_EQ(InUse(), kOld) << message;
  }
}

TEST_F(ResourceUpdate, AnInterruptedSwapIsUndone) {
  fs::rename(data / "catalog.json", data / "Linux/catalog.json");
  fs::rename(data / "Linux", data / "oldBundles");
  fs::create_directories(data / "Linux");
  UpdateDemo::Recover();
  EXPECT_EQ(InUse(), kOld);
}

}  // namespace
}  // namespace game
