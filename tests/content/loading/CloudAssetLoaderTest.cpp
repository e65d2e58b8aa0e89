// The collections' download helper against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include "content/loading/CloudAssetLoader.h"
#include "engine/files/File.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/FileDownloaderClient.h"
#include "tests/content/loading/LoadTestSupport.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// The smallest cloud asset DeleteDownloadedFile can be called with. Its address is a plain member,
// empty until a test sets it, so one object can stand for "never downloaded" and another for a
// known download.
class Collection : public ICloudAsset {
 public:
  std::string url;
  std::string Id() const override { return "notes"; }
  std::string CloudAssetUrl() const override { return url; }
  void SetCloudAssetUrl(const std::string& u) override { url = u; }
};

// Takes the routine by value, so the running coroutine owns it for as long as it steps. The
// journal and done are written through plain pointers and must outlive the coroutine.
engine::Routine Drive(LoadRoutine routine, Journal* journal, bool* done) {
  while (routine.MoveNext()) {
    // A step without a value is a wait. It is handed on to the host, so that frames pass while the
    // server answers, and it leaves no journal entry.
    if (!routine.HasValue()) {
      engine::Wait step = routine.Current();
      co_await step;
      continue;
    }
    const std::string seen = load_test::Describe(routine.Value());
    // How many progress results arrive depends on timing. They are left out so that the journal
    // can be compared entry by entry.
    if (seen != "HttpProgress") journal->push_back(seen);
  }
  // The end is noted before done is set, because Run stops turning frames once it sees done and
  // the tests then read the journal.
  journal->push_back("end");
  *done = true;
}

class CloudAssetLoaderTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Create("Host")->AddComponent<download_test::TestHost>();
    engine::AssetArchiveWriter writer;
    writer.AddText("assets/ListNoteResourceCollection.json", "{\"notes\": []}");
    server.Serve("notes", writer.ToBytes());
  }
  void Run(LoadRoutine routine) {
    bool done = false;
    host->StartCoroutine(Drive(std::move(routine), &journal, &done));
    download_test::RunFramesUntil([&] { return done; });
  }
  // Holds on to the asset as well as noting it, so a test can look at its text after the load is
  // over. An empty asset is noted as "none".
  std::function<void(std::shared_ptr<engine::TextAsset>)> Keep() {
    return [this](std::shared_ptr<engine::TextAsset> asset) {
      kept = asset;
      journal.push_back(asset ? "onSuccess " + asset->name : "onSuccess none");
    };
  }
  LoadFailedCallback NoteFailed() {
    return [this] { journal.push_back("onFailed"); };
  }

  download_test::DownloadTestServer server;
  download_test::TestHost* host = nullptr;
  Journal journal;
  std::shared_ptr<engine::TextAsset> kept;
};

TEST_F(CloudAssetLoaderTest, EachResultComesTwiceAndItsCallbackOnce) {
  const std::string url = server.Url("/files/notes");
  Run(CloudAssetLoader::DownloadFromServer<engine::TextAsset>(nullptr, "listnoteresourcecollection", url, Keep(),
                                                              NoteFailed()));
  const std::string asset = "success TextAsset:listnoteresourcecollection";
  // The callback runs before the result is first yielded, and the download's own closing result
  // comes after both copies. The asset's name is the entry's file name in lower case, without
  // folder or extension.
  EXPECT_EQ(journal, (Journal{"onSuccess listnoteresourcecollection", asset, asset, "DownloaderSuccess", "end"}));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->text, "{\"notes\": []}") << "the collection outlives its archive";

  struct Case {
    const char* name;
    // Chooses the call: true goes through DownloadFromServer, false through LoadFromCache.
    bool fromServer;
    std::string url;
    std::string assetName;
    Journal journal;
  };
  // The first two cases read the copy that the download above left on the device, so they must
  // follow it. "ListNote" is a part of the entry's name in other letter case and still finds it.
  // With an empty address the routine just ends, with neither a callback nor a result.
  const Case cases[] = {
      {"the cached copy",
       false,
       url,
       "ListNote",
       {"onSuccess listnoteresourcecollection", asset, asset, "DownloaderSuccess", "end"}},
      {"not in the archive",
       false,
       url,
       "HealthBarCollection",
       {"onFailed", "failure", "failure", "DownloaderSuccess", "end"}},
      {"a failed download",
       true,
       server.Url("/files/none"),
       "ListNote",
       {"onFailed", "failure", "failure", "HttpError", "end"}},
      {"no cached copy",
       false,
       server.Url("/files/none"),
       "ListNote",
       {"onFailed", "failure", "failure", "HttpError", "end"}},
      {"no address", true, "", "ListNote", {"end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Run(c.fromServer
            ? CloudAssetLoader::DownloadFromServer<engine::TextAsset>(nullptr, c.assetName, c.url, Keep(), NoteFailed())
            : CloudAssetLoader::LoadFromCache<engine::TextAsset>(nullptr, c.assetName, c.url, Keep(), NoteFailed()));
    EXPECT_EQ(journal, c.journal);
  }
  // The one hit is the download at the top of the test. The cases that ask the server for a
  // missing file use another path and do not count here.
  EXPECT_EQ(server.Hits("/files/notes"), 1) << "the cached copies are read from the device";
}

TEST_F(CloudAssetLoaderTest, DeletingTakesTheResourcesOwnCopyOnly) {
  const std::string url = server.Url("/files/notes");
  Run(CloudAssetLoader::DownloadFromServer<engine::TextAsset>(nullptr, "ListNote", url));
  const std::string path = FileDownloaderClient::LocalPathFor(url);
  ASSERT_TRUE(engine::File::Exists(path));
  // Its url is still empty, so the file of the other address has to survive the call.
  Collection none;
  CloudAssetLoader::DeleteDownloadedFile(none);
  EXPECT_TRUE(engine::File::Exists(path)) << "no address: nothing changes";
  Collection notes;
  // The address alone ties this object to the file: LocalPathFor gave the path for the same url.
  notes.url = url;
  CloudAssetLoader::DeleteDownloadedFile(notes);
  EXPECT_FALSE(engine::File::Exists(path));
}

}  // namespace
}  // namespace game
