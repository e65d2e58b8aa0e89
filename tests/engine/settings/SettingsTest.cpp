#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "tests/engine/files/TempDir.h"

namespace engine {
namespace {

using testutil::TempDir;

// The first column of the first row of `sql`, asked of the file directly.
std::string Query(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

std::string Key(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "key%03d", i);
  return buf;
}

// A file with keys key000..key049 (values 0..49), and where its key index starts.
size_t FileWithFiftyKeys(const std::string& path, SqliteSettingsStore& store) {
  for (int i = 0; i < 50; ++i) store.Set(Key(i), SettingValue::Int(i));
  EXPECT_TRUE(store.Save());
  // Saved pages go to a write-ahead log first: move them into the file
  // itself, where the damage is made.
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(db);
  const size_t root = std::stoul(Query(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
  return (root - 1) * std::stoul(Query(path, "PRAGMA page_size"));
}

// Writes over bytes of the file in place, as a failing disk would.
void Overwrite(const std::string& path, size_t at, const std::string& bytes) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(at));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { store = &Settings::UseInMemory(); }
  void TearDown() override { Settings::UseInMemory(); }
  MemorySettingsStore* store = nullptr;
};

TEST_F(SettingsTest, KeyHoldsOneKindAndOtherKindsReadDefault) {
  Settings::SetString("k", "12");
  EXPECT_EQ(Settings::GetString("k"), "12");
  EXPECT_EQ(Settings::GetInt("k"), 0);
  EXPECT_EQ(Settings::GetInt("k", 7), 7);
  EXPECT_EQ(Settings::GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store->KindOf("k"), SettingKind::String);

  Settings::SetInt("k", 3);  // replaces the text
  EXPECT_EQ(Settings::GetInt("k"), 3);
  EXPECT_EQ(Settings::GetString("k", "d"), "d");
  EXPECT_EQ(Settings::GetFloat("k"), 0.0f);
  EXPECT_EQ(store->KindOf("k"), SettingKind::Int);

  Settings::SetFloat("k", 0.25f);
  EXPECT_EQ(Settings::GetFloat("k"), 0.25f);
  EXPECT_EQ(Settings::GetInt("k", -1), -1);

  EXPECT_EQ(Settings::GetInt("absent"), 0);
  EXPECT_EQ(Settings::GetFloat("absent"), 0.0f);
  EXPECT_EQ(Settings::GetString("absent"), "");
}

TEST_F(SettingsTest, HasKeyDeleteAndDeleteAll) {
  Settings::SetString("empty", "");
  EXPECT_TRUE(Settings::HasKey("empty")) << "present but empty is not absent";
  Settings::SetInt("n", 1);
  Settings::DeleteKey("n");
  EXPECT_FALSE(Settings::HasKey("n"));
  Settings::DeleteKey("never");  // no effect, no failure
  Settings::SetFloat("f", 1);
  Settings::DeleteAll();
  EXPECT_FALSE(Settings::HasKey("empty"));
  EXPECT_FALSE(Settings::HasKey("f"));
  EXPECT_EQ(store->Count(), 0u);
}

TEST_F(SettingsTest, MemoryStoreCountsCommitsAndRestoresSnapshots) {
  Settings::SetInt("a", 1);
  EXPECT_EQ(store->commitCount(), 0);
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_TRUE(store->committed().empty());
  Settings::Save();
  EXPECT_EQ(store->commitCount(), 1);
  EXPECT_EQ(store->committed().at("a"), SettingValue::Int(1));
  auto snap = store->TakeSnapshot();
  Settings::SetString("a", "x");
  Settings::SetInt("b", 2);
  store->Restore(snap);
  EXPECT_EQ(Settings::GetInt("a"), 1);
  EXPECT_FALSE(Settings::HasKey("b"));
}

TEST(SettingsFileTest, ValuesSurviveReopening) {
  TempDir dir;
  std::string path = dir / "data/settings.db";
  const std::string longKey(5000, 'k');
  const std::string urlKey = "CachedAssetDataKey/https://example.org/a b/c:d?x=1";
  ASSERT_TRUE(Settings::Open(path));
  Settings::SetInt("coins", -42);
  Settings::SetFloat("volume", 0.1f);
  Settings::SetString(urlKey, "t\xC3\xA9xt");
  Settings::SetString(longKey, std::string("with\0nul", 8));
  Settings::SetInt("Case", 1);
  Settings::SetInt("case", 2);
  Settings::SetInt("gone", 9);
  ASSERT_TRUE(Settings::Save());
  Settings::DeleteKey("gone");
  Settings::SetInt("unsaved", 5);
  Settings::Close();  // a normal exit saves too

  ASSERT_TRUE(Settings::Open(path));
  EXPECT_EQ(Settings::GetInt("coins"), -42);
  EXPECT_EQ(Settings::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Settings::GetString(urlKey), "t\xC3\xA9xt");
  EXPECT_EQ(Settings::GetString(longKey), std::string("with\0nul", 8));
  EXPECT_EQ(Settings::GetInt("Case"), 1);
  EXPECT_EQ(Settings::GetInt("case"), 2);
  EXPECT_FALSE(Settings::HasKey("gone"));
  EXPECT_EQ(Settings::GetInt("unsaved"), 5);
  EXPECT_EQ(Settings::KindOf("volume"), SettingKind::Float);

  Settings::DeleteAll();
  Settings::SetInt("after", 1);
  Settings::Close();
  ASSERT_TRUE(Settings::Open(path));
  EXPECT_FALSE(Settings::HasKey("coins"));
  EXPECT_EQ(Settings::GetInt("after"), 1);
  Settings::UseInMemory();
}

TEST(SettingsFileTest, AnotherProcessReadsWhatANormalExitLeft) {
  // The writer is a fresh run of this binary: a forked copy of a process whose
  // earlier tests started threads cannot run its exit handlers.
  static constexpr const char* kWriterFile = "RB_SETTINGS_EXIT_WRITER";
  if (const char* file = std::getenv(kWriterFile)) {
    // Set but never saved: the normal exit commits it.
    if (!Settings::Open(file)) _exit(3);
    Settings::SetString("written by", "child");
    Settings::SetInt("pid", static_cast<int>(getpid()));
    std::exit(0);
  }
  TempDir dir;
  std::string path = dir / "settings.db";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(kWriterFile, path.c_str(), 1);
    // The child runs this one case whatever shard of the binary ran here.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout); !quiet) _exit(5);
    execl("/proc/self/exe", "settings-writer", "--gtest_filter=SettingsFileTest.AnotherProcessReadsWhatANormalExitLeft",
          static_cast<char*>(nullptr));
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(Settings::Open(path));
  EXPECT_EQ(Settings::GetString("written by"), "child");
  EXPECT_EQ(Settings::GetInt("pid"), static_cast<int>(child));
  Settings::UseInMemory();
}

TEST(SettingsFileTest, WritesWithoutSaveAreNotInTheFile) {
  TempDir dir;
  std::string path = dir / "settings.db";
  auto a = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(a);
  a->Set("x", SettingValue::Int(1));
  auto b = SqliteSettingsStore::Open(path);
  EXPECT_EQ(b->Find("x"), nullptr);
  ASSERT_TRUE(a->Save());
  auto c = SqliteSettingsStore::Open(path);
  ASSERT_NE(c->Find("x"), nullptr);
  EXPECT_EQ(*c->Find("x"), SettingValue::Int(1));
}

// A value set again as it stands is no change: saving it syncs nothing to
// the disk, and a real change after it is still written.
TEST(SettingsFileTest, SettingAKeyToItsOwnValueLeavesTheFileAlone) {
  TempDir dir;
  std::string path = dir / "settings.db";
  auto store = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(store);
  store->Set("volume", SettingValue::Float(0.5f));
  store->Set("name", SettingValue::String("hero"));
  ASSERT_TRUE(store->Save());
  // Another connection sees whether the file took a commit since it last looked.
  sqlite3* watcher = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &watcher), SQLITE_OK);
  auto version = [&] {
    sqlite3_stmt* st = nullptr;
    int v = -1;
    if (sqlite3_prepare_v2(watcher, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return v;
  };
  const int before = version();
  store->Set("volume", SettingValue::Float(0.5f));
  store->Set("name", SettingValue::String("hero"));
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(version(), before);
  store->Set("volume", SettingValue::Float(0.25f));
  ASSERT_TRUE(store->Save());
  EXPECT_NE(version(), before);
  sqlite3_close(watcher);
  auto reopened = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(reopened && reopened->Find("volume"));
  EXPECT_EQ(*reopened->Find("volume"), SettingValue::Float(0.25f));
  EXPECT_EQ(*reopened->Find("name"), SettingValue::String("hero"));
}

TEST(SettingsFileTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
  TempDir dir;
  std::string path = dir / "settings.db";
  const std::string garbage = "this is not a database, but somebody's data";
  ASSERT_TRUE(File::WriteAllText(path, garbage + std::string(4096, '#')));

  LogCapture log;
  ASSERT_TRUE(Settings::Open(path));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
  auto aside = Directory::GetFiles(dir.path(), "settings.db.damaged-*");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(File::ReadAllText(aside[0])->substr(0, garbage.size()), garbage);

  Settings::SetInt("fresh", 1);
  Settings::Close();
  ASSERT_TRUE(Settings::Open(path));
  EXPECT_EQ(Settings::GetInt("fresh"), 1);
  Settings::UseInMemory();
}

TEST(SettingsFileTest, TruncatedDatabaseIsKeptAside) {
  TempDir dir;
  std::string path = dir / "settings.db";
  {
    auto s = SqliteSettingsStore::Open(path);
    for (int i = 0; i < 400; ++i) s->Set("key" + std::to_string(i), SettingValue::String(std::string(100, 'v')));
    ASSERT_TRUE(s->Save());
  }
  auto bytes = *File::ReadAllBytes(path);
  ASSERT_GT(bytes.size(), 8192u);
  bytes.resize(bytes.size() / 2);
  ASSERT_TRUE(File::WriteAllBytes(path, bytes));

  LogCapture log;
  auto s = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->movedAsidePath().empty());
  EXPECT_TRUE(File::Exists(s->movedAsidePath()));
  EXPECT_EQ(File::ReadAllBytes(s->movedAsidePath())->size(), bytes.size());
  EXPECT_EQ(s->Find("key1"), nullptr);
}

TEST(SettingsFileTest, IndexDamageIsFoundAtOpenAndTheReadableValuesMoveToAFreshFile) {
  TempDir dir;
  std::string path = dir / "settings.db";
  size_t index = 0;
  {
    auto s = SqliteSettingsStore::Open(path);
    index = FileWithFiftyKeys(path, *s);
  }
  // Three bytes of one key in the index: the table is whole, the index no
  // longer matches it, and the quick check sees nothing wrong.
  auto bytes = *File::ReadAllBytes(path);
  const size_t pageSize = std::stoul(Query(path, "PRAGMA page_size"));
  std::string page(bytes.begin() + index, bytes.begin() + index + pageSize);
  size_t at = page.find("key010");
  ASSERT_NE(at, std::string::npos);
  Overwrite(path, index + at + 3, "zzz");
  ASSERT_EQ(Query(path, "PRAGMA quick_check"), "ok");
  ASSERT_NE(Query(path, "PRAGMA integrity_check"), "ok");

  LogCapture log;
  auto s = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->movedAsidePath().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
  s->Set(Key(10), SettingValue::Int(110));
  s->Set("later", SettingValue::String("kept"));
  ASSERT_TRUE(s->Save());
  s.reset();

  EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
  auto again = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->movedAsidePath().empty());
  for (int i = 0; i < 50; ++i) {
    ASSERT_NE(again->Find(Key(i)), nullptr) << Key(i);
    EXPECT_EQ(*again->Find(Key(i)), SettingValue::Int(i == 10 ? 110 : i)) << Key(i);
  }
  EXPECT_EQ(*again->Find("later"), SettingValue::String("kept"));
}

