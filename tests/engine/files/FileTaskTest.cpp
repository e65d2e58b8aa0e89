/*
 * Checks that file work queued on a worker comes back to the main thread in a controlled way. A
 * task is started, the worker runs it, and its result becomes visible only when a later frame
 * drains it, which is why the tests call WaitIdle and then RunFrame. Callbacks and awaiting
 * routines both hang on that same frame step.
 */
#include "engine/files/FileTask.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"
#include "tests/engine/files/TempDir.h"

namespace engine {
namespace {

using testutil::TempDir;

class FileTaskTest : public EngineTest {
 protected:
  // Lets the worker finish, then runs the frame that hands the results over.
  void Settle() {
    // The order matters: a frame run before the worker is idle could find nothing to hand over.
    FileTasks::WaitIdle();
    RunFrame();
  }
  TempDir dir;
};

TEST_F(FileTaskTest, WriteThenReadInOrderWithContinuationsOnTheMainThread) {
  const auto mainId = std::this_thread::get_id();
  std::string path = dir / "save.json";
  auto write = FileTasks::WriteAllTextAsync(path, "\xEF\xBB\xBF{\"a\":1}");
  auto text = FileTasks::ReadAllTextAsync(path);
  auto bytes = FileTasks::ReadAllBytesAsync(path);
  std::vector<std::string> seen;
  text->Then([&](FileTask<std::string>& t) {
    EXPECT_EQ(std::this_thread::get_id(), mainId);
    seen.push_back("text " + t.Get());
  });
  FileTasks::WaitIdle();
  // The worker is already idle here, yet the task is not done, so code within one frame never sees
  // a task change state halfway.
  EXPECT_FALSE(write->isDone()) << "results wait for the next frame";
  RunFrame();
  ASSERT_TRUE(write->isDone());
  EXPECT_TRUE(write->Get());
  EXPECT_EQ(text->Get(), "{\"a\":1}") << "read after the write, mark dropped";
  // Raw bytes keep the mark: 3 bytes for it plus 7 of JSON.
  EXPECT_EQ(bytes->Get().size(), 10u);
  EXPECT_EQ(seen, std::vector<std::string>{"text {\"a\":1}"});

  // A continuation added after the end still runs, at the next drain.
  bytes->Then([&](FileTask<Bytes>& t) { seen.push_back("bytes " + std::to_string(t.Get().size())); });
  // Even on a finished task, Then does not call back on the spot; the count moves only after the
  // next frame.
  EXPECT_EQ(seen.size(), 1u);
  RunFrame();
  EXPECT_EQ(seen.back(), "bytes 10");
}

TEST_F(FileTaskTest, FailuresAreReportedAndRaisedWhereObserved) {
  auto read = FileTasks::ReadAllBytesAsync(dir / "missing.bin");
  auto write = FileTasks::WriteAllBytesAsync(dir / "no/such/folder/x.bin", Bytes{1, 2});
  EXPECT_THROW(read->Get(), FileTaskError) << "not done yet";
  Settle();
  ASSERT_TRUE(read->isDone());
  EXPECT_TRUE(read->failed());
  EXPECT_FALSE(read->result().has_value());
  EXPECT_NE(read->error().find("missing.bin"), std::string::npos);
  EXPECT_THROW(read->Get(), FileTaskError);
  EXPECT_TRUE(write->failed());
  EXPECT_NE(write->error().find("Could not write"), std::string::npos);
}

struct Reader : Behaviour {
  std::string path;
  std::string got;
  Routine Read() {
    auto task = FileTasks::ReadAllTextAsync(path);
    // Awaiting a failed task resumes the routine normally, so failure has to be asked for before
    // Get, which would throw.
    co_await task;
    got = task->failed() ? "failed" : task->Get();
  }
};

TEST_F(FileTaskTest, RoutinesAwaitTasks) {
  ASSERT_TRUE(File::WriteAllText(dir / "a.txt", "chart"));
  auto* reader = Create("Reader")->AddComponent<Reader>();
  reader->path = dir / "a.txt";
  reader->StartCoroutine(reader->Read());
  // Each pass lets the worker finish and runs one frame. The limit of five turns a routine that
  // never resumes into a failed expectation, not a hang.
  for (int i = 0; i < 5 && reader->got.empty(); ++i) Settle();
  EXPECT_EQ(reader->got, "chart");
}

}  // namespace
}  // namespace engine
