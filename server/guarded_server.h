// An HTTP server whose connections cost no thread while they are idle: they
// wait in one poller, and a worker thread takes a connection only when bytes
// arrive, reads one request against a deadline, answers it and hands the
// connection back. Idle, slow and surplus connections are closed, so none of
// them can hold up the others.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>

namespace quillo::server {

struct ConnectionLimits {
  std::size_t workers = 16;
  // At this many open connections a new one closes the one idle longest, or
  // is itself closed when none is idle. The process's open-file limit is
  // raised to make room for them where the hard limit allows.
  std::size_t maxConnections = 1024;
  std::size_t maxRequestsPerConnection = 100;
  // From a request's first byte to the end of its body.
  std::chrono::milliseconds requestTimeout{5000};
  // A connection with no request in flight, fresh or kept alive.
  std::chrono::milliseconds idleTimeout{5000};
  // Writing one response.
  std::chrono::milliseconds writeTimeout{10000};
  // Bytes read for one request, framing included; past it the connection is dropped.
  std::size_t maxRequestBytes = 4 * 1024 * 1024;
};

class GuardedServer : public httplib::Server {
 public:
  explicit GuardedServer(ConnectionLimits limits);
  ~GuardedServer() override;

  // After a successful bind: the listen backlog becomes the system's maximum.
  void raiseBacklog();
  // Starts the poller and the workers; call before listen_after_bind().
  void startConnections();
  // Closes every connection and joins the threads; call after
  // listen_after_bind() has returned.
  void stopConnections();

  // Called from a request handler: the connection closes after this
  // response, because the rest of the request was left unread.
  static void closeAfterResponse();

 private:
  bool process_and_close_socket(socket_t sock) override;

  class Connections;
  std::unique_ptr<Connections> connections_;
};

}  // namespace quillo::server
