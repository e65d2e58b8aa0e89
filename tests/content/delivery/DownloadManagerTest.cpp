/*
 * Checks that DownloadManager works off songs and characters one at a time in the order asked,
 * skips repeats and reports each item once. Songs run through ScriptedDelivery and characters
 * through TimedCharacter; both write their start and end into the fixture's journal, and the
 * callbacks add their results to the same list, so one comparison covers order, overlap and
 * outcome. An Ending scripts how each download finishes. SetUp puts the fake delivery and the
 * toast recorder in place before any request is made, and tests then run frames until Idle.
 */
#include "content/delivery/DownloadManager.h"

#include <gtest/gtest.h>

#include <map>

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/time/Time.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

// Silent means that the routine runs to its end without reporting: a song calls neither callback
// and a character yields no result.
enum class Ending { Success, Failure, Silent };

// What happened, in order, as "name start" / "name end".
using Journal = std::vector<std::string>;

// The name and callbacks are taken by value because the coroutine lives on across frames, after
// the caller's arguments are gone. The journal is a plain pointer and must outlive the routine.
engine::Routine Deliver(std::string name, int frames, Ending ending, std::function<void()> onSuccess,
                        std::function<void()> onFail, Journal* journal) {
  journal->push_back(name + " start");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  // Written before the callback runs, so in the journal an item's "end" comes ahead of its "ok" or
  // "failed".
  journal->push_back(name + " end");
  if (ending == Ending::Success && onSuccess) onSuccess();
  if (ending == Ending::Failure && onFail) onFail();
}

class ScriptedDelivery : public ISongMapDelivery {
 public:
  engine::Routine DownloadMap(std::shared_ptr<Song> song, bool, std::function<void()> onSuccess,
                              std::function<void()> onFail, std::function<void(float)>) override {
    // Counted when the download is asked for, not when it ends, so a second attempt at a silent
    // song would show up as 2.
    ++calls[song->id];
    // The map is searched with count first, so an id without a scripted ending succeeds and leaves
    // no entry behind.
    return Deliver(song->id, 3, endings.count(song->id) ? endings[song->id] : Ending::Success, std::move(onSuccess),
                   std::move(onFail), journal);
  }
  std::map<std::string, Ending> endings;
  std::map<std::string, int> calls;
  Journal* journal = nullptr;
};

// The character counterpart of Deliver: the outcome travels as a yielded LoadValue instead of
// through a callback.
LoadRoutine LoadAfter(std::string name, int frames, Ending ending, Journal* journal) {
  journal->push_back(name + " start");
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  journal->push_back(name + " end");
  // Leaves before the first yield, so whoever drains the loader sees it finish with no result at
  // all.
  if (ending == Ending::Silent) co_return;
  LoadValue value = ending == Ending::Success ? LoadValue(LoadSuccessResult{}) : LoadValue(LoadFailureResult{});
  co_yield value;
  // A loader may go on after its result; the queue only drains it.
  LoadValue again = value;
  co_yield again;
}

// Replaces the real character loading with the same three-frame wait a scripted song has, so both
// kinds can be compared in one journal.
class TimedCharacter : public CharacterResource {
 public:
  TimedCharacter(std::string name, Ending e, Journal* j) : ending(e), journal(j) { id = std::move(name); }
  LoadRoutine LoadCharacter(engine::Behaviour*) override { return LoadAfter(id, 3, ending, journal); }
  Ending ending;
  Journal* journal;
};

class DownloadManagerTest : public engine::EngineTest {
 protected:
  // Both guards are built with the fixture, before SetUp overwrites the static hooks. The toast
  // hook captures this fixture and must not stay in place after the test.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  engine::SlotRestore keep{DownloadManager::songDelivery};
  void SetUp() override {
    EngineTest::SetUp();
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    delivery->journal = &journal;
    DownloadManager::songDelivery = delivery;
    queue = DownloadManager::EnsureInstance();
  }
  static std::shared_ptr<Song> MakeSong(const std::string& id) {
    auto song = std::make_shared<Song>();
    song->id = id;
    song->songName = id;
    return song;
  }
  std::shared_ptr<TimedCharacter> MakeCharacter(const std::string& id, Ending e = Ending::Success) {
    return std::make_shared<TimedCharacter>(id, e, &journal);
  }
  // Callbacks that write "name ok" / "name failed" into the journal.
  SongDownloadInfo::Callback Noted(const std::string& what) {
    // The id comes from the song and the word from the test, so two songs with the same id can
    // still be told apart by their words.
    return [this, what](std::shared_ptr<Song> s) { journal.push_back(s->id + " " + what); };
  }
  CharacterDownloadInfo::Callback NotedCharacter(const std::string& what) {
    return [this, what](std::shared_ptr<CharacterResource> c) { journal.push_back(c->Id() + " " + what); };
  }
  // Asks for an empty list and no running download. Three items of three frames each need roughly
  // nine frames plus the queue's own steps, so the limit of 100 in the tests is reached only if
  // the queue hangs.
  bool Idle() { return queue->listItemDownloads().empty() && !queue->isDownloading(); }

  Journal journal;
  std::vector<std::string> toasts;
  std::shared_ptr<ScriptedDelivery> delivery = std::make_shared<ScriptedDelivery>();
  DownloadManager* queue = nullptr;
};

