// Songs outside the build against a real HTTP server on 127.0.0.1: the
// archive is fetched into the cache, checked, opened and played from; a bad
// one is deleted and the song stays unloaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/delivery/DownloadManager.h"
#include "content/delivery/DownloadServices.h"
#include "content/delivery/SongArchiveCheck.h"
#include "content/net/HttpRequestClient.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/SongServices.h"
#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/File.h"
#include "engine/routines/Routines.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SlotRestore.h"
#include "tests/content/delivery/DeliveryFixture.h"
#include "tests/content/delivery/SongArchiveFixture.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {
namespace {

using namespace engine;
using download_test::DownloadTestServer;

// Each test gets a fresh scene, a level published as LevelController::ins and a local server
// already holding one good archive. A test makes a song with Remote, drives it through
// CheckAndLoad, then asks Delivery() and the cache folder what came of it. The texts are refilled
// by each CheckAndLoad, so they tell only of the latest run.
class SongArchiveDeliveryTest : public DeliveryFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // Built with the fixture, before SetUp runs, so it sees the limits and the asset client as they
  // were before SetUp replaces them.
  engine::SlotRestore keep{HttpRequestClient::limits(), AssetDeliveryDownload::assetClient};
  void SetUp() override {
    DeliveryFixture::SetUp();
    AssetDeliveryDownload::assetClient = GatewayAssetClient;
    UseScratchAssets();
    RegisterLoadingTemplates();
    // The good archive names character "a" but the file lives here among the built-in assets, so a
    // stage can find it only by looking outside the archive.
    Write("characters/a/a.json", R"({"name": "a"})");
    level = Create("level")->AddComponent<LevelController>();
    LevelController::ins = level;
    HttpRequestClient::limits().getTimeoutSeconds = 5;
    // Two maps told apart by their bpm: 111 is the bare "drift", 112 is "drift-hard". Tests read
    // the bpm to learn which map was picked.
    good = archive_test::SongArchive("drift", {{"drift", 111}, {"drift-hard", 112}}, {"a"}).ToBytes();
    server.Serve("drift", good);
  }
  void TearDown() override {
    // Cleared before the base class tears down, so the static pointer does not outlast this test's
    // level.
    LevelController::ins = nullptr;
    DeliveryFixture::TearDown();
  }

  // A song with an address on its normal entry alone, index 1 of the collection. Every song made
  // here has the id "drift", whatever file it points at, unless the test changes it; an empty sha
  // leaves the archive without a digest to match.
  std::shared_ptr<Song> Remote(const std::string& file = "drift", const std::string& sha = "") {
    auto s = std::make_shared<Song>();
    s->id = "drift";
    s->songName = "Drift";
    s->weekId = "week-remote";
    s->isIncludeInBuild = false;
    SongUrl& normal = s->songUrlCollection->SongUrls()[1];
    normal.assetUrl = server.Url("/files/" + file);
    normal.sha256 = sha;
    return s;
  }
  // The result is dereferenced unchecked, so the song must have a path for that difficulty; one
  // without its own address takes the normal entry's.
  std::string CachePath(const Song& s, Difficulty d = Difficulty::normal) { return *s.GetCachedAssetPath(d); }

  // Runs the check-and-load to its end; the progress values it reported.
  std::vector<float> CheckAndLoad(const std::shared_ptr<Song>& song) {
    // Shared, not local values: if the frame loop gives up early, the routine may still be alive
    // after this function returns and would write to them.
    auto progress = std::make_shared<std::vector<float>>();
    auto done = std::make_shared<bool>(false);
    // The lambda captures nothing on purpose. A coroutine's captures stay in the closure, here a
    // temporary gone at the end of the statement, while its parameters are copied into the
    // coroutine's own frame.
    Routines::StartDetached(
        [](std::shared_ptr<Song> s, std::shared_ptr<std::vector<float>> p, std::shared_ptr<bool> end) -> Routine {
          Routine inner =
              AssetDeliveryDownload::Instance().CheckAndDownloadMap(s, false, false, [p](float v) { p->push_back(v); });
          // The end flag is set only once the inner routine has run out, on success and on failure
          // alike.
          co_await std::move(inner);
          *end = true;
        }(song, progress, done));
    texts.clear();
    // The condition doubles as a sampler: on each call it notes the loading line if it differs
    // from the last one noted, so repeats collapse. It samples before it looks at the flag, so the
    // line showing at the end is kept too.
    EXPECT_TRUE(download_test::RunFramesUntil([&] {
      if (SceneLoading* l = SceneLoading::instance.get())
        if (texts.empty() || texts.back() != l->loadingText->text) texts.push_back(l->loadingText->text);
      return *done;
    }));
    return *progress;
  }

