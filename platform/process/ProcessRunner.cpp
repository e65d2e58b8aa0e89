#include "platform/process/ProcessRunner.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

std::mutex& AllowMutex() {
  static std::mutex m;
  return m;
}

std::set<std::string>& Allowed() {
  static std::set<std::string> allowed;
  return allowed;
}

std::optional<std::string> Resolve(const std::string& path) {
  char buffer[PATH_MAX];
  if (!::realpath(path.c_str(), buffer)) return std::nullopt;
  return std::string(buffer);
}

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Closes what it holds when the run ends, however it ends.
struct Fd {
  int fd = -1;
  ~Fd() { Close(); }
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
  }
};

// Error output split into lines for the caller; the first part is kept.
class ErrorSink {
 public:
  ErrorSink(ProcessResult& r, const std::function<void(const std::string&)>& onLine) : r_(r), onLine_(onLine) {}
  void Add(const char* data, size_t n) {
    const size_t room = ProcessRunner::kMaxErrorOutput - r_.errorOutput.size();
    r_.errorOutput.append(data, std::min(room, n));
    if (n > room) r_.errorOutputCut = true;
    if (!onLine_) return;
    for (size_t i = 0; i < n; ++i) {
      if (data[i] == '\n' || data[i] == '\r') {
        if (!line_.empty()) onLine_(line_);
        line_.clear();
      } else if (line_.size() < ProcessRunner::kMaxErrorOutput) {
        line_ += data[i];
      }
    }
  }
  void Finish() {
    if (onLine_ && !line_.empty()) onLine_(line_);
    line_.clear();
  }

 private:
  ProcessResult& r_;
  const std::function<void(const std::string&)>& onLine_;
  std::string line_;
};

std::string LastLine(const std::string& text) {
  size_t end = text.find_last_not_of("\r\n");
  if (end == std::string::npos) return {};
  size_t start = text.find_last_of("\r\n", end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

}  // namespace

bool ProcessRunner::Allow(const std::string& program, std::string* error) {
  auto resolved = Locate(program);
  if (!resolved) {
    if (error) *error = program + " is not an existing executable file";
    return false;
  }
  std::lock_guard<std::mutex> lock(AllowMutex());
  Allowed().insert(*resolved);
  return true;
}

bool ProcessRunner::IsAllowed(const std::string& program) {
  auto resolved = Resolve(program);
  if (!resolved) return false;
  std::lock_guard<std::mutex> lock(AllowMutex());
  return Allowed().count(*resolved) != 0;
}

void ProcessRunner::ClearAllowed() {
  std::lock_guard<std::mutex> lock(AllowMutex());
  Allowed().clear();
}

std::optional<std::string> ProcessRunner::Locate(const std::string& nameOrPath) {
  if (nameOrPath.empty()) return std::nullopt;
  if (nameOrPath.find('/') != std::string::npos) {
    if (!IsExecutableFile(nameOrPath)) return std::nullopt;
    return Resolve(nameOrPath);
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    // An empty entry would mean the current folder; that is never searched.
    if (!dir.empty() && dir[0] == '/') {
      const std::string candidate = dir + "/" + nameOrPath;
      if (IsExecutableFile(candidate)) return Resolve(candidate);
    }
    start = end + 1;
  }
  return std::nullopt;
}

ProcessResult ProcessRunner::Run(const ProcessRun& run) {
  ProcessResult r;
  const std::string name = run.name.empty() ? run.program : run.name;
  auto program = Resolve(run.program);
  if (!program || !IsAllowed(*program)) {
    r.error = name + ": " + run.program + " is not an allowed program";
    return r;
  }
  if (!run.workingDirectory.empty()) {
    struct stat st {};
    if (::stat(run.workingDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      r.error = name + ": no folder " + run.workingDirectory + " to run in";
      return r;
    }
  }

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    r.error = name + ": cannot make a pipe: " + std::strerror(errno);
    return r;
  }
  Fd readEnd{fds[0]}, writeEnd{fds[1]};

  SpawnSetup setup;
  posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.actions, writeEnd.fd, 2);
  if (!run.workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, run.workingDirectory.c_str());
  // Its own process group, so a time-out ends whatever it started too.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&setup.attr, 0);
  posix_spawnattr_setsigmask(&setup.attr, &none);
  posix_spawnattr_setsigdefault(&setup.attr, &defaults);

  std::vector<std::string> args;
  args.reserve(run.arguments.size() + 1);
  args.push_back(*program);
  args.insert(args.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program->c_str(), &setup.actions, &setup.attr, argv.data(), environ);
  writeEnd.Close();
  if (spawned != 0) {
    r.error = name + ": cannot start " + *program + ": " + std::strerror(spawned);
    return r;
  }

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + run.timeout;
  ErrorSink sink(r, run.onErrorLine);
  int status = 0;
  bool exited = false;
  bool open = true;
  char buffer[4096];
  while (!exited) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    if (open) {
      pollfd p{readEnd.fd, POLLIN, 0};
      const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
      if (ready > 0) {
        const ssize_t n = ::read(readEnd.fd, buffer, sizeof buffer);
        if (n > 0) sink.Add(buffer, static_cast<size_t>(n));
        else if (n == 0 || (errno != EINTR && errno != EAGAIN)) open = false;
      }
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min<long long>(left, 10)));
    }
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) exited = true;
  }
  if (!exited) {
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    r.timedOut = true;
  }
  // What the program wrote before it ended (a bounded drain: something it
  // left running may still hold the pipe).
  for (int chunk = 0; chunk < 256; ++chunk) {
    pollfd p{readEnd.fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) break;
    const ssize_t n = ::read(readEnd.fd, buffer, sizeof buffer);
    if (n <= 0) break;
    sink.Add(buffer, static_cast<size_t>(n));
  }
  sink.Finish();

  if (r.timedOut) {
    const auto seconds = std::chrono::duration_cast<std::chrono::duration<double>>(run.timeout).count();
    char text[64];
    std::snprintf(text, sizeof text, "%g", seconds);
    r.error = name + ": still running after " + text + " s; stopped";
    return r;
  }
  if (WIFEXITED(status)) {
    r.exitCode = WEXITSTATUS(status);
    if (r.exitCode == 0) {
      r.ok = true;
      return r;
    }
    r.error = name + ": " + *program + " ended with status " + std::to_string(r.exitCode);
  } else if (WIFSIGNALED(status)) {
    r.signal = WTERMSIG(status);
    r.error = name + ": " + *program + " ended by signal " + std::to_string(r.signal);
  } else {
    r.error = name + ": " + *program + " ended abnormally";
  }
  const std::string last = LastLine(r.errorOutput);
  if (!last.empty()) r.error += " (" + last + ")";
  return r;
}

}  // namespace platform
