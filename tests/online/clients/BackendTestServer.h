/*
 * Runs an HTTP server on a thread of its own and lets a test choose how it replies. Requests are
 * handled on the server's threads while the test thread changes the mode and reads the records, so
 * both sides take the mutex for the shared fields. A request is recorded before its reply is made,
 * so a test can inspect one whose answer is stalled or broken. ExpectLastRequest compares the
 * newest record with what a test expects.
 */
#pragma once
// A stand-in backend on 127.0.0.1 for the client tests: it records every
// request (method, target, cloud token, device key, body) and answers
// with what the test sets, a stall, a cut reply or a huge one among them.
// The registration path gives the key "key-1", or 404 when told.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"
#include "tests/engine/web/ServerGate.h"

namespace backend_test {

struct Seen {
  std::string method, target, cloudToken, deviceKey, body;
  // A form's parts: name, file name, type and content.
  std::vector<httplib::MultipartFormData> parts;
};

class BackendTestServer {
 public:
  enum class Mode { Answer, Status500, Stall, Garbage, Truncated, Huge, WrongShape, NotObject };

  BackendTestServer() {
    // One handler serves every path for both methods; the path matters only for the registration.
    auto handle = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    svr_.Get(".*", handle);
    svr_.Post(".*", handle);
    // The system picks a free port, which must be known before Url() is used.
    port_ = svr_.bind_to_any_port("127.0.0.1");
    // The constructor returns only when the server reports that it runs, so a test's first request
    // finds it listening.
    thread_ = std::thread([this] { svr_.listen_after_bind(); });
    while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BackendTestServer() {
    // The gate goes first: a handler still waiting in it would keep the server thread from ending,
    // and join would hang.
    stall_.Shut();
    svr_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }
  void SetAnswer(std::string body) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(body);
  }
  void SetRegisterStatus(int status) {
    std::lock_guard lock(mutex_);
    registerStatus_ = status;
  }
  // Requests other than the registration.
  std::vector<Seen> Requests() const {
    // Returns a copy, so the caller can walk through it while new requests come in.
    std::lock_guard lock(mutex_);
    return seen_;
  }
  int Registrations() const {
    std::lock_guard lock(mutex_);
    return registrations_;
  }
  std::vector<std::string> RegistrationBodies() const {
    std::lock_guard lock(mutex_);
    return registrationBodies_;
  }

  static constexpr const char* kFitsEveryAnswer =
      R"({"success":true,"gameMode":1,"topPlayers":[],"board":[],"playerPosition":[]})";

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    // Mode and answer are copied under the lock and used after it is released. A stalled reply
    // that kept the lock would block the test's next SetMode or Requests call.
    Mode mode;
    std::string answer;
    {
      std::lock_guard lock(mutex_);
      // Answered before the mode is looked at, so a device can register even while other requests
      // stall or get garbage. It is counted apart and does not show up in Requests().
      if (req.path == "/identity/register") {
        ++registrations_;
        registrationBodies_.push_back(req.body);
        res.status = registerStatus_;
        res.set_content(registerStatus_ == 200 ? R"({"success":true,"deviceKey":"key-1"})" : "no such path",
                        "application/json");
        return;
      }
      std::vector<httplib::MultipartFormData> parts;
      // The parts are stored in a map by field name, so they come out sorted by name, not in the
      // order sent.
      for (const auto& [name, part] : req.files) parts.push_back(part);
      seen_.push_back({req.method, req.target, req.get_header_value("cloudToken"), req.get_header_value("deviceKey"),
                       req.body, std::move(parts)});
      mode = mode_;
      answer = answer_;
    }
    switch (mode) {
      case Mode::Answer: res.set_content(answer, "application/json"); break;
      case Mode::Status500:
        // The body is still the set answer, so a client that reads only the JSON would take this
        // for a success.
        res.status = 500;
        res.set_content(answer, "application/json");
        break;
      case Mode::Stall:
        stall_.Wait();
        res.set_content(answer, "application/json");
        break;
      case Mode::Garbage: res.set_content("<html>down for upkeep</html>", "text/html"); break;
      case Mode::Truncated:
        // Promises 4000 bytes but sends 2000, the 10 characters of the opening plus 1990 spaces.
        // The next call comes with offset 2000 and returns false, which cuts the reply short.
        res.set_content_provider(4000, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset > 0) return false;
          const std::string half = R"({"board":[)" + std::string(1990, ' ');
          return sink.write(half.data(), half.size());
        });
        break;
      case Mode::Huge: {
        // Entries are added until the text reaches 2 MiB (2097152 bytes), then a last one without
        // a comma closes the list. The JSON is valid, so only its size is unusual.
        std::string big = R"({"board":[)";
        while (big.size() < (2u << 20)) big += R"({"playerId":"x_y_z","score":1},)";
        big += R"({"playerId":"x_y_z","score":1}]})";
        res.set_content(big, "application/json");
        break;
      }
      case Mode::WrongShape: res.set_content(R"({"board":5,"topPlayers":"none"})", "application/json"); break;
      case Mode::NotObject: res.set_content("[1,2,3]", "application/json"); break;
    }
  }

  httplib::Server svr_;
  std::thread thread_;
  int port_ = 0;
  // Mutable, so that the const readers can lock it too.
  mutable std::mutex mutex_;
  testing_web::ServerGate stall_;
  Mode mode_ = Mode::Answer;
  std::string answer_ = kFitsEveryAnswer;
  int registerStatus_ = 200;
  int registrations_ = 0;
  std::vector<std::string> registrationBodies_;
  std::vector<Seen> seen_;
};

// The last request the server saw is the one a table's case names: its
// method, target and cloud token, the registered device's key and, when the
// case names one, the same JSON body.
inline void ExpectLastRequest(const BackendTestServer& server, const std::string& what, const std::string& method,
                              const std::string& target, const std::string& token, const std::string& body) {
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_FALSE(server.Requests().empty()) << what;
  const Seen seen = server.Requests().back();
  EXPECT_EQ(seen.method, method) << what;
  EXPECT_EQ(seen.target, target) << what;
  EXPECT_EQ(seen.cloudToken, token) << what;
  EXPECT_EQ(seen.deviceKey, "key-1") << what;
  if (body.empty()) return;
  // Both sides are parsed and dumped again, so spacing does not matter, but the order of the
  // members does.
  auto sent = engine::Json::ParseOrderedDocument(seen.body);
  ASSERT_TRUE(sent) << what;
  EXPECT_EQ(sent->dump(), engine::Json::ParseOrderedDocument(body)->dump()) << what;
}

}  // namespace backend_test