  // The run's, so looked up after SetUp's fresh engine.
  static AssetDeliveryDownload& Delivery() { return AssetDeliveryDownload::Instance(); }
  LevelController* level = nullptr;
  DownloadTestServer server;
  std::vector<uint8_t> good;
  std::vector<std::string> texts;  // the loading screen's lines, in order
};

TEST_F(SongArchiveDeliveryTest, AFreshArchiveIsCheckedOpenedAndItsStageComesFromIt) {
  // The digest is taken from the very bytes the server hands out, so this download passes the
  // digest check.
  auto song = Remote("drift", SongArchiveCheck::Sha256Of(good));
  EXPECT_FALSE(Delivery().IsDownloaded(*song));
  EXPECT_FALSE(Delivery().IsLoaded(*song));
  // The screen is brought up before the run, because the sampling in CheckAndLoad skips frames
  // that have no screen.
  SceneLoading::Instance();
  RunFrame();
  const std::vector<float> progress = CheckAndLoad(song);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(File::Exists(CachePath(*song)));
  EXPECT_TRUE(Delivery().IsDownloaded(*song));
  EXPECT_TRUE(Delivery().IsLoaded(*song));
  ASSERT_NE(Delivery().CurrentArchive(), nullptr);
  EXPECT_NE(Settings::GetString("SongAssetKey_drift", ""), "") << "a real download records its time";
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.front().rfind("Downloading map Drift...", 0), 0u) << texts.front();
  // The registry's own line follows while the checked file opens.
  EXPECT_EQ(texts.back(), "Loading song from cached...0%");

  GameObject* map = Delivery().GetMap(*song);
  ASSERT_NE(map, nullptr);
  auto* data = map->GetComponent<MapData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->bpm, 111);
  ASSERT_TRUE(data->musicInst) << "the clip is the archive's";
  EXPECT_GT(data->musicInst->length(), 0.2f);
  ASSERT_EQ(data->noteDatas.size(), 1u);
  const auto chart = data->noteDatas[0].Read();
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->text, archive_test::TinyChart());
  EXPECT_NE(Delivery().GetMapAssetFromBunlde("a"), nullptr) << "a built-in character placed on the archive's stage";
  EXPECT_EQ(Delivery().GetMap(*song), map) << "built once";

  // Open already: ends in its first step.
  EXPECT_EQ(CheckAndLoad(song), std::vector<float>{1.0f});
  // Still one after the second CheckAndLoad: the open archive answered and no new request went
  // out.
  EXPECT_EQ(server.Hits("/files/drift"), 1);
}

// The archive with the named member's size, in both its headers, said to be `size`.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> zip, const std::string& member, uint32_t size) {
  // Little-endian, lowest byte first: 300000000 is 0x11E1A300 and is written as 00 A3 E1 11.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto get16 = [&](size_t at) { return static_cast<size_t>(zip[at] | (zip[at + 1] << 8)); };
  // Tries every offset instead of walking the records. The bound keeps the fixed header fields
  // inside the buffer; the name has a variable length and gets its own check below.
  for (size_t i = 0; i + 46 < zip.size(); ++i) {
    const bool local = zip[i] == 'P' && zip[i + 1] == 'K' && zip[i + 2] == 3 && zip[i + 3] == 4;
    const bool central = zip[i] == 'P' && zip[i + 1] == 'K' && zip[i + 2] == 1 && zip[i + 3] == 2;
    // A local ZIP header has its name length at 26 and its name at 30, a central one at 28 and 46.
    // An offset that is neither is worked out as central, then dropped by the next test.
    const size_t nameAt = local ? i + 30 : i + 46;
    const size_t nameLength = local ? get16(i + 26) : get16(i + 28);
    if ((!local && !central) || nameAt + nameLength > zip.size()) continue;
    if (std::string(zip.begin() + static_cast<long>(nameAt), zip.begin() + static_cast<long>(nameAt + nameLength)) !=
        member)
      continue;
    // The uncompressed size sits at 22 in the local header and at 24 in the central one. The
    // compressed size, the checksum and the data stay as they were, so only the claim changes.
    put32(local ? i + 22 : i + 24, size);
  }
  return zip;
}

