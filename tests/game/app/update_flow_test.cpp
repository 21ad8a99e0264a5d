/*
 * Runs the update flow of the boot component against a scripted patch server and compares the
 * files in use before and after. Each test gets a fresh installation of 1.1.70, changes what the
 * server offers or how the player answers, and then lets CheckUpdate run to its end. The files
 * must come out either wholly new or wholly old. The last two tests leave the flow aside and cover
 * the version dialog and the recovery from a swap that was cut short.
 */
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
  // This folder holds the replaced files during the swap and must be gone after a success.
  EXPECT_FALSE(fs::exists(data / "oldBundles"));
}

TEST_F(ResourceUpdate, AnyFailureLeavesTheOldFilesIntact) {
  const Files sound = served;
  // Each entry pairs a spoiled offer with the message it must log. Renaming the patch entry to
  // "mapz" leaves maps without a patch, so its old content fails the new checksum. A bundle called
  // "../prefs" is refused because the name would lead out of the folder.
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
  // Nothing is installed again between faults: each one must leave the old files behind, and these
  // are the starting point of the next.
  for (const auto& [message, spoil] : kFaults) {
    const Log::Capture log;
    served = sound;
    spoil();
    RunFlow(boot->CheckUpdate(false));
    EXPECT_TRUE(log.Contains(message)) << log.Text;
    EXPECT_EQ(InUse(), kOld) << message;
  }
}

TEST_F(ResourceUpdate, EndsWithoutATouchWhenThereIsNothingToTakeOrThePlayerSaysNo) {
  const std::string list = served.at("bundleInfo.txt");
  // Cuts out the whole update entry with its closing tag, so that it can be doubled or removed and
  // the list stays well formed.
  const std::string entry = list.substr(list.find("<UpdateBundleInfo>"),
                                        list.find("</UpdateInfo>") - list.find("<UpdateBundleInfo>"));
  struct Case {
    const char* Log;
    std::function<void()> Arrange;
    int Questions;
  };
  // The first case is decided by the version in the address, as the served files are unchanged. An
  // entry that appears twice is no more use than none. Only the last case gets as far as asking
  // the player.
  const Case kCases[] = {
      {"no need update: 1.1.70", [&] { boot->m_PatchDirUrl = server.Url() + "/patch-1.1.70"; }, 0},
      {"no bundle need update", [&] { served["bundleInfo.txt"] = ReplaceAll(list, entry, entry + entry); }, 0},
      {"no bundle need update", [&] { served["bundleInfo.txt"] = ReplaceAll(list, entry, ""); }, 0},
      {"",
       [&] {
         // Stays false after the loop, and the forced update below relies on that.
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
    RunFlow(boot->CheckUpdate(false));
    EXPECT_TRUE(log.Contains(test.Log)) << log.Text;
    EXPECT_EQ(questions, test.Questions) << test.Log;
    EXPECT_EQ(InUse(), kOld) << test.Log;
    EXPECT_EQ(UpdateDemo::ResourceVersion, "1.1.70");
  }
  // One byte more than the usual offer: 1024 and 1047552 make 1048576, which is shown as 1M and no
  // longer as 1023K.
  EXPECT_NE(boot->downloadText->Text().find("1M"), std::string::npos);
  EXPECT_FALSE(Loop::IsQuitRequested());
  // Declining ended the flow quietly when the argument was false. With true, the same answer quits
  // the game.
  RunFlow(boot->CheckUpdate(true));
  EXPECT_TRUE(Loop::IsQuitRequested());
}

TEST_F(ResourceUpdate, TheVersionDialogOpensOnlyAWebAddressAndMayQuit) {
  const auto click = [this](const char* button) { boot->Dialog->FindChild(button)->GetComponent<Button>()->Clicked(); };
  const Log::Capture log;
  boot->UpdateForced({.VersionResult = "file:///etc/passwd", .Notice = "A new version", .ForceUp = true});
  EXPECT_TRUE(boot->Dialog->IsActive());
  EXPECT_EQ(boot->Dialog->FindChild("Content")->GetComponent<Label>()->Text(), "A new version");
  // The address comes from the server's reply, so only a web address may be opened. This one is
  // refused and logged.
  click("BtnConfirm");
  EXPECT_TRUE(log.Contains("not a web address: file:///etc/passwd"));
  click("BtnCancel");
  EXPECT_TRUE(Loop::IsQuitRequested());
}

TEST_F(ResourceUpdate, AnInterruptedSwapIsUndone) {
  // Rebuilds the state in the middle of a swap: the catalogue is tucked into the bundle folder,
  // that folder is set aside as oldBundles, and an empty new one takes its place. The catalogue
  // has to move first, while its target folder still has the old name.
  fs::rename(data / "catalog.json", data / "Linux/catalog.json");
  fs::rename(data / "Linux", data / "oldBundles");
  fs::create_directories(data / "Linux");
  UpdateDemo::Recover();
  EXPECT_EQ(InUse(), kOld);
}

}  // namespace
}  // namespace game
