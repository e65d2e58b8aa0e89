// The executable with a display and no options opens the game as a player
// meets it, in the window: on a fresh device the intro over the home screen,
// then the home screen's ENTER, and it runs until the window closes. Started
// from the repo's root with no assets named, it finds assets/ there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/platform/TempFolder.h"
#include "tests/platform/desktop/XvfbServer.h"

namespace app {
namespace {

// The game started in `dir` with nothing but its name, its output on a pipe.
pid_t StartWindowGame(const std::string& dir, const std::vector<std::string>& env, int& out) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    if (chdir(dir.c_str()) != 0) _exit(126);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(RB_GAME), nullptr};
    execve(RB_GAME, argv, envp.data());
    _exit(127);
  }
  close(fds[1]);
  out = fds[0];
  return pid;
}

// Reads the game's output until `line` is in it, or the seconds pass.
bool ReadGameUntil(int fd, const std::string& line, std::string& out, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (out.find(line) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    out.append(buf, static_cast<size_t>(n));
  }
  return true;
}

TEST(GameWindowTest, NoOptionsOpenTheIntroThenTheHomeScreensEnterAndRunUntilTheWindowCloses) {
  platform::test::XvfbServer xvfb;
  std::string why;
  if (!xvfb.Start(&why)) GTEST_SKIP() << why;
  platform::testing::TempFolder home;
  // A fresh device: its own data folder; the assets only from the working folder.
  const std::vector<std::string> env = {
      "DISPLAY=" + xvfb.display(), "HOME=" + home.path(), "XDG_DATA_HOME=" + home.file("share"),
      "SDL_AUDIODRIVER=dummy",     "RB_LOG_LEVEL=error",  "PATH=/usr/bin:/bin"};
  int out = -1;
  const pid_t game = StartWindowGame(RB_SOURCE_DIR, env, out);
  ASSERT_GT(game, 0);
  std::string said;
  const bool entered = ReadGameUntil(out, "home: ENTER", said, 180);
  int status = 0;
  const bool running = waitpid(game, &status, WNOHANG) == 0;
  kill(game, SIGTERM);                   // the window closes as a window manager closes it
  ReadGameUntil(out, "\x04", said, 20);  // the rest of what it says, to its end
  close(out);
  waitpid(game, &status, 0);
  ASSERT_TRUE(entered) << said;
  const size_t window = said.find("game: window"), intro = said.find("home: the intro"),
               enter = said.find("home: ENTER");
  EXPECT_NE(window, std::string::npos) << said;
  EXPECT_NE(said.find("scene: Home"), std::string::npos) << said;
  ASSERT_NE(intro, std::string::npos) << "a first start shows the intro\n" << said;
  EXPECT_LT(intro, enter) << "ENTER comes once the intro is over\n" << said;
  EXPECT_EQ(said.find("play: "), std::string::npos) << "no song plays by itself\n" << said;
  EXPECT_TRUE(running) << "the game stays until its window closes\n" << said;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
}

}  // namespace
}  // namespace app
