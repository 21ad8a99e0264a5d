/// Start-up as far as the boot scene.
#include "game/app/application.h"

#include <atomic>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "game/app/online/http_client.h"
#include "game/app/update_demo.h"
#include "game/core/text/localization.h"

namespace game {
namespace {

// Sets up the folders, log, preferences and assets, then opens the boot scene. Separately, a frame
// system stores the wall clock in an atomic during the input phase, and FrameStamp reads that
// value back.
std::atomic<std::int64_t> g_FrameStamp;

void StampFrame() { g_FrameStamp = WallClock::UniversalMs(); }

const FrameSystem kStamp(Phase::Input, &StampFrame);

std::filesystem::path DataFolderOf(const LaunchOptions& options) {
  // The default folder is looked up only when the launch options name none.
  if (options.DataFolder.empty()) return DataFolder::DefaultFor("ironspire");
  return options.DataFolder;
}

}  // namespace

Application::Application(const LaunchOptions& options)
    : m_DataFolder(DataFolderOf(options)),
      m_AssetsFolder(options.AssetsFolder.empty() ? Assets::DefaultFolder() : options.AssetsFolder),
      m_Language(options.Language) {
  // The log and the preference store both lie in the current data folder, which m_DataFolder has
  // taken by now because it is the first member.
  Log::OpenFile(DataFolder::Current() / "ironspire.log");
  Preferences::Instance().Open(DataFolder::Current() / "prefs.sqlite");
  Assets::Mount(m_AssetsFolder);
}

Application::~Application() { Preferences::Instance().Flush(); }

void Application::Boot(const std::string& serverUrl) {
  // Cuts trailing slashes, since requests add their own: "host/api//" becomes "host/api". For an
  // empty or all-slash text the search gives npos, npos + 1 wraps to 0, and the result is empty.
  HttpClient::ServerURL = serverUrl.substr(0, serverUrl.find_last_not_of('/') + 1);
  UpdateDemo::LaunchLanguage = m_Language.empty() ? LanguageUtil::GetLocalLanguageStr() : m_Language;
  if (!Scenes::LoadNow("Boot", Scenes::Mode::Single)) throw std::runtime_error("The boot scene cannot be loaded");
}

// Reads 0 until the first input phase has run.
std::int64_t Application::FrameStamp() { return g_FrameStamp; }

}  // namespace game
