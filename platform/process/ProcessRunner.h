#pragma once
// Starts an outside program the way the desktop tools need: an argument
// vector (never a shell), only programs the configuration allowed, its own
// process group, a time limit after which the group is killed, and the
// error output kept up to a size. Blocks the caller until the program ends.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProcessRun {
  std::string name;                    // names the run in every error ("mixing")
  std::string program;                 // absolute path of an allowed program
  std::vector<std::string> arguments;  // after the program's own name
  std::string workingDirectory;        // empty: the caller's
  std::chrono::milliseconds timeout{std::chrono::seconds(120)};
  // Each line of error output as it arrives (also past the kept size).
  std::function<void(const std::string&)> onErrorLine;
};

struct ProcessResult {
  bool ok = false;
  int exitCode = -1;  // when it exited
  int signal = 0;     // when a signal ended it
  bool timedOut = false;
  std::string errorOutput;      // the first kMaxErrorOutput bytes
  bool errorOutputCut = false;  // more came than was kept
  std::string error;            // why not ok, naming the run
  explicit operator bool() const { return ok; }
};

class ProcessRunner {
 public:
  static constexpr size_t kMaxErrorOutput = 64 * 1024;

  // Puts an existing executable file on the allow-list (by its resolved
  // path); false with the reason otherwise.
  static bool Allow(const std::string& program, std::string* error = nullptr);
  static bool IsAllowed(const std::string& program);
  static void ClearAllowed();
  // A path (with a "/") is checked as it stands; a bare name is looked up on
  // PATH. The resolved path of an existing executable file, else none.
  static std::optional<std::string> Locate(const std::string& nameOrPath);

  // Not ok when the program is not allowed or cannot start, when it runs
  // past the time limit (its process group is killed), or when it ends with
  // a non-zero status or by a signal.
  static ProcessResult Run(const ProcessRun& run);
};

}  // namespace platform
