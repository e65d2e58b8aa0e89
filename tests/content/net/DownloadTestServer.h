#pragma once
// A real HTTP server on 127.0.0.1 for the download tests, started by the
// test on a free port and stopped when it goes out of scope. Routes:
//   /files/<name>      bytes put there with Serve() (404 when none)
//   /status/<code>     that status with the method and " status" as body (GET, POST, PUT)
//   /empty             200 with no body
//   /truncated/<n>     announces n bytes, sends half and drops the line
//   /slow/<name>       a served file: its first half at once, the rest after ReleaseSlow()
//   /stall             answers only after ReleaseStall()
//   /flaky/<name>      a served file whose first request drops the line half way (a
//                      server lost mid-download); later ones get it whole
// Every request is counted by its path.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/web/ServerGate.h"

namespace download_test {

class DownloadTestServer {
 public:
  DownloadTestServer() {
    svr_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      Count(req.path);
      return httplib::Server::HandlerResponse::Unhandled;
    });
    svr_.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string body;
      if (!Find(req.matches[1], body)) {
        res.status = 404;
        res.set_content("missing", "text/plain");
        return;
      }
      res.set_content(body, "application/octet-stream");
    });
    auto status = [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content(req.method + " status", "text/plain");
    };
    svr_.Get(R"(/status/(\d+))", status);
    svr_.Post(R"(/status/(\d+))", status);
    svr_.Put(R"(/status/(\d+))", status);
    svr_.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    svr_.Get(R"(/truncated/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      const size_t total = std::stoul(req.matches[1]);
      res.set_content_provider(total, "application/octet-stream",
                               [total](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;  // the line drops after the first half
                                 std::string half(total / 2, 't');
                                 return sink.write(half.data(), half.size());
                               });
    });
    svr_.Get(R"(/slow/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string body;
      if (!Find(req.matches[1], body)) {
        res.status = 404;
        return;
      }
      const size_t half = body.size() / 2;
      res.set_content_provider(body.size(), "application/octet-stream",
                               [this, body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset == 0) return sink.write(body.data(), half);
                                 if (!slowGate_.Wait()) return false;
                                 return sink.write(body.data() + offset, body.size() - offset);
                               });
    });
    svr_.Get(R"(/flaky/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string body;
      if (!Find(req.matches[1], body)) {
        res.status = 404;
        return;
      }
      if (Hits(req.path) > 1) {
        res.set_content(body, "application/octet-stream");
        return;
      }
      res.set_content_provider(body.size(), "application/octet-stream",
                               [body](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;
                                 return sink.write(body.data(), body.size() / 2);
                               });
    });
    svr_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      stallGate_.Wait();
      res.set_content("late", "text/plain");
    });
    port_ = svr_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !svr_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~DownloadTestServer() {
    slowGate_.Shut();
    stallGate_.Shut();
    svr_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Serve(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[name] = std::string(bytes.begin(), bytes.end());
  }
  void Serve(const std::string& name, const std::string& text) {
    Serve(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void ReleaseSlow() { slowGate_.Open(); }
  void ReleaseStall() { stallGate_.Open(); }
  // Requests answered so far for that path.
  int Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

 private:
  bool Find(const std::string& name, std::string& body) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(name);
    if (it == files_.end()) return false;
    body = it->second;
    return true;
  }
  void Count(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++hits_[path];
  }

  httplib::Server svr_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  testing_web::ServerGate slowGate_;
  testing_web::ServerGate stallGate_;
  std::map<std::string, std::string> files_;
  std::map<std::string, int> hits_;
};

}  // namespace download_test