TEST_F(SongArchiveDeliveryTest, ABadDownloadIsDeletedAndTheSongStaysUnloaded) {
  // A ZIP keeps its directory at the end, so the first half alone has entries but nothing to find
  // them by.
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> corrupt = good;
  // Flips bits in every seventh byte but spares the first 40 and the last 200, so the end record
  // stays readable and the damage shows only further in. The subtraction is unsigned: the archive
  // must be longer than 200 bytes.
  for (size_t i = 40; i < corrupt.size() - 200; i += 7) corrupt[i] ^= 0x5a;
  auto unlisted = archive_test::SongArchive("drift", {{"drift", 111}});
  unlisted.AddUnlisted("run.sh", {'#', '!'});
  auto program = archive_test::SongArchive("drift", {{"drift", 111}});
  program.Add("lib/plugin.so", "native", {0x7f, 'E', 'L', 'F'});
  // Well formed and fully listed, but its only map is "other", which no lookup for "drift" finds.
  auto mapless = archive_test::SongArchive("drift", {{"other", 111}});
  auto huge = archive_test::SongArchive("drift", {{"drift", 111}});
  // Holds just 1000 real bytes. The header claims 300000000, over the limit of 268435456 (256 *
  // 1024 * 1024), so the refusal is tested without a large file.
  huge.Add("MusicData/huge.ogg", "audio", std::vector<uint8_t>(1000, 7));
  server.Serve("huge", WithClaimedSize(huge.ToBytes(), "MusicData/huge.ogg", 300000000));
  server.Serve("truncated", truncated);
  server.Serve("corrupt", corrupt);
  server.Serve("unlisted", unlisted.ToBytes());
  server.Serve("program", program.ToBytes());
  server.Serve("mapless", mapless.ToBytes());
  server.Serve("junk", std::string("not an archive at all"));
  struct Case {
    const char* file;
    std::string sha;
    const char* logged;
    const std::string& shown;  // what the player reads of it
  };
  const std::string& damaged = AssetDeliveryDownload::kShownDamaged;
  // The first case serves the good archive under a digest of the right length that does not match.
  // The last names a file the server was never given, so it alone ends in the "not on server"
  // text.
  const Case cases[] = {
      {"drift", std::string(64, 'a'), "does not match its SHA-256", damaged},
      {"truncated", "", "is not a whole archive", damaged},
      {"corrupt", "", "of drift ", damaged},
      {"junk", "", "is not a whole archive", damaged},
      {"unlisted", "", "carries a member its manifest does not list: run.sh", damaged},
      {"program", "", "carries an entry of kind 'native'", damaged},
      {"mapless", "", "holds no stage map for drift", damaged},
      {"huge", "", "carries an entry of 300000000 bytes, more than the 268435456 the game reads", damaged},
      {"missing", "", "Couldn't load pack week-remote : Not support asset delivery",
       AssetDeliveryDownload::kShownNotOnServer},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.file);
    // All cases share the id "drift", so anything left open by one could answer for the next.
    Delivery().UnloadAllCurrentAssets(Song());
    auto song = Remote(k.file, k.sha);
    // A new capture in each pass, so a message from an earlier case cannot satisfy this one.
    LogCapture log;
    const std::vector<float> progress = CheckAndLoad(song);
    EXPECT_TRUE(log.Contains(LogLevel::Error, k.logged));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't load pack week-remote")) << "the download failed";
    ASSERT_FALSE(progress.empty());
    // A failed run closes at 1.0 too: full progress means finished, not loaded.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(File::Exists(CachePath(*song))) << "nothing bad stays in the cache";
    EXPECT_FALSE(Delivery().IsLoaded(*song));
    EXPECT_EQ(Delivery().GetMap(*song), nullptr);
    EXPECT_EQ(Settings::GetString("SongAssetKey_drift", ""), "");
    EXPECT_EQ(Delivery().lastFailureShown, k.shown);
  }
}