TEST(SettingsFileTest, ASaveThatFailsOnADamagedFileGoesToAFreshFileWithEveryValue) {
  TempDir dir;
  std::string path = dir / "settings.db";
  auto s = SqliteSettingsStore::Open(path);
  const size_t index = FileWithFiftyKeys(path, *s);
  // The index page turns to garbage under the open store; a new change
  // count makes it read the file again.
  Overwrite(path, index, std::string(16, '\xff'));
  Overwrite(path, 24, "\x7f\x7f\x7f\x7f");
  s->Set(Key(3), SettingValue::Int(300));
  s->Set("later", SettingValue::Float(0.5f));
  {
    LogCapture log;
    EXPECT_TRUE(s->Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fresh file"));
  }
  ASSERT_FALSE(s->movedAsidePath().empty());
  EXPECT_TRUE(File::Exists(s->movedAsidePath()));
  s->Set("after", SettingValue::Int(1));
  EXPECT_TRUE(s->Save());
  s.reset();

  auto again = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->movedAsidePath().empty());
  for (int i = 0; i < 50; ++i) {
    ASSERT_NE(again->Find(Key(i)), nullptr) << Key(i);
    EXPECT_EQ(*again->Find(Key(i)), SettingValue::Int(i == 3 ? 300 : i)) << Key(i);
  }
  EXPECT_EQ(*again->Find("later"), SettingValue::Float(0.5f));
  EXPECT_EQ(*again->Find("after"), SettingValue::Int(1));
}