TEST_F(DownloadManagerTest, SongsAndCharactersDownloadOneAfterAnotherInTheOrderAsked) {
  queue->DownloadSong(MakeSong("alpha"), Noted("ok"), Noted("failed"), nullptr);
  queue->DownloadCharacter(MakeCharacter("pal"), NotedCharacter("ok"), NotedCharacter("failed"), nullptr);
  queue->DownloadSong(MakeSong("beta"), Noted("ok"), Noted("failed"), nullptr);
  EXPECT_TRUE(journal.empty()) << "nothing starts before the queue's frame";
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 100));
  // If two downloads overlapped, "pal start" would appear before "alpha end"; a callback that ran
  // late would slip behind the next item's start.
  EXPECT_EQ(journal, (Journal{"alpha start", "alpha end", "alpha ok", "pal start", "pal end", "pal ok", "beta start",
                              "beta end", "beta ok"}));
  EXPECT_EQ(toasts, std::vector<std::string>(3, "Downloaded successfully"));
}

TEST_F(DownloadManagerTest, AnItemAlreadyQueuedIsIgnoredWithItsCallbacks) {
  auto song = MakeSong("alpha");
  queue->DownloadSong(song, Noted("first"), nullptr, nullptr);
  queue->DownloadSong(song, Noted("second"), nullptr, nullptr);
  // Songs are matched by object and not by id, so this twin is queued on its own. With the first
  // song and "pal" that makes the 3 entries expected below.
  queue->DownloadSong(MakeSong("alpha"), Noted("twin"), nullptr, nullptr);  // same id, another song
  auto pal = MakeCharacter("pal");
  queue->DownloadCharacter(pal, NotedCharacter("first"), nullptr, nullptr);
  queue->DownloadCharacter(pal, NotedCharacter("second"), nullptr, nullptr);
  EXPECT_EQ(queue->listItemDownloads().size(), 3u);
  EXPECT_TRUE(queue->IsDownloadingSong(song));
  EXPECT_TRUE(queue->IsDownloadingCharacter(pal));
  EXPECT_FALSE(queue->IsDownloadingCharacter(MakeCharacter("pal"))) << "only the same resource counts";
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 100));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "alpha first"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "alpha twin"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "pal first"), 1);
  // The repeated request is dropped as a whole: its callback is not attached to the item that is
  // already waiting.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "alpha second") +
                std::count(journal.begin(), journal.end(), "pal second"),
            0);
  EXPECT_FALSE(queue->IsDownloadingSong(song));
}

TEST_F(DownloadManagerTest, AFailureIsReportedOnceAndFreesTheQueue) {
  delivery->endings["alpha"] = Ending::Failure;
  // A failing character, a failing song and then a good one: "beta" can only finish if both kinds
  // of failure let the queue move on.
  queue->DownloadCharacter(MakeCharacter("rival", Ending::Failure), nullptr, NotedCharacter("failed"), nullptr);
  queue->DownloadSong(MakeSong("alpha"), Noted("ok"), Noted("failed"), nullptr);
  queue->DownloadSong(MakeSong("beta"), Noted("ok"), Noted("failed"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 100));
  EXPECT_EQ(journal, (Journal{"rival start", "rival end", "rival failed", "alpha start", "alpha end", "alpha failed",
                              "beta start", "beta end", "beta ok"}));
  EXPECT_EQ(toasts, (std::vector<std::string>{"Download failed", "Download failed", "Downloaded successfully"}));
}

TEST_F(DownloadManagerTest, ADownloadThatEndsWithoutAWordCountsAsAFailure) {
  delivery->endings["alpha"] = Ending::Silent;
  queue->DownloadSong(MakeSong("alpha"), Noted("ok"), Noted("failed"), nullptr);
  queue->DownloadCharacter(MakeCharacter("pal", Ending::Silent), NotedCharacter("ok"), NotedCharacter("failed"),
                           nullptr);
  auto nobody = std::make_shared<CharacterResource>();  // the real loader: no such built-in character
  nobody->id = "nobody";
  queue->DownloadCharacter(nobody, NotedCharacter("ok"), NotedCharacter("failed"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 100));
  // Thirty more frames would give an item left in the queue time to start again; the counts below
  // must still be one each.
  RunFrames(30);
  EXPECT_EQ(delivery->calls["alpha"], 1) << "never fetched again";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "alpha failed"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "pal failed"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "nobody failed"), 1);
  EXPECT_EQ(toasts, std::vector<std::string>(3, "Download failed"));

  // Clears only the static slot, as the fixture holds its own pointer to the fake. The request is
  // still accepted and ends in its failure callback, so a caller is not left waiting.
  DownloadManager::songDelivery.reset();  // no delivery in the build at all
  queue->DownloadSong(MakeSong("gamma"), Noted("ok"), Noted("failed"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Idle(); }, 100));
  EXPECT_EQ(journal.back(), "gamma failed");
}

TEST_F(DownloadManagerTest, DestroyingTheQueueStopsItsDownloadAndDropsTheRest) {
  queue->DownloadSong(MakeSong("alpha"), Noted("ok"), Noted("failed"), nullptr);
  queue->DownloadSong(MakeSong("beta"), Noted("ok"), Noted("failed"), nullptr);
  // Two frames are enough for "alpha" to start but not to get through its three-frame wait, so the
  // queue is destroyed in the middle of a download.
  RunFrames(2);
  ASSERT_EQ(journal, Journal{"alpha start"});
  engine::Object::Destroy(queue->gameObject());
  // Long enough for the rest of "alpha" and the whole of "beta", had either gone on. Neither
  // callbacks nor toasts may come from a destroyed queue.
  RunFrames(20);
  EXPECT_EQ(journal, Journal{"alpha start"});
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(DownloadManager::Instance, nullptr);
}

}  // namespace
}  // namespace game
