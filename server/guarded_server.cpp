/*
 * Serves HTTP with a fixed set of worker threads while idle keep-alive connections wait in epoll
 * and occupy no worker. An accepted socket is admitted on the accepting thread, the poll thread
 * queues it once bytes arrive, and a worker answers its requests through a stream with deadlines,
 * then rearms or closes it. One mutex guards the open connections, the queue and the running flag,
 * but requests are served outside it. Connections must be started before sockets are admitted,
 * since a socket that arrives while they are stopped is closed at once.
 */
#include "server/guarded_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quillo::server {
namespace {

using Clock = std::chrono::steady_clock;

// Set by request handlers and the response logger on the worker thread that
// runs the request.
thread_local bool closeRequested = false;
// Stays 0 until a response is logged, and serve closes the connection on 0. It is reset before
// each request because a worker thread serves many.
thread_local int answeredStatus = 0;

// Connection ids start one above this, so the wake event never matches an open connection.
constexpr std::uint64_t WAKE_ID = 0;

// Runs each task at once on the accepting thread: the task only hands the
// new socket to the poller.
class InlineQueue final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override {}
};

// Owned by the open_ map. Once idle is false, a single worker uses the buffer and counters without
// the lock, and neither eviction nor the idle sweep may remove the connection.
struct Connection {
  int fd = -1;
  std::uint64_t id = 0;
  bool idle = true;  // waiting in the poller, not queued nor served
  Clock::time_point idleSince = Clock::now();
  std::size_t served = 0;
  // Bytes received and not yet consumed; they belong to the next request.
  std::vector<char> buffer = std::vector<char>(16 * 1024);
  std::size_t begin = 0;
  std::size_t end = 0;

  bool hasUnread() const { return begin < end; }
};

// The soft open-file limit, raised to `wanted` where the hard limit allows.
void raiseOpenFileLimit(rlim_t wanted) {
  // Best effort, with failures ignored. With a soft limit of 1024, a hard limit of 4096 and 10000
  // wanted, the soft limit becomes 4096.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted) return;
  limit.rlim_cur = std::min(wanted, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

void closeSocket(int fd) {
  shutdown(fd, SHUT_RDWR);
  close(fd);
}

// Waits until `fd` is ready for `events` or `deadline` passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Rounds up, so that 0.4 ms left counts as 1 and not as a deadline already passed. Each poll
    // lasts at most a second, which also keeps the cast to int in range: 2500 ms left is waited as
    // 1000, 1000 and 500.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{fd, events, 0};
    const int ready = poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1000)));
    // Errors and hang-ups also count as ready; the recv or send that follows reports them.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// One request's reads and writes on a connection. Reads end at the request's
// deadline and after a bounded number of bytes; writes at their own deadline,
// counted from the first write.
class DeadlineStream final : public httplib::Stream {
 public:
  // Made anew for each request, so the deadline and byte count start over, while unread bytes
  // carry over in the Connection.
  DeadlineStream(Connection& connection, const ConnectionLimits& limits)
      : connection_(connection),
        limits_(limits),
        readDeadline_(Clock::now() + limits.requestTimeout) {}

  bool failed() const { return failed_; }

  bool is_readable() const override {
    return connection_.hasUnread() || waitFor(connection_.fd, POLLIN, readDeadline_);
  }

  bool is_writable() const override { return waitFor(connection_.fd, POLLOUT, writeDeadline()); }

  ssize_t read(char* ptr, size_t size) override {
    Connection& c = connection_;
    while (!c.hasUnread()) {
      // The limit is checked before a receive, so the total can pass it by up to one buffer: with
      // a limit of 20000, two full receives of 16384 reach 32768 before the next is refused.
      if (bytesRead_ >= limits_.maxRequestBytes || !waitFor(c.fd, POLLIN, readDeadline_)) {
        failed_ = true;
        return -1;
      }
      // Does not block even if the bytes poll announced are gone; the loop then waits again under
      // the same deadline.
      const ssize_t count = recv(c.fd, c.buffer.data(), c.buffer.size(), MSG_DONTWAIT);
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      // Zero means the peer closed its side. It counts as a failure too, so serve does not keep
      // the connection.
      if (count <= 0) {
        failed_ = true;
        return count;
      }
      bytesRead_ += static_cast<std::size_t>(count);
      c.begin = 0;
      c.end = static_cast<std::size_t>(count);
    }
    // May return less than was asked for. With 500 bytes unread and a size of 200, it copies 200
    // and leaves 300 for the next read.
    const std::size_t count = std::min(size, c.end - c.begin);
    std::memcpy(ptr, c.buffer.data() + c.begin, count);
    c.begin += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* ptr, size_t size) override {
    for (;;) {
      if (!waitFor(connection_.fd, POLLOUT, writeDeadline())) {
        failed_ = true;
        return -1;
      }
      // May send only part of the data; the caller continues from the returned count. MSG_NOSIGNAL
      // turns a write to a closed peer into an error instead of a SIGPIPE, which by default ends
      // the process.
      const ssize_t count = send(connection_.fd, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (count >= 0) return count;
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        failed_ = true;
        return -1;
      }
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(connection_.fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      addressOf(address, ip, port);
    }
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(connection_.fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      addressOf(address, ip, port);
    }
  }

  socket_t socket() const override { return connection_.fd; }

 private:
  Clock::time_point writeDeadline() const {
    // Set once and shared by all writes of the response, so a client that drains slowly gains no
    // time with each partial write. It is mutable because the const is_writable may be the first
    // to need it.
    if (!writeDeadline_) writeDeadline_ = Clock::now() + limits_.writeTimeout;
    return *writeDeadline_;
  }

  Connection& connection_;
  const ConnectionLimits& limits_;
  Clock::time_point readDeadline_;
  mutable std::optional<Clock::time_point> writeDeadline_;
  std::size_t bytesRead_ = 0;
  bool failed_ = false;
};

}  // namespace

