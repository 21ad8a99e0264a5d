/// The game together with the server that it talks to. Only the programs know of both.
#pragma once

#include <optional>

#include "game/app/app_settings.h"
#include "game/app/application.h"
#include "server/local_server.h"

/// The local server runs unless an option or a setting names another.
class HostedGame {
 public:
  explicit HostedGame(const game::LaunchOptions& options) : m_Application(options) {
    const std::string& url = options.ServerUrl.empty() ? game::AppSettings::Get().ServerURL : options.ServerUrl;
    m_ServerUrl = url.empty() ? StartLocalServer() : url;
  }

  void Boot() { m_Application.Boot(m_ServerUrl); }

 private:
  const std::string& StartLocalServer() {
    m_Server.emplace(server::Options{
        .DatabaseFile = engine::DataFolder::Current() / "server.sqlite",
        .ContentFolder = m_Application.AssetsFolder() / "server",
        .TablesFolder = m_Application.AssetsFolder() / "tables",
        .ScrambleModulus = game::AppSettings::Get().ScrambleModulus,
        .Now = &game::Application::FrameStamp,
    });
    return m_Server->Url();
  }

  game::Application m_Application;
  std::optional<server::LocalServer> m_Server;
  std::string m_ServerUrl;
};
