/// The resource update: patches are applied into a staging folder, checked, and only then swapped in.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>

#include "engine/assets/assets.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/digest.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/vcdiff.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/app/app_settings.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/prompts.h"
#include "game/app/update_demo.h"
#include "game/core/text/localization.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr char kPlatform[] = "Linux";
constexpr char kCatalog[] = "catalog.json";
constexpr const char* kCatalogFiles[] = {kCatalog, "link.xml", "settings.json"};

// Where each stage begins on the progress bar. Downloading and patching each take the same share of it.
constexpr float kCatalogCopied = 0.02f, kCopyShare = 0.07f, kCopied = 0.1f;
// Downloading runs from 0.25 to 0.55 and patching from 0.6 to 0.9, so a stage's share must stay
// smaller than the gap to the next start or the bar would jump back.
constexpr float kDownloading = 0.25f, kPatching = 0.6f, kStageShare = 0.3f, kUpdated = 0.95f;
/// Of one bundle's part of the bar; its checksum takes the rest.
constexpr float kMergeShare = 0.7f;

fs::path CatalogPath() { return DataFolder::Current() / kCatalog; }
fs::path BundleLoadPath() { return DataFolder::Current() / kPlatform; }
// Staging and backup folders are siblings of the live one, so the swap can rename whole folders
// instead of copying their files.
fs::path TempBundleDir() { return DataFolder::Current() / "tempBundles"; }
fs::path OldBackupBundleDir() { return DataFolder::Current() / "oldBundles"; }

std::string ReadFile(const fs::path& path) { return AssetFile{.Path = path, .ShortPath = path}.ReadBytes(); }

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // The flush belongs to the check: buffered bytes that fail to reach the file would otherwise be
  // noticed only in the destructor, which reports nothing.
  if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

/// Answers what it has written.
std::string CopyFile(const fs::path& from, const fs::path& to) {
  std::string bytes = ReadFile(from);
  WriteFile(to, bytes);
  return bytes;
}

/// Answers what it has written.
std::string PatchFile(fs::path from, std::string delta, fs::path to) {
  // The patched bytes are returned so that the caller can compute their checksum without reading
  // the new file again.
  std::string patched = ApplyDelta(ReadFile(from), delta);
  WriteFile(to, patched);
  return patched;
}

/// A bundle that the new version does not list may only be carried over unchanged.
void RequireListedChecksum(const std::string& bundle, std::string_view bytes, const BundleInfo& remote, bool isPatched) {
  const auto listed = std::ranges::find(remote.Bundles, bundle, &SingleBundleInfo::Name);
  // Only a bundle that is both unlisted and unpatched skips the comparison. A listed one is
  // compared even when it was merely copied.
  if (listed == remote.Bundles.end() && !isPatched) return;
  const std::string expected = listed == remote.Bundles.end() ? "" : listed->Md5;
  if (const std::string merged = BundleHelper::CaculateCheckSum(bytes); merged != expected) {
    throw std::runtime_error(bundle + "  md5 not match newbundle:" + merged + "   remotebundle:" + expected);
  }
}

// Looks at the future once a frame, so the game keeps running while a worker thread is busy. The
// work must be started with std::launch::async, since a deferred future never becomes ready here.
// The result, or the worker's exception, is left for the caller's get().
template <class T>
Routine WaitFor(const std::future<T>* work) {
  while (work->wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) co_await NextFrame();
}

int MillisecondsSince(double start) { return ToInt((Time::RealNow() - start) * 1000); }

std::string SizeText(std::int64_t bytes) {
  constexpr std::int64_t kKilo = 1 << 10, kMega = 1 << 20;
  // The divisions drop the remainder: 1023 gives "1023B", 1536 gives "1K" and 5000000 gives "4M".
  if (bytes < kKilo) return Format("{0}B", bytes);
  return bytes < kMega ? Format("{0}K", bytes / kKilo) : Format("{0}M", bytes / kMega);
}

