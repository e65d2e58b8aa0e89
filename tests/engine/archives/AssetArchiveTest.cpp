/*
 * Builds archives with AssetArchiveWriter, or byte by byte, and checks what AssetArchive makes of
 * them: names, kinds, caching, refusals, unloading and delayed loading. An archive is a zip whose
 * manifest lists entries by name and kind; the kind, or the type asked for, picks the loader that
 * turns an entry's bytes into an object. Open archives and registered loaders are shared across
 * the process, so fixtures close the archives and tests take their loaders out again. Failures are
 * expected as a null result plus a logged error, so a LogCapture is set up before the failing
 * call. The last two fixtures run on EngineTest, because templates become game objects and an
 * engine reset must close archives.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/archives/ArchiveAssets.h"
#include "engine/archives/ArchiveDataAsset.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"
#include "tests/engine/files/TempDir.h"

using namespace engine;

namespace {

class AssetArchiveTest : public ::testing::Test {
 protected:
  // Archives stay registered while open, so one left over would count as loaded in the next test.
  // Passing true destroys their assets as well.
  void TearDown() override { AssetArchive::UnloadAllAssetArchives(true); }

  // Four kinds, mixed-case names, in a deliberate order.
  AssetArchiveWriter Sample() {
    AssetArchiveWriter w;
    w.name = "characters";
    w.version = "7";
    Texture2D tex(2, 1);
    // Only the right-hand pixel is set, with four different channel values, so swapped channels or
    // a wrong column would show when it is read back.
    tex.SetPixel32(1, 0, Color32(1, 2, 3, 4));
    w.AddTexture("Assets/Characters/Hero.png", tex);
    w.AddText("assets/characters/hero.asset", "{\"hp\":10}");
    w.Add("assets/sfx/raw.bin", "bytes", {0, 1, 2, 255});
    w.AddTemplate("assets/characters/HeroStage.prefab", R"({"children":[{"name":"Body"}]})");
    return w;
  }
  // Returns the full path. Two archives open at once in a test need different file names, because
  // the default name would overwrite the first.
  std::string Write(const AssetArchiveWriter& w, const std::string& file = "a.bundle") {
    std::string path = dir_ / file;
    EXPECT_TRUE(w.WriteToFile(path));
    return path;
  }

  testutil::TempDir dir_;
};

TEST_F(AssetArchiveTest, OpensAndLoadsEveryKindByFullOrShortName) {
  auto a = AssetArchive::LoadFromFile(Write(Sample()));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, "characters");
  EXPECT_EQ(a->version, "7");
  // Names come back in the order they were added, folded to lower case: HeroStage.prefab is listed
  // as herostage.prefab.
  EXPECT_EQ(a->GetAllAssetNames(),
            (std::vector<std::string>{"assets/characters/hero.png", "assets/characters/hero.asset",
                                      "assets/sfx/raw.bin", "assets/characters/herostage.prefab"}));

  auto tex = a->LoadAsset<Texture2D>("ASSETS/characters/hero.PNG");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->name, "hero");
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->GetPixel32(1, 0), Color32(1, 2, 3, 4));
  // The short name "hero" fits both hero.png and hero.asset; asked for as a Texture2D it must give
  // the picture.
  EXPECT_EQ(a->LoadAsset<Texture2D>("hero"), tex);  // short name, same object again

  auto text = a->LoadAsset<TextAsset>("hero.asset");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "{\"hp\":10}");
  // The 0 and 255 show that raw bytes pass through whole, neither cut at a zero nor changed as
  // text.
  EXPECT_EQ(a->LoadAsset<TextAsset>("RAW")->bytes, (std::vector<uint8_t>{0, 1, 2, 255}));
  auto tmpl = a->LoadAsset<ArchiveTemplate>("HeroStage");
  ASSERT_TRUE(tmpl);
  EXPECT_EQ(tmpl->data["children"][0]["name"], "Body");

  EXPECT_EQ(a->LoadAsset<Texture2D>("hero.asset"), nullptr);  // wrong type
  EXPECT_EQ(a->LoadAsset("villain"), nullptr);
  EXPECT_EQ(a->KindOf("herostage"), "template");
}

TEST_F(AssetArchiveTest, BadFilesGiveNoneAndALoggedError) {
  auto good = Sample().ToBytes();
  ASSERT_FALSE(good.empty());
  AssetArchiveWriter noManifest = Sample();
  noManifest.OmitManifest();
  AssetArchiveWriter badJson = Sample();
  badJson.OverrideManifest("{\"entries\": [");
  // Nested far past any real manifest: compressed, the whole zip is a few hundred bytes.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  AssetArchiveWriter deepManifest = Sample();
  deepManifest.OverrideManifest(R"({"entries":)" + deep + "}");
  AssetArchiveWriter missingMember;
  // The manifest is sound but names a member the zip does not hold, so the fault shows only when
  // the two are compared.
  missingMember.OverrideManifest(R"({"name":"x","entries":[{"name":"assets/gone.txt","kind":"text"}]})");

  struct Case {
    std::string label;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"plain text", {'h', 'e', 'l', 'l', 'o'}},
      {"empty", {}},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() * 2 / 3)},
      {"no manifest", noManifest.ToBytes()},
      {"bad manifest", badJson.ToBytes()},
      {"deep manifest", deepManifest.ToBytes()},
      {"missing member", missingMember.ToBytes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The position in the table names the file, so each case gets its own: the first is
    // bad-0.bundle.
    std::string path = dir_ / ("bad-" + std::to_string(&c - cases) + ".bundle");
    ASSERT_TRUE(File::WriteAllBytes(path, c.bytes));
    LogCapture log;
    EXPECT_EQ(AssetArchive::LoadFromFile(path), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_EQ(AssetArchive::LoadFromMemory(c.bytes, "mem:" + c.label), nullptr);
  }
  {
    AssetArchiveWriter deepTemplate;
    // The same nesting inside an entry rather than the manifest: the archive itself opens, and the
    // error waits until the template is loaded.
    deepTemplate.AddTemplate("assets/deep.prefab", deep);
    auto a = AssetArchive::LoadFromMemory(deepTemplate.ToBytes(), "deep template");
    ASSERT_TRUE(a);
    LogCapture log;
    EXPECT_EQ(a->LoadAsset("deep"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper"));
    // Closed by hand, because the last check of this test wants no archive left open.
    a->Unload(true);
  }
  LogCapture log;
  EXPECT_EQ(AssetArchive::LoadFromFile(dir_ / "nowhere.bundle"), nullptr);
  // A missing file is reported once, not once by the file reader and again by the archive.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(AssetArchive::GetAllLoadedAssetArchives().empty());
}

// A stored zip written byte by byte (the library's writer takes seconds for
// tens of thousands of members): the manifest listing `count` members of no
// size, then the members. Past 65,535 members the count goes to the large
// form's end record.
std::vector<uint8_t> ManyEntries(int count) {
  std::vector<uint8_t> out, central;
  // Writes the low bytes of v, lowest first, as zip fields are stored: put(out, 0x04034b50, 4)
  // appends 50 4b 03 04.
  auto put = [](std::vector<uint8_t>& to, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) to.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Plain bitwise CRC-32, which a zip reader checks the data against. 0u - (crc & 1u) is all ones
  // when the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
  auto crc32 = [](const std::string& data) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : data) {
      crc ^= c;
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  auto member = [&](const std::string& name, const std::string& data) {
    // Taken before anything is appended, since the directory record must point at the start of
    // this member's local header.
    const uint64_t offset = out.size();
    const uint32_t crc = crc32(data);
    // The local header and the directory record share most of their fields in the same order, so
    // one loop writes both. The fields set apart by local exist in one form only.
    for (std::vector<uint8_t>* to : {&out, &central}) {
      const bool local = to == &out;
      put(*to, local ? 0x04034b50 : 0x02014b50, 4);
      if (!local) put(*to, 20, 2);  // made by
      put(*to, 20, 2);              // needed
      put(*to, 0, 2);               // flags
      put(*to, 0, 2);               // stored
      put(*to, 0, 2);               // time
      // The date packs years since 1980, month and day as year * 512 + month * 32 + day: 0 + 32 +
      // 1 = 33.
      put(*to, 33, 2);              // 1 January 1980
      put(*to, crc, 4);
      // Written twice, as compressed and then as full size; stored data has the same length for
      // both.
      put(*to, data.size(), 4);
      put(*to, data.size(), 4);
      put(*to, name.size(), 2);
      put(*to, 0, 2);  // extra
      if (!local) {
        put(*to, 0, 2);  // comment
        put(*to, 0, 2);  // disk
        put(*to, 0, 2);  // internal attributes
        put(*to, 0, 4);  // external attributes
        put(*to, offset, 4);
      }
      to->insert(to->end(), name.begin(), name.end());
      if (local) to->insert(to->end(), data.begin(), data.end());
    }
  };
  std::string manifest = R"({"name":"many","entries":[)";
  for (int i = 0; i < count; ++i)
    manifest += (i ? "," : "") + std::string(R"({"name":"e/)") + std::to_string(i) + R"(.txt","kind":"text"})";
  member("manifest.json", manifest + "]}");
  for (int i = 0; i < count; ++i) member("e/" + std::to_string(i) + ".txt", "");
  const uint64_t members = static_cast<uint64_t>(count) + 1;
  // Both must be read before the directory is appended, because that moves the end of out.
  const uint64_t centralAt = out.size(), centralSize = central.size();
  out.insert(out.end(), central.begin(), central.end());
  if (members > 0xffff) {
    const uint64_t large = out.size();
    put(out, 0x06064b50, 4);
    // The size of what follows in this record, without the signature and this field: 2 + 2 + 4 + 4
    // + four times 8 = 44.
    put(out, 44, 8);
    put(out, 45, 2);
    put(out, 45, 2);
    put(out, 0, 4);
    put(out, 0, 4);
    put(out, members, 8);
    put(out, members, 8);
    put(out, centralSize, 8);
    put(out, centralAt, 8);
    put(out, 0x07064b50, 4);
    put(out, 0, 4);
    // The locator points back at the start of the large record, so a reader can find it from the
    // file's end.
    put(out, large, 8);
    put(out, 1, 4);
  }
  put(out, 0x06054b50, 4);
  put(out, 0, 2);
  put(out, 0, 2);
  // A two-byte field cannot hold more than 65,535. That value stands in for a larger count and
  // sends the reader to the large record.
  put(out, std::min<uint64_t>(members, 0xffff), 2);
  put(out, std::min<uint64_t>(members, 0xffff), 2);
  put(out, centralSize, 4);
  put(out, centralAt, 4);
  put(out, 0, 2);
  return out;
}

TEST_F(AssetArchiveTest, AnArchiveOfMoreEntriesThanTheCapIsRefusedWithItsCount) {
  // 200,000 members, as a served catalogue had: refused at once, with the count.
  LogCapture refused;
  // 199,999 listed entries and the manifest make the 200,000 in the message.
  EXPECT_EQ(AssetArchive::LoadFromMemory(ManyEntries(199999), "200k"), nullptr);
  EXPECT_TRUE(refused.Contains(LogLevel::Error, "has 200000 entries, more than the 65535 an archive may hold"));
  const std::vector<uint8_t> over = ManyEntries(static_cast<int>(AssetArchive::kMaxEntries));  // and the manifest
  LogCapture log;
  EXPECT_EQ(AssetArchive::LoadFromMemory(over, "over"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has 65536 entries, more than the 65535 an archive may hold"));

  // One under the cap opens, and finds its entries by full and short name.
  auto a = AssetArchive::LoadFromMemory(ManyEntries(static_cast<int>(AssetArchive::kMaxEntries) - 1), "at cap");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetAllAssetNames().size(), static_cast<size_t>(AssetArchive::kMaxEntries) - 1);
  EXPECT_TRUE(a->Contains("e/65533.txt"));
  EXPECT_EQ(a->KindOf("65533"), "text");
  EXPECT_FALSE(a->Contains("65534"));
}

TEST_F(AssetArchiveTest, DamagedEntryDataFailsAtLoadNotWithGarbage) {
  AssetArchiveWriter w;
  std::string noise;
  uint32_t x = 12345;
  // A fixed seed gives the same letters on every run. Noise compresses poorly, so the entry stays
  // large enough for the middle of the file to fall within its data.
  for (int i = 0; i < 20000; ++i) noise += static_cast<char>('a' + ((x = x * 1103515245 + 12345) >> 16) % 26);
  w.AddText("assets/noise.txt", noise);
  auto bytes = w.ToBytes();
  // The manifest sits first; the noise's compressed data fills the middle.
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0xff;
  LogCapture log;
  auto a = AssetArchive::LoadFromMemory(bytes, "damaged");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->LoadAsset("noise"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "noise.txt"));
}

// A picture that does not load says why: a PNG too large is named with its
// size, so its maker does not go looking for a broken file.
TEST_F(AssetArchiveTest, APictureThatDoesNotLoadSaysWhetherItIsTooLarge) {
  // A PNG signature and the start of its header chunk, whose 13 bytes are width, height and five
  // single-byte settings. No picture data follows, so the size must be judged from the header.
  std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t side : {12000u, 12000u})
    for (int shift : {24, 16, 8, 0}) huge.push_back(static_cast<uint8_t>(side >> shift));
  // Eight bits a channel with colour and alpha, three zero settings, then the four bytes of the
  // chunk's checksum.
  huge.insert(huge.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    const char* said;
  } cases[] = {{"too large", huge, "a picture of 12000 x 12000 pixels, more than the 8192 a side"},
               {"not a picture", {'h', 'e', 'l', 'l', 'o'}, "not a PNG image"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AssetArchiveWriter w;
    w.Add("assets/face.png", "texture", c.bytes);
    auto a = AssetArchive::LoadFromMemory(w.ToBytes(), std::string("picture ") + c.label);
    // The archive does not look into the picture when it opens; the error belongs to the load
    // below.
    ASSERT_TRUE(a);
    LogCapture log;
    EXPECT_EQ(a->LoadAsset("face"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.said));
    a->Unload(true);
  }
}

TEST_F(AssetArchiveTest, SecondOpenOfTheSameFileIsRefusedUntilUnloaded) {
  std::string path = Write(Sample());
  auto first = AssetArchive::LoadFromFile(path);
  ASSERT_TRUE(first);
  LogCapture log;
  // Another spelling of the same path, so comparing the strings as given would miss that the file
  // is open.
  EXPECT_EQ(AssetArchive::LoadFromFile(dir_.path() + "/./a.bundle"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already loaded"));
  first->Unload(false);
  auto again = AssetArchive::LoadFromFile(path);
  EXPECT_TRUE(again);
  again->Unload(false);

  // A package address names the same file.
  std::filesystem::create_directories(dir_ / "assets");
  std::filesystem::copy_file(path, dir_ / "assets/maps.bundle");
  auto packaged = AssetArchive::LoadFromFile("jar:file://" + dir_.path() + "!/assets/maps.bundle");
  ASSERT_TRUE(packaged);
  // Opened by package address, then asked for by plain path: both must come down to one file for
  // this to be refused.
  EXPECT_EQ(AssetArchive::LoadFromFile(dir_ / "assets/maps.bundle"), nullptr);
}

TEST_F(AssetArchiveTest, UnloadKeepsOrDestroysLoadedAssets) {
  std::string p1 = Write(Sample(), "one.bundle"), p2 = Write(Sample(), "two.bundle");
  for (bool all : {false, true}) {
    SCOPED_TRACE(all);
    auto a = AssetArchive::LoadFromFile(all ? p2 : p1);
    ASSERT_TRUE(a);
    auto tex = a->LoadAsset<Texture2D>("hero");
    // The handles follow the engine's idea of alive, not the shared pointers. a and tex still hold
    // their objects here, so the calls after Unload are valid although the handles may read as
    // null.
    Ref<AssetArchive> handle(a.get());
    Ref<Texture2D> texHandle(tex.get());
    a->Unload(all);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(a->GetAllAssetNames().empty());
    LogCapture log;
    EXPECT_EQ(a->LoadAsset("hero"), nullptr);
    // Unload(false) leaves the texture alive for whoever uses it; Unload(true) destroys it even
    // though tex still holds it.
    EXPECT_EQ(texHandle == nullptr, all);
  }
}

TEST_F(AssetArchiveTest, EntriesThatCouldLeaveTheArchiveAreRefused) {
  AssetArchiveWriter w;
  w.AddText("assets/ok.txt", "fine");
  for (const char* bad : {"../evil.txt", "assets/../../evil2.txt", "/abs/evil3.txt", "assets\\evil4.txt",
                          "C:/evil5.txt", "assets//evil6.txt", "./evil7.txt"})
    w.AddText(bad, "bad");
  // Present in the zip but absent from the manifest: it cannot be found by name, and adds no error
  // to the count below.
  w.AddUnlisted("assets/hidden.txt", {'h'});
  LogCapture log;
  auto a = AssetArchive::LoadFromMemory(w.ToBytes(), "unsafe");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetAllAssetNames(), std::vector<std::string>{"assets/ok.txt"});
  // One error for each of the seven bad names, counted before the lookups below so that theirs
  // cannot add to it.
  EXPECT_EQ(log.Count(LogLevel::Error), 7u);
  for (const char* q : {"evil", "evil2", "evil3", "evil4.txt", "evil5", "evil6", "evil7", "hidden"})
    EXPECT_EQ(a->LoadAsset(q), nullptr) << q;
  EXPECT_EQ(a->LoadAsset<TextAsset>("ok")->text, "fine");
}

TEST_F(AssetArchiveTest, WriterRefusesANameThatIsNotUtf8) {
  AssetArchiveWriter w;
  w.AddText("assets/ok.txt", "fine");
  // Both bytes are continuation bytes with no lead byte before them, which UTF-8 does not allow
  // and the JSON manifest cannot carry.
  w.AddText("assets/bad\x92\x83.txt", "bad");
  LogCapture log;
  // An empty result is how the writer reports failure, so callers must check for it before using
  // the bytes.
  EXPECT_TRUE(w.ToBytes().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetArchiveWriter: the manifest cannot be written"));
}

class FakeClip : public Object {
 public:
  // Set by the test's loader to the number of bytes it was handed, to prove that the entry's data
  // reached it.
  size_t size = 0;
};

TEST_F(AssetArchiveTest, OtherKindsLoadThroughRegisteredLoaders) {
  AssetArchiveWriter w;
  w.Add("assets/voice/hello.ogg", "audio", std::vector<uint8_t>(40, 1));
  w.AddTemplate("assets/broken.prefab", "{not json");
  auto a = AssetArchive::LoadFromMemory(w.ToBytes(), "kinds");
  ASSERT_TRUE(a);
  {
    LogCapture log;
    EXPECT_EQ(a->LoadAsset("hello"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no loader for kind 'audio'"));
    EXPECT_EQ(a->LoadAsset("broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
  }
  // The same archive stays open: the earlier failure must not be remembered, and a loader
  // registered late must still serve the entry.
  AssetArchive::RegisterLoader("audio", [](const std::string&, const std::vector<uint8_t>& b, std::string&) {
    auto c = std::make_shared<FakeClip>();
    c->size = b.size();
    return c;
  });
  auto clip = a->LoadAsset<FakeClip>("hello.ogg");
  // Taken out before the assertions, because a failing ASSERT_TRUE leaves the test and the loader
  // would stay for others.
  AssetArchive::RegisterLoader("audio", nullptr);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->size, 40u);
  // The loader sets no name; the archive gives the object its entry's short name.
  EXPECT_EQ(clip->name, "hello");
}

struct Catalogue : DataAsset {
  int count = 0;
  std::vector<std::string> songs;
  // Ties each JSON key to a member. The record in the test also has a key not described here,
  // which must not stop it from loading.
  static void DescribeFields(FieldList<Catalogue>& f) {
    f.Add("count", &Catalogue::count);
    f.Add("songs", &Catalogue::songs);
  }
};

TEST_F(AssetArchiveTest, DataRecordsLoadByTheirType) {
  std::string json = R"({"count": 2, "songs": ["a", "b"], "extra": true})";
  AssetArchiveWriter w;
  w.Add("assets/data/SongData.asset", "data", {json.begin(), json.end()});
  w.AddText("assets/data/bad.asset", "[1, 2");
  // Registers by C++ type rather than by kind, so asking for a Catalogue also reaches the entry of
  // kind text and fails on its content.
  RegisterArchiveDataAsset<Catalogue>();
  auto a = AssetArchive::LoadFromMemory(w.ToBytes(), "data");
  ASSERT_TRUE(a);
  auto cat = a->LoadAsset<Catalogue>("songdata");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->name, "songdata");
  EXPECT_EQ(cat->count, 2);
  EXPECT_EQ(cat->songs, (std::vector<std::string>{"a", "b"}));
  // The full name must give the object already loaded, not a second reading of the record.
  EXPECT_EQ(a->LoadAsset<Catalogue>("assets/data/songdata.asset"), cat);
  LogCapture log;
  EXPECT_EQ(a->LoadAsset<Catalogue>("bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not read as Catalogue"));
  // The same entry asked as text still reads by its kind.
  EXPECT_EQ(a->LoadAsset<TextAsset>("bad")->text, "[1, 2");
  AssetArchive::RegisterTypeLoader<Catalogue>(nullptr);
}

TEST_F(AssetArchiveTest, AsyncOpenAndLoadFinishOnALaterDrain) {
  std::string path = Write(Sample());
  auto open = AssetArchive::LoadFromFileAsync(path);
  auto bad = AssetArchive::LoadFromFileAsync(dir_ / "none.bundle");
  EXPECT_FALSE(open->isDone());
  // Set up before the drain, since the missing file is expected to fail there and not at the call
  // above.
  LogCapture log;
  MainThread::Drain();
  ASSERT_TRUE(open->isDone());
  ASSERT_TRUE(open->archive);
  EXPECT_TRUE(bad->isDone());
  EXPECT_EQ(bad->archive, nullptr);

  auto load = open->archive->LoadAssetAsync("hero.asset");
  bool completed = false;
  // Added before the drain that finishes the load. The callback records whether the result was
  // usable, not merely that it ran.
  load->OnCompleted([&](AssetArchiveRequest& r) { completed = r.Get<TextAsset>() != nullptr; });
  EXPECT_FALSE(load->isDone());
  MainThread::Drain();
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
}

}  // namespace

namespace {

// Passing its own type to CopyableComponent lets Instantiate make a copy with the same voice,
// which the test below relies on.
class StageCharacter : public CopyableComponent<StageCharacter, Behaviour> {
 public:
  std::string voice;
};

class ArchiveTemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A builder fills the root it is given. To refuse, it returns false and puts the reason in e,
    // which then turns up in the logged error.
    AssetArchive::RegisterTemplateBuilder("character", [](GameObject& root, const nlohmann::json& d, std::string& e) {
      if (!d.contains("voice")) {
        e = "no voice";
        return false;
      }
      // The component goes on a child, so LoadComponent has to look below the template's root to
      // find it.
      auto* body = GameObject::Create("Body", root.transform());
      body->AddComponent<StageCharacter>()->voice = d["voice"].get<std::string>();
      return true;
    });
  }
  // Undoes SetUp in reverse: the builder goes and the archives close, with the objects built from
  // them, while the engine is still up.
  void TearDown() override {
    AssetArchive::RegisterTemplateBuilder("character", nullptr);
    AssetArchive::UnloadAllAssetArchives(true);
    EngineTest::TearDown();
  }
};

TEST_F(ArchiveTemplateTest, TemplatesBuildOnceAndCopyIntoTheScene) {
  AssetArchiveWriter w;
  w.AddTemplate("assets/characters/Hero.prefab", R"({"type":"character","voice":"high"})");
  w.AddTemplate("assets/characters/mute.prefab", R"({"type":"character"})");
  w.AddTemplate("assets/characters/alien.prefab", R"({"type":"spaceship"})");
  auto a = AssetArchive::LoadFromMemory(w.ToBytes(), "chars");
  ASSERT_TRUE(a);
  auto* hero = a->LoadComponent<StageCharacter>("hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->voice, "high");
  // A loaded template is kept out of the scene; only copies made from it are live.
  EXPECT_FALSE(hero->gameObject()->isLive());
  // The same pointer under another case shows that the template was built once and kept.
  EXPECT_EQ(a->LoadComponent<StageCharacter>("HERO"), hero);

  auto* copy = Object::Instantiate(hero);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->gameObject()->isLive());
  EXPECT_EQ(copy->voice, "high");

  LogCapture log;
  EXPECT_EQ(a->LoadTemplate("mute"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no voice"));
  EXPECT_EQ(a->LoadTemplate("alien"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no template builder for type 'spaceship'"));

  // A handle to the template's root, taken before the unload so that its end can be seen
  // afterwards.
  Ref<GameObject> root(a->LoadTemplate("hero"));
  a->Unload(true);
  EXPECT_TRUE(root == nullptr);
  EXPECT_TRUE(copy->IsAlive());  // scene copies are the scene's
}

}  // namespace

namespace {

// Leaves the archives alone, so the test sees what the engine's own reset does to them.
class ArchiveResetTest : public EngineTest {};

TEST_F(ArchiveResetTest, EngineResetClosesOpenArchives) {
  AssetArchiveWriter w;
  w.AddText("assets/a.txt", "a");
  auto bytes = w.ToBytes();
  auto a = AssetArchive::LoadFromMemory(bytes, "kept-open");
  ASSERT_TRUE(a);
  EngineLoop::ResetEngine();
  // The shared pointer keeps the object in memory, so it can still be asked; alive is false
  // because the reset closed it.
  EXPECT_FALSE(a->IsAlive());
  EXPECT_TRUE(AssetArchive::GetAllLoadedAssetArchives().empty());
  // The same bytes under the same label must open again, so the reset leaves no trace of the
  // first.
  EXPECT_TRUE(AssetArchive::LoadFromMemory(bytes, "kept-open"));
}

}  // namespace
