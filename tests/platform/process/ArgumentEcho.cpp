// A stand-in for an outside program: writes each argument on a line of its
// error output (and, when RB_ECHO_LOG names a file, appends them there with
// its working folder), then hangs when RB_ECHO_HANG is set or exits with
// RB_ECHO_EXIT's status.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  std::string all;
  for (int i = 1; i < argc; ++i) all += std::string(argv[i]) + "\n";
  std::fputs(all.c_str(), stderr);
  std::fflush(stderr);
  if (const char* log = std::getenv("RB_ECHO_LOG")) {
    char cwd[4096] = {};
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    if (FILE* f = std::fopen(log, "a")) {
      std::fprintf(f, "run in %s\n%s", cwd, all.c_str());
      std::fclose(f);
    }
  }
  if (std::getenv("RB_ECHO_HANG")) {
    // A child of its own, so only killing the group ends both.
    if (fork() == 0) pause();
    pause();
  }
  if (const char* code = std::getenv("RB_ECHO_EXIT")) return std::atoi(code);
  return 0;
}