/// The backup holds the catalogue that goes with its bundles, so that Recover can undo any half of this.
void SwapInStagedBundles(std::string_view bundleList) {
  // A leftover backup has to go first, because a folder cannot be renamed onto one that still has
  // files.
  fs::remove_all(OldBackupBundleDir());
  // The list is written into the staging folder, so it arrives together with the bundles it
  // describes.
  WriteFile(TempBundleDir() / BundleHelper::BundleInfoName, bundleList);
  // The old catalogue is put among the old bundles and moves into the backup with them by the next
  // rename.
  CopyFile(CatalogPath(), BundleLoadPath() / kCatalog);
  fs::rename(BundleLoadPath(), OldBackupBundleDir());
  fs::rename(TempBundleDir(), BundleLoadPath());
  // StageCatalog left the new catalogue in the staging folder, which is the live folder by now.
  CopyFile(BundleLoadPath() / kCatalog, CatalogPath());
  // Recover acts whenever a backup exists, so this waits until the new catalogue is in place.
  fs::remove_all(OldBackupBundleDir());
}

void SetOnClick(SceneObject* object, Callback<void()> action) {
  const Handle<Button> button = Require(object, "the button").GetComponent<Button>();
  // Without clearing, a button that is set up a second time would run its earlier action as well.
  button->Clicked.Clear();
  button->Clicked.Add(std::move(action));
}

}  // namespace

std::string UpdateDemo::requestUrl() {
  return Format("{0}/GetVersion?Platform=android_{1}&ClientVersion={2}", HttpClient::ServerURL, GameComponent::Channel,
                AppSettings::Get().ApplicationVersion);
}

Routine UpdateDemo::CopyStreamAssets(fs::path packagedFolder) {
  Preferences& preferences = Preferences::Instance();
  // The stored version is the mark of a finished copy; when it equals the application's, the files
  // are left alone.
  if (preferences.GetString(BundleHelper::BunldePrefKey) != AppSettings::Get().ApplicationVersion) {
    const double start = Time::RealNow();
    infoText->SetText(Localization::Get("Update_2"));
    // The platform folder is nested: the catalogue files lie in the outer one and the bundles in
    // the inner one.
    const fs::path catalogs = packagedFolder / kPlatform, bundles = catalogs / kPlatform;
    const std::string bundleList = ReadFile(bundles / BundleHelper::BundleInfoName);
    const BundleInfo packaged = BundleInfo::Parse(bundleList);
    for (const char* file : kCatalogFiles) {
      CopyFile(catalogs / file, DataFolder::Current() / file);
    }
    UpdatePersent(kCatalogCopied);

    fs::create_directories(BundleLoadPath());
    for (float copied = 0; const SingleBundleInfo& bundle : packaged.Bundles) {
      co_await NextFrame();
      CopyFile(bundles / bundle.Name, BundleLoadPath() / bundle.Name);
      // With four bundles, the second one brings the bar to 0.02 + 0.07 * 2 / 4 = 0.055.
      UpdatePersent(kCatalogCopied + kCopyShare * ++copied / static_cast<float>(packaged.Bundles.size()));
    }
    WriteFile(BundleLoadPath() / BundleHelper::BundleInfoName, bundleList);
    // Set only after the last file is written, so that a copy that was cut short starts over at
    // the next run.
    preferences.SetString(BundleHelper::BunldePrefKey, AppSettings::Get().ApplicationVersion);
    preferences.Flush();
    Log::Info("copy StreamAssets use ms: {0}", MillisecondsSince(start));
  }
  UpdatePersent(kCopied);
}

void UpdateDemo::ShowDownloaded(std::int64_t bytesOfThisFile) {
  // Guards the division below; the total is zero until AskDownload has set it.
  if (m_TotalDownload <= 0) return;
  // Finished files plus the part of the current one. With 400 bytes finished, 100 of this file and
  // a total of 1000, the bar stands at 0.25 + 0.3 * 0.5 = 0.4.
  const auto received = static_cast<float>(m_CurrentDownload + bytesOfThisFile);
  UpdatePersent(kDownloading + kStageShare * received / static_cast<float>(m_TotalDownload));
}