TEST_F(SongArchiveDeliveryTest, TheCheckReadsOffTheMainThreadWhileItsProgressShows) {
  // Eight megabytes that do not compress, checked member by member (no digest).
  auto big = archive_test::SongArchive("drift", {{"drift", 111}});
  std::vector<uint8_t> noise(8u << 20);
  uint32_t seed = 1;
  // The state wraps at 32 bits and its top byte is the output: from seed 1 the first state is
  // 1015568748, which gives 60. With a fixed seed the archive is the same on every run.
  for (auto& b : noise) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
  big.Add("MusicData/big.ogg", "bytes", std::move(noise));
  server.Serve("big", big.ToBytes());
  auto song = Remote("big");
  SceneLoading::Instance();
  RunFrame();
  const std::vector<float> progress = CheckAndLoad(song);
  EXPECT_TRUE(Delivery().IsLoaded(*song));
  // Strictly between the ends, since the 1.0 that closes a run would prove nothing about the
  // check.
  const bool between = std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; });
  EXPECT_TRUE(between) << "the check's progress reached the caller";
  const bool checking = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    // The 100% line is left out because a check done in a single step could show that one as well.
    return t.rfind("Checking Drift...", 0) == 0 && t != "Checking Drift...100%";
  });
  EXPECT_TRUE(checking) << "the loading screen showed the check going on";
  EXPECT_TRUE(Delivery().lastFailure.empty()) << Delivery().lastFailure;
}

TEST_F(SongArchiveDeliveryTest, ACachedArchiveIsUsedAsItIsUnlessItFailsItsCheck) {
  auto song = Remote("drift", SongArchiveCheck::Sha256Of(good));
  const std::string path = CachePath(*song);
  // No download has run yet to make the cache folder, and the copy is written by hand.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // A good copy: no request, no new download time.
  ASSERT_TRUE(File::WriteAllBytes(path, good));
  // These bytes cannot match the song's digest, so a loaded song below can only have come from the
  // cached copy.
  server.Serve("drift", std::string("the server now has something else"));
  CheckAndLoad(song);
  EXPECT_EQ(server.Hits("/files/drift"), 0);
  EXPECT_TRUE(Delivery().IsLoaded(*song));
  EXPECT_NE(Delivery().GetMap(*song), nullptr);
  // Only a real download records a time, so a cache hit leaves the setting empty.
  EXPECT_EQ(Settings::GetString("SongAssetKey_drift", ""), "");

  // A damaged copy goes, and the server's (bad) one does not take its place.
  Delivery().UnloadAllCurrentAssets(Song());
  // A hundred bytes fail the digest, which costs the copy its place and sends one request. The
  // server's text fails the same digest, so the cache ends up empty.
  ASSERT_TRUE(File::WriteAllBytes(path, std::vector<uint8_t>(good.begin(), good.begin() + 100)));
  CheckAndLoad(song);
  EXPECT_EQ(server.Hits("/files/drift"), 1);
  EXPECT_FALSE(File::Exists(path));
  EXPECT_FALSE(Delivery().IsLoaded(*song));
}

TEST_F(SongArchiveDeliveryTest, TheBackupServerComesFirstWhenThePlayerChoseIt) {
  server.Serve("backup", good);
  struct Case {
    int useMain;
    bool hasBackup;
    const char* first;
  };
  // With the setting at 1 the main address goes first, at 0 the backup. The third case has 0 but
  // no backup address, so the main one is asked after all.
  const Case cases[] = {{1, true, "/files/drift"}, {0, true, "/files/backup"}, {0, false, "/files/drift"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.first);
    Delivery().UnloadAllCurrentAssets(Song());
    Settings::SetInt("is_use_main_server", k.useMain);
    auto song = Remote();
    if (k.hasBackup) song->songUrlCollection->SongUrls()[1].backupAssetUrl = server.Url("/files/backup");
    // A copy left by the previous case would load without any request, and the counts below would
    // stay at zero.
    std::filesystem::remove(CachePath(*song));
    // The server's counts run on through the whole test, so each case compares against where it
    // started.
    const int mainBefore = server.Hits("/files/drift"), backupBefore = server.Hits("/files/backup");
    CheckAndLoad(song);
    EXPECT_TRUE(Delivery().IsLoaded(*song));
    EXPECT_EQ(server.Hits(k.first) - (std::string(k.first) == "/files/drift" ? mainBefore : backupBefore), 1);
    EXPECT_EQ(server.Hits("/files/drift") + server.Hits("/files/backup") - mainBefore - backupBefore, 1)
        << "one request: the first answered";
  }
  // The first address failing, the second serves.
  Settings::SetInt("is_use_main_server", 0);
  Delivery().UnloadAllCurrentAssets(Song());
  auto song = Remote();
  // Nothing is served under this name. With the setting at 0 it is asked first, fails, and the
  // main address then delivers.
  song->songUrlCollection->SongUrls()[1].backupAssetUrl = server.Url("/files/gone");
  std::filesystem::remove(CachePath(*song));
  CheckAndLoad(song);
  EXPECT_EQ(server.Hits("/files/gone"), 1);
  EXPECT_TRUE(Delivery().IsLoaded(*song));
}