// Holds the poller, the workers and every admitted socket. The idle flag marks who has a
// connection: the poller while it is true, the queue or a worker while it is false.
class GuardedServer::Connections {
 public:
  Connections(GuardedServer& server, ConnectionLimits limits) : server_(server), limits_(limits) {}

  ~Connections() { stop(); }

  void start() {
    std::lock_guard lock(mutex_);
    if (running_) return;
    raiseOpenFileLimit(static_cast<rlim_t>(limits_.maxConnections) + 256);
    poller_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = WAKE_ID;
    epoll_ctl(poller_, EPOLL_CTL_ADD, wake_, &event);
    running_ = true;
    threads_.emplace_back([this] { pollLoop(); });
    for (std::size_t i = 0; i < limits_.workers; ++i) threads_.emplace_back([this] { work(); });
  }

  // The order matters: the flag is cleared first so no socket is admitted any more, then blocked
  // threads are woken and joined, and only then are descriptors closed. Closing earlier could let
  // a thread act on a descriptor number the system has reused. A repeated call returns at once.
  void stop() {
    {
      std::lock_guard lock(mutex_);
      if (!running_) return;
      running_ = false;
      // Wakes the workers blocked in a read or write.
      for (const auto& [id, connection] : open_) shutdown(connection->fd, SHUT_RDWR);
    }
    const std::uint64_t one = 1;
    // The counter is never read back, so the descriptor stays readable and the poll thread cannot
    // miss it.
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    for (const auto& [id, connection] : open_) close(connection->fd);
    open_.clear();
    queue_.clear();
    close(poller_);
    close(wake_);
  }

  // Takes ownership of the socket: it is either kept in open_ or closed here.
  void admit(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    int evicted = -1;
    {
      std::lock_guard lock(mutex_);
      if (!running_) {
        closeSocket(fd);
        return;
      }
      // When full, the longest idle connection makes room, so 100 of 100 becomes 99 and then 100
      // again. If all are busy, the new socket is refused.
      if (open_.size() >= limits_.maxConnections) {
        evicted = evictLongestIdle();
        if (evicted < 0) {
          closeSocket(fd);
          return;
        }
      }
      auto connection = std::make_unique<Connection>();
      connection->fd = fd;
      connection->id = nextId_++;
      // An event may fire before the connection is in open_, but the poll thread needs the mutex
      // held here and so finds it there.
      watch(*connection, EPOLL_CTL_ADD);
      open_.emplace(connection->id, std::move(connection));
    }
    if (evicted >= 0) closeSocket(evicted);
  }

 private:
  // Arms the poller for the connection's next bytes (one event, then it is
  // disarmed until the worker hands the connection back).
  void watch(Connection& connection, int operation) {
    // Called under the lock. One-shot arming keeps two workers from getting the same connection,
    // and rearming reports bytes that arrived meanwhile.
    connection.idle = true;
    connection.idleSince = Clock::now();
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    event.data.u64 = connection.id;
    epoll_ctl(poller_, operation, connection.fd, &event);
  }

  // Under the lock: forgets the connection and returns its socket to close.
  int forget(std::uint64_t id) {
    // The id must be in open_. Erasing destroys the Connection, so its descriptor is read first
    // and callers may not use the object afterwards.
    auto it = open_.find(id);
    const int fd = it->second->fd;
    epoll_ctl(poller_, EPOLL_CTL_DEL, fd, nullptr);
    open_.erase(it);
    return fd;
  }

  int evictLongestIdle() {
    const Connection* oldest = nullptr;
    for (const auto& [id, connection] : open_) {
      if (connection->idle && (oldest == nullptr || connection->idleSince < oldest->idleSince)) {
        oldest = connection.get();
      }
    }
    return oldest == nullptr ? -1 : forget(oldest->id);
  }