Routine UpdateDemo::WWWDownload(std::string path, bool isPatchFile, std::string* bytes) {
  constexpr double kSpeedInterval = 0.2;
  const auto response = http::Send({.Url = path});
  double readAt = Time::RealNow();
  std::size_t receivedThen = 0;
  while (!response->IsDone) {
    co_await NextFrame();
    // Only patches count towards the bar and the speed; the bundle list is fetched before the
    // total is known.
    if (!isPatchFile) continue;
    ShowDownloaded(static_cast<std::int64_t>(response->BytesReceived));
    if (Time::RealNow() - readAt <= kSpeedInterval) continue;
    const auto gained =
        static_cast<double>(response->BytesReceived - std::exchange(receivedThen, response->BytesReceived));
    // Each exchange stores the new reading and yields the previous one, so the speed covers just
    // the last interval: 51200 bytes in 0.25 seconds show as 200.
    m_DownloadingSpeed = ToInt(gained / (Time::RealNow() - std::exchange(readAt, Time::RealNow())) / 1024);
    infoText->SetText(Format("{1}...({0}k/s)", m_DownloadingSpeed, Localization::Get("Update_3")));
  }
  if (!response->Succeeded()) throw std::runtime_error(path + " error:  " + response->Error);
  *bytes = response->Body;
  if (!isPatchFile) co_return;
  // The finished file moves into the running sum, hence the zero passed next; passing its size as
  // well would count it twice.
  m_CurrentDownload += std::ssize(*bytes);
  ShowDownloaded(0);
}

Routine UpdateDemo::AskDownload(std::int64_t byteSize, bool* answer) {
  // Shared with both click actions, which stay on the buttons after this routine has ended. The
  // value_or calls keep the first answer when both buttons are clicked before the routine resumes.
  const auto first = std::make_shared<std::optional<bool>>();
  confirmFrame->SetActive(true);
  SetOnClick(yes->Owner(), [first] { *first = first->value_or(true); });
  SetOnClick(no->Owner(), [first] { *first = first->value_or(false); });
  co_await EndOfFrame();  // The label takes its text when it starts.
  // The label's own text is the pattern into which the size is put.
  downloadText->SetText(Format(downloadText->Text(), SizeText(byteSize)));
  while (!*first) co_await NextFrame();
  // Has to be set before the first patch is fetched, or ShowDownloaded would ignore its progress.
  m_TotalDownload = byteSize;
  confirmFrame->SetActive(false);
  *answer = **first;
}

Routine UpdateDemo::CheckUpdate(bool forceUp) {
  if (m_PatchDirUrl.ends_with("/patch-" + localInfo.Version)) {
    Log::Info("no need update: {0}", localInfo.Version);
    co_return;
  }
  const auto addressOf = [this](std::string_view file) { return m_PatchDirUrl + "/" + PercentEncode(file); };
  std::string bundleList;
  co_await WWWDownload(addressOf(BundleHelper::BundleInfoName), false, &bundleList);
  const BundleInfo remote = BundleInfo::Parse(bundleList);
  // There must be exactly one patch set for the local version. With none, or with several to
  // choose from, the update is skipped.
  if (std::ranges::count(remote.UpdateInfo, localInfo.Version, &UpdateBundleInfo::Version) != 1) {
    Log::Info("no bundle need update");
    co_return;
  }
  const UpdateBundleInfo& update = *std::ranges::find(remote.UpdateInfo, localInfo.Version, &UpdateBundleInfo::Version);

  UpdatePersent(kDownloading);
  // The question shows the sum of all patches: a catalogue patch of 1000 bytes and bundle patches
  // of 3000 and 2000 make 6000.
  std::int64_t size = update.CatalogPatchSize;
  for (const SingleBundleUpdateInfo& patch : update.Infos) size += patch.Length;
  bool isWanted = false;
  co_await AskDownload(size, &isWanted);
  if (!isWanted) {
    // QuitGame only requests the end, so the routine still has to return before it downloads
    // anything.
    if (forceUp) QuitGame();
    co_return;
  }

  infoText->SetText(Localization::Get("Update_3"));
  std::string catalogPatch;
  Patches patches;
  // Every patch is held in memory before staging begins, so a failed download throws before any
  // file is written.
  co_await WWWDownload(addressOf(update.CatalogPatchFile), true, &catalogPatch);
  for (const auto& patch : update.Infos) co_await WWWDownload(addressOf(patch.PatchFile), true, &patches[patch.Name]);

  infoText->SetText(Localization::Get("Update_4"));
  co_await StageCatalog(std::move(catalogPatch), remote.CatalogMd5);
  co_await StageBundles(&patches, &remote);
  // Reached only when both stages have passed their checksums, since either throws on a mismatch.
  // Until here the live folder and catalogue have only been read.
  SwapInStagedBundles(bundleList);
  Log::Info("update to version: {0}", remote.Version);
  ResourceVersion = remote.Version;
  UpdatePersent(kUpdated);
}

