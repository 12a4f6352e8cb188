#include "shell/server/http_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "shell/assets/asset_handler.h"

namespace quillo::server {
namespace {

using nlohmann::json;

constexpr std::size_t MAX_BODY = 64 * 1024;

class HttpServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new HttpServer(ServerOptions{"127.0.0.1", 0, MAX_BODY});
    ASSERT_TRUE(server_->bind());
    thread_ = new std::thread([] { server_->run(); });
    server_->waitUntilRunning();
  }

  static void TearDownTestSuite() {
    server_->stop();
    thread_->join();
    delete thread_;
    delete server_;
  }

  static httplib::Client client() { return httplib::Client("127.0.0.1", server_->port()); }

  static std::string hostHeader() { return "127.0.0.1:" + std::to_string(server_->port()); }

  // The "error" text of a JSON error answer; fails the test for other shapes.
  static std::string errorText(const httplib::Result& result) {
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    const json body = json::parse(result->body, nullptr, false);
    EXPECT_TRUE(body.is_object() && body.contains("error") && body["error"].is_string())
        << result->body;
    return body.is_object() && body.contains("error") ? body["error"].dump() : "";
  }

  static HttpServer* server_;
  static std::thread* thread_;
};

HttpServer* HttpServerTest::server_ = nullptr;
std::thread* HttpServerTest::thread_ = nullptr;

TEST_F(HttpServerTest, UrlNamesTheBoundPort) {
  EXPECT_GT(server_->port(), 0);
  EXPECT_EQ(server_->url(), "http://127.0.0.1:" + std::to_string(server_->port()) + "/");
}

TEST_F(HttpServerTest, GetServesAssetsThroughTheAssetHandler) {
  const char* paths[] = {
      "/",
      "/index.html",
      "/no/such/file",
      "/style.css",
      "/style.css?v=2",  // the query is not part of the asset path
      "/%E4%B8%AD%E6%96%87",
      "/style%2Ecss",
      "/style%252Ecss",  // decoded once only: "/style%2Ecss" is no file
      "/vendor/katex/fonts/KaTeX_Main-Regular.woff2",
  };
  for (const char* path : paths) {
    std::string assetPath = path;
    assetPath = assetPath.substr(0, assetPath.find('?'));
    const assets::AssetResponse expected = assets::serveAsset(assetPath);
    auto result = client().Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, expected.status) << path;
    EXPECT_EQ(result->get_header_value("Content-Type"), expected.contentType) << path;
    EXPECT_EQ(result->body, expected.body) << path;
    EXPECT_FALSE(result->has_header("Access-Control-Allow-Origin")) << path;
  }
}

TEST_F(HttpServerTest, PostRunsCommands) {
  auto result = client().Post("/api/star_for", R"({"accuracy": 1})", "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(json::parse(result->body), json(3));
  EXPECT_FALSE(result->has_header("Access-Control-Allow-Origin"));

  // An empty body stands for no arguments.
  result = client().Post("/api/catalog", "", "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_TRUE(json::parse(result->body).is_object());
}

TEST_F(HttpServerTest, BadRequestsGetJsonErrors) {
  struct Case {
    std::string path;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"/api/star_for", "{\"accuracy\": ", 400},  // not JSON
      {"/api/star_for", "[1]", 400},              // not an object
      {"/api/star_for", "{}", 400},               // missing argument
      {"/api/star_for", "{\"accuracy\": \"all\"}", 400},
      {"/api/star_for", "{\"accuracy\": \"\xFF\"}", 400},  // invalid UTF-8
      {"/api/no_such_command", "{}", 404},
      {"/api/", "{}", 404},
      {"/api/star_for", std::string(MAX_BODY + 1, ' '), 413},
  };
  for (const Case& c : cases) {
    auto result = client().Post(c.path, c.body, "application/json");
    ASSERT_TRUE(result) << c.path;
    EXPECT_EQ(result->status, c.status) << c.path << " " << c.body.substr(0, 40);
    EXPECT_FALSE(errorText(result).empty()) << c.path;
  }
}

TEST_F(HttpServerTest, OnlyLoopbackHostNamesAreServed) {
  const std::string port = std::to_string(server_->port());
  struct Case {
    std::string host;
    int status;
  };
  const Case cases[] = {
      {"127.0.0.1:" + port, 200},
      {"localhost:" + port, 200},
      {"LOCALHOST:" + port, 200},
      {"[::1]:" + port, 200},
      {"127.0.0.1", 200},
      {"evil.example:" + port, 403},  // a rebound DNS name
      {"evil.example", 403},
      {"localhost.evil.example", 403},
      {"192.168.1.20:" + port, 403},
      {"", 403},
      {"[::1", 403},
  };
  for (const Case& c : cases) {
    auto result = client().Get("/", {{"Host", c.host}});
    ASSERT_TRUE(result) << c.host;
    EXPECT_EQ(result->status, c.status) << "Host: " << c.host;
    if (c.status == 403) {
      EXPECT_FALSE(errorText(result).empty());
    }

    result = client().Post("/api/star_for", {{"Host", c.host}}, R"({"accuracy": 1})",
                           "application/json");
    ASSERT_TRUE(result) << c.host;
    EXPECT_EQ(result->status, c.status) << "POST with Host: " << c.host;
  }
}

TEST_F(HttpServerTest, CommandsFromOtherOriginsAreRefused) {
  struct Case {
    std::string origin;
    int status;
  };
  const Case cases[] = {
      {"http://" + hostHeader(), 200},
      {"http://evil.example", 403},
      {"https://" + hostHeader(), 403},
      {"null", 403},
  };
  for (const Case& c : cases) {
    auto result = client().Post("/api/star_for", {{"Origin", c.origin}}, R"({"accuracy": 1})",
                                "application/json");
    ASSERT_TRUE(result) << c.origin;
    EXPECT_EQ(result->status, c.status) << "Origin: " << c.origin;
  }
}

TEST(HttpServerLifecycle, StopsWhetherOrNotItEverRan) {
  {
    HttpServer server(ServerOptions{"127.0.0.1", 0, MAX_BODY});
    ASSERT_TRUE(server.bind());
    server.stop();
    server.run();  // returns at once after stop()
  }
  {
    HttpServer server(ServerOptions{"127.0.0.1", 0, MAX_BODY});
    ASSERT_TRUE(server.bind());
    std::thread thread([&] { server.run(); });
    server.stop();  // may come before the accept loop starts
    thread.join();
  }
}

TEST(HttpServerLifecycle, BusyPortIsReported) {
  HttpServer first(ServerOptions{"127.0.0.1", 0, MAX_BODY});
  ASSERT_TRUE(first.bind());
  HttpServer second(ServerOptions{"127.0.0.1", first.port(), MAX_BODY});
  EXPECT_FALSE(second.bind());
}

}  // namespace
}  // namespace quillo::server
