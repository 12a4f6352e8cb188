/*
 * Runs the HTTP server on loopback ports and checks what a client sees: assets, commands,
 * refusals, shutdown and connection limits. The HttpServerTest cases share one server, which runs
 * on its own thread for the whole suite. Tests of limits start a LimitedServer each, so that their
 * idle or half-sent connections disturb no other test. Ordinary requests go through httplib, while
 * RawConnection writes the bytes itself where framing or timing matters. In both set-ups the order
 * is bind, run on a thread, wait until running, then stop before join.
 */
#include "server/http_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "assets/asset_handler.h"

namespace quillo::server {
namespace {

using nlohmann::json;

// 65536 bytes. The chunked test below relies on this being a multiple of its 0x4000-byte chunks.
constexpr std::size_t MAX_BODY = 64 * 1024;

// The server and its thread are static because gtest makes a new fixture object for each test,
// while these must outlive them all.
class HttpServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Port 0 lets the system pick a free port, so parallel runs do not collide; port() gives the
    // real one after bind().
    server_ = new HttpServer(ServerOptions{"127.0.0.1", 0, MAX_BODY, {}});
    ASSERT_TRUE(server_->bind());
    thread_ = new std::thread([] { server_->run(); });
    // Without this wait the first test could send its request before the server is running.
    server_->waitUntilRunning();
  }

  // stop() has to come first, as join() waits for run() to return. The thread uses the server, so
  // the server is deleted last.
  static void TearDownTestSuite() {
    server_->stop();
    thread_->join();
    delete thread_;
    delete server_;
  }

  // Every call makes a new client, so requests do not share a connection unless a test keeps the
  // client.
  static httplib::Client client() { return httplib::Client("127.0.0.1", server_->port()); }

  static std::string hostHeader() { return "127.0.0.1:" + std::to_string(server_->port()); }

  // The "error" text of a JSON error answer; fails the test for other shapes.
  static std::string errorText(const httplib::Result& result) {
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    // With exceptions turned off, a body that is not JSON gives a discarded value, which fails the
    // is_object() check instead of throwing.
    const json body = json::parse(result->body, nullptr, false);
    EXPECT_TRUE(body.is_object() && body.contains("error") && body["error"].is_string())
        << result->body;
    // The text comes back with its JSON quotes; an empty result stands for an answer without an
    // "error" member.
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

// The expected answer comes from serveAsset itself, so the test compares what travels over HTTP
// with the handler's result and need not know the contents of any asset.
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
    // Without a '?' find() gives npos, and substr then keeps the whole path.
    assetPath = assetPath.substr(0, assetPath.find('?'));
    const assets::AssetResponse expected = assets::serveAsset(assetPath);
    auto result = client().Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, expected.status) << path;
    EXPECT_EQ(result->get_header_value("Content-Type"), expected.contentType) << path;
    EXPECT_EQ(result->body, expected.body) << path;
    // Without this header browsers do not let pages of other origins read the answer.
    EXPECT_FALSE(result->has_header("Access-Control-Allow-Origin")) << path;
  }
}

TEST_F(HttpServerTest, PostRunsCommands) {
  auto result = client().Post("/api/star_for", R"({"accuracy": 1})", "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
  // The answer is the bare JSON value 3, with no object around it.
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
  // The rows run from unreadable bodies through wrong arguments to unknown commands. The last body
  // is one byte over the limit.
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
    // Only the first 40 characters are printed, which keeps the oversized body out of the test
    // log.
    EXPECT_EQ(result->status, c.status) << c.path << " " << c.body.substr(0, 40);
    EXPECT_FALSE(errorText(result).empty()) << c.path;
  }
}

// The Host header decides, although every request reaches the same loopback address. Case does not
// matter and the port may be left out, but the name must match as a whole:
// "localhost.evil.example" is refused despite its beginning. GET and POST follow the same rule.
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

