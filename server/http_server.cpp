#include "server/http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <ctime>
#include <exception>
#include <mutex>
#include <ostream>
#include <string_view>
#include <thread>

#include "api/dispatcher.h"
#include "assets/asset_handler.h"
#include "server/guarded_server.h"

namespace quillo::server {
namespace {

constexpr const char* JSON_TYPE = "application/json";

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool isIpv4(const std::string& text) {
  in_addr address{};
  return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

bool isIpv6(const std::string& text) {
  in6_addr address{};
  return inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

bool isLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  return isIpv4(host) && host.starts_with("127.");
}

bool isWildcard(const std::string& host) {
  return host == "0.0.0.0" || host == "::";
}

// The host name of a Host header value ("name", "name:port", "[v6]:port"),
// lower-cased; empty if malformed.
std::string hostNameOf(std::string_view value) {
  if (value.starts_with('[')) {
    const std::size_t close = value.find(']');
    if (close == std::string_view::npos) return {};
    const std::string_view rest = value.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return {};
    return lowerAscii(value.substr(1, close - 1));
  }
  const std::size_t colon = value.find(':');
  if (colon != std::string_view::npos && value.find(':', colon + 1) != std::string_view::npos) {
    return {};
  }
  return lowerAscii(value.substr(0, colon));
}

std::string urlHost(const std::string& host) {
  return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

void sendJson(httplib::Response& res, int status, const api::Json& value) {
  res.status = status;
  res.set_content(value.dump(-1, ' ', false, api::Json::error_handler_t::replace), JSON_TYPE);
}

void sendError(httplib::Response& res, int status, const std::string& message) {
  sendJson(res, status, api::Json{{"error", message}});
}

std::string reasonFor(int status) {
  switch (status) {
    case 400:
      return "bad request";
    case 403:
      return "forbidden";
    case 404:
      return "not found";
    case 405:
      return "method not allowed";
    case 413:
      return "request body too large";
    case 415:
      return "unsupported request body";
    case 414:
      return "request URI too long";
    default:
      return status >= 500 ? "internal error" : "request refused";
  }
}

}  // namespace

struct HttpServer::State {
  ServerOptions options;
  GuardedServer server;
  api::Dispatcher dispatcher = api::engineDispatcher();
  // Engine commands run one at a time: the server is for one local page, and
  // this keeps any lazily built engine table safe from concurrent requests.
  std::mutex dispatchMutex;
  int boundPort = -1;
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};
  std::atomic<bool> stopRequested{false};

  bool hostAllowed(const std::string& headerValue) const {
    const std::string name = hostNameOf(headerValue);
    if (name.empty()) return false;
    if (isLoopback(name) || name == lowerAscii(options.host)) return true;
    return isWildcard(options.host) && (isIpv4(name) || isIpv6(name));
  }

  // Browsers send Origin with every POST; the page's own requests carry the
  // scheme and the Host they were sent to.
  static bool sameOrigin(const httplib::Request& req) {
    if (!req.has_header("Origin")) return true;
    return req.get_header_value("Origin") == "http://" + req.get_header_value("Host");
  }

  explicit State(ServerOptions serverOptions)
      : options(std::move(serverOptions)), server(options.limits) {}

  httplib::Server::HandlerResponse screen(const httplib::Request& req, httplib::Response& res) {
    if (!hostAllowed(req.get_header_value("Host"))) {
      refuse(res, 403, "host not allowed");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method == "POST" && !sameOrigin(req)) {
      refuse(res, 403, "cross-origin request refused");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  }

  // An answer given before the request's body was read: the connection
  // closes after it.
  static void refuse(httplib::Response& res, int status, const std::string& message) {
    GuardedServer::closeAfterResponse();
    sendError(res, status, message);
  }

  // The request body, read up to the size limit whatever the transfer
  // encoding. A POST with neither Content-Length nor Transfer-Encoding has no
  // body. False when an error answer has been set.
  bool readBody(const httplib::Request& req, httplib::Response& res,
                const httplib::ContentReader& reader, std::string& body) const {
    const std::string encoding = lowerAscii(req.get_header_value("Transfer-Encoding"));
    if (req.is_multipart_form_data() || (!encoding.empty() && encoding != "chunked")) {
      refuse(res, 415, reasonFor(415));
      return false;
    }
    if (!req.has_header("Content-Length") && encoding.empty()) return true;
    if (req.has_header("Content-Length")) {
      const std::string declared = req.get_header_value("Content-Length");
      std::size_t length = 0;
      const auto [end, error] =
          std::from_chars(declared.data(), declared.data() + declared.size(), length);
      if (error == std::errc::result_out_of_range ||
          (error == std::errc() && end == declared.data() + declared.size() &&
           length > options.maxBodyBytes)) {
        refuse(res, 413, reasonFor(413));
        return false;
      }
    }
    bool tooLarge = false;
    const bool complete = reader([&](const char* data, std::size_t length) {
      if (length > options.maxBodyBytes - body.size()) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge || res.status == 413) {
      refuse(res, 413, reasonFor(413));
      return false;
    }
    if (!complete) {
      refuse(res, 400, "request body is incomplete");
      return false;
    }
    return true;
  }

  void serveAsset(const httplib::Request& req, httplib::Response& res) const {
    // The raw target keeps the percent-encoding the asset rules decode once.
    std::string_view path = req.target;
    path = path.substr(0, path.find_first_of("?#"));
    assets::AssetResponse asset = assets::serveAsset(path);
    res.status = asset.status;
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(asset.body, asset.contentType);
  }

  void runCommand(const httplib::Request& req, httplib::Response& res,
                  const httplib::ContentReader& reader) {
    const std::string name = req.matches[1];
    std::string body;
    if (!readBody(req, res, reader, body)) return;
    api::Json arguments = api::Json::object();
    if (!body.empty()) {
      api::ParsedJson parsed = api::parseJsonText(body);
      if (!parsed.value) {
        sendError(res, 400, "request body " + parsed.error);
        return;
      }
      arguments = std::move(*parsed.value);
    }
    api::Outcome outcome;
    try {
      std::lock_guard lock(dispatchMutex);
      outcome = dispatcher.call(name, arguments);
    } catch (const std::exception& error) {
      sendError(res, 500, std::string("internal error: ") + error.what());
      return;
    }
    switch (outcome.status) {
      case api::Outcome::Status::ok:
        sendJson(res, 200, outcome.value);
        break;
      case api::Outcome::Status::badArguments:
        sendError(res, 400, outcome.error);
        break;
      case api::Outcome::Status::unknownCommand:
        sendError(res, 404, outcome.error);
        break;
    }
  }
};

HttpServer::HttpServer(ServerOptions options)
    : state_(std::make_unique<State>(std::move(options))) {
  GuardedServer& server = state_->server;
  State* state = state_.get();
  server.set_payload_max_length(state->options.maxBodyBytes);
  // The library's default also sets SO_REUSEPORT, which lets a second server
  // bind the same port and take a share of the connections; reusing an
  // address still in TIME_WAIT is all a restart needs.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  });
  server.set_pre_routing_handler([state](const httplib::Request& req, httplib::Response& res) {
    return state->screen(req, res);
  });
  server.Get(".*", [state](const httplib::Request& req, httplib::Response& res) {
    state->serveAsset(req, res);
  });
  server.Post("/api/([^/]+)", [state](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& reader) {
    state->runCommand(req, res, reader);
  });
  // Other methods with a body are refused before any of it is read.
  const auto notAllowed = [](const httplib::Request&, httplib::Response& res,
                             const httplib::ContentReader&) {
    State::refuse(res, 405, reasonFor(405));
  };
  server.Put(".*", notAllowed);
  server.Patch(".*", notAllowed);
  server.Delete(".*", notAllowed);
  // Errors raised by the server itself (unknown route, oversized body) get
  // the same JSON shape as command errors.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) sendError(res, res.status, reasonFor(res.status));
  });
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res,
                                  std::exception_ptr) { sendError(res, 500, "internal error"); });
}

