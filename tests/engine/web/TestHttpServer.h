#pragma once
// A real HTTP server on 127.0.0.1 for web tests: started on a free port by the
// test, stopped when it goes out of scope. Routes:
//   /json            canned JSON
//   /missing         404 with a body
//   /fail            500 with a JSON body
//   /echo            any method: replies with the request body; the request
//                    is recorded (method, headers, body, form parts)
//   /slow            64 KiB: the first half at once, the rest after ReleaseSlow()
//   /stall           answers only after ReleaseStall() (for time-outs, aborts)
//   /redirect-file   302 to a file:// address
//   /files/<name>    bytes put there with Serve()
//   /stream/<n>      n bytes sent in chunks, with no length announced
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/threads/MainThread.h"
#include "tests/engine/web/ServerGate.h"

namespace testing_web {

// Runs main-thread work until `done` holds; false after ~10 s of real time
// (a safety stop, not a timing assertion).
template <class Pred>
bool PumpUntil(Pred done) {
  for (int i = 0; i < 10000; ++i) {
    engine::MainThread::Drain();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class TestHttpServer {
 public:
  static constexpr size_t kSlowSize = 64 * 1024;

  struct Seen {
    std::string method;
    std::string body;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    httplib::MultipartFormDataMap files;
    int count = 0;
  };

  TestHttpServer() {
    svr_.Get("/json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"name":"hero","level":3})", "application/json");
    });
    svr_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    svr_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content(R"({"error":"boom"})", "application/json");
    });
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.method = req.method;
        seen_.body = req.body;
        seen_.headers = req.headers;
        seen_.files = req.files;
        ++seen_.count;
      }
      res.set_header("X-Method", req.method);
      res.set_content(req.body, "application/octet-stream");
    };
    svr_.Get("/echo", echo);
    svr_.Post("/echo", echo);
    svr_.Put("/echo", echo);
    svr_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kSlowSize, "application/octet-stream",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 std::string half(kSlowSize / 2, 's');
                                 if (offset == 0) return sink.write(half.data(), half.size());
                                 if (!slowGate_.Wait()) return false;
                                 return sink.write(half.data(), half.size());
                               });
    });
    svr_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      stallGate_.Wait();
      res.set_content("late", "text/plain");
    });
    svr_.Get("/redirect-file",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    svr_.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++fileRequests_;
      auto it = files_.find(req.matches[1]);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second.first, it->second.second);
    });
    svr_.Get(R"(/stream/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const size_t total = std::stoul(req.matches[1]);
      res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
        if (offset >= total) {
          sink.done();
          return true;
        }
        std::string chunk(std::min<size_t>(16 * 1024, total - offset), 'c');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so wait for it.
    for (int i = 0; i < 5000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~TestHttpServer() {
    slowGate_.Shut();
    stallGate_.Shut();
    svr_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Serve(const std::string& name, const std::vector<uint8_t>& bytes, const std::string& type) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[name] = {std::string(bytes.begin(), bytes.end()), type};
  }
  // Requests seen under /files/ so far.
  int fileRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return fileRequests_;
  }
  void ReleaseSlow() { slowGate_.Open(); }
  void ReleaseStall() { stallGate_.Open(); }
  // Blocks (bounded) until a request is held in /stall.
  bool WaitForStalledRequest() { return stallGate_.WaitForArrival(); }
  Seen seen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

  // A port nothing listens on: bound once, then closed.
  static int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    // A socket that cannot be bound gives port 0, where a connection fails as well.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0;
    int port = bound ? ntohs(a.sin_port) : 0;
    if (fd >= 0) ::close(fd);
    return port;
  }

 private:
  httplib::Server svr_;
  std::thread thread_;
  int port_ = 0;
  int fileRequests_ = 0;
  mutable std::mutex mutex_;
  ServerGate slowGate_;
  ServerGate stallGate_;
  Seen seen_;
  std::map<std::string, std::pair<std::string, std::string>> files_;
};

}  // namespace testing_web
