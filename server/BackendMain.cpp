// rb_backend: the game's backend on 127.0.0.1.
//   rb_backend --data DIR [--port N] [--config FILE] [--seed FILE] [--write-client-config FILE]
// DIR keeps backend.db. --config: tokens, gateway credentials and limits
// (JSON); --seed: the operators' content (banner list, song data). Prints
// "serving backend at http://127.0.0.1:PORT" once it listens (N 0 or absent:
// a free port) and stops on SIGINT or SIGTERM. --write-client-config writes
// the game's backend.json (address, tokens, gateway) for --backend FILE.
#include <signal.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/json/JsonNode.h"
#include "server/BackendServer.h"

namespace {

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

int Usage(const std::string& why) {
  std::cerr << "rb_backend: " << why
            << "\nusage: rb_backend --data DIR [--port N] [--config FILE] [--seed FILE] [--write-client-config FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, configFile, seedFile, clientConfig;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage(a + " needs a value");
    const std::string v = argv[++i];
    if (a == "--data") {
      data = v;
    } else if (a == "--port") {
      try {
        port = std::stoi(v);
      } catch (...) {
        return Usage("--port needs a number");
      }
      if (port < 0 || port > 65535) return Usage("--port must be 0 to 65535");
    } else if (a == "--config") {
      configFile = v;
    } else if (a == "--seed") {
      seedFile = v;
    } else if (a == "--write-client-config") {
      clientConfig = v;
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (data.empty()) return Usage("--data is needed");
  std::error_code ec;
  std::filesystem::create_directories(data, ec);

  backend::BackendConfig config;
  std::string text, error;
  if (!configFile.empty() && (!ReadFile(configFile, text) || !backend::BackendConfig::FromText(text, config, error)))
    return Usage("cannot read the config " + configFile + (error.empty() ? "" : ": " + error));
  if (!seedFile.empty()) {
    if (!ReadFile(seedFile, text)) return Usage("cannot read the seed " + seedFile);
    if (!backend::BackendConfig::FromText("{\"seed\":" + text + "}", config, error))
      return Usage("bad seed " + seedFile + ": " + error);
  }

  // The signals are waited for here, not handled on the server's threads.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  backend::BackendServer server(config, data);
  const int bound = server.Start(port);
  if (bound == 0) return Usage("cannot listen on port " + std::to_string(port) + " or open " + data);
  const std::string address = "http://127.0.0.1:" + std::to_string(bound);
  if (!clientConfig.empty()) {
    engine::OrderedJson client{{"backend", address},
                               {"modeToken", config.modeToken},
                               {"songToken", config.songToken},
                               {"generalToken", config.generalToken},
                               {"supporterToken", config.supporterToken},
                               {"gateway",
                                {{"apiKey", config.gatewayApiKey},
                                 {"credential", config.gatewayCredential},
                                 {"secret", config.gatewaySecret}}}};
    std::ofstream out(clientConfig, std::ios::binary | std::ios::trunc);
    out << client.dump(2) << "\n";
    if (!out) return Usage("cannot write " + clientConfig);
  }
  std::printf("serving backend at %s\n", address.c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  server.Stop();
  return 0;
}
