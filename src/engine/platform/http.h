/// The asynchronous HTTP client.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
  HttpMethod Method = HttpMethod::Get;
  std::string Url = {};
  std::string Body = {};
  std::vector<std::string> Headers = {};  // "Name: value"
  float TimeoutSeconds = 0;               // Real time; 0 waits for ever.
};

struct HttpResponse {
  bool IsDone = false;
  int Status = 0;
  std::size_t BytesReceived = 0;  // Grows while the transfer runs.
  std::string Body;
  std::string Error;  // Set for a network error, a time-out and an error status. Never holds the address.

  bool Succeeded() const { return IsDone && Error.empty(); }
};

/// Transfers run on their own threads, but everything here is for the main thread, and a response changes only inside
/// `Poll`: never during the call that sent it, however quick the server.
namespace http {

/// Only http and https addresses are followed. The transfer goes on when the response is dropped.
std::shared_ptr<const HttpResponse> Send(HttpRequest request);

/// Completes the responses whose transfers have ended. Called once a frame.
void Poll();

/// Blocks until every transfer has ended, so that a run on a virtual clock sees each reply in the very next frame.
void WaitForTransfers();

/// Whether the device has a network on which the address could be. Its own addresses are always reachable.
bool IsReachable(const std::string& url);

/// Whether the text is a well-formed http or https address.
bool IsWebAddress(const std::string& url);

}  // namespace http
}  // namespace engine
