/// The game's online layer with its root object and screens, facing the real local server or a scripted one.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "engine/assets/template.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "game/app/app_settings.h"
#include "game/app/application.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/warning.h"
#include "game/ui/screens/battle/game_loading.h"
#include "game/ui/screens/home/main_screen.h"
#include "server/local_server.h"
#include "support/scripted_server.h"
#include "support/support.h"
#include "support/tables.h"
#include "support/temporary_folder.h"

namespace game {

// Declared ahead because the view and the control name each other in their base classes.
class BlankControl;
class BlankView : public ViewOf<BlankView, BlankControl> {};
class BlankControl : public ControlOf<BlankView> {
 public:
  using ControlOf::ControlOf;
};
// Registers the pair so that the screen templates below can name BlankView. Being inline, it is
// one object however many sources include this header.
inline const Registered<BlankView, BlankControl> kBlankScreen;

class OnlineTest : public testing::Test {
 protected:
  // The blank templates are added before anything can open a screen, and the managers are
  // initialised before the UIManager and GameRoot objects are created.
  OnlineTest() {
    // The real screens would go on to load a battle.
    support::AddAsset("screens/GameLoading.yaml", "{use: Screen, BlankView: {}}");
    support::AddAsset("screens/MainScreen.yaml", "{use: Screen, BlankView: {}}");
    Localization::SetLanguage("CN");
    GeneralManager::InitManager();
    GeneralManager::Initialize();
    Instantiate("UIManager");
    Instantiate("GameRoot");
  }

  /// Runs frames until every request has been answered and the screens that it opened stand.
  static void Settle() {
    // Frames run before the first idle check, so a request made just before the call gets going. A
    // reply may lead to another request, which keeps the loop turning.
    do Loop::RunFrames(3);
    while (!HttpClient::Instance()->IsIdle());
    Loop::RunFrames(2);
  }

  // Built from a default save, so equal arguments give equal text. Tests rely on this when they
  // compare a stored save with a fresh SaveOf.
  static std::string SaveOf(const std::string& userId, std::int64_t stamp) {
    ZV::ZVSaveData save;
    save.UserID = userId;
    save.OfflineTimeStamp = stamp;
    return ToJson(save);
  }

  template <class Control>
  static std::shared_ptr<Control> Shown() {
    // Null stands both for a screen that was not found and for one that is hidden, so callers need
    // a single check.
    const auto screen = UIManager::Instance()->GetUIControl<Control>();
    return screen && screen->IsShow() ? screen : nullptr;
  }

  /// Also answers for a screen that a blank one stands for.
  template <class Control>
  static bool IsShown() {
    const auto screen = UIManager::Instance()->GetUIControlByType(&TypeOf<Control>());
    return screen && screen->IsShow();
  }

  static std::string Toast() { return Shown<WarningControl>() ? Shown<WarningControl>()->MsgProperty.GetValue() : ""; }
  static DialogControl& Dialog() { return Require(Shown<DialogControl>(), "a dialog"); }
  static GameComponent* Root() { return GameComponent::Instance(); }
  static LoginManager* Login() { return GeneralManager::GetManager<LoginManager>(); }
  static ServerExchangeManager* Exchange() { return ServerExchangeManager::Instance(); }

  // Members are built before the constructor's body runs, so errors logged while the managers and
  // objects are set up count as well.
  Log::Capture m_Log;
  Preferences& m_Store = Preferences::Instance();
};

class RealServerTest : public OnlineTest {
 protected:
  // Done in the body, where m_Server already exists and knows its address.
  RealServerTest() { HttpClient::ServerURL = m_Server.Url(); }

  // Declared before the server, so the folder exists when the server is built with a database path
  // in it and is removed only after the server is gone.
  TemporaryFolder m_Folder;
  server::LocalServer m_Server{{m_Folder / "server.sqlite", Assets::DefaultFolder() + "/server",
                                Assets::DefaultFolder() + "/tables", AppSettings::Get().ScrambleModulus,
                                &Application::FrameStamp}};
};

/// The player is "u1". A path without a scripted answer gets an empty object.
class ScriptedServerTest : public OnlineTest {
 protected:
  struct Answer {
    std::string Body;
    int Status = 200;
  };

  // Sets the id directly, so a test can deliver replies for u1 without going through a login.
  ScriptedServerTest() {
    HttpClient::ServerURL = m_Server.Url();
    Player::Instance()->SetUserID("u1", false);
  }

  // Replies travel scrambled, and so does the empty object that is the default answer. A plain
  // Answer can still be given to Script to control the raw body or the status.
  static Answer Scrambled(const std::string& json) { return {ToolKit::XOREncrypt(json)}; }

  /// A flat reply, whose values may be JSON texts themselves.
  static Answer Texts(const std::map<std::string, std::string>& values) {
    // Every value goes in as a string: a platform arrives as "19", not as a number, and a nested
    // save as quoted JSON that its handler has to parse again.
    Data reply = Data::Map();
    for (const auto& [key, value] : values) reply.Append(key, value);
    return Scrambled(reply.ToJson());
  }

  void Script(const std::string& path, Answer answer) {
    const std::lock_guard lock(m_Lock);
    m_Answers[path] = std::move(answer);
  }

  /// Has the channel fetch this answer for a handler.
  void Deliver(HttpResponseType type, Answer answer) {
    // The answer under this one path is replaced at each call. The handler is chosen by the type
    // passed to Get, not by the address, so one path serves them all.
    Script("/any", std::move(answer));
    HttpClient::Instance()->Get(m_Server.Url() + "/any?a=b", type);
    Settle();
  }

  // Returns a copy made under the lock, so a test can walk it while the server goes on recording.
  std::vector<httplib::Request> Requests() {
    const std::lock_guard lock(m_Lock);
    return m_Requests;
  }

  // The lock and both containers stand before m_Server because its handler uses them: they are
  // ready before the first request and outlive the server at the end.
  std::mutex m_Lock;
  std::map<std::string, Answer> m_Answers;
  std::vector<httplib::Request> m_Requests;
  ScriptedServer m_Server{[this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(m_Lock);
    m_Requests.push_back(request);
    // The path holds no query, so "/any?a=b" finds the answer scripted for "/any".
    const Answer answer = m_Answers.contains(request.path) ? m_Answers.at(request.path) : Scrambled("{}");
    response.status = answer.Status;
    response.body = answer.Body;
  }};
};

}  // namespace game