// An Origin must match in scheme, host and port, so https on the right host and port is still
// refused. Browsers send "null" for pages with no origin of their own, such as sandboxed frames.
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
    HttpServer server(ServerOptions{"127.0.0.1", 0, MAX_BODY, {}});
    ASSERT_TRUE(server.bind());
    server.stop();
    // If the earlier stop() were forgotten, this call would block and the test would hang.
    server.run();  // returns at once after stop()
  }
  {
    HttpServer server(ServerOptions{"127.0.0.1", 0, MAX_BODY, {}});
    ASSERT_TRUE(server.bind());
    std::thread thread([&] { server.run(); });
    // The test passes whichever thread gets there first; a stop() lost in that race would show up
    // as a join() that never returns.
    server.stop();  // may come before the accept loop starts
    thread.join();
  }
}

// The first server stays alive in this scope and so holds the port while the second tries to bind
// it.
TEST(HttpServerLifecycle, BusyPortIsReported) {
  HttpServer first(ServerOptions{"127.0.0.1", 0, MAX_BODY, {}});
  ASSERT_TRUE(first.bind());
  HttpServer second(ServerOptions{"127.0.0.1", first.port(), MAX_BODY, {}});
  EXPECT_FALSE(second.bind());
}

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time cannot upset the time limits below.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A server with small limits on its own thread, for tests of slow and idle
// connections that the shared one must not see.
class LimitedServer {
 public:
  // Binding happens before the thread starts, so port() is valid as soon as the constructor
  // returns. The thread captures `this`, so the object must stay where it is.
  explicit LimitedServer(ConnectionLimits limits, std::size_t maxBody = MAX_BODY)
      : server_(ServerOptions{"127.0.0.1", 0, maxBody, limits}) {
    EXPECT_TRUE(server_.bind());
    thread_ = std::thread([this] { server_.run(); });
    server_.waitUntilRunning();
  }
  // Stops before joining, because the thread ends only when run() returns; a std::thread destroyed
  // unjoined would end the whole program.
  ~LimitedServer() {
    server_.stop();
    thread_.join();
  }
  int port() const { return server_.port(); }
  std::string host() const { return "127.0.0.1:" + std::to_string(port()); }

 private:
  HttpServer server_;
  std::thread thread_;
};

// A raw client connection, for requests that no well-behaved client sends.
class RawConnection {
 public:
  // A TCP connect succeeds once the kernel has queued the connection, even if the server has not
  // accepted it yet.
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port and address go into the structure in network byte order.
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(fd_); }
  // A copy would close the same descriptor a second time, perhaps after it had been reused for
  // another connection.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the server has closed the connection.
  bool send(const std::string& text) {
    // MSG_NOSIGNAL makes a write to a closed connection return an error; otherwise SIGPIPE would
    // kill the test program. A partly sent text also counts as false.
    return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
  }

  // Everything that arrives until the server closes the connection or
  // nothing comes for `quiet` seconds.
  std::string receive(double quiet) {
    std::string text;
    char buffer[65536];
    pollfd entry{fd_, POLLIN, 0};
    // poll() takes milliseconds and returns 0 when the time runs out, which ends the loop with
    // closed_ unchanged. The wait starts afresh after each piece of data, so the whole call can
    // last longer than `quiet`.
    while (poll(&entry, 1, static_cast<int>(quiet * 1000)) > 0) {
      const ssize_t count = recv(fd_, buffer, sizeof buffer, 0);
      // 0 means that the server closed in an orderly way, a negative count an error such as a
      // reset; both count as closed.
      if (count <= 0) {
        closed_ = true;
        break;
      }
      text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
  }

  // Waits up to `seconds` for the server to close the connection.
  bool closedWithin(double seconds) {
    // Looks in slices of 50 ms and throws away whatever arrives, so an answer that matters must be
    // read with receive() first. If an earlier receive() saw the close, this returns true at once.
    const auto start = Clock::now();
    while (!closed_ && secondsSince(start) < seconds) receive(0.05);
    return closed_;
  }

 private:
  int fd_;
  bool closed_ = false;
};