HttpServer::~HttpServer() {
  // The workers run handlers that use the dispatcher, which goes first.
  state_->server.stopConnections();
}

bool HttpServer::bind() {
  GuardedServer& server = state_->server;
  const ServerOptions& options = state_->options;
  if (options.port == 0) {
    state_->boundPort = server.bind_to_any_port(options.host);
    if (state_->boundPort <= 0) return false;
  } else {
    if (!server.bind_to_port(options.host, options.port)) return false;
    state_->boundPort = options.port;
  }
  state_->server.raiseBacklog();
  return true;
}

int HttpServer::port() const {
  return state_->boundPort;
}

std::string HttpServer::url() const {
  return "http://" + urlHost(state_->options.host) + ":" + std::to_string(state_->boundPort) + "/";
}

void HttpServer::run() {
  state_->started = true;
  if (!state_->stopRequested) {
    state_->server.startConnections();
    state_->server.listen_after_bind();
    state_->server.stopConnections();
  }
  state_->finished = true;
}

void HttpServer::waitUntilRunning() const {
  while (!state_->server.is_running() && !state_->finished) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void HttpServer::stop() {
  state_->stopRequested = true;
  // The server ignores stop() until its accept loop runs, so wait for it.
  if (state_->started) {
    waitUntilRunning();
    state_->server.stop();
  }
}

int runServer(const ServerOptions& options, std::ostream& out, std::ostream& err) {
  // Block the stop signals before any server thread exists so every thread
  // inherits the mask and only the sigtimedwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigset_t previousMask;
  pthread_sigmask(SIG_BLOCK, &stopSignals, &previousMask);
  signal(SIGPIPE, SIG_IGN);

  int status = 0;
  {
    HttpServer server(options);
    if (!server.bind()) {
      err << "cannot listen on " << urlHost(options.host) << ":" << options.port << "\n";
      status = 1;
    } else {
      out << server.url() << std::endl;
      std::atomic<bool> listenerEnded{false};
      std::thread listener([&] {
        server.run();
        listenerEnded = true;
      });
      bool signalled = false;
      const timespec pollInterval{0, 200'000'000};
      while (!signalled && !listenerEnded) {
        signalled = sigtimedwait(&stopSignals, nullptr, &pollInterval) > 0;
      }
      server.stop();
      listener.join();
      if (!signalled) {
        err << "the server stopped unexpectedly\n";
        status = 1;
      }
    }
  }
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  return status;
}

}  // namespace quillo::server
