/*
 * Replaces two parts of httplib's server: how connections get threads and how one accepted socket
 * is handled. The library queues a job for each connection, ThreadPerClient starts a detached
 * thread for it, and that thread runs process_and_close_socket. There the client is counted
 * against the cap, HeadArrives waits for the request head without consuming it, and only then does
 * the library's parser read it through a SocketStream. The client count and the stop flag are
 * atomics because client threads share them without a lock.
 */
#include "server/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace backend {

namespace {

using Clock = std::chrono::steady_clock;

// One thread a connection; shutdown waits for the running ones.
class ThreadPerClient : public httplib::TaskQueue {
 public:
  // The job is counted before its thread starts, so shutdown cannot see zero while a job is about
  // to run. The thread holds its own reference to the state, which therefore outlives this queue
  // if the queue is destroyed first.
  void enqueue(std::function<void()> fn) override {
    {
      std::lock_guard lock(state_->mutex);
      ++state_->running;
    }
    std::thread([state = state_, fn = std::move(fn)] {
      fn();
      std::lock_guard lock(state->mutex);
      --state->running;
      state->idle.notify_all();
    }).detach();
  }
  void shutdown() override {
    std::unique_lock lock(state_->mutex);
    state_->idle.wait(lock, [this] { return state_->running == 0; });
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Seconds and microseconds become poll's milliseconds: 5 s and 250000 us give 5250. A hang-up or
// socket error also counts as ready, so the recv or send that follows reports it instead of the
// wait running out.
bool WaitFor(socket_t sock, short events, time_t sec, time_t usec) {
  pollfd p{sock, events, 0};
  const int ms = static_cast<int>(sec * 1000 + usec / 1000);
  return ::poll(&p, 1, ms) > 0 && (p.revents & (events | POLLHUP | POLLERR));
}

// The accepted socket as the request parser reads and writes it.
class SocketStream : public httplib::Stream {
 public:
  SocketStream(socket_t sock, time_t readSec, time_t readUsec, time_t writeSec, time_t writeUsec)
      : sock_(sock), readSec_(readSec), readUsec_(readUsec), writeSec_(writeSec), writeUsec_(writeUsec) {}
  bool is_readable() const override { return WaitFor(sock_, POLLIN, readSec_, readUsec_); }
  bool is_writable() const override { return WaitFor(sock_, POLLOUT, writeSec_, writeUsec_); }
  ssize_t read(char* ptr, size_t size) override {
    if (!is_readable()) return -1;
    return ::recv(sock_, ptr, size, 0);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    // Without MSG_NOSIGNAL, writing to a client that has closed would raise SIGPIPE, which by
    // default ends the whole process.
    return ::send(sock_, ptr, size, MSG_NOSIGNAL);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  template <class Get>
  void Address(Get get, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    // When the lookup fails the caller gets the empty address and port 0 set above.
    if (get(sock_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
      ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
      port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
      ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
      port = ntohs(v6->sin6_port);
    }
    ip = text;
  }

  socket_t sock_;
  time_t readSec_, readUsec_, writeSec_, writeUsec_;
};

// The result of send is dropped on purpose: the connection is closed next whether or not the
// client got the reply.
void SendStatus(socket_t sock, const char* line) {
  const std::string reply = std::string("HTTP/1.1 ") + line + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  (void)!::send(sock, reply.data(), reply.size(), MSG_NOSIGNAL);
}

void Close(socket_t sock) {
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(std::chrono::milliseconds headTimeout, int maxClients)
    : headTimeout_(headTimeout), maxClients_(maxClients) {
  // The library takes ownership of the queue returned here.
  new_task_queue = [] { return new ThreadPerClient(); };
}

// Peeks at the socket until the blank line ending the head shows up, the buffer is full, the
// client goes, time runs out or the server is stopping. The last two both end in the 408 below.
bool GuardedHttpServer::HeadArrives(socket_t sock) const {
  const auto deadline = Clock::now() + headTimeout_;
  // Looked at, not taken: the parser reads it all again.
  char seen[CPPHTTPLIB_HEADER_MAX_LENGTH];
  ssize_t had = -1;
  while (!stopping_) {
    const ssize_t got = ::recv(sock, seen, sizeof seen, MSG_PEEK | MSG_DONTWAIT);
    if (got == 0) return false;  // gone
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
    if (got > 0 && (static_cast<size_t>(got) == sizeof seen || memmem(seen, static_cast<size_t>(got), "\r\n\r\n", 4)))
      return true;  // whole, or too long a head the parser refuses
    const auto now = Clock::now();
    if (now >= deadline) break;
    // The same byte count as last time means no progress. Unread bytes would make poll return at
    // once, so that case sleeps up to 5 ms, while an empty socket polls for about 50 ms at most,
    // which also bounds how late stopping_ is noticed.
    if (got == had || got < 0) {
      // Nothing new: wait a little for more (a readable socket would not wait).
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
      pollfd p{sock, POLLIN, 0};
      if (got < 0) ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)) + 1);
      else std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, 5)));
    }
    had = got;
  }
  SendStatus(sock, "408 Request Timeout");
  return false;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
  // fetch_add returns the count before this client: with a cap of 2 the third client reads 2 and
  // is refused. Both ways out must subtract again, or the cap would shrink for good.
  if (clients_.fetch_add(1) >= maxClients_) {
    SendStatus(sock, "503 Service Unavailable");
    Close(sock);
    clients_.fetch_sub(1);
    return false;
  }
  bool served = false;
  if (HeadArrives(sock)) {
    SocketStream stream(sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_);
    bool closed = false;
    // The true tells the library to close after this request, so no keep-alive loop is needed
    // here.
    served = process_request(stream, true, closed, nullptr);
  }
  Close(sock);
  clients_.fetch_sub(1);
  return served;
}

}  // namespace backend