// The search goes on one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(HttpServerLimits, BodiesAreBoundWhateverTheirFraming) {
  LimitedServer server{ConnectionLimits{}};
  RawConnection connection(server.port());
  connection.send("POST /api/star_for HTTP/1.1\r\nHost: " + server.host() +
                  "\r\nTransfer-Encoding: chunked\r\n\r\n");
  // Chunk sizes are hexadecimal: 4000 stands for 16384 bytes, the same number as 0x4000.
  const std::string chunk = "4000\r\n" + std::string(0x4000, ' ') + "\r\n";
  // With <= the loop runs for 0, 16384, 32768, 49152 and 65536, so five chunks or 81920 bytes go
  // out, one chunk past the limit. The results of send() are ignored because the server may close
  // midway.
  for (std::size_t sent = 0; sent <= MAX_BODY; sent += 0x4000) connection.send(chunk);
  connection.send("0\r\n\r\n");
  const std::string answer = connection.receive(2);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer.substr(0, 80);
  EXPECT_TRUE(connection.closedWithin(1));

  // A declared length past the limit is refused at once, before any body.
  RawConnection declared(server.port());
  const auto start = Clock::now();
  declared.send("POST /api/star_for HTTP/1.1\r\nHost: " + server.host() +
                "\r\nContent-Length: 1000000000000\r\n\r\n");
  const std::string refused = declared.receive(1);
  EXPECT_TRUE(refused.starts_with("HTTP/1.1 413")) << refused.substr(0, 80);
  // receive() may spend its full quiet second if the connection stays open, which leaves half a
  // second for the refusal itself.
  EXPECT_LT(secondsSince(start), 1.5);

  // Within the limit a chunked body is read as it is.
  RawConnection small(server.port());
  // The two chunks of 5 and 9 bytes join up to {"accuracy":1}, with the cut inside the member
  // name, so the command only works if the body is put together before it is parsed.
  small.send("POST /api/star_for HTTP/1.1\r\nHost: " + server.host() +
             "\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{\"acc\r\n9\r\nuracy\":1}\r\n0\r\n\r\n");
  const std::string answered = small.receive(1);
  EXPECT_TRUE(answered.starts_with("HTTP/1.1 200")) << answered.substr(0, 80);
  // The body is the bare 3 straight after the blank line that ends the headers.
  EXPECT_TRUE(answered.ends_with("\r\n\r\n3")) << answered;
}

