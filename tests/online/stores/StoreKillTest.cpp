// A child process saves a rising count through the settings store and the
// object store until it is killed with SIGKILL at a random moment. After each
// kill a fresh process opens both stores, as the next run of the game would:
// every count whose save reported success must still be there, and nothing
// may be left half-written or moved aside.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/app/Application.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/testing/EngineTest.h"
#include "online/stores/LocalObjectStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Report {
  char kind;  // 'r' ready, 's' settings saved, 'o' object saved
  int count;
};

void Send(int fd, char kind, int count) {
  Report r{kind, count};
  (void)!::write(fd, &r, sizeof r);
}

[[noreturn]] void SaveUntilKilled(const std::string& dir, int out, int start) {
  engine::Application::set_persistentDataPath(dir);
  if (!engine::Settings::Open(dir + "/settings.db")) _exit(3);
  auto& objects = LocalObjectStore::Instance();
  Send(out, 'r', 0);
  for (int i = start;; ++i) {
    engine::Settings::SetInt("count", i);
    // Changing lengths move rows between pages, so kills land in varied writes.
    engine::Settings::SetString("pad", std::string(static_cast<size_t>(i % 700), 'p'));
    if (engine::Settings::Save()) Send(out, 's', i);
    try {
      objects.Save(std::vector<float>(static_cast<size_t>(1 + i % 300), static_cast<float>(i)), std::string("pp"));
      Send(out, 'o', i);
    } catch (const ObjectStoreError&) {
    }
  }
}

struct Found {
  int settings = -1;  // -1: no value
  int objects = -1;
  int movedAside = 0;
};

// What the next run finds, read in a process of its own.
[[noreturn]] void OpenAndReport(const std::string& dir, int out) {
  engine::Application::set_persistentDataPath(dir);
  Found f;
  auto settings = engine::SqliteSettingsStore::Open(dir + "/settings.db");
  if (!settings) _exit(4);
  if (const engine::SettingValue* v = settings->Find("count")) f.settings = v->intValue;
  f.movedAside = settings->movedAsidePath().empty() ? 0 : 1;
  if (auto pp = LocalObjectStore::Instance().Load<std::vector<float>>(std::string("pp")))
    f.objects = pp->empty() ? -2 : static_cast<int>(pp->front());
  settings.reset();
  (void)!::write(out, &f, sizeof f);
  _exit(0);
}

// Waits for the child, killing it if it has not ended in ten seconds (a
// safety stop, not a timing check). True when it exited with status 0.
bool Reap(pid_t child) {
  for (int i = 0; i < 10000; ++i) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return false;
}

class StoreKillTest : public engine::EngineTest {};

TEST_F(StoreKillTest, KilledSavesLoseNothingReportedAndLeaveNothingBehind) {
  const std::string dir = dataDir() + "/run";
  std::mt19937 random(20240601);
  int verified = -1, verifiedObjects = -1;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Every tenth round starts from an empty folder, so first saves get killed too.
    if (round % 10 == 0) {
      fs::remove_all(dir);
      verified = verifiedObjects = -1;
    }
    fs::create_directories(dir);

    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const int start = std::max(verified, verifiedObjects) + 1;
    pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      ::close(reports[0]);
      SaveUntilKilled(dir, reports[1], start);
    }
    ::close(reports[1]);
    Report first{};
    pollfd ready{reports[0], POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 10000), 1);
    ASSERT_EQ(::read(reports[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    ASSERT_EQ(first.kind, 'r');
    const int waitUs = round % 10 == 0 ? static_cast<int>(random() % 400) : static_cast<int>(random() % 12000);
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
    ::kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status));

    int ackedSettings = -1, ackedObjects = -1;
    for (Report r; ::read(reports[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);) {
      if (r.kind == 's') ackedSettings = r.count;
      if (r.kind == 'o') ackedObjects = r.count;
    }
    ::close(reports[0]);

    int results[2];
    ASSERT_EQ(::pipe(results), 0);
    pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
      ::close(results[0]);
      OpenAndReport(dir, results[1]);
    }
    ::close(results[1]);
    ASSERT_TRUE(Reap(reader));
    Found found;
    ASSERT_EQ(::read(results[0], &found, sizeof found), static_cast<ssize_t>(sizeof found));
    ::close(results[0]);

    // The count found is the last one reported saved, or the one after it
    // when the kill came between the commit and its report.
    const int wantSettings = std::max(ackedSettings, verified);
    EXPECT_GE(found.settings, wantSettings);
    EXPECT_LE(found.settings, std::max(wantSettings, start) + 1);
    const int wantObjects = std::max(ackedObjects, verifiedObjects);
    EXPECT_GE(found.objects, wantObjects);
    EXPECT_NE(found.objects, -2) << "an empty list was never saved";
    EXPECT_EQ(found.movedAside, 0);
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "settings.db" || name == "pp.dat") << "left behind: " << name;
    }
    verified = std::max(verified, found.settings);
    verifiedObjects = std::max(verifiedObjects, found.objects);
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace game
