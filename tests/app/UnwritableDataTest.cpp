// The game on a data folder it cannot write: a read-only disk and a full
// one (a small memory disk mounted in a mount namespace of the test's own,
// so root is refused too). The game runs as the player runs it; it shows
// the player's stored progress, says once that nothing will be saved, exits
// non-zero from a headless play whose rewards were not kept, and leaves the
// stored file as it was. Skipped where mount namespaces are not allowed.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/files/File.h"
#include "engine/objects/Instantiate.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"
#include "tests/platform/TempFolder.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/popups/NotSavedNotice.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct DiskRun {
  int exitCode = -1;
  std::string output;
  bool fileUnchanged = false;
  bool skipped = false;
};

// In a child: a memory disk at `mount` holding a copy of `settings`, made
// read-only or filled to the last byte, then the game run on it; the file
// compared with the copy afterwards.
DiskRun RunOnDisk(const std::string& settings, const std::string& mount, bool readOnly,
                  const std::vector<std::string>& gameArgs) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    auto say = [&](const std::string& text) { (void)!::write(pipeFds[1], text.data(), text.size()); };
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=512k") != 0) {
      say("SKIP");
      _exit(77);
    }
    const std::string stored = mount + "/settings.db";
    fs::copy_file(settings, stored);
    if (readOnly) {
      if (::mount("tmpfs", mount.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k") != 0) _exit(78);
    } else {
      // Every byte of the disk taken, but the settings' own.
      std::ofstream fill(mount + "/filler", std::ios::binary);
      const std::string block(4096, 'f');
      while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    int out[2];
    if (::pipe(out) != 0) _exit(79);
    const pid_t game = ::fork();
    if (game == 0) {
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::close(out[0]);
      std::vector<std::string> args{RB_GAME};
      args.insert(args.end(), gameArgs.begin(), gameArgs.end());
      args.insert(args.end(), {"--data-dir", mount});
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::setenv("DISPLAY", "", 1);
      ::setenv("WAYLAND_DISPLAY", "", 1);
      ::execv(RB_GAME, argv.data());
      _exit(127);
    }
    ::close(out[1]);
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) say(std::string(buffer, got));
    int status = 0;
    ::waitpid(game, &status, 0);
    const bool same = engine::File::ReadAllBytes(stored) == engine::File::ReadAllBytes(settings);
    say(std::string("\n@exit=") + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128) +
        (same ? " unchanged" : " changed"));
    _exit(0);
  }
  ::close(pipeFds[1]);
  DiskRun r;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) r.output.append(buffer, got);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.skipped = r.output == "SKIP";
  std::smatch m;
  if (std::regex_search(r.output, m, std::regex("@exit=(\\d+) (unchanged|changed)"))) {
    r.exitCode = std::stoi(m[1]);
    r.fileUnchanged = m[2] == "unchanged";
  }
  return r;
}

class UnwritableDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The player's progress: coins and a best score of the practice song.
    settings_ = folder_.file("settings.db");
    auto store = engine::SqliteSettingsStore::Open(settings_);
    ASSERT_TRUE(store);
    store->Set("PlayerCoin", engine::SettingValue::Int(777));
    store->Set("high_score_FreePlay_tutorial", engine::SettingValue::Int(4321));
    ASSERT_TRUE(store->Save());
    store.reset();
    fs::create_directories(folder_.file("disk"));
  }
  platform::testing::TempFolder folder_;
  std::string settings_;
};

TEST_F(UnwritableDataTest, AReadOnlyOrFullDataFolderShowsTheProgressSaysSoOnceAndFails) {
  for (bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "read-only" : "full");
    const DiskRun r =
        RunOnDisk(settings_, folder_.file("disk"), readOnly,
                  {"--song", "tutorial", "--input", RB_SOURCE_DIR "/tests/app/data/misses-everything.txt"});
    if (r.skipped) GTEST_SKIP() << "no mount namespaces here (needs root)";
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("high score: 4321"), std::string::npos) << "the stored best is shown\n" << r.output;
    EXPECT_NE(r.output.find("777"), std::string::npos) << "the stored coins are shown\n" << r.output;
    std::ptrdiff_t said = 0;
    for (size_t at = 0; (at = r.output.find("nothing will be saved", at)) != std::string::npos; ++at) ++said;
    EXPECT_EQ(said, 1) << r.output;
    EXPECT_NE(r.output.find("rhythmbattle: what this run earned is not kept"), std::string::npos) << r.output;
    EXPECT_TRUE(r.fileUnchanged) << r.output;
  }
}

// In the game itself, the notice shows on screen once a scene is up.
class NotSavedNoticeTest : public engine::EngineTest {
  game::testing::SceneFlowServicesRestore keepSceneFlow;
};

TEST_F(NotSavedNoticeTest, AStoreThatRefusesSavesIsToldOnceInAToast) {
  settings().failSaves = true;
  std::vector<std::string> told;
  engine::Settings::SetNotSavedHandler([&](const std::string& why) { told.push_back(why); });
  game::NotSavedNotice::Ensure();
  std::string shown;
  game::SceneFlowServices::showToast = [&](const std::string& text) { shown = text; };
  engine::Settings::SetInt("PlayerCoin", 5);
  EXPECT_FALSE(engine::Settings::Save());
  EXPECT_FALSE(engine::Settings::Save());
  EXPECT_EQ(told, std::vector<std::string>{"the disk refuses writes"});
  BuildScene("Home", [] {});
  RunFrames(2);
  EXPECT_EQ(shown, game::NotSavedNotice::kMessage);
  EXPECT_EQ(engine::Object::FindObjectOfType<game::NotSavedNotice>(true), nullptr) << "said once, then gone";
  engine::Settings::SetNotSavedHandler(nullptr);
}

}  // namespace
}  // namespace app