TEST_F(SongArchiveDeliveryTest, DifficultiesShareTheNormalEntryAndTheBareIdMap) {
  // Only the normal entry has addresses: every difficulty uses its file.
  auto song = Remote();
  for (Difficulty d : {Difficulty::easy, Difficulty::hard, Difficulty::hell})
    EXPECT_EQ(CachePath(*song, d), CachePath(*song)) << static_cast<int>(d);
  CheckAndLoad(song);
  struct Case {
    Difficulty d;
    int bpm;
  };
  // hell looks up "-hard", easy falls back to the bare id.
  for (const Case& k : {Case{Difficulty::normal, 111}, Case{Difficulty::hard, 112}, Case{Difficulty::hell, 112},
                        Case{Difficulty::easy, 111}}) {
    // IsLoaded and GetMap take no difficulty; they go by the level's current one.
    level->gameDifficultMode = k.d;
    EXPECT_TRUE(Delivery().IsLoaded(*song)) << static_cast<int>(k.d);
    GameObject* map = Delivery().GetMap(*song);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetComponent<MapData>()->bpm, k.bpm);
  }
  EXPECT_EQ(server.Hits("/files/drift"), 1) << "one archive serves every difficulty";

  // A hell entry of its own: its own "-hell" file, while the open archive is normal's.
  server.Serve("drift-hell", archive_test::SongArchive("drift", {{"drift-hard", 130}}).ToBytes());
  // Index 3 is the hell entry. Once it has an address, hell stops sharing normal's file, so the
  // archive that served it a moment ago no longer counts as loaded or downloaded.
  song->songUrlCollection->SongUrls()[3].assetUrl = server.Url("/files/drift-hell");
  level->gameDifficultMode = Difficulty::hell;
  EXPECT_EQ(std::filesystem::path(CachePath(*song, Difficulty::hell)).filename(), "drift-hell");
  EXPECT_FALSE(Delivery().IsLoaded(*song)) << "the open archive is another difficulty's";
  EXPECT_FALSE(Delivery().IsDownloaded(*song));
  CheckAndLoad(song);
  EXPECT_TRUE(Delivery().IsLoaded(*song));
  // 130 and not 112: both archives have a "drift-hard", and the bpm shows that hell's own was
  // used.
  EXPECT_EQ(Delivery().GetMap(*song)->GetComponent<MapData>()->bpm, 130);
  EXPECT_EQ(Delivery().LoadedBundleCount(), 2u) << "the normal archive stays registered";
  level->gameDifficultMode = Difficulty::normal;
  // Either answer from IsLoaded passes; what is ruled out is a song reported as loaded with no
  // current archive.
  EXPECT_FALSE(Delivery().IsLoaded(*song) && Delivery().CurrentArchive() == nullptr);
}

TEST_F(SongArchiveDeliveryTest, APackLoadFailsAFrameLaterAndUnloadsTheOpenArchiveFirst) {
  auto song = Remote();
  CheckAndLoad(song);
  auto archive = Delivery().CurrentArchive();
  ASSERT_NE(archive, nullptr);
  // A Ref, not a raw pointer, because it compares equal to null once its object is destroyed,
  // which is checked after the unload.
  Ref<GameObject> map = Delivery().GetMap(*song);
  ASSERT_NE(map, nullptr);
  LogCapture log;
  int failed = 0;
  // The unload happens inside this call, the failure callback only in a later frame, so a caller
  // must not expect the outcome on return. The callback holds the counter by reference, which
  // therefore has to outlive the frames run below.
  Delivery().LoadPack(
      song, nullptr, [&] { ++failed; }, true, true);
  EXPECT_FALSE(Delivery().isDone);
  EXPECT_FALSE(archive->IsAlive()) << "unloaded at once";
  EXPECT_EQ(map, nullptr);
  EXPECT_EQ(Delivery().LoadedBundleCount(), 0u);
  EXPECT_EQ(Delivery().loadedDifficulty, Difficulty::normal);
  EXPECT_EQ(failed, 0);
  RunFrame();
  RunFrame();
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(Delivery().isDone);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't load pack week-remote : Not support asset delivery"));
}

