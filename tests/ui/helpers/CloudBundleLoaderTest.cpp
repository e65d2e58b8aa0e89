// The cloud bundle loader against a real HTTP server on 127.0.0.1, with the
// game's own file downloader and its cache under the test's data folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/store/PlayerDataStore.h"
#include "content/net/HttpRequestClient.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/DateTime.h"
#include "online/gateway/ApplicationClient.h"
#include "tests/content/loading/LoadTestSupport.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "ui/helpers/CloudBundleLoader.h"

namespace game {
namespace {

using load_test::Marker;
using Journal = std::vector<std::string>;

// Runs a load on a host through the frame loop; notes each value (download
// progress left out), and whether an archive handed over was still open.
struct LoadRun {
  LoadRoutine routine;
  Journal* journal = nullptr;
  bool stopAtSuccess = false;
  bool done = false;
};

// Steps the load by hand instead of starting it directly, so a wait goes on to the frame loop
// while a value is noted and the load continues in the same frame. The run is taken by value: the
// coroutine's copy of the pointer keeps it alive across waits. The journal is a plain pointer and
// must outlive the routine.
engine::Routine Drive(std::shared_ptr<LoadRun> run) {
  while (run->routine.MoveNext()) {
    if (!run->routine.HasValue()) {
      engine::Wait step = run->routine.Current();
      co_await step;
      continue;
    }
    const LoadValue& value = run->routine.Value();
    std::string seen = load_test::Describe(value);
    if (const auto* item = std::get_if<HttpResult>(&value)) {
      // The number of progress items depends on how the transfer goes, so noting them would make
      // exact journal comparisons unreliable.
      if (As<HttpProgress>(*item)) continue;
      // The archive's state has to be read now, while the item is in hand, since the load may
      // close it at a later step. A missing bundle also reads as closed.
      if (const auto* ready = As<DownloaderSuccess>(*item))
        seen += ready->Bundle && ready->Bundle->IsAlive() ? " (open)" : " (closed)";
    }
    run->journal->push_back(seen);
    // Leaves the load suspended at its result: neither "end" nor `done` is set, so Run needs its
    // own stop condition for this case.
    if (run->stopAtSuccess && AsSuccess(value)) co_return;
  }
  run->journal->push_back("end");
  run->done = true;
}

class CloudBundleLoaderTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    load_test::RegisterMarkerTemplates();
    host = Create("Host")->AddComponent<download_test::TestHost>();
    engine::AssetArchiveWriter writer;
    // Two entry names contain "rival-cloud", the first in mixed case, which lets the tests cover
    // case and the choice between several matches. The text entry gives a name that matches but
    // holds no template.
    load_test::AddMarker(writer, "assets/chars/Rival-Cloud", "rival-cloud");
    load_test::AddMarker(writer, "assets/chars/rival-cloud-winter", "winter");
    writer.AddText("assets/chars/readme.txt", "data only");
    server.Serve("chars/rival-cloud", writer.ToBytes());
  }
  void TearDown() override {
    // The flag belongs to the whole run, not to the fixture, so it is reset here or it would carry
    // over into later tests.
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  std::string Url(const std::string& name = "chars/rival-cloud") const { return server.Url("/files/" + name); }
  LoadSuccessCallback NoteSuccess() {
    return [this](const LoadSuccessResult& r) {
      // A load can succeed without an object, as when the template lacks the wanted component;
      // that is noted as "none".
      engine::Object* o = r.LoadedObject.get();
      journal.push_back("onSuccess " + (o ? o->name : std::string("none")));
    };
  }
  LoadFailedCallback NoteFailed() {
    return [this] { journal.push_back("onFailed"); };
  }
  // Runs the load to its end (or its success) and gives the journal.
  std::shared_ptr<LoadRun> Run(LoadRoutine routine, bool stopAtSuccess = false) {
    auto run = std::make_shared<LoadRun>();
    run->routine = std::move(routine);
    run->journal = &journal;
    run->stopAtSuccess = stopAtSuccess;
    host->StartCoroutine(Drive(run));
    // With stopAtSuccess the run never becomes done, so the last journal entry is checked too. The
    // match is on the start of the entry: "success ..." ends the wait, "onSuccess ..." does not.
    download_test::RunFramesUntil(
        [&] { return run->done || (stopAtSuccess && !journal.empty() && journal.back().rfind("success", 0) == 0); });
    return run;
  }
  ICachedAssetDataStorage& times() { return ApplicationStorageRegistry::Instance().CacheDates(); }

  download_test::DownloadTestServer server;
  download_test::TestHost* host = nullptr;
  Journal journal;
};

TEST_F(CloudBundleLoaderTest, ALoadedAssetOutlivesItsArchive) {
  // The name is all capitals while the entry is `Rival-Cloud`, so this load passes only if case is
  // ignored.
  CloudBundleLoader loader(Url(), "RIVAL-CLOUD", false, true, 12);
  Marker* got = nullptr;
  Run(loader.Load<Marker>(
      [&](Marker* m) {
        got = m;
        journal.push_back("onSuccess " + (m ? m->label : "none"));
      },
      NoteFailed()));
  // The callback, then its result, then the downloader's own item with the archive closed.
  EXPECT_EQ(journal,
            (Journal{"onSuccess rival-cloud", "success Marker:rival-cloud", "DownloaderSuccess (closed)", "end"}));
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(got->IsAlive()) << "what was loaded stays";
  EXPECT_EQ(loader.Bundle(), nullptr) << "the archive is closed after its result";
  EXPECT_TRUE(loader.IsDownloaded());
  EXPECT_EQ(server.Hits("/files/chars/rival-cloud"), 1);
}

TEST_F(CloudBundleLoaderTest, WhatEachLoadReports) {
  struct Case {
    const char* name;
    std::string url;
    std::string assetName;
    bool component;  // a Camera the templates lack, else the template
    Journal journal;
    int requests;
  };
  // The order of the cases matters, as they share one server and one cache. The first downloads
  // the archive (1 request) and the next three reuse that copy (0). The last two fail before any
  // request goes out. The failed callback runs when no archive could be had or the input is blank,
  // but not when the archive opened and the asset was not found in it.
  const Case cases[] = {
      {"the first of two matching entries",
       Url(),
       "rival-cloud",
       false,
       {"onSuccess rival-cloud", "success GameObject:rival-cloud", "DownloaderSuccess (closed)", "end"},
       1},
      {"a component the template lacks",
       Url(),
       "winter",
       true,
       {"onSuccess none", "success none", "DownloaderSuccess (closed)", "end"},
       0},
      {"no such asset", Url(), "pal", false, {"failure", "DownloaderSuccess (closed)", "end"}, 0},
      {"an entry that is no template", Url(), "readme", false, {"failure", "DownloaderSuccess (closed)", "end"}, 0},
      {"a download that fails",
       Url("chars/missing"),
       "rival-cloud",
       false,
       {"onFailed", "failure", "HttpError", "end"},
       1},
      {"no address", "", "rival-cloud", false, {"onFailed", "failure", "end"}, 0},
      {"no asset name", Url("chars/other"), "", false, {"onFailed", "failure", "end"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // Hit counts add up over all the cases, so only the difference belongs to this one. The three
    // addresses are summed, which also catches a request to the wrong one.
    const int before = server.Hits("/files/chars/rival-cloud") + server.Hits("/files/chars/missing") +
                       server.Hits("/files/chars/other");
    CloudBundleLoader loader(c.url, c.assetName, false, true, 12);
    // The component case goes through NoteSuccess, which copes with a null object; the lambda
    // below reads the name directly and needs a real one.
    Run(c.component ? loader.LoadTyped(LoadedType::Of<engine::Camera>(), NoteSuccess(), NoteFailed())
                    : loader.Load<engine::GameObject>(
                          [this](engine::GameObject* o) { journal.push_back("onSuccess " + o->name); }, NoteFailed()));
    EXPECT_EQ(journal, c.journal);
    const int after = server.Hits("/files/chars/rival-cloud") + server.Hits("/files/chars/missing") +
                      server.Hits("/files/chars/other");
    EXPECT_EQ(after - before, c.requests) << "a fresh copy is served from the cache";
  }
}

TEST_F(CloudBundleLoaderTest, TheCacheOnlyFormTakesAnyCopyWhenToldToIgnoreItsAge) {
  PlayerDataStore::ThisRun().debugMode = true;
  CloudBundleLoader download(Url(), "rival-cloud", false, true, 12);
  Run(download.Load<engine::GameObject>());
  // Only the stored time moves, to 30 hours ago against a limit of 12; the file itself stays in
  // the cache, so what follows depends on age alone.
  times().SetCachedTime(engine::DateTime::UtcNow().AddHours(-30), Url());
  EXPECT_FALSE(download.IsDownloaded()) << "older than its hours";

  struct Case {
    bool ignoreAge;
    Journal journal;
  };
  // The copy must still be stale for the second case, so a load that ignores the age may not renew
  // the stored time. The first journal has no "onSuccess" because a null success callback is
  // passed, which the load has to accept.
  for (const Case& c : {Case{true, {"success GameObject:rival-cloud", "DownloaderSuccess (closed)", "end"}},
                        Case{false, {"onFailed", "failure", "HttpError", "end"}}}) {
    SCOPED_TRACE(c.ignoreAge);
    journal.clear();
    engine::LogCapture log;
    CloudBundleLoader cached(Url(), "rival-cloud", c.ignoreAge, false, 12);
    Run(cached.Load<engine::GameObject>(nullptr, NoteFailed()));
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(log.Contains("[DEBUG] Couldn't load pack rival-cloud : " + HttpRequestClient::LoggableAddress(Url()) +
                           " from cache"),
              !c.ignoreAge);
  }
  // The one request is the first download; neither cache-only load reached the server.
  EXPECT_EQ(server.Hits("/files/chars/rival-cloud"), 1);
  EXPECT_FALSE(CloudBundleLoader(Url("chars/never"), "rival-cloud", false, true, 12).IsDownloaded());
}

TEST_F(CloudBundleLoaderTest, AnArchiveThatDoesNotOpenIsAFailedLoad) {
  // A damaged copy in the cache: the downloader hands over a bundle-ready item without a bundle.
  const std::string path = FileDownloaderClient::LocalPathFor(Url());
  ASSERT_FALSE(path.empty());
  // Nothing has been downloaded in this test, so the folder may not exist yet.
  engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(path));
  ASSERT_TRUE(engine::File::WriteAllText(path, "not an archive"));
  // A fresh time rules out age as the cause of the failure, and the loader's fourth argument is
  // false, so the damaged copy is not replaced by a download.
  times().SetCachedTime(engine::DateTime::UtcNow(), Url());
  CloudBundleLoader loader(Url(), "rival-cloud", false, false, 12);
  Run(loader.LoadTyped(LoadedType::Of<engine::GameObject>(), NoteSuccess(), NoteFailed()));
  EXPECT_EQ(journal, (Journal{"onFailed", "failure", "DownloaderSuccess (closed)", "end"}));
}

TEST_F(CloudBundleLoaderTest, DroppingTheLoadAtItsResultClosesTheArchive) {
  CloudBundleLoader loader(Url(), "rival-cloud", false, true, 12);
  // The returned run must be kept: it owns the suspended routine, and with it the archive that is
  // still open.
  auto run = Run(loader.Load<engine::GameObject>(), true);
  ASSERT_EQ(journal, (Journal{"success GameObject:rival-cloud"}));
  ASSERT_NE(loader.Bundle(), nullptr) << "open while its result is handed over";
  // Ending the routine early must do the closing that normally follows once the load is resumed
  // after its result.
  run->routine.Dispose();
  EXPECT_EQ(loader.Bundle(), nullptr);
}

TEST_F(CloudBundleLoaderTest, ThePlainLoadIsNotOffered) {
  // The hours are left out here so that the default, 12, can be checked below.
  CloudBundleLoader loader(Url(), "rival-cloud", false, true);
  EXPECT_THROW(loader.LoadObject(nullptr, nullptr), std::logic_error);
  EXPECT_EQ(loader.numCachedHours(), 12) << "the song data's hours";
}

}  // namespace
}  // namespace game
