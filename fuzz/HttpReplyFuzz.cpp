// A host's reply as the web layer reads it: a loopback server answers every
// request with the input's bytes (status line, headers, a chunked or
// length-delimited body, or anything) and closes. The first byte picks a
// request to memory with a small size cap, or a download to a file. Every
// request ends within its time-out as one of the web layer's results; a
// success holds a status, at most the cap in memory, and a download only
// when it succeeded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/files/File.h"
#include "engine/threads/MainThread.h"
#include "engine/web/WebRequest.h"
#include "fuzz/FuzzEngine.h"

namespace {

// Answers each connection with the current reply, then closes it.
class ReplyServer {
 public:
  ReplyServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 16);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~ReplyServer() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }
  void SetReply(std::string reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    reply_ = std::move(reply);
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      // The request head first, so the reply is not sent into a request still being written.
      std::string head;
      char buffer[2048];
      while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd c{fd, POLLIN, 0};
        if (::poll(&c, 1, 1000) <= 0) break;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
      }
      std::string reply;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        reply = reply_;
      }
      (void)::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
    }
  }
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::string reply_;
};

ReplyServer* gServer = nullptr;
constexpr uint64_t kCap = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  static ReplyServer server;
  gServer = &server;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::Reset();
  const bool toFile = data[0] & 1;
  gServer->SetReply(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  auto request = engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(gServer->port()) + "/reply");
  request->timeoutMs = 3000;
  request->maxReplyBytes = kCap;
  const std::string file = fuzz::DataDir() + "/download";
  if (toFile) request->downloadPath = file;
  auto operation = request->Send();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
    engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  RB_FUZZ_CHECK(request->isDone());
  using Result = engine::WebRequest::Result;
  const Result result = request->result();
  RB_FUZZ_CHECK(result == Result::Success || result == Result::ConnectionError || result == Result::ProtocolError ||
                result == Result::DataProcessingError);
  RB_FUZZ_CHECK((result == Result::Success) == request->error().empty());
  if (result == Result::Success) {
    RB_FUZZ_CHECK(request->responseCode() >= 100 && request->responseCode() < 400);
  }
  RB_FUZZ_CHECK(request->data().size() <= kCap);
  if (toFile) {
    const bool written = engine::File::Exists(file);
    RB_FUZZ_CHECK(written == (result == Result::Success));
    if (written) RB_FUZZ_CHECK(engine::File::ReadAllBytes(file).value_or(engine::Bytes{}).size() <= kCap);
  }
  return 0;
}