  void pollLoop() {
    epoll_event events[64];
    auto nextSweep = Clock::now();
    for (;;) {
      // The timeout lets the idle sweep run when no socket is active. A failed wait gives -1,
      // which the loop over events treats as no events.
      const int count = epoll_wait(poller_, events, 64, 250);
      std::vector<int> expired;
      {
        std::lock_guard lock(mutex_);
        if (!running_) return;
        for (int i = 0; i < count; ++i) {
          auto it = open_.find(events[i].data.u64);
          // Skips the wake id and connections forgotten since the wait returned. Ids are not
          // reused, unlike descriptors, so a late event cannot hit a newer connection.
          if (it == open_.end() || !it->second->idle) continue;
          it->second->idle = false;
          queue_.push_back(it->second.get());
        }
        const auto now = Clock::now();
        if (now >= nextSweep) {
          nextSweep = now + std::chrono::milliseconds(250);
          // Ids are collected first because forget erases from the map being walked.
          std::vector<std::uint64_t> stale;
          for (const auto& [id, connection] : open_) {
            if (connection->idle && now - connection->idleSince >= limits_.idleTimeout) {
              stale.push_back(id);
            }
          }
          for (std::uint64_t id : stale) expired.push_back(forget(id));
        }
      }
      if (count > 0) ready_.notify_all();
      for (int fd : expired) closeSocket(fd);
    }
  }

  void work() {
    for (;;) {
      Connection* connection = nullptr;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !queue_.empty() || !running_; });
        // On a stop, connections still queued are not served; stop closes their sockets.
        if (!running_) return;
        connection = queue_.front();
        queue_.pop_front();
      }
      const bool keep = serve(*connection);
      int done = -1;
      {
        std::lock_guard lock(mutex_);
        if (!running_) return;  // stop() closes it
        if (keep) {
          // From here the poll thread may queue the connection for another worker, so this one
          // must not touch it again.
          watch(*connection, EPOLL_CTL_MOD);
        } else {
          done = forget(connection->id);
        }
      }
      if (done >= 0) closeSocket(done);
    }
  }

  // Answers the requests that have arrived; true when the connection stays
  // open for more.
  bool serve(Connection& connection) {
    for (;;) {
      DeadlineStream stream(connection, limits_);
      closeRequested = false;
      answeredStatus = 0;
      // With a limit of 100, the request that finds served at 99 is the last, and process_request
      // is told so before it answers.
      const bool lastRequest = connection.served + 1 >= limits_.maxRequestsPerConnection;
      bool clientCloses = false;
      const bool answered = server_.process_request(stream, lastRequest, clientCloses, nullptr);
      ++connection.served;
      // After an error answer the rest of the request may still be unread,
      // so the connection is not trusted with another one.
      if (!answered || clientCloses || lastRequest || closeRequested || stream.failed() ||
          answeredStatus == 0 || answeredStatus >= 400) {
        return false;
      }
      // Bytes already in the buffer are invisible to epoll, so a request sent right behind the
      // previous one must be answered here; otherwise it would wait until the client sent more.
      if (!connection.hasUnread()) return true;
    }
  }

  GuardedServer& server_;
  // A copy that outlives every stream, since each DeadlineStream keeps a reference to it.
  const ConnectionLimits limits_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> open_;
  // Points into open_; a queued connection is not idle, so its entry stays until a worker has
  // handled it or stop has joined the threads.
  std::deque<Connection*> queue_;
  std::uint64_t nextId_ = WAKE_ID + 1;
  bool running_ = false;
  int poller_ = -1;
  int wake_ = -1;
  std::vector<std::thread> threads_;
};

GuardedServer::GuardedServer(ConnectionLimits limits)
    : connections_(std::make_unique<Connections>(*this, limits)) {
  // httplib owns and deletes the queue it gets from this function.
  new_task_queue = [] { return new InlineQueue; };
  // Only for the Keep-Alive header; the connections enforce the limits.
  set_keep_alive_max_count(limits.maxRequestsPerConnection);
  // The cast drops fractions, so an idle timeout of 2500 ms is announced as 2 seconds.
  set_keep_alive_timeout(
      std::chrono::duration_cast<std::chrono::seconds>(limits.idleTimeout).count());
  // Runs on the worker inside process_request, so serve sees the status in its own thread's
  // variable. Replacing this logger would leave the status at 0 and close each connection after
  // one request.
  set_logger(
      [](const httplib::Request&, const httplib::Response& res) { answeredStatus = res.status; });
}

GuardedServer::~GuardedServer() {
  // Workers call into the base server, so they are joined before any part of it is destroyed.
  connections_->stop();
}

// Needs the listening socket to exist already; a second listen on it only changes the backlog.
void GuardedServer::raiseBacklog() {
  ::listen(svr_sock_, SOMAXCONN);
}

void GuardedServer::startConnections() {
  connections_->start();
}

void GuardedServer::stopConnections() {
  connections_->stop();
}

// Works only from the thread that is running the request, such as in its handler, because the flag
// is per thread and cleared before the next request.
void GuardedServer::closeAfterResponse() {
  closeRequested = true;
}

// Only hands the socket over: it returns before any request is answered, and the connections close
// the socket later.
bool GuardedServer::process_and_close_socket(socket_t sock) {
  connections_->admit(sock);
  return true;
}

}  // namespace quillo::server