Routine UpdateDemo::StageCatalog(std::string patch, std::string expected) {
  // An earlier attempt that failed may have left files here, and the swap would carry them into
  // the live folder.
  fs::remove_all(TempBundleDir());
  fs::create_directories(TempBundleDir());
  auto work = std::async(std::launch::async, PatchFile, CatalogPath(), std::move(patch), TempBundleDir() / kCatalog);
  co_await WaitFor(&work);
  // Here get() also rethrows whatever went wrong while the worker read, patched or wrote the file.
  if (const std::string merged = BundleHelper::CaculateCheckSum(work.get()); merged != expected) {
    throw std::runtime_error("catalog.json md5 not match, taget:" + expected + "    merged:" + merged);
  }
  UpdatePersent(kPatching);
}

Routine UpdateDemo::StageBundles(const Patches* patches, const BundleInfo* remote) {
  // A copy, so that the loop's references stay valid across the frames it waits, whatever happens
  // to localInfo meanwhile.
  const std::vector<SingleBundleInfo> bundles = localInfo.Bundles;
  const auto progressAt = [&](float staged) {
    // With four bundles, the second one's merge ends at 0.6 + 0.3 * 1.7 / 4 = 0.7275 and its
    // checksum at 0.75.
    return kPatching + kStageShare * staged / static_cast<float>(bundles.size());
  };
  for (float staged = 0; const SingleBundleInfo& bundle : bundles) {
    const fs::path from = BundleLoadPath() / bundle.Name, to = TempBundleDir() / bundle.Name;
    if (const auto patch = patches->find(bundle.Name); patch == patches->end()) {
      // Carried over, but still the bundle that the new catalogue expects.
      auto work = std::async(std::launch::async, CopyFile, from, to);
      co_await WaitFor(&work);
      RequireListedChecksum(bundle.Name, work.get(), *remote, false);
    } else {
      Log::Info("开始处理bundle:{0}", bundle.Name);
      const double start = Time::RealNow();
      auto work = std::async(std::launch::async, PatchFile, from, patch->second, to);
      co_await WaitFor(&work);
      const int mergeMs = MillisecondsSince(start);
      UpdatePersent(progressAt(staged + kMergeShare));
      co_await NextFrame();
      RequireListedChecksum(bundle.Name, work.get(), *remote, true);
      // The time logged as md5 includes the frame waited for after the merge.
      Log::Info("  merge:{0}  md5:{1}", mergeMs, MillisecondsSince(start) - mergeMs);
    }
    UpdatePersent(progressAt(++staged));
  }
}

void UpdateDemo::Recover() {
  const fs::path backup = OldBackupBundleDir();
  // A backup folder is the sign of a swap that did not finish; without one there is nothing to
  // undo.
  if (!fs::exists(backup)) return;
  // The backup stays whole until the last step, so that a recovery may be interrupted too.
  CopyFile(backup / kCatalog, CatalogPath());
  // Clears the way for the rename. The live folder may hold the new bundles or be absent, and
  // removing an absent one is no error.
  fs::remove_all(BundleLoadPath());
  fs::rename(backup, BundleLoadPath());
  // This copy of the catalogue was only there to travel with the backup.
  fs::remove(BundleLoadPath() / kCatalog);
}

void UpdateDemo::UpdateForced(const UrlVersionResult& result) {
  Dialog->SetActive(true);
  Dialog->FindChild("Content")->GetComponent<Label>()->SetText(result.Notice);
  // Opening the address leaves the dialog up, so the player can still cancel afterwards. The
  // address is captured by value because the click comes after this call has returned.
  SetOnClick(Dialog->FindChild("BtnConfirm"), [address = result.VersionResult] { Desktop::OpenAddress(address); });
  const auto cancel = [this, forceUp = result.ForceUp] {
    if (forceUp) return QuitGame();
    Dialog->SetActive(false);
    Load();
  };
  SetOnClick(Dialog->FindChild("BtnCancel"), {this, cancel});
}

}  // namespace game
