// rb_content_server: serves a content folder (what `rb_make_content --server`
// writes) over HTTP on 127.0.0.1 only, for the game's --content-host.
//   rb_content_server DIR [--port N]     (N 0 or absent: any free port)
// It prints "serving DIR at http://127.0.0.1:PORT" once it listens, answers
// GET for regular files under DIR (404 for anything else, nothing outside
// DIR) and stops on SIGINT or SIGTERM.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::atomic<bool> gStop{false};

void OnSignal(int) { gStop = true; }

// A request path names a file under the root only: no "." or ".." parts, no
// empty parts, no backslashes or control characters.
bool IsSafeRequestPath(const std::string& path) {
  if (path.size() < 2 || path[0] != '/') return false;
  const std::string rest = path.substr(1);
  if (rest.back() == '/' || rest.find('\\') != std::string::npos) return false;
  for (unsigned char c : rest)
    if (c < 0x20 || c == 0x7f) return false;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    const std::string part = rest.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

int Usage(const char* why) {
  if (why) std::fprintf(stderr, "rb_content_server: %s\n", why);
  std::fprintf(stderr, "usage: rb_content_server DIR [--port N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port") {
      if (i + 1 >= argc) return Usage("--port needs a number");
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 0 || value > 65535) return Usage("--port needs a number from 0 to 65535");
      port = static_cast<int>(value);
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

  httplib::Server server;
  server.Get(R"(/.*)", [&base](const httplib::Request& req, httplib::Response& res) {
    std::error_code err;
    const fs::path file = base / req.path.substr(req.path.empty() ? 0 : 1);
    if (!IsSafeRequestPath(req.path) || !fs::is_regular_file(file, err)) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    res.set_content(body.str(), "application/octet-stream");
  });
  const int bound =
      port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "rb_content_server: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::thread watcher([&server] {
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.stop();
  });
  std::printf("serving %s at http://127.0.0.1:%d\n", base.c_str(), bound);
  std::fflush(stdout);
  server.listen_after_bind();
  gStop = true;
  watcher.join();
  return 0;
}