TEST_F(SongArchiveDeliveryTest, EveryQueuedSongDownloadEndsInOneReport) {
  InstallSongDelivery();
  std::vector<std::string> toasts;
  SceneFlowServices::showToast = [&](const std::string& t) { toasts.push_back(t); };
  DownloadManager* queue = DownloadManager::EnsureInstance();
  auto fine = Remote();
  auto gone = Remote("gone");
  gone->id = "gone";
  // Points at the same good file as the first song, but under a digest it cannot match, so the
  // failure comes from the check and not from the server.
  auto bad = Remote("drift", std::string(64, 'b'));
  bad->id = "bad";
  std::map<std::string, std::pair<int, int>> reports;  // id -> (success, failure)
  for (const auto& s : {fine, gone, bad})
    queue->DownloadSong(
        s, [&](std::shared_ptr<Song> x) { ++reports[x->id].first; },
        [&](std::shared_ptr<Song> x) { ++reports[x->id].second; }, nullptr);
  ASSERT_TRUE(download_test::RunFramesUntil([&] { return queue->listItemDownloads().empty(); }));
  // The queue is already empty; the extra frames give a second, unwanted report time to arrive and
  // be counted.
  RunFrames(5);
  EXPECT_EQ(reports["drift"], std::make_pair(1, 0));
  EXPECT_EQ(reports["gone"], std::make_pair(0, 1));
  EXPECT_EQ(reports["bad"], std::make_pair(0, 1));
  // The toasts come in the order the songs were queued: one success, then the two failures.
  EXPECT_EQ(toasts, (std::vector<std::string>{"Downloaded successfully", "Download failed", "Download failed"}));
  EXPECT_TRUE(File::Exists(CachePath(*fine)));
  EXPECT_FALSE(Delivery().IsLoaded(*bad));
  EXPECT_EQ(Delivery().CurrentArchive(), nullptr) << "the queue brings files, it opens none";
  EXPECT_TRUE(SongServices::IsDownloaded(*fine)) << "the song records ask the delivery";
  EXPECT_FALSE(SongServices::IsDownloaded(*gone));

  // A failed download of a song whose map the open archive has still ends in its failure.
  CheckAndLoad(fine);
  ASSERT_NE(Delivery().GetMap(*fine), nullptr);
  // Has the id "drift" again, so the open archive can still give its map, while its address leads
  // nowhere. A download judged by whether a map is found would wrongly report success.
  auto again = Remote("gone");
  std::filesystem::remove(CachePath(*again));
  // Success adds 1 and failure 10, so one number tells both kind and count: 10 is a single
  // failure, 11 would be both callbacks, 20 a failure reported twice.
  int outcomes = 0;
  Routines::StartDetached(Delivery().DownloadMap(
      again, true, [&] { ++outcomes; }, [&] { outcomes += 10; }, nullptr));
  ASSERT_TRUE(download_test::RunFramesUntil([&] { return outcomes > 0; }));
  RunFrames(3);
  EXPECT_EQ(outcomes, 10);
}

TEST_F(SongArchiveDeliveryTest, LoadingTextsNameTheSongAndItsSize) {
  auto song = Remote();
  // The percentage is cut, not rounded: 0.425 gives 42, and 0.999 below gives 99, so 100% waits
  // for the real end. With no size known the "of ...MB" part is left out.
  EXPECT_EQ(AssetDeliveryDownload::DownloadingText(*song, 0.425f), "Downloading map Drift...42%");
  song->bundleFileSize = 12.5f;
  EXPECT_EQ(AssetDeliveryDownload::DownloadingText(*song, 0.999f), "Downloading map Drift...99% of 12.5MB");
  EXPECT_EQ(AssetDeliveryDownload::DownloadedText(*song), "Downloading map Drift...100% of 12.5MB");
  const std::string path = CachePath(*song);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Once the file is in the cache the same call words its line differently, as loading from the
  // cache and not as downloading.
  ASSERT_TRUE(File::WriteAllBytes(path, good));
  song->bundleFileSize = 0;
  EXPECT_EQ(AssetDeliveryDownload::DownloadingText(*song, 1.0f), "Loading song from cached Drift...100%");
}

}  // namespace
}  // namespace game
