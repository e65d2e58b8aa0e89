/*
 * Runs the file store on real files below the fixture's data directory, with P turning a relative
 * name into a full path. Direct calls are judged by their result, by the disk and by the log. The
 * async calls return routines that do nothing unless stepped, so StepToEnd drives them in place of
 * a scene. Tests that look for "[DEBUG]" lines switch debugMode on first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/store/PlayerDataStore.h"
#include "content/storage/LocalFileStore.h"
#include "engine/files/File.h"
#include "engine/files/FileTask.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Bytes;
using engine::File;

class LocalFileStoreTest : public engine::EngineTest {
 protected:
  std::string P(const std::string& rel) const { return (fs::path(dataDir()) / rel).string(); }
  // Steps a routine by hand, letting file work finish between steps.
  template <class R>
  int StepToEnd(R& routine) {
    int steps = 0;
    while (routine.MoveNext()) {
      ++steps;
      engine::FileTasks::WaitIdle();
      RunFrame();
    }
    // The last MoveNext, the one that answers false, is counted too: a routine with two waits
    // gives 3.
    return steps + 1;
  }
  LocalFileStore store;
};

TEST_F(LocalFileStoreTest, FoldersAreNotFilesAndMissingPathsAreQuiet) {
  fs::create_directories(P("dir/sub"));
  File::WriteAllText(P("dir/sub/a.txt"), "a");
  EXPECT_FALSE(store.FileExists(P("dir")));
  EXPECT_FALSE(store.FileExists(""));
  // DeleteFile leaves a folder alone.
  store.DeleteFile(P("dir"));
  EXPECT_TRUE(fs::is_directory(P("dir")));
  store.DeleteFile(P("nothing.txt"));
  store.DeleteDirectory(P("no-dir"));
  // The folder still holds sub/a.txt, so this needs a recursive delete.
  store.DeleteDirectory(P("dir"));
  EXPECT_FALSE(fs::exists(P("dir")));
  EXPECT_THROW(store.ReadAllText(P("missing.txt")), std::runtime_error);
}

TEST_F(LocalFileStoreTest, WriteAllTextMakesFoldersAndReturnsThePath) {
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  const std::string path = P("a/b/c/file.txt");
  EXPECT_EQ(store.WriteAllText(path, "héllo"), path);
  EXPECT_EQ(store.ReadAllText(path), "héllo");
  EXPECT_TRUE(log.Contains("[DEBUG] Create directory: " + path)) << "names the file's full path";

  EXPECT_EQ(store.WriteAllText(P("empty.txt"), ""), P("empty.txt"));
  EXPECT_EQ(fs::file_size(P("empty.txt")), 0u) << "no byte-order mark";

  // The first write made a/b a folder; the failure comes back as an empty path plus a logged
  // error, not as an exception.
  EXPECT_EQ(store.WriteAllText(P("a/b"), "x"), "") << "a folder cannot be written as a file";
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LocalFileStoreTest, ReadRoutineHandsOverTheBytesOnce) {
  File::WriteAllBytes(P("empty.bin"), Bytes{});
  auto read = store.ReadAllBytesAsync(P("empty.bin"));
  ASSERT_TRUE(read.MoveNext());
  EXPECT_FALSE(read.HasValue()) << "nothing while the read is pending";
  StepToEnd(read);
  ASSERT_TRUE(read.HasValue()) << "the bytes stay readable after the end";
  EXPECT_TRUE(read.Value().empty());

  auto missing = store.ReadAllBytesAsync(P("missing.bin"));
  // A missing file shows up while the routine is stepped, not when it is created.
  EXPECT_THROW(StepToEnd(missing), engine::FileTaskError);
}

TEST_F(LocalFileStoreTest, WriteRoutineReplacesTheWholeFile) {
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  auto first = store.WriteAllBytesAsync(P("x/data.bin"), Bytes{1, 2, 3, 4, 5});
  StepToEnd(first);
  EXPECT_TRUE(log.Contains("[DEBUG] Create directory: " + P("x")));
  log.Clear();
  // One byte over five: a write that did not cut the file would leave 2, 3, 4, 5 behind.
  auto second = store.WriteAllBytesAsync(P("x/data.bin"), Bytes{9});
  StepToEnd(second);
  EXPECT_FALSE(log.Contains("Create directory"));
  EXPECT_TRUE(log.Contains("[DEBUG] " + P("x/data.bin")));
  EXPECT_EQ(*File::ReadAllBytes(P("x/data.bin")), Bytes{9});
}

}  // namespace
}  // namespace game
