// A local HTTP server for the page: GET of any path is answered from the
// embedded asset table, POST /api/NAME runs an engine command.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

#include "server/guarded_server.h"

namespace quillo::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;                            // 0 picks a free port
  std::size_t maxBodyBytes = 1024 * 1024;  // larger request bodies get 413, chunked or not
  ConnectionLimits limits;
};

// Requests are accepted only when their Host header names the loopback
// interface ("localhost", 127.0.0.0/8, ::1) or the configured host; when bound
// to a wildcard address any IP literal is accepted too. A page served from
// another name (DNS rebinding) is refused with 403, and so is a POST whose
// Origin is not the server's own.
class HttpServer {
 public:
  explicit HttpServer(ServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the listening socket; false if the address cannot be used.
  bool bind();
  int port() const;
  // "http://HOST:PORT/" of the bound socket.
  std::string url() const;
  // Serves until stop() is called; call after a successful bind().
  void run();
  // Blocks until run() accepts connections or has ended.
  void waitUntilRunning() const;
  // Thread-safe; run() returns soon after.
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Binds, prints the URL on one line of `out`, serves until SIGINT or SIGTERM.
// Returns the process exit status: 0 after a signal, 1 if it cannot listen
// (the reason goes to `err`).
int runServer(const ServerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quillo::server