TEST(HttpServerLimits, DeeplyNestedBodiesAreRefusedBeforeTheyAreBuilt) {
  // The body limit is raised to 1 MiB, because the body of about 100 KB would otherwise be refused
  // for its size with 413 and never reach the nesting check.
  LimitedServer server{ConnectionLimits{}, 1024 * 1024};
  httplib::Client client("127.0.0.1", server.port());
  // 100 KB nested 50 000 deep: built and copied, it overflows the stack.
  const std::string deep =
      "{\"a\":" + std::string(50000, '[') + std::string(50000, ']') + ",\"b\":1}";
  auto result = client.Post("/api/catalog", deep, "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 400);
  EXPECT_NE(result->body.find("nests deeper than 64 levels"), std::string::npos) << result->body;
  // A second command on the same server shows that it is still running after the refusal.
  result = client.Post("/api/star_for", R"({"accuracy": 1})", "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
}

TEST(HttpServerLimits, PostWithoutLengthHasAnEmptyBody) {
  LimitedServer server{ConnectionLimits{}};
  RawConnection connection(server.port());
  const auto start = Clock::now();
  connection.send("POST /api/catalog HTTP/1.1\r\nHost: " + server.host() + "\r\n\r\n");
  // The connection may stay open, so half a second of silence marks the end of the answer. The
  // limit of one second below allows for that, but not for a server that waits long for a body.
  const std::string answer = connection.receive(0.5);
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 80);
  EXPECT_LT(secondsSince(start), 1.0);
}

TEST(HttpServerLimits, KeptAliveConnectionsAnswerEveryRequest) {
  LimitedServer server{ConnectionLimits{}};
  RawConnection connection(server.port());
  const std::string request = "GET /style.css HTTP/1.1\r\nHost: " + server.host() + "\r\n\r\n";
  // Both requests arrive in one write, so the server has to keep the bytes it read beyond the
  // first request and answer them as the second.
  connection.send(request + request);  // pipelined
  connection.send(request);
  // Counts status lines, since the three answers arrive joined in one text.
  EXPECT_EQ(countOf(connection.receive(0.5), "HTTP/1.1 200"), 3u);

  // Small answers on a kept-alive connection wait for no delayed ACK.
  httplib::Client client("127.0.0.1", server.port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // so that only the server's own delays count
  const auto start = Clock::now();
  for (int i = 0; i < 20; ++i) {
    auto result = client.Post("/api/star_for", R"({"accuracy": 1})", "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
  }
  // This allows 20 ms a request. A delayed ACK of about 40 ms on each of the 20 would add up to
  // 0.8 s.
  EXPECT_LT(secondsSince(start), 0.4);
}

TEST(HttpServerLimits, IdleSlowAndSurplusConnectionsHoldNothingUp) {
  // The numbers are small so that the test can exceed them all: 48 idle and 12 half-sent
  // connections make 60, against 40 allowed and 4 workers. The request timeout is shorter than the
  // idle one, which lets the trickle test below tell them apart.
  ConnectionLimits limits;
  limits.workers = 4;
  limits.maxConnections = 40;
  limits.requestTimeout = std::chrono::milliseconds(600);
  limits.idleTimeout = std::chrono::milliseconds(1500);
  LimitedServer server{limits};

  // More idle connections than workers and than the connection limit, and
  // more half-sent requests than workers.
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 48; ++i) idle.push_back(std::make_unique<RawConnection>(server.port()));
  std::vector<std::unique_ptr<RawConnection>> halfSent;
  for (int i = 0; i < 12; ++i) {
    halfSent.push_back(std::make_unique<RawConnection>(server.port()));
    // The blank line that ends the headers is missing, so the server cannot treat the request as
    // complete.
    halfSent.back()->send("GET / HTTP/1.1\r\nHost: " + server.host() + "\r\n");
  }
  const auto start = Clock::now();
  // A new client joins while all the other connections are still held by the test, and it must be
  // answered all the same.
  auto result = httplib::Client("127.0.0.1", server.port()).Get("/style.css");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_LT(secondsSince(start), 2.5);

  // A request trickled in a byte at a time is cut off at its deadline.
  RawConnection trickle(server.port());
  // Ends inside a header value, so the 'x' bytes sent afterwards only lengthen it and the request
  // never finishes.
  const std::string request = "GET / HTTP/1.1\r\nHost: " + server.host() + "\r\nX-Pad: ";
  const auto trickleStart = Clock::now();
  bool open = true;
  // The limit of 3 seconds ends the loop if the server never cuts the connection; `open` is then
  // still true and the check below fails.
  for (std::size_t i = 0; open && secondsSince(trickleStart) < 3; ++i) {
    // Each byte is followed by a wait of up to 100 ms, far less than either timeout. A deadline
    // renewed by every byte would never pass, so the request is only cut off if its 600 ms run
    // from a fixed start, after roughly six bytes.
    open = trickle.send(std::string(1, i < request.size() ? request[i] : 'x')) &&
           !trickle.closedWithin(0.1);
  }
  EXPECT_FALSE(open);
  EXPECT_LT(secondsSince(trickleStart), 2.0);

  // An idle connection is closed after its idle time.
  EXPECT_TRUE(idle.back()->closedWithin(2.5));
}

}  // namespace
}  // namespace quillo::server
