/// A real HTTP server on a loopback port that answers as a test tells it to.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

class ScriptedServer {
 public:
  /// The handler gets every request, on a thread of the server's.
  explicit ScriptedServer(const httplib::Server::Handler& handler) {
    m_Server.Get(".*", handler).Post(".*", handler).Put(".*", handler);
    m_Url = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
    m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::yield();
  }
  ~ScriptedServer() { m_Server.stop(); }

  const std::string& Url() const { return m_Url; }

 private:
  httplib::Server m_Server;
  std::string m_Url;
  std::jthread m_Thread;
};
