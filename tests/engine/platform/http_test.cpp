/// The HTTP client against a real socket.
#include "engine/platform/http.h"

#include <gtest/gtest.h>

#include "support/scripted_server.h"

namespace engine {
namespace {

// Echoes the method, header and body, so that one comparison shows all three arrived. The slow
// path takes 400 milliseconds, four times the limit that the failure test sets.
void Answer(const httplib::Request& request, httplib::Response& response) {
  if (request.path == "/broken") response.status = 500;
  if (request.path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(400));
  response.set_content(request.method + " " + request.get_header_value("X-Note") + " " + request.body, "text/plain");
}

TEST(Http, CompletesAResponseOnlyWhenPolled) {
  const ScriptedServer server(Answer);
  const auto response = http::Send({HttpMethod::Put, server.Url() + "/", "body", {"X-Note: note"}});
  http::WaitForTransfers();
  // The transfer is over, but the response changes only in Poll, so callers never see it complete
  // between polls.
  EXPECT_FALSE(response->IsDone);
  http::Poll();
  EXPECT_TRUE(response->Succeeded());
  EXPECT_EQ(response->Body, "PUT note body");
}

TEST(Http, ReportsEveryKindOfFailure) {
  const ScriptedServer server(Answer);
  // In order: an error status, a timeout, a port where normally nothing listens, a scheme that is
  // not for the web, and no address at all.
  for (const std::string& url : std::vector<std::string>{server.Url() + "/broken", server.Url() + "/slow",
                                                         "http://127.0.0.1:1/", "file:///etc/hostname", "no address"}) {
    const auto response = http::Send({.Url = url, .TimeoutSeconds = 0.1f});
    http::WaitForTransfers();
    http::Poll();
    // A failure also ends the response, so waiting for IsDone cannot hang on it.
    EXPECT_TRUE(response->IsDone) << url;
    EXPECT_FALSE(response->Succeeded()) << url;
  }
}

TEST(Http, KnowsWebAddressesAndItsOwnMachine) {
  EXPECT_TRUE(http::IsReachable("http://127.0.0.1:4000"));
  EXPECT_TRUE(http::IsWebAddress("https://example.org/a?b=c"));
  for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "example.org", "http://a b"}) {
    EXPECT_FALSE(http::IsWebAddress(url)) << url;
  }
}

}  // namespace
}  // namespace engine
