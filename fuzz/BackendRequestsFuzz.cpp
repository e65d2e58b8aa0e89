// rb_backend's request bodies, each input posted to every route that reads
// one (registration, both boards, backup and its confirmation, the banner
// events, the support desk, the gateway) by a registered device, on
// 127.0.0.1: a body is answered 2xx or 4xx, always as JSON (the gateway's
// "No have function" aside), and never takes the service down.
#include <httplib.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"
#include "server/BackendServer.h"

namespace {

struct Service {
  std::string dir;
  std::unique_ptr<backend::BackendServer> server;
  int port = 0;
  std::string key;
};

Service& Running() {
  static Service* service = [] {
    auto* s = new Service;
    s->dir = (std::filesystem::temp_directory_path() / ("rb-fuzz-backend-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(s->dir);
    backend::BackendConfig config;
    config.gatewayApiKey = "api";
    config.gatewayCredential = "cred";
    config.gatewaySecret = "secret";
    s->server = std::make_unique<backend::BackendServer>(config, s->dir);
    s->port = s->server->Start(0);
    RB_FUZZ_CHECK(s->port > 0);
    httplib::Client c("127.0.0.1", s->port);
    auto res = c.Post("/identity/register", R"({"deviceId":"fuzzer"})", "application/json");
    RB_FUZZ_CHECK(res && res->status == 200);
    s->key = engine::Json::ParseOrderedDocument(res->body)->value("deviceKey", "");
    std::atexit([] {
      Running().server.reset();
      std::error_code ec;
      std::filesystem::remove_all(Running().dir, ec);
    });
    return s;
  }();
  return *service;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  (void)Running();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Service& s = Running();
  const std::string body = fuzz::Text(data, size);
  httplib::Client c("127.0.0.1", s.port);
  c.set_read_timeout(10, 0);
  const httplib::Headers key{{"deviceKey", s.key}};
  for (const char* path :
       {"/identity/register", "/leaderboard/player", "/songLeaderboard/leaderboard", "/clientData/backup",
        "/clientData/restored", "/adsBanners/events", "/adsBanners/click", "/supporter/follow-us",
        "/supporter/subscribe", "/supporter/feedback", "/callback/api/cred/secret"}) {
    auto res = c.Post(path, key, body, "application/json");
    RB_FUZZ_CHECK(res);
    RB_FUZZ_CHECK(res->status >= 200 && res->status < 500);
    if (res->body != "No have function") RB_FUZZ_CHECK(engine::Json::ParseOrderedDocument(res->body));
  }
  return 0;
}
