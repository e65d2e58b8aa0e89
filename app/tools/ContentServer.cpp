// rb_content_server: serves a content folder (what `rb_make_content --server`
// writes) over HTTP on 127.0.0.1 only, for the game's --content-host.
//   rb_content_server DIR [--port N] [--rate BYTES] [--header-timeout SECONDS]
// (N 0 or absent: any free port). It prints "serving DIR at
// http://127.0.0.1:PORT" once it listens, answers GET and HEAD for regular
// files under DIR (404 for anything else; symbolic links are followed only
// while they stay inside DIR) and stops on SIGINT or SIGTERM. Every client
// has a thread of its own, so a slow one holds up nobody else; one that has
// not sent its whole request head within the header time-out (default 5 s)
// is answered 408 and dropped. --rate sends each reply at that many bytes a
// second, as a slow line would.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/tools/ContentRequest.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::atomic<bool> gStop{false};

void OnSignal(int) { gStop = true; }

// Clients served at once; past this a new one is answered 503 at once.
constexpr int kMaxClients = 512;
// A client that takes no bytes for this long is dropped.
constexpr int kSendTimeoutSeconds = 30;

struct Settings {
  std::string root;  // real path
  long rate = 0;     // bytes a second; 0: as fast as the line goes
  int headerTimeoutMs = 5000;
};

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
  }
}

bool SendAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data += sent;
    size -= static_cast<size_t>(sent);
  }
  return true;
}

bool SendHead(int fd, int status, uint64_t length) {
  const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                           "\r\nContent-Length: " + std::to_string(length) +
                           "\r\nContent-Type: " + (status == 200 ? "application/octet-stream" : "text/plain") +
                           "\r\nConnection: close\r\n\r\n";
  return SendAll(fd, head.data(), head.size());
}

void SendError(int fd, int status, bool withBody = true) {
  const std::string body = withBody ? std::string(Reason(status)) : "";
  if (SendHead(fd, status, body.size())) SendAll(fd, body.data(), body.size());
}

// The request head, read against its deadline; the status to answer when it
// does not come whole in time (0 when it did).
int ReadHead(int fd, int timeoutMs, std::string& head) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string received;
  char buffer[4096];
  for (;;) {
    if (size_t end = content_server::HeadEnd(received)) {
      head = received.substr(0, end);
      return 0;
    }
    if (received.size() > content_server::kMaxHeadBytes) return 431;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || gStop) return 408;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
    if (ready < 0) return 400;
    if (ready == 0) continue;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return -1;  // gone: nobody to answer
    received.append(buffer, static_cast<size_t>(got));
  }
}

void SendFile(int fd, const std::string& path, bool body, long rate) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  const uint64_t size = fs::file_size(path, ec);
  if (!in || ec) {
    SendError(fd, 404, body);
    return;
  }
  if (!SendHead(fd, 200, size) || !body) return;
  // Paced in fiftieths of a second when a rate is set.
  const size_t chunk = rate > 0 ? std::max<size_t>(1, static_cast<size_t>(rate) / 50) : 64 * 1024;
  std::vector<char> buffer(chunk);
  auto next = Clock::now();
  while (!gStop && in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<size_t>(in.gcount());
    if (got == 0 || !SendAll(fd, buffer.data(), got)) return;
    if (rate > 0) {
      next += std::chrono::milliseconds(20);
      std::this_thread::sleep_until(next);
    }
  }
}

void Serve(int fd, const Settings& settings) {
  timeval sendTimeout{kSendTimeoutSeconds, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
  std::string head;
  const int status = ReadHead(fd, settings.headerTimeoutMs, head);
  if (status > 0) {
    SendError(fd, status);
    return;
  }
  if (status < 0) return;
  const content_server::RequestHead request = content_server::ParseHead(head);
  const bool body = request.method != "HEAD";
  if (request.status != 0) {
    SendError(fd, request.status, body);
    return;
  }
  const std::string file = content_server::ResolveUnder(settings.root, request.path);
  if (file.empty()) {
    SendError(fd, 404, body);
    return;
  }
  SendFile(fd, file, body, settings.rate);
}

// The clients being served, so the server waits for them when it stops.
class Clients {
 public:
  bool TryAdd() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (count_ >= kMaxClients) return false;
    ++count_;
    return true;
  }
  void Done() {
    std::lock_guard<std::mutex> lock(mutex_);
    --count_;
    idle_.notify_all();
  }
  void WaitIdle(std::chrono::seconds most) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait_for(lock, most, [this] { return count_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable idle_;
  int count_ = 0;
};

int Usage(const char* why) {
  if (why) std::fprintf(stderr, "rb_content_server: %s\n", why);
  std::fprintf(stderr, "usage: rb_content_server DIR [--port N] [--rate BYTES] [--header-timeout SECONDS]\n");
  return 2;
}

bool Number(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!end || end == text || *end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root;
  long port = 0, rate = 0, headerSeconds = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--port") {
      if (!hasValue || !Number(argv[++i], 0, 65535, port)) return Usage("--port needs a number from 0 to 65535");
    } else if (arg == "--rate") {
      if (!hasValue || !Number(argv[++i], 1, 1L << 30, rate)) return Usage("--rate needs bytes a second above 0");
    } else if (arg == "--header-timeout") {
      if (!hasValue || !Number(argv[++i], 1, 3600, headerSeconds))
        return Usage("--header-timeout needs seconds from 1 to 3600");
    } else if (arg == "--help" || arg == "-h") {
      Usage(nullptr);
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage(("unknown option " + arg).c_str());
    } else if (root.empty()) {
      root = arg;
    } else {
      return Usage("one folder only");
    }
  }
  std::error_code ec;
  if (root.empty()) return Usage("no folder to serve");
  const fs::path base = fs::canonical(root, ec);
  if (ec || !fs::is_directory(base, ec)) {
    std::fprintf(stderr, "rb_content_server: %s: no such folder\n", root.c_str());
    return 1;
  }
  Settings settings;
  settings.root = base.string();
  settings.rate = rate;
  settings.headerTimeoutMs = static_cast<int>(headerSeconds * 1000);

  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 128) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    std::fprintf(stderr, "rb_content_server: cannot listen on 127.0.0.1:%ld\n", port);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  std::printf("serving %s at http://127.0.0.1:%d\n", settings.root.c_str(), ntohs(address.sin_port));
  std::fflush(stdout);

  Clients clients;
  while (!gStop) {
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    if (!clients.TryAdd()) {
      SendError(fd, 503);
      ::close(fd);
      continue;
    }
    std::thread([fd, &settings, &clients] {
      Serve(fd, settings);
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
      clients.Done();
    }).detach();
  }
  ::close(listener);
  clients.WaitIdle(std::chrono::seconds(5));
  return 0;
}
