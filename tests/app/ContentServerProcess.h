#pragma once
// rb_content_server (or another of the game's servers) run by a test as its
// own process on a free port of 127.0.0.1, stopped (SIGTERM, then waited
// for) when the object goes.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace app::testing {

// A server executable of the game's as a process of its own: it prints
// "serving ... at http://127.0.0.1:PORT" first, and that port is kept.
class ServerProcess {
 public:
  ServerProcess(const std::string& binary, std::vector<std::string> options) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> args{binary};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
      pid_ = -1;
      ::close(fds[0]);
      return;
    }
    out_ = ::fdopen(fds[0], "r");
    char line[512] = {};
    if (out_ && std::fgets(line, sizeof line, out_)) output_ = line;
    const size_t colon = output_.rfind(':');
    if (output_.rfind("serving ", 0) == 0 && colon != std::string::npos) port_ = std::stoi(output_.substr(colon + 1));
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_) std::fclose(out_);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool started() const { return port_ > 0; }
  int port() const { return port_; }
  // What it printed first ("serving DIR at http://127.0.0.1:PORT").
  const std::string& output() const { return output_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  int port_ = 0;
  std::string output_;
};

class ContentServerProcess : public ServerProcess {
 public:
  explicit ContentServerProcess(const std::string& folder, std::vector<std::string> options = {})
      : ServerProcess(RB_CONTENT_SERVER, WithFolder(folder, std::move(options))) {}

 private:
  static std::vector<std::string> WithFolder(const std::string& folder, std::vector<std::string> options) {
    options.insert(options.begin(), folder);
    return options;
  }
};

}  // namespace app::testing