// A background save writes the changes of its moment; what changes while it
// is in flight waits for the next save, which finishes it first, as the
// store's end and a quit's save do. One that failed leaves its changes to
// the next save.
TEST(SettingsFileTest, ABackgroundSaveWritesItsMomentAndIsFinishedBeforeTheNextSave) {
  TempDir dir;
  std::string path = dir / "settings.db";
  auto store = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(store);
  store->Set("count", SettingValue::Int(1));
  store->Set("gone", SettingValue::Int(7));
  store->SaveInBackground();
  store->Set("count", SettingValue::Int(2));
  store->Delete("gone");
  EXPECT_TRUE(store->HasUnsavedChanges());
  store.reset();
  auto reopened = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(reopened && reopened->Find("count") && reopened->Find("gone"));
  EXPECT_EQ(*reopened->Find("count"), SettingValue::Int(1));
  reopened.reset();

  // Held by another connection: the background write fails, and once the
  // file is free the next save writes what it had.
  store = SqliteSettingsStore::Open(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->Set("count", SettingValue::Int(3));
  store->SaveInBackground();
  {
    LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be saved"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(*SqliteSettingsStore::Open(path)->Find("count"), SettingValue::Int(3));

  // The settings' own: a quit's save finishes the one in flight and adds what came after.
  store.reset();
  ASSERT_TRUE(Settings::Open(path));
  Settings::SetInt("count", 4);
  Settings::SaveInBackground();
  Settings::SetInt("after", 5);
  Settings::Close();
  ASSERT_TRUE(Settings::Open(path));
  EXPECT_EQ(Settings::GetInt("count"), 4);
  EXPECT_EQ(Settings::GetInt("after"), 5);
  Settings::UseInMemory();
}

TEST(SettingsFileTest, AFileHeldByAnotherProcessIsNotDamage) {
  TempDir dir;
  std::string path = dir / "settings.db";
  auto s = SqliteSettingsStore::Open(path);
  s->Set("mine", SettingValue::Int(1));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(s->Save());  // after the busy wait
  }
  EXPECT_TRUE(s->movedAsidePath().empty());
  EXPECT_TRUE(Directory::GetFiles(dir.path(), "*damaged*").empty());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(s->Save()) << "the change stayed pending";
  s.reset();
  EXPECT_EQ(*SqliteSettingsStore::Open(path)->Find("mine"), SettingValue::Int(1));
}

TEST(SettingsFileTest, UnusableOrForeignFiles) {
  TempDir dir;
  // A folder where the file should be: nothing is moved, settings stay in memory.
  Directory::CreateDirectory(dir / "taken.db/inner");
  {
    LogCapture log;
    EXPECT_FALSE(Settings::Open(dir / "taken.db"));
    EXPECT_NE(Settings::InMemory(), nullptr);
    Settings::SetInt("still", 1);
    EXPECT_EQ(Settings::GetInt("still"), 1);
    EXPECT_TRUE(Directory::Exists(dir / "taken.db/inner"));
    EXPECT_TRUE(Directory::GetFiles(dir.path(), "*damaged*").empty());
  }
  // A sound database of some other program: kept aside, not rewritten.
  std::string path = dir / "settings.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (name TEXT); INSERT INTO settings VALUES ('theirs');", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  LogCapture log;
  auto store = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(store);
  ASSERT_FALSE(store->movedAsidePath().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
  sqlite3* kept = nullptr;
  ASSERT_EQ(sqlite3_open(store->movedAsidePath().c_str(), &kept), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(kept, "SELECT name FROM settings", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "theirs");
  sqlite3_finalize(st);
  sqlite3_close(kept);
  Settings::UseInMemory();
}

// Saves go through a write-ahead log (one sync each): a save is in the file
// even when the process dies right after it, before any tidy close.
TEST(SettingsFileTest, ASaveOutlivesAProcessThatDiesRightAfterIt) {
  TempDir dir;
  std::string path = dir / "settings.db";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SqliteSettingsStore::Open(path);
    if (!store) _exit(3);
    store->Set("saved", SettingValue::Int(7));
    if (!store->Save()) _exit(4);
    store->Set("unsaved", SettingValue::Int(8));
    _exit(0);  // no close, no exit handlers
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
  auto store = SqliteSettingsStore::Open(path);
  ASSERT_TRUE(store);
  ASSERT_NE(store->Find("saved"), nullptr);
  EXPECT_EQ(*store->Find("saved"), SettingValue::Int(7));
  EXPECT_EQ(store->Find("unsaved"), nullptr);
}

}  // namespace
}  // namespace engine
