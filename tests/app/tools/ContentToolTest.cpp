// Checks the generated demo content the way the game reads it: charts through
// the lenient JSON view (with the compact format's key expansion), notes on
// the beat grid of the music, stage and catalogue references that resolve,
// and audio that decodes to the planned length.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include "app/tools/AtlasAnimation.h"
#include "app/tools/Charts.h"
#include "app/tools/CollectionsContent.h"
#include "app/tools/ContentBuilder.h"
#include "app/tools/FormsContent.h"
#include "app/tools/Synth.h"
#include "base/config/GameConfig.h"
#include "content/delivery/SongArchiveCheck.h"
#include "engine/archives/AssetArchive.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Texture2D.h"
#include "engine/json/Json.h"
#include "engine/render/Skeleton.h"
#include "engine/resources/TextAsset.h"
#include "platform/gif/GifDecoder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::JsonNode;

std::string AssetsDir() {
  const char* env = std::getenv("RB_ASSETS");
  return env && *env ? env : "assets";
}

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// An archive the content host serves, read from its folder.
auto ArchiveAt(const fs::path& p) {
  const std::string bytes = ReadFile(p);
  return engine::AssetArchive::LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// A served song entry's normal archive, its digest checked against the entry.
auto ServedSongArchive(const fs::path& folder, const JsonNode& song) {
  const JsonNode url = song["songUrlCollection"]["songUrls"][1];
  const fs::path at = folder / url["assetUrl"].Value().substr(1);
  const std::string bytes = ReadFile(at);
  EXPECT_EQ(url["sha256"].Value(), Sha256Hex(std::vector<uint8_t>(bytes.begin(), bytes.end())));
  return ArchiveAt(at);
}

JsonNode ParseOrFail(const std::string& text) {
  auto r = Json::Parse(text);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r : JsonNode();
}

// The reader's expansion of the compact format's short keys, in its order.
std::string ExpandShortKeys(std::string text) {
  static const std::pair<const char*, const char*> kKeys[] = {
      {"a1", "singer"},         {"b1", "start_time"}, {"c1", "min_length"}, {"d1", "max_length"}, {"e1", "num_note"},
      {"f1", "mustHitSection"}, {"g1", "track_1"},    {"h1", "note_id"},    {"i1", "sub_size_y"}, {"k1", "size_y"},
      {"l1", "extra_notes"},    {"n1", "length"},     {"o1", "notes"},      {"p1", "num"},        {"q1", "note_tag"}};
  for (auto [from, to] : kKeys) {
    std::string out;
    size_t pos = 0, hit;
    while ((hit = text.find(from, pos)) != std::string::npos) {
      out.append(text, pos, hit - pos);
      out += to;
      pos = hit + 2;
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
  }
  return text;
}

struct ReadNote {
  double start = 0;
  double length = 0;
  int id = 0;
  bool mustHit = false;
  bool partner = false;
  std::string tag;
  double secondsPerStep = 0;  // at the note's tempo
  double gridOrigin = 0;      // time from which its tempo's 16ths are counted
};

// Reads a section-format chart as the loader does: sections back to back,
// each lasting sectionBeats at the tempo in force, tempo changes at sections.
std::vector<ReadNote> ReadSectionChart(const JsonNode& doc, std::vector<std::pair<double, int>>* tempoChanges) {
  std::vector<ReadNote> out;
  const JsonNode song = doc["song"];
  int bpm = song["bpm"].AsInt();
  if (bpm == 0) bpm = 120;
  double t = 0;
  for (const JsonNode& section : song["notes"].AsArray()) {
    if (section["changeBPM"].AsBool() && section["bpm"].AsInt() != bpm) {
      bpm = section["bpm"].AsInt();
      if (tempoChanges) tempoChanges->emplace_back(t, bpm);
    }
    int beats = section["sectionBeats"].AsInt();
    if (beats == 0) beats = 4;
    double step = 60.0 / bpm / 4.0;
    for (const JsonNode& n : section["sectionNotes"].AsArray()) {
      ReadNote r;
      r.start = n[0].AsDouble() / 1000.0;
      r.id = n[1].AsInt();
      r.length = n[2].AsDouble() / 1000.0;
      r.mustHit = section["mustHitSection"].AsBool();
      r.partner = section["partnerSection"].AsBool() && r.id < 4;
      if (n.Count() >= 4) r.tag = n[3].Value();
      r.secondsPerStep = step;
      r.gridOrigin = t;
      EXPECT_GE(r.start, t - 1e-9) << "note before its section";
      EXPECT_LT(r.start, t + beats * 4 * step - 1e-9) << "note after its section";
      out.push_back(r);
    }
    t += step * 4 * beats;
  }
  return out;
}

std::vector<ReadNote> ReadCompactChart(const std::string& text, int* numNote) {
  std::vector<ReadNote> out;
  JsonNode doc = ParseOrFail(ExpandShortKeys(text));
  const int bpm = doc["bpm"].AsInt();
  if (numNote) *numNote = doc["num_note"].AsInt();
  for (const JsonNode& segment : doc["track_1"].AsArray())
    for (const JsonNode& group : segment["notes"].AsArray())
      for (const JsonNode& n : group.AsArray()) {
        ReadNote r;
        r.start = n["start_time"].AsDouble();
        r.length = n["length"].AsDouble();
        r.id = n["note_id"].AsInt();
        r.mustHit = n["mustHitSection"].AsBool();
        r.tag = n["note_tag"].Value();
        r.secondsPerStep = 60.0 / bpm / 4.0;
        out.push_back(r);
      }
  return out;
}

bool OnGrid(double t, double origin, double step) {
  double k = (t - origin) / step;
  return std::abs(k - std::round(k)) < 1e-6;
}

// What every chart of a song must offer, whatever its format.
void ExpectPlayableChart(const std::vector<ReadNote>& notes, const std::string& what) {
  ASSERT_FALSE(notes.empty()) << what;
  int holds = 0, tagged = 0, player = 0, opponent = 0;
  for (const auto& n : notes) {
    EXPECT_TRUE(n.id >= 0 && n.id < 4) << what << " lane " << n.id;
    EXPECT_TRUE(OnGrid(n.start, n.gridOrigin, n.secondsPerStep)) << what << " note off the 16th grid at " << n.start;
    if (n.length > 0) {
      ++holds;
      EXPECT_TRUE(OnGrid(n.start + n.length, n.gridOrigin, n.secondsPerStep)) << what << " hold end at " << n.start;
    }
    tagged += !n.tag.empty();
    (n.mustHit ? player : opponent)++;
  }
  EXPECT_GT(holds, 0) << what;
  EXPECT_GT(tagged, 0) << what;
  EXPECT_GT(player, 0) << what;
  EXPECT_GT(opponent, 0) << what;
}

TEST(SongPlanTest, TempoMapTimesAcrossTheChange) {
  SongPlan neon = MakeNeonStride();
  SongPlan echo = MakeEchoBloom();
  struct Case {
    const SongPlan* plan;
    double beat;
    double seconds;
  } cases[] = {
      {&neon, 0, 0},      {&neon, 4, 2.0}, {&neon, 64, 32.0},  {&neon, 65, 32.4},
      {&neon, 152, 67.2}, {&echo, 4, 2.5}, {&echo, 112, 70.0}, {&echo, 0.25, 0.15625},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(c.plan->tempo.TimeAtBeat(c.beat), c.seconds, 1e-9) << c.plan->id << " beat " << c.beat;
  EXPECT_NEAR(neon.MusicSeconds(), 67.2, 1e-9);
  EXPECT_NEAR(echo.MusicSeconds(), 70.0, 1e-9);
}

TEST(ChartTest, SectionFormatChartsReadOnTheBeatGridWithTheTempoChange) {
  SongPlan plan = MakeNeonStride();
  size_t previous = 0;
  for (Difficulty d : kDifficulties) {
    std::string text = ChartSectionFormat(plan, d).dump();
    ASSERT_NE(text.find("sectionNotes"), std::string::npos);
    std::vector<std::pair<double, int>> changes;
    auto notes = ReadSectionChart(ParseOrFail(text), &changes);
    const std::string what = "neon-stride" + DifficultySuffix(d);
    ExpectPlayableChart(notes, what);
    ASSERT_EQ(changes.size(), 1u) << what;
    EXPECT_NEAR(changes[0].first, 32.0, 1e-9);
    EXPECT_EQ(changes[0].second, 150);
    bool partner = false;
    for (const auto& n : notes) partner |= n.partner;
    EXPECT_TRUE(partner) << what;
    EXPECT_GT(notes.size(), previous) << what << " should be denser than the easier chart";
    previous = notes.size();
  }
}

TEST(ChartTest, LongSongHoldsTheAskedNotesAtEveryDifficultyOverItsMinutes) {
  struct Case {
    double minutes;
    int notes;
  } cases[] = {{5, 4000}, {2, 1200}, {1, 40}, {0.5, 1000}, {1, 20000}};  // the last past four a 16th at 150 BPM
  for (const Case& c : cases) {
    const SongPlan plan = MakeLongSong("long", c.minutes * 60, c.notes);
    const std::string what = std::to_string(c.minutes) + " min, " + std::to_string(c.notes) + " notes";
    // Whole bars at a whole tempo: within a bar of the asked length.
    const double bar = plan.tempo.TimeAtBar(1);
    EXPECT_NEAR(plan.MusicSeconds(), c.minutes * 60, bar) << what;
    for (Difficulty d : kDifficulties) {
      auto notes = ReadSectionChart(ParseOrFail(ChartSectionFormat(plan, d).dump()), nullptr);
      ASSERT_EQ(static_cast<int>(notes.size()), c.notes) << what << DifficultySuffix(d);
      ExpectPlayableChart(notes, what + DifficultySuffix(d));
      double last = -1;
      for (const auto& n : notes) {
        EXPECT_GE(n.start, last) << what;
        last = n.start;
      }
      EXPECT_LE(last, plan.MusicSeconds()) << what;
    }
    std::set<std::string> cues;
    for (const EventCue& e : plan.events) cues.insert(e.name);
    EXPECT_TRUE(cues.count("Change Scroll Speed")) << what;
  }
}

// The tutorial's hint on the rival's notes points at one, so the play must
// draw them: a rival note too soon after the player's is hidden. The note-delay
// screen plays the same chart and matches taps to notes, so every beat keeps one.
TEST(ChartTest, TutorialShowsEveryRivalNoteAndKeepsANoteOnEveryBeat) {
  const SongPlan plan = MakeTutorial();
  const double beat = plan.tempo.TimeAtBeat(1);
  for (Difficulty d : kDifficulties) {
    const std::string what = "tutorial" + DifficultySuffix(d);
    const auto notes = ReadSectionChart(ParseOrFail(ChartSectionFormat(plan, d).dump()), nullptr);
    ASSERT_FALSE(notes.empty()) << what;
    // As the play creates them, in chart order.
    std::optional<double> lastMineEnds;
    int rivals = 0;
    for (const auto& n : notes) {
      if (n.mustHit) {
        lastMineEnds = n.start + n.length;
        continue;
      }
      ++rivals;
      if (lastMineEnds) {
        EXPECT_GT(static_cast<float>(n.start) - static_cast<float>(*lastMineEnds),
                  game::GameConfig::MIN_TIME_SHOW_OP_AFTER_MY_NOTE)
            << what << ": the rival's note at " << n.start << " s is hidden";
      }
    }
    EXPECT_GT(rivals, 0) << what;
    for (double t = notes.front().start; t <= notes.back().start + 1e-9; t += beat) {
      const bool met = std::any_of(notes.begin(), notes.end(), [&](const ReadNote& n) {
        return std::abs(n.start - t) < 1e-6 ||
               (n.length > 0 && n.start < t && t < n.start + n.length + 1e-6);  // a held one
      });
      EXPECT_TRUE(met) << what << ": no note on the beat at " << t << " s";
    }
  }
}

TEST(ChartTest, CompactFormatChartsExpandToTheirNotesOnTheBeatGrid) {
  SongPlan plan = MakeEchoBloom();
  size_t previous = 0;
  for (Difficulty d : kDifficulties) {
    std::string text = ChartCompactFormat(plan, d);
    // Read as the compact format only when the section marker is absent.
    ASSERT_EQ(text.find("sectionNotes"), std::string::npos);
    int numNote = -1;
    auto notes = ReadCompactChart(text, &numNote);
    const std::string what = "echo-bloom" + DifficultySuffix(d);
    ExpectPlayableChart(notes, what);
    EXPECT_EQ(numNote, static_cast<int>(notes.size())) << what;
    for (const auto& n : notes) EXPECT_TRUE(n.tag.empty() || n.tag == "echo") << what << " tag " << n.tag;
    EXPECT_GT(notes.size(), previous) << what;
    previous = notes.size();
  }
}

TEST(ChartTest, EveryNoteStartsOnANoteOrHitThatSounds) {
  for (const SongPlan& plan : DemoSongs()) {
    std::set<int64_t> audible;
    for (const auto& n : plan.melody) audible.insert(n.AbsStep());
    for (const auto& h : plan.drums) audible.insert(h.AbsStep());
    for (Difficulty d : kDifficulties)
      for (const auto& n : ChartNotes(plan, d))
        EXPECT_TRUE(audible.count(n.step)) << plan.id << DifficultySuffix(d) << " silent step " << n.step;
  }
}

TEST(ChartTest, VoiceChartFollowsTheSungMelody) {
  SongPlan plan = MakeEchoBloom();
  int numNote = -1;
  auto notes = ReadCompactChart(VoiceChart(plan), &numNote);
  ASSERT_EQ(notes.size(), plan.melody.size());
  JsonNode doc = ParseOrFail(ExpandShortKeys(VoiceChart(plan)));
  size_t i = 0;
  for (const JsonNode& seg : doc["track_1"].AsArray())
    for (const JsonNode& group : seg["notes"].AsArray())
      for (const JsonNode& n : group.AsArray()) {
        const PlanNote& m = plan.melody[i++];
        EXPECT_NEAR(n["start_time"].AsDouble(), plan.NoteTime(m), 1e-9);
        int sung = m.midi - (plan.SideOf(m) == Side::Player ? 0 : 12);
        EXPECT_EQ(n["midi"].AsInt(), sung);
      }
}

TEST(ChartTest, EventListGroupsCuesByTimeAndKeysThemByTag) {
  SongPlan plan = MakeNeonStride();
  JsonNode events = ParseOrFail(EventList(plan).dump())["song"]["events"];
  size_t cues = 0;
  double last = -1;
  for (const JsonNode& entry : events.AsArray()) {
    double t = entry[0].AsDouble() / 1000.0;
    EXPECT_GT(t, last);
    last = t;
    for (const JsonNode& sub : entry[1].AsArray()) {
      const EventCue& cue = plan.events[cues++];
      EXPECT_NEAR(t, plan.tempo.TimeAtStep(cue.AbsStep()), 1e-9);
      EXPECT_EQ(sub[0].Value() + "-" + sub[1].Value() + "-" + sub[2].Value(), EventTag(cue));
    }
  }
  EXPECT_EQ(cues, plan.events.size());
  // Both cues of the tempo change share one entry.
  EXPECT_LT(events.Count(), plan.events.size());
}

TEST(LongSongTest, OptionTextGivesIdLengthAndNotes) {
  auto song = ParseLongSong("dense-300s:300:4000");
  ASSERT_TRUE(song);
  EXPECT_EQ(song->id, "dense-300s");
  EXPECT_DOUBLE_EQ(song->seconds, 300);
  EXPECT_EQ(song->notes, 4000);
  auto plain = ParseLongSong("long-60s:60.5");
  ASSERT_TRUE(plain);
  EXPECT_DOUBLE_EQ(plain->seconds, 60.5);
  EXPECT_EQ(plain->notes, 0);
  for (const char* bad : {"", "long", ":60", "Long:60", "long/x:60", "../x:60", "a:", "a:x", "a:2", "a:4000",
                          "a:60:", "a:60:-1", "a:60:5x"})
    EXPECT_FALSE(ParseLongSong(bad)) << bad;
}

// The host's mod, read as the game reads it: each of its catalogues lists the
// mod and its week's song with the mod's name and picture, pointing at an
// archive whose digest it gives; the slips are in the archives they name, and
// the host's own catalogue stays without the mod.
TEST(ServedModTest, TheModsCataloguesNameItAndTheirArchivesCarryTheirSlips) {
  const fs::path tmp = fs::temp_directory_path() / ("rb_served_mod_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  ASSERT_TRUE(BuildContentServer(tmp.string(), BuildOptions{true, true}).ok);
  auto archive = [&](const std::string& rel) { return ArchiveAt(tmp / rel); };
  auto catalogue = [&](const std::string& rel) {
    auto a = archive(rel);
    auto text = a ? a->LoadAsset<engine::TextAsset>("SongData.asset") : nullptr;
    return text ? ParseOrFail(text->text) : JsonNode();
  };
  EXPECT_EQ(catalogue(kServedCataloguePath)["modInfos"].Count(), 0u);
  struct Case {
    const char* path;
    bool music;
    bool chartReads;
    const char* singer;
  };
  for (Case c : {Case{kOwnModCataloguePath, true, true, "characters/hero/hero"},
                 Case{kOwnModNoMusicCataloguePath, false, true, "characters/hero/hero"},
                 Case{kOwnModBadMusicCataloguePath, true, true, "characters/hero/hero"},
                 Case{kOwnModBadChartCataloguePath, true, false, "characters/hero/hero"},
                 Case{kOwnModUnknownSingerCataloguePath, true, true, kOwnModUnknownSinger}}) {
    SCOPED_TRACE(c.path);
    const JsonNode cat = catalogue(c.path);
    ASSERT_EQ(cat["modInfos"].Count(), 1u);
    EXPECT_EQ(cat["modInfos"][0]["modId"].Value(), kOwnModId);
    EXPECT_EQ(cat["modInfos"][0]["modName"].Value(), "Lune Dorée");
    EXPECT_EQ(cat["modInfos"][0]["listWeekId"][0].Value(), kOwnModWeek);
    JsonNode song;
    for (const JsonNode& s : cat["listSong"].AsArray())
      if (s["id"].Value() == kOwnModSong) song = s;
    ASSERT_TRUE(song.IsObject());
    EXPECT_EQ(song["modId"].Value(), kOwnModId);
    EXPECT_EQ(song["modName"].Value(), "Lune Dorée");
    EXPECT_EQ(song["weekId"].Value(), kOwnModWeek);
    EXPECT_EQ(song["opCharacterIcon"].Value(), kOwnModIconPath);
    auto songArchive = ServedSongArchive(tmp, song);
    ASSERT_TRUE(songArchive);
    const auto names = songArchive->GetAllAssetNames();
    auto holds = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    EXPECT_TRUE(holds("maps/moonlit-steps.json"));
    EXPECT_EQ(holds("musicdata/moonlit-steps.mp3"), c.music);  // names kept in lower case
    auto chart = songArchive->LoadAsset<engine::TextAsset>("Level/moonlit-steps.json");
    ASSERT_TRUE(chart);
    EXPECT_EQ(Json::Parse(chart->text).ok(), c.chartReads);
    auto map = songArchive->LoadAsset<engine::TextAsset>("maps/moonlit-steps.json");
    ASSERT_TRUE(map);
    EXPECT_EQ(ParseOrFail(map->text)["characters"][0]["resource"].Value(), c.singer);
  }
  fs::remove_all(tmp);
}

// The catalogue of slips: our mod twice under one id, Faux Pas under a
// shipped character's id, a copy under a shipped song's id; each Faux Pas
// archive fails the game's check the way its name says, or passes it when
// its slip is found later, as the song loads.
TEST(ServedModTest, TheSlipsCatalogueServesEachSlipInItsOwnArchive) {
  const fs::path tmp = fs::temp_directory_path() / ("rb_mod_slips_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  ASSERT_TRUE(BuildContentServer(tmp.string(), BuildOptions{true, true}).ok);
  const std::string bytes = ReadFile(tmp / kModSlipsCataloguePath);
  auto archive = engine::AssetArchive::LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(archive);
  auto text = archive->LoadAsset<engine::TextAsset>("SongData.asset");
  ASSERT_TRUE(text);
  const JsonNode cat = ParseOrFail(text->text);
  std::vector<std::string> mods;
  for (const JsonNode& m : cat["modInfos"].AsArray()) mods.push_back(m["modId"].Value());
  EXPECT_EQ(mods, (std::vector<std::string>{kOwnModId, kOwnModId, kSlipsModId, kClashModId}));
  struct Case {
    const char* id;
    const char* refusal;  // empty: the check passes
  };
  const Case cases[] = {
      {"slip-not-a-zip", "not"},
      {"slip-no-manifest", "manifest"},
      {"slip-manifest-not-json", "manifest"},
      {"slip-dot-dot-path", "names an entry outside the archive: ../../slip-dot-dot-path-escaped.json"},
      {"slip-absolute-path", "names an entry outside the archive: /tmp/slip-absolute-path-escaped.json"},
      {"slip-no-charts", ""},
      {"slip-no-music", ""},
      {"slip-bad-picture", ""},
      {kHugeNameSong, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    JsonNode song;
    for (const JsonNode& s : cat["listSong"].AsArray())
      if (s["id"].Value() == c.id) song = s;
    ASSERT_TRUE(song.IsObject());
    EXPECT_EQ(song["modId"].Value(), kSlipsModId);
    const JsonNode url = song["songUrlCollection"]["songUrls"][1];
    const auto result = game::SongArchiveCheck::Check((tmp / url["assetUrl"].Value().substr(1)).string(), {c.id},
                                                      url["sha256"].Value());
    EXPECT_EQ(result.ok, !*c.refusal) << result.error;
    if (*c.refusal) {
      EXPECT_NE(result.error.find(c.refusal), std::string::npos) << result.error;
    }
  }
  bool clash = false;
  for (const JsonNode& s : cat["listSong"].AsArray())
    if (s["id"].Value() == kClashModSong && s["modId"].Value() == kClashModId) clash = !s["isIncludeInBuild"].AsBool();
  EXPECT_TRUE(clash) << "a served song under the shipped song's id";
  fs::remove_all(tmp);
}

// The long song the host serves on a catalogue of its own: its hard chart
// holds more than a thousand of the player's notes, none of a lane starting
// before the lane's previous note ends, so a play without a miss counts a
// combo in the thousands.
TEST(ServedLongSongTest, ItsCatalogueListsItAndItsHardChartHoldsAThousandPlayerNotes) {
  const fs::path tmp = fs::temp_directory_path() / ("rb_served_long_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  ASSERT_TRUE(BuildContentServer(tmp.string(), BuildOptions{false, false}).ok);
  auto archive = [&](const std::string& rel) { return ArchiveAt(tmp / rel); };
  auto cat = archive(kLongSongCataloguePath);
  ASSERT_TRUE(cat);
  auto text = cat->LoadAsset<engine::TextAsset>("SongData.asset");
  ASSERT_TRUE(text);
  JsonNode song;
  size_t songs = 0;
  for (const JsonNode& s : ParseOrFail(text->text)["listSong"].AsArray()) {
    ++songs;
    if (s["id"].Value() == kLongSong) song = s;
  }
  ASSERT_TRUE(song.IsObject());
  EXPECT_GT(songs, 1u);  // beside the host's own
  EXPECT_FALSE(song["isIncludeInBuild"].AsBool());
  auto songArchive = ServedSongArchive(tmp, song);
  ASSERT_TRUE(songArchive);
  auto chart = songArchive->LoadAsset<engine::TextAsset>(std::string("Level/") + kLongSong + "-hard.json");
  ASSERT_TRUE(chart);
  std::map<int, std::vector<ReadNote>> lanes;
  size_t mine = 0;
  for (const ReadNote& n : ReadSectionChart(ParseOrFail(chart->text), nullptr)) {
    if ((n.id < 4) != n.mustHit) continue;
    ++mine;
    lanes[n.id % 4].push_back(n);
  }
  EXPECT_GT(mine, 1000u);
  for (auto& [lane, notes] : lanes) {
    std::sort(notes.begin(), notes.end(), [](const ReadNote& a, const ReadNote& b) { return a.start < b.start; });
    for (size_t i = 1; i < notes.size(); ++i)
      EXPECT_GT(notes[i].start, notes[i - 1].start + notes[i - 1].length - 1e-6)
          << "lane " << lane << " at " << notes[i].start;
  }
  fs::remove_all(tmp);
}

TEST(CatalogueTest, UpdateKeepsOtherSongsReplacesEarlierDemoEntriesAndRefusesADamagedFile) {
  fs::path tmp = fs::temp_directory_path() / ("rb_catalogue_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  fs::create_directories(tmp);
  {
    std::ofstream f(tmp / "SongData.json");
    f << R"({"listSong": [{"id": "glass-harbor", "weekId": "w0"}, {"id": "echo-bloom", "songName": "old copy"}],
             "listNewSongsID": ["echo-bloom"], "weeksRelationships": [{"weekId": "w0"}], "buildVersion": 7,
             "eventDataMasters": [{"eventId": "bloom-fest-lost", "startTime": "next spring"}]})";
  }
  ASSERT_TRUE(BuildContent(tmp.string(), BuildOptions{false}).ok);
  JsonNode cat = ParseOrFail(ReadFile(tmp / "SongData.json"));
  std::vector<std::string> ids;
  for (const JsonNode& s : cat["listSong"].AsArray()) ids.push_back(s["id"].Value());
  // Songs of others first, then the demo week, the practice song in its own
  // week and the demo songs again in the demo event's two weeks.
  EXPECT_EQ(ids, (std::vector<std::string>{"glass-harbor", "neon-stride", "echo-bloom", "tutorial", "neon-stride",
                                           "echo-bloom"}));
  EXPECT_EQ(cat["listSong"][3]["weekId"].Value(), "week-tutorial");
  EXPECT_EQ(cat["listSong"][4]["weekId"].Value(), "bloom-fest-week-1");
  EXPECT_EQ(cat["listSong"][5]["weekId"].Value(), "bloom-fest-week-2");
  EXPECT_EQ(cat["listSong"][2]["songName"].Value(), "Echo Bloom");
  EXPECT_EQ(cat["listNewSongsID"].Count(), 2u);
  EXPECT_EQ(cat["weeksRelationships"].Count(), 2u);
  EXPECT_EQ(cat["weeksRelationships"][0]["weekId"].Value(), "w0");
  EXPECT_EQ(cat["buildVersion"].AsInt(), 7);
  EXPECT_EQ(cat["numSongBuild"].AsInt(), 6);
  // The demo event, always running; an event the demo no longer ships is gone.
  ASSERT_EQ(cat["eventDataMasters"].Count(), 1u);
  const JsonNode& event = cat["eventDataMasters"][0];
  EXPECT_EQ(event["eventId"].Value(), "bloom-fest");
  EXPECT_EQ(event["startTime"].Value(), "");
  ASSERT_EQ(event["eventWeeksData"].Count(), 2u);
  EXPECT_EQ(event["eventWeeksData"][0]["rewards"][0].Value(), "event-coins-50");
  EXPECT_EQ(event["eventWeeksData"][1]["rewards"].Count(), 0u);
  // Made again, the event and its songs are replaced, not added twice.
  ASSERT_TRUE(BuildContent(tmp.string(), BuildOptions{false}).ok);
  JsonNode again = ParseOrFail(ReadFile(tmp / "SongData.json"));
  EXPECT_EQ(again["listSong"].Count(), 6u);
  EXPECT_EQ(again["eventDataMasters"].Count(), 1u);

  // A catalogue that does not read is an error and stays untouched.
  { std::ofstream(tmp / "SongData.json") << R"({"listSong": [{"id": "tutorial"})"; }
  auto damaged = BuildContent(tmp.string(), BuildOptions{false});
  EXPECT_FALSE(damaged.ok);
  EXPECT_NE(damaged.error.find("SongData.json"), std::string::npos) << damaged.error;
  EXPECT_EQ(ReadFile(tmp / "SongData.json"), R"({"listSong": [{"id": "tutorial"})");
  fs::remove_all(tmp);
}

class AssetsTest : public ::testing::Test {
 protected:
  fs::path root = AssetsDir();
  void SetUp() override { ASSERT_TRUE(fs::exists(root / "SongData.json")) << "no generated assets in " << root; }
  bool Has(const std::string& resource, const std::vector<std::string>& exts) const {
    for (const auto& e : exts)
      if (fs::exists(root / (resource + e))) return true;
    return false;
  }
};

TEST_F(AssetsTest, CheckedInFilesMatchTheGenerator) {
  fs::path tmp = fs::temp_directory_path() / ("rb_content_" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  // The catalogue update keeps other songs: starting from the shipped one gives it back.
  fs::create_directories(tmp);
  fs::copy_file(root / "SongData.json", tmp / "SongData.json");
  auto result = BuildContent(tmp.string(), BuildOptions{false});
  ASSERT_TRUE(result.ok) << result.error;
  for (const auto& rel : result.files) {
    ASSERT_TRUE(fs::exists(root / rel)) << rel << " is not checked in";
    EXPECT_TRUE(ReadFile(root / rel) == ReadFile(tmp / rel)) << rel << " differs: run scripts/make_content.sh";
  }
  fs::remove_all(tmp);
}

TEST_F(AssetsTest, CatalogueWeekHoldsBothSongsAndTheirFilesExist) {
  JsonNode cat = ParseOrFail(ReadFile(root / "SongData.json"));
  std::map<std::string, JsonNode> byId;
  // The first entry of a song: the demo event lists the songs again in its weeks.
  for (const JsonNode& s : cat["listSong"].AsArray()) byId.emplace(s["id"].Value(), s);
  EXPECT_EQ(cat["numSongBuild"].AsInt(), static_cast<int>(cat["listSong"].Count()));
  std::set<std::string> weeks;
  std::set<bool> vocal;
  for (const SongPlan& plan : DemoSongs()) {
    ASSERT_TRUE(byId.count(plan.id)) << plan.id << " missing from the catalogue";
    const JsonNode s = byId[plan.id];
    const std::string& id = plan.id;
    weeks.insert(s["weekId"].Value());
    std::string file = s["fileId"].Value().empty() ? id : s["fileId"].Value();
    bool hasVocal = s["hasVocal"].AsBool();
    vocal.insert(hasVocal);
    // Music names as the song record derives them.
    EXPECT_TRUE(fs::exists(root / ("MusicData/" + file + (hasVocal ? "_Inst" : "") + ".mp3"))) << id;
    if (hasVocal) {
      EXPECT_TRUE(fs::exists(root / ("MusicData/" + file + "_Voices.mp3"))) << id;
    }
    for (const char* suffix : {"-easy", "", "-hard"})
      EXPECT_TRUE(Has("Level/" + file + suffix, {".json"})) << id << suffix;
    EXPECT_TRUE(Has("maps/" + id, {".json"})) << id;
    EXPECT_TRUE(s["isIncludeInBuild"].AsBool());
    EXPECT_EQ(s["bpm"].AsInt(), plan.tempo.BpmAtBar(0));
    for (const char* icon : {"myCharacterIcon", "opCharacterIcon"})
      EXPECT_TRUE(Has(s[icon].Value(), {".png"})) << id << icon;
  }
  ASSERT_EQ(weeks.size(), 1u) << "both songs in one week";
  bool linked = false;
  for (const JsonNode& w : cat["weeksRelationships"].AsArray()) linked |= w["weekId"].Value() == *weeks.begin();
  EXPECT_TRUE(linked);
  EXPECT_EQ(vocal.size(), 2u) << "one song with a voice track, one without";
}

// The music player plays each shipped song's preview from the assets: the
// song's own music, cut to at most half a minute, small and not silent.
TEST_F(AssetsTest, EveryShippedSongNamesAPreviewRecordingOfItsMusic) {
  JsonNode cat = ParseOrFail(ReadFile(root / "SongData.json"));
  std::set<std::string> ids;
  for (const JsonNode& s : cat["listSong"].AsArray()) {
    const std::string id = s["id"].Value();
    const std::string rel = s["musicPreviewAssetUrl"].Value();
    ASSERT_EQ(rel, "previews/" + id + ".ogg") << id;
    if (!ids.insert(id).second) continue;  // an event week's second entry of the song
    const std::string bytes = ReadFile(root / rel);
    EXPECT_LT(bytes.size(), 150u * 1024) << rel << " is too big to ship";
    auto loaded =
        engine::AudioClip::LoadFromMemory(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), rel);
    ASSERT_TRUE(loaded.clip) << rel << ": " << loaded.error;
    EXPECT_GT(loaded.clip->length(), 8.0f) << rel;
    EXPECT_LE(loaded.clip->length(), kPreviewSeconds + 0.05f) << rel;
    float peak = 0;
    size_t full = 0;
    for (float v : loaded.clip->data()) {
      peak = std::max(peak, std::fabs(v));
      if (std::fabs(v) >= 0.98f) ++full;
    }
    EXPECT_GT(peak, 0.1f) << rel << " is silent";
    // The coding overshoots now and then; a mix run past full scale clips often.
    EXPECT_LE(full, loaded.clip->data().size() / 20000) << rel << " clips";
  }
  EXPECT_TRUE(ids.count("tutorial")) << "the practice song too";
}

TEST_F(AssetsTest, StageMapReferencesResolveAndEventsHaveItems) {
  for (const SongPlan& plan : DemoSongs()) {
    JsonNode map = ParseOrFail(ReadFile(root / ("maps/" + plan.id + ".json")));
    EXPECT_EQ(map["noteDatas"].Count(), 4u);
    for (const JsonNode& c : map["noteDatas"].AsArray()) EXPECT_TRUE(Has(c.Value(), {".json"})) << c.Value();
    EXPECT_TRUE(Has(map["musicInst"].Value(), {".mp3"}));
    if (plan.hasVoice) {
      EXPECT_TRUE(Has(map["musicVoice"].Value(), {".mp3"}));
      EXPECT_TRUE(Has(map["voiceData"].Value(), {".json"}));
    }
    EXPECT_TRUE(Has(map["background"].Value(), {".png"}));
    EXPECT_TRUE(Has(map["introAsset"].Value(), {".json"}));
    std::set<std::string> onStage;
    for (const JsonNode& c : map["characters"].AsArray()) {
      onStage.insert(c["name"].Value());
      EXPECT_TRUE(Has(c["resource"].Value(), {".json"})) << c["resource"].Value();
    }
    for (const char* side : {"myPlayer", "opPlayer"}) EXPECT_TRUE(onStage.count(map[side].Value())) << side;
    if (map["isUsePartnerSection"].AsBool()) {
      EXPECT_TRUE(onStage.count(map["partnerPlayer"].Value()));
    }

    // Each cue of the event list finds an item keyed by its tag; items carry
    // no times of their own, so the event list is what gets read.
    const JsonNode handler = map["dataEventHandler"];
    std::set<std::string> itemTags;
    for (const JsonNode& it : handler["listNoteEvents"].AsArray()) {
      itemTags.insert(it["noteTag"].Value());
      EXPECT_EQ(it["startTimes"].Count() + it["curSteps"].Count() + it["curBeats"].Count(), 0u);
      EXPECT_TRUE(it["mustHitSection"].AsBool());
    }
    JsonNode events = ParseOrFail(ReadFile(root / (handler["eventJsonV2"].Value() + ".json")));
    std::set<int> kinds;
    for (const JsonNode& entry : events["song"]["events"].AsArray())
      for (const JsonNode& sub : entry[1].AsArray())
        EXPECT_TRUE(itemTags.count(sub[0].Value() + "-" + sub[1].Value() + "-" + sub[2].Value())) << sub.ToString();
    for (const JsonNode& it : handler["listNoteEvents"].AsArray()) kinds.insert(it["triggerType"].AsInt());
    EXPECT_TRUE(kinds.count(1) || kinds.count(8)) << "a camera zoom";
    EXPECT_TRUE(kinds.count(5)) << "a screen shake";
  }
}

// The map list's default row previews a stage of its own: no song's, and
// with no chart, as the play keeps each song on its own map.
TEST_F(AssetsTest, TheDefaultMapStandsAStageOfItsOwnWithItsOwnMusicAndNoChart) {
  JsonNode map = ParseOrFail(ReadFile(root / "maps/default-map.json"));
  EXPECT_EQ(map["name"].Value(), "default-map");
  EXPECT_TRUE(Has(map["background"].Value(), {".png"})) << map["background"].Value();
  for (const SongPlan& plan : DemoSongs())
    EXPECT_NE(ReadFile(root / (map["background"].Value() + ".png")),
              ReadFile(root / ("stages/" + plan.id + "/background.png")))
        << plan.id;
  std::set<std::string> onStage;
  for (const JsonNode& c : map["characters"].AsArray()) {
    onStage.insert(c["name"].Value());
    EXPECT_TRUE(Has(c["resource"].Value(), {".json"})) << c["resource"].Value();
  }
  for (const char* side : {"myPlayer", "opPlayer", "partnerPlayer"})
    EXPECT_TRUE(onStage.count(map[side].Value())) << side;
  EXPECT_EQ(map["noteDatas"].Count(), 0u);
  EXPECT_EQ(map["musicInst"].Value(), "MusicData/default-map");
  EXPECT_TRUE(Has(map["musicInst"].Value(), {".mp3"}));
}

TEST_F(AssetsTest, CharacterSheetsHoldEveryPoseInsideTheSheet) {
  for (const char* name : {"hero", "rival", "pal"}) {
    std::string dir = std::string("characters/") + name + "/";
    JsonNode ch = ParseOrFail(ReadFile(root / (dir + name + ".json")));
    auto bytes = ReadFile(root / (ch["sheet"].Value() + ".png"));
    engine::Texture2D sheet(2, 2);
    ASSERT_TRUE(sheet.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << name;
    std::set<std::string> clips;
    for (const JsonNode& clip : ch["clips"].AsArray()) {
      clips.insert(clip["name"].Value());
      ASSERT_GT(clip["frames"].Count(), 0u);
      for (const JsonNode& f : clip["frames"].AsArray()) {
        EXPECT_GE(f[0].AsInt(), 0);
        EXPECT_GE(f[1].AsInt(), 0);
        EXPECT_LE(f[0].AsInt() + f[2].AsInt(), sheet.width());
        EXPECT_LE(f[1].AsInt() + f[3].AsInt(), sheet.height());
        // Something is drawn in the frame.
        EXPECT_GT(sheet.GetPixel32(f[0].AsInt() + f[2].AsInt() / 2, f[1].AsInt() + f[3].AsInt() / 2).a, 0) << name;
      }
    }
    for (const char* pose :
         {"idle", "Sing0", "Sing1", "Sing2", "Sing3", "MissNote0", "MissNote1", "MissNote2", "MissNote3"})
      EXPECT_TRUE(clips.count(pose)) << name << " " << pose;
    std::set<std::string> triggers;
    for (const JsonNode& t : ch["transitions"].AsArray()) triggers.insert(t["trigger"].Value());
    for (const char* t : {"Idle", "Sing0", "SingLongStart3", "SingLongEnd2", "MissNote1"})
      EXPECT_TRUE(triggers.count(t)) << name << " " << t;
    for (const char* icon : {"icon", "iconDie", "iconFull"}) EXPECT_TRUE(Has(ch[icon].Value(), {".png"}));
  }
}

// A story week's card pictures the opponent its songs face: the colour that
// character's standing pose on its stage sheet shows most (its body) fills a
// good part of the card, and the other weeks' leaders' colours hardly any.
// What a player is offered shows what it gives: each wheel tile and login
// day the picture of its prize, the prize the picture of its kind, and every
// picture ships.
TEST_F(AssetsTest, EveryWheelTileAndLoginDayShowsThePictureOfItsPrize) {
  const std::map<int, std::string> kindPicture = {{12, "rewards/icons/coin"},
                                                  {13, "rewards/icons/ticket"},
                                                  {6, "rewards/icons/hero"},
                                                  {9, "rewards/icons/note"},
                                                  {16, "rewards/icons/healthbar"}};
  size_t offers = 0;
  auto check = [&](const std::string& shown, const JsonNode& reward, const std::string& where) {
    const std::string icon = reward["icon"].Value();
    EXPECT_EQ(shown, icon) << where << ": what it shows and the prize it gives differ";
    EXPECT_TRUE(Has(icon, {".png"})) << where << ": no picture " << icon;
    if (auto kind = kindPicture.find(reward["rewardType"].AsInt()); kind != kindPicture.end()) {
      EXPECT_EQ(icon, kind->second) << where;
    }
    ++offers;
  };
  for (const JsonNode& wheel :
       ParseOrFail(ReadFile(root / "gacha/GachaMasterCollection.json"))["listGachaMaster"].AsArray())
    for (const JsonNode& prize : wheel["listRewards"].AsArray())
      check(prize["icon"].Value(), prize["reward"], prize["reward"]["id"].Value());
  // A day shows the picture of its first prize (the jackpot's coins before its tickets).
  for (const JsonNode& bonus :
       ParseOrFail(ReadFile(root / "loginbonus/LoginBonusCollection.json"))["bonuses"].AsArray())
    for (const JsonNode& day : bonus["days"].AsArray())
      check(day["iconReward"].Value(), day["rewards"][0], bonus["id"].Value() + " day " + day["day"].Value());
  EXPECT_GE(offers, 12u);
}

// A prize that unlocks a character gives a hero, whom CHARACTERS lists and
// lets the player use (no screen lists partners), and one the unlock can
// pick: offered to adverts, not a "default-" one, not the hero owned from the
// start. A random one finds such heroes to pick from.
TEST_F(AssetsTest, ACharacterPrizeGivesAHeroTheUnlockCanPick) {
  std::set<std::string> pickable;
  for (const JsonNode& h :
       ParseOrFail(ReadFile(root / "characters/collections/heroes.json"))["characterResources"].AsArray())
    if (h["canUnlockByAds"].AsBool() && h["id"].Value().find("default-") == std::string::npos &&
        h["id"].Value() != "hero")
      pickable.insert(h["id"].Value());
  size_t heroes = 0;
  auto check = [&](const JsonNode& reward) {
    const int kind = reward["rewardType"].AsInt();
    const std::string id = reward["id"].Value(), named = reward["specialRewardId"].Value();
    EXPECT_TRUE(kind != 7 && kind != 8) << id << ": unlocks a character no screen lists";
    if (kind != 6) return;
    ++heroes;
    if (named.empty()) EXPECT_GE(pickable.size(), 2u) << id << ": too few heroes to pick from";
    else EXPECT_TRUE(pickable.count(named)) << id << ": names " << named << ", whom the unlock cannot give";
  };
  for (const JsonNode& wheel :
       ParseOrFail(ReadFile(root / "gacha/GachaMasterCollection.json"))["listGachaMaster"].AsArray())
    for (const JsonNode& prize : wheel["listRewards"].AsArray()) check(prize["reward"]);
  for (const JsonNode& bonus :
       ParseOrFail(ReadFile(root / "loginbonus/LoginBonusCollection.json"))["bonuses"].AsArray())
    for (const JsonNode& day : bonus["days"].AsArray())
      for (const JsonNode& reward : day["rewards"].AsArray()) check(reward);
  for (const char* pool : {"rewards/collections/ad_accumulate_reward.json", "rewards/collections/event_rewards.json"})
    for (const JsonNode& reward : ParseOrFail(ReadFile(root / pool))["listRewardData"].AsArray()) check(reward);
  EXPECT_GE(heroes, 4u);  // the wheel's, the login day's, the advert's and the event's
}

// A reward that names a song's background or music grants that song's: it
// carries the song's id, else a random locked song's would be unlocked.
TEST_F(AssetsTest, AnAchievementRewardNamingASongUnlocksThatSong) {
  std::map<std::string, std::string> names;  // song id: its name
  for (const JsonNode& song : ParseOrFail(ReadFile(root / "SongData.json"))["listSong"].AsArray())
    names[song["id"].Value()] = song["songName"].Value();
  size_t named = 0;
  for (const JsonNode& a :
       ParseOrFail(ReadFile(root / "achievements/AchievementCollection.json"))["achievements"].AsArray())
    for (const JsonNode& reward : a["rewards"].AsArray()) {
      const int kind = reward["rewardType"].AsInt();
      if (kind != 10 && kind != 11) continue;  // a background, a song's music
      const std::string id = reward["specialRewardId"].Value();
      ASSERT_TRUE(names.count(id)) << a["id"].Value() << ": names no song of the catalogue ('" << id << "')";
      EXPECT_NE(reward["description"].Value().find(names[id]), std::string::npos)
          << a["id"].Value() << ": promises '" << reward["description"].Value() << "' but grants " << names[id];
      ++named;
    }
  EXPECT_GE(named, 1u);
}

TEST_F(AssetsTest, EveryCharacterRowSaysWhatItIsInEnglishAndFrench) {
  const JsonNode table = ParseOrFail(ReadFile(root / "TextTranslator.json"));
  auto check = [&](const JsonNode& records, const std::string& where) {
    ASSERT_GE(records.Count(), 5u) << where;
    for (const JsonNode& r : records.AsArray()) {
      const std::string line = r["description"].Value(), id = r["id"].Value();
      EXPECT_FALSE(line.empty()) << id << " of " << where << " says nothing of itself";
      const JsonNode texts = table[line];
      EXPECT_EQ(texts["en"].Value(), line) << id << " of " << where;
      EXPECT_FALSE(texts["fr"].Value().empty() || texts["fr"].Value() == line) << id << " of " << where;
    }
  };
  for (const char* role : {"heroes", "partners", "opponents"}) {
    const std::string rel = std::string("characters/collections/") + role + ".json";
    check(ParseOrFail(ReadFile(root / rel))["characterResources"], rel);
  }
  // The content host's rows, its own character among them.
  const JsonNode served = ParseOrFail(content::ServedCharacterManager("characters/spark"));
  check(served["heroes"]["characterResources"], "the served heroes");
}

TEST_F(AssetsTest, EachWeekCardPicturesTheCharacterWhoLeadsTheWeek) {
  auto load = [&](const std::string& rel, engine::Texture2D& into) {
    const auto bytes = ReadFile(root / rel);
    return into.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  };
  std::map<std::string, std::string> leaders;  // week id: the opponent's name
  for (const JsonNode& song : ParseOrFail(ReadFile(root / "SongData.json"))["listSong"].AsArray()) {
    const std::string week = song["weekId"].Value(), icon = song["opCharacterIcon"].Value();
    if (fs::exists(root / ("home/weeks/" + week + ".png"))) leaders[week] = icon.substr(icon.rfind('/') + 1);
  }
  ASSERT_GE(leaders.size(), 2u);
  std::map<std::string, engine::Color32> bodies;
  for (const auto& [week, name] : leaders) {
    if (bodies.count(name)) continue;
    JsonNode ch = ParseOrFail(ReadFile(root / ("characters/" + name + "/" + name + ".json")));
    engine::Texture2D sheet(2, 2);
    ASSERT_TRUE(load(ch["sheet"].Value() + ".png", sheet)) << name;
    for (const JsonNode& clip : ch["clips"].AsArray())
      if (clip["name"].Value() == "idle") {
        // The colour the standing pose shows most, its dark outline aside.
        const JsonNode f = clip["frames"][0];
        std::map<uint32_t, int> counts;
        for (int y = f[1].AsInt(); y < f[1].AsInt() + f[3].AsInt(); ++y)
          for (int x = f[0].AsInt(); x < f[0].AsInt() + f[2].AsInt(); ++x) {
            const engine::Color32 c = sheet.GetPixel32(x, y);
            if (c.a == 255 && c.r + c.g + c.b > 150) ++counts[(c.r << 16) | (c.g << 8) | c.b];
          }
        uint32_t most = 0;
        for (const auto& [colour, n] : counts)
          if (n > counts[most]) most = colour;
        bodies[name] = engine::Color32(static_cast<uint8_t>(most >> 16), static_cast<uint8_t>(most >> 8),
                                       static_cast<uint8_t>(most), 255);
      }
    ASSERT_TRUE(bodies.count(name)) << name << " has no standing pose";
  }
  ASSERT_GE(bodies.size(), 2u) << "the weeks are led by different characters";
  for (const auto& [week, leader] : leaders) {
    engine::Texture2D card(2, 2);
    ASSERT_TRUE(load("home/weeks/" + week + ".png", card)) << week;
    for (const auto& [name, body] : bodies) {
      int near = 0;
      for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
          const engine::Color32 c = card.GetPixel32(x, y);
          near += std::abs(c.r - body.r) <= 8 && std::abs(c.g - body.g) <= 8 && std::abs(c.b - body.b) <= 8;
        }
      const double share = static_cast<double>(near) / (card.width() * card.height());
      if (name == leader) EXPECT_GT(share, 0.02) << week << " does not picture " << name;
      else EXPECT_LT(share, 0.005) << week << " pictures " << name;
    }
  }
}

// A song's stage sets against the player the singer its row names: the row's
// opponent face, the stage's opponent and the one it lists, with no one else
// standing for them (the practice: pal alone, not the rival with her, nor
// her cheer over the backdrop).
TEST_F(AssetsTest, EachStageSetsTheOpponentItsRowPictures) {
  std::set<std::string> checked;
  for (const JsonNode& song : ParseOrFail(ReadFile(root / "SongData.json"))["listSong"].AsArray()) {
    const std::string id = song["id"].Value(), icon = song["opCharacterIcon"].Value();
    if (!checked.insert(id).second || !fs::exists(root / ("maps/" + id + ".json"))) continue;
    const std::string face = icon.substr(icon.rfind('/') + 1);
    JsonNode map = ParseOrFail(ReadFile(root / ("maps/" + id + ".json")));
    EXPECT_EQ(map["opPlayer"].Value(), face) << id << " (" << song["singer"].Value() << ")";
    ASSERT_EQ(map["opPlayers"].Count(), 1u) << id;
    EXPECT_EQ(map["opPlayers"][0].Value(), face) << id;
    int standing = 0;
    for (const JsonNode& c : map["characters"].AsArray()) standing += c["name"].Value() == face;
    EXPECT_EQ(standing, 1) << id << ": " << face << " stands once on the stage";
    EXPECT_NE(map["partnerPlayer"].Value(), face) << id;
    // A chart in the section format names the same singers in its header.
    const JsonNode chart = ParseOrFail(ReadFile(root / ("Level/" + id + ".json")));
    if (chart.HasKey("song")) {
      EXPECT_EQ(chart["song"]["player2"].Value(), face) << id;
      EXPECT_NE(chart["song"]["partner"].Value(), face) << id;
    }
    if (face == "pal") {
      EXPECT_EQ(map["atlasAnimations"].Count(), 0u) << id << ": she does not cheer behind herself";
    }
    if (id == "tutorial") {
      EXPECT_EQ(face, "pal") << "Coach Lumi sings First Steps";
    }
  }
  EXPECT_TRUE(checked.count("tutorial"));
}

// The dialogue box's tail stands on its top edge, at the right (the game
// turns the box for a speaker on the left): an upright window stands the
// speaker above the box, and the tail points at them.
TEST_F(AssetsTest, TheDialogueBoxTailPointsUpAtTheSpeaker) {
  const auto bytes = ReadFile(root / "ui/dialogue/box.png");
  engine::Texture2D box(2, 2);
  ASSERT_TRUE(box.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  const int w = box.width(), h = box.height();
  // The first and last column drawn on a row, or -1 for an empty row.
  struct Span {
    int first, last;
  };
  auto drawn = [&](int y) {
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (box.GetPixel32(x, y).a > 128) {
        if (first < 0) first = x;
        last = x;
      }
    return Span{first, last};
  };
  int top = h - 1, bottom = 0;  // row 0 is the bottom row
  while (top > 0 && drawn(top).first < 0) --top;
  while (bottom < h - 1 && drawn(bottom).first < 0) ++bottom;
  ASSERT_GT(top, bottom);
  // The top's tip stands narrow, right of the middle; the foot runs straight across.
  const auto tip = drawn(top), foot = drawn(bottom);
  EXPECT_GT(tip.first, w / 2) << "the highest row is the tail's tip, right of the middle";
  EXPECT_LT(tip.last - tip.first, w / 8);
  EXPECT_LT(foot.first, w / 8);
  EXPECT_GT(foot.last, w - w / 8) << "the foot is the box's straight edge, with no tail under it";
}

// Everything an atlas animation file can hold, gathered over all its timelines.
struct AtlasFeatures {
  std::set<std::string> layouts;  // "graphic loop", "graphic playonce", "movieclip", ...
  std::set<std::string> colourModes;
  std::set<std::string> labels;
  std::set<std::string> sprites;  // atlas sprites and bitmaps
  bool mask = false, clipped = false, bitmap = false;
};

AtlasFeatures Features(const JsonNode& doc, bool shortKeys) {
  auto k = [shortKeys](const char* l, const char* s) { return shortKeys ? s : l; };
  AtlasFeatures f;
  std::vector<JsonNode> timelines = {doc[k("ANIMATION", "AN")][k("TIMELINE", "TL")]};
  for (const JsonNode& sym : doc[k("SYMBOL_DICTIONARY", "SD")][k("Symbols", "S")].AsArray())
    timelines.push_back(sym[k("TIMELINE", "TL")]);
  for (const JsonNode& t : timelines)
    for (const JsonNode& layer : t[k("LAYERS", "L")].AsArray()) {
      f.mask |= layer[k("Layer_type", "LT")].Value() == k("Clipper", "Clp");
      f.clipped |= layer.HasKey("Clipped_by");
      for (const JsonNode& key : layer[k("Frames", "FR")].AsArray()) {
        if (key.HasKey(k("name", "N"))) f.labels.insert(key[k("name", "N")].Value());
        for (const JsonNode& e : key[k("elements", "E")].AsArray()) {
          if (e.HasKey(k("ATLAS_SPRITE_instance", "ASI")))
            f.sprites.insert(e[k("ATLAS_SPRITE_instance", "ASI")][k("name", "N")].Value());
          const JsonNode i = e[k("SYMBOL_Instance", "SI")];
          if (!i) continue;
          if (i.HasKey(k("bitmap", "BM"))) {
            f.bitmap = true;
            f.sprites.insert(i[k("bitmap", "BM")][k("name", "N")].Value());
          } else {
            f.layouts.insert(i[k("symbolType", "ST")].Value() + " " + i[k("loop", "LP")].Value());
          }
          if (i.HasKey("color")) f.colourModes.insert(i["color"][k("mode", "M")].Value());
          EXPECT_EQ(i.HasKey("M3D"), shortKeys);
          EXPECT_EQ(i.HasKey("DecomposedMatrix"), !shortKeys);
        }
      }
    }
  return f;
}

// The food table's seat is drawn at a fraction of its size, and again as the
// health bar's face of the player: white lettering on it reads as a speck.
TEST_F(AssetsTest, TheFoodSeatIsThePlayersFigureWithoutLettering) {
  const auto bytes = ReadFile(root / "food/seat.png");
  engine::Texture2D seat(2, 2);
  ASSERT_TRUE(seat.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  int drawn = 0, ink = 0;
  for (int y = 0; y < seat.height(); ++y)
    for (int x = 0; x < seat.width(); ++x) {
      const engine::Color32 p = seat.GetPixel32(x, y);
      if (p.a == 0) continue;
      ++drawn;
      if (p.r > 230 && p.g > 230 && p.b > 230) ++ink;
    }
  EXPECT_GT(drawn, seat.width() * seat.height() / 2);  // the round, the head and the body
  EXPECT_EQ(ink, 0);
}

// The pixels of a picture that are `ink`, row by row, and their bounds.
struct InkMap {
  std::vector<bool> at;
  int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
  int count = 0;
};

InkMap InkOf(const engine::Texture2D& t, engine::Color32 ink) {
  InkMap m;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const engine::Color32 p = t.GetPixel32(x, y);
      const bool on = p.r == ink.r && p.g == ink.g && p.b == ink.b && p.a == 255;
      m.at.push_back(on);
      if (!on) continue;
      ++m.count;
      m.left = std::min(m.left, x), m.right = std::max(m.right, x);
      m.bottom = std::min(m.bottom, y), m.top = std::max(m.top, y);
    }
  return m;
}

// Each tile carries its own letter, drawn in the middle of the card.
TEST_F(AssetsTest, EveryLetterTileShowsItsOwnLetterInTheMiddleOfTheCard) {
  std::vector<std::string> names;
  for (char letter = 'A'; letter <= 'Z'; ++letter) names.emplace_back(1, letter);
  names.emplace_back("1QUESTION");
  std::map<std::vector<bool>, std::string> seen;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto bytes = ReadFile(root / ("textgame/letters/" + name + ".png"));
    engine::Texture2D tile(2, 2);
    ASSERT_TRUE(tile.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const InkMap ink = InkOf(tile, engine::Color32(60, 30, 110, 255));
    ASSERT_GT(ink.count, 0) << "a blank card";
    // The glyph stands clear of the card's rim, centred to a font pixel each way.
    EXPECT_GT(ink.left, 3);
    EXPECT_LT(ink.right, tile.width() - 4);
    EXPECT_GT(ink.bottom, 3);
    EXPECT_LT(ink.top, tile.height() - 4);
    EXPECT_LE(std::abs((ink.left + ink.right) - (tile.width() - 1)), 12) << ink.left << ".." << ink.right;
    EXPECT_LE(std::abs((ink.bottom + ink.top) - (tile.height() - 1)), 12) << ink.bottom << ".." << ink.top;
    const auto [other, fresh] = seen.emplace(ink.at, name);
    EXPECT_TRUE(fresh) << "drawn like " << other->second;
  }
}

// A food clip's band carries its word across the middle of the picture.
TEST_F(AssetsTest, FoodClipsCarryTheirWordAcrossTheBand) {
  struct Clip {
    const char* file;
    std::string word;
  };
  const Clip clips[] = {
      {"food/clip-enter.png", "DINNER"}, {"food/clip-eat.png", "YUM"}, {"food/clip-endgame.png", "FULL"}};
  for (const Clip& clip : clips) {
    SCOPED_TRACE(clip.file);
    const auto bytes = ReadFile(root / clip.file);
    engine::Texture2D picture(2, 2);
    ASSERT_TRUE(picture.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const InkMap ink = InkOf(picture, engine::Color32(255, 255, 255, 255));
    ASSERT_GT(ink.count, 0) << "no word on the band";
    // Letters two pixels a font pixel, a gap of one font pixel between them.
    EXPECT_EQ(ink.right - ink.left + 1, static_cast<int>(clip.word.size()) * 12 - 2);
    EXPECT_LE(std::abs((ink.left + ink.right) - (picture.width() - 1)), 2) << ink.left << ".." << ink.right;
    // The band runs over rows 130..190 from the top.
    EXPECT_GE(ink.bottom, picture.height() - 190);
    EXPECT_LT(ink.top, picture.height() - 130);
  }
}

TEST_F(AssetsTest, AtlasAnimationHasEveryFeatureInEachKeySet) {
  const AtlasAnimationFiles& files = PalCheerFiles();
  for (bool shortKeys : {false, true}) {
    SCOPED_TRACE(shortKeys ? "short keys" : "long keys");
    JsonNode doc = ParseOrFail(ReadFile(root / ((shortKeys ? files.shortKeys : files.longKeys) + ".json")));
    for (const char* key : {"ANIMATION", "SYMBOL_DICTIONARY", "metadata"})
      EXPECT_EQ(doc.HasKey(key), !shortKeys) << key;
    for (const char* key : {"AN", "SD", "MD"}) EXPECT_EQ(doc.HasKey(key), shortKeys) << key;
    AtlasFeatures f = Features(doc, shortKeys);
    auto l = [shortKeys](const char* lk, const char* sk) { return std::string(shortKeys ? sk : lk); };
    EXPECT_EQ(f.layouts, (std::set<std::string>{l("graphic loop", "G LP"), l("graphic playonce", "G PO"),
                                                l("graphic singleframe", "G SF"), l("movieclip ", "MC ")}));
    EXPECT_EQ(f.colourModes,
              (std::set<std::string>{l("Alpha", "CA"), l("Advanced", "AD"), l("Tint", "T"), l("Brightness", "CBRT")}));
    EXPECT_EQ(f.labels, std::set<std::string>{"cheer"});
    EXPECT_TRUE(f.mask);
    EXPECT_TRUE(f.clipped);
    EXPECT_TRUE(f.bitmap);
    // Every sprite the animation shows is a region of the sprite map.
    std::set<std::string> regions;
    for (const JsonNode& s : ParseOrFail(ReadFile(root / (files.spriteMap + ".json")))["ATLAS"]["SPRITES"].AsArray())
      regions.insert(s["SPRITE"]["name"].Value());
    for (const auto& s : f.sprites) EXPECT_TRUE(regions.count(s)) << s;
  }
}

TEST_F(AssetsTest, AtlasSpritesAreTheirRegionsCutFromTheAtlas) {
  const AtlasAnimationFiles& files = PalCheerFiles();
  auto load = [&](const std::string& rel) {
    auto bytes = ReadFile(root / (rel + ".png"));
    engine::Texture2D t(2, 2);
    EXPECT_TRUE(t.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << rel;
    return t;
  };
  engine::Texture2D atlas = load(files.atlasPicture);
  int rotated = 0;
  size_t count = 0;
  for (const JsonNode& entry :
       ParseOrFail(ReadFile(root / (files.spriteMap + ".json")))["ATLAS"]["SPRITES"].AsArray()) {
    const JsonNode r = entry["SPRITE"];
    const std::string name = r["name"].Value();
    const int x = r["x"].AsInt(), y = r["y"].AsInt(), w = r["w"].AsInt(), h = r["h"].AsInt();
    ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= atlas.width() && y + h <= atlas.height()) << name;
    rotated += r["rotated"].AsBool();
    engine::Texture2D sprite = load(files.spriteFolder + "/" + name);
    ASSERT_EQ(sprite.width(), w) << name;
    ASSERT_EQ(sprite.height(), h) << name;
    int drawn = 0;
    // Regions count rows from the top; textures from the bottom.
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        const auto a = atlas.GetPixel32(x + px, atlas.height() - 1 - (y + py));
        const auto s = sprite.GetPixel32(px, h - 1 - py);
        ASSERT_TRUE(a == s) << name << " at " << px << "," << py;
        drawn += s.a > 0;
      }
    EXPECT_GT(drawn, 0) << name;
    ++count;
  }
  EXPECT_EQ(rotated, 1);
  size_t pngs = 0;
  for (const auto& e : fs::directory_iterator(root / files.spriteFolder)) pngs += e.path().extension() == ".png";
  EXPECT_EQ(pngs, count) << "one cut sprite per region";
}

TEST_F(AssetsTest, EachStageCarriesTheAtlasAnimationInItsOwnKeySet) {
  std::set<std::string> used;
  for (const SongPlan& plan : DemoSongs()) {
    JsonNode map = ParseOrFail(ReadFile(root / ("maps/" + plan.id + ".json")));
    ASSERT_EQ(map["atlasAnimations"].Count(), 1u) << plan.id;
    const JsonNode a = map["atlasAnimations"][0];
    used.insert(a["animation"].Value());
    EXPECT_TRUE(Has(a["animation"].Value(), {".json"}));
    EXPECT_TRUE(Has(a["spritemap"].Value(), {".json"}));
    EXPECT_TRUE(Has(a["atlas"].Value(), {".png"}));
    EXPECT_TRUE(fs::is_directory(root / a["sprites"].Value()));
    EXPECT_LT(a["startFrame"].AsInt(), a["endFrame"].AsInt());
  }
  EXPECT_EQ(used, (std::set<std::string>{PalCheerFiles().longKeys, PalCheerFiles().shortKeys}));
}

double Rms(std::span<const float> pcm, int sr, double from, double to) {
  size_t a = static_cast<size_t>(from * sr), b = std::min(pcm.size(), static_cast<size_t>(to * sr));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += pcm[i] * pcm[i];
  return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
}

TEST_F(AssetsTest, MusicDecodesToThePlannedLengthAndVoicesStartWithTheMelody) {
  for (const SongPlan& plan : DemoSongs()) {
    for (const auto& name : MusicFileNames(plan)) {
      auto loaded = engine::AudioClip::LoadFromFile((root / ("MusicData/" + name + ".mp3")).string());
      ASSERT_TRUE(loaded.ok()) << name << ": " << loaded.error;
      const auto& clip = *loaded.clip;
      EXPECT_EQ(clip.channels(), 1);
      EXPECT_EQ(clip.frequency(), kSampleRate);
      EXPECT_NEAR(clip.lengthExact(), plan.TotalSeconds(), 0.01) << name;
      const double firstSung = plan.NoteTime(plan.melody.front());
      if (name.ends_with("_Voices")) {
        EXPECT_LT(Rms(clip.data(), kSampleRate, 0.2, firstSung - 0.1), 0.005) << "voices before the first note";
        EXPECT_GT(Rms(clip.data(), kSampleRate, firstSung, firstSung + 2.0), 0.03) << "voices with the melody";
      } else {
        // Each kick of the intro is heard right on its step, not before it.
        int kicks = 0;
        for (const auto& h : plan.drums) {
          if (h.kind != DrumKind::Kick || h.bar >= 2 || h.AbsStep() == 0) continue;
          double at = plan.tempo.TimeAtStep(h.AbsStep());
          EXPECT_GT(Rms(clip.data(), kSampleRate, at, at + 0.03), 4 * Rms(clip.data(), kSampleRate, at - 0.03, at))
              << name << " kick at " << at;
          ++kicks;
        }
        EXPECT_GT(kicks, 0);
      }
    }
  }
  for (const char* intro : {"intro1", "intro2", "intro3", "intro4"}) {
    auto loaded = engine::AudioClip::LoadFromFile((root / (std::string("Audio/") + intro + ".ogg")).string());
    ASSERT_TRUE(loaded.ok()) << intro << ": " << loaded.error;
    EXPECT_GT(loaded.clip->length(), 0.3f);
    EXPECT_LT(loaded.clip->length(), 0.7f);
  }
}

}  // namespace
}  // namespace content

namespace content {
namespace {

class FormsContentTest : public ::testing::Test {
 protected:
  fs::path root = AssetsDir();
};

TEST_F(FormsContentTest, GifCharacterDescriptionNamesItsGifsAndIconStrip) {
  JsonNode data = ParseOrFail(ReadFile(root / "characters/glim/glim.gif.json"));
  std::set<std::string> names;
  for (const JsonNode& a : data["animations"].AsArray()) {
    names.insert(a["name"].Value());
    const std::string url = a["url"].Value();
    ASSERT_EQ(url.rfind(std::string(kGifHost) + "/", 0), 0u) << url;
    const std::vector<uint8_t> gif = [&] {
      std::string bytes = ReadFile(root / url.substr(std::string(kGifHost).size() + 1));
      return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }();
    std::string error;
    auto img = platform::GifDecoder::Decode(gif, &error);
    ASSERT_TRUE(img) << url << ": " << error;
    EXPECT_EQ(img->frames.size(), 2u);
    EXPECT_EQ(img->width, 64);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Idle", "Sing0", "Sing1", "Sing2", "Sing3", "MissNote0"}));
  engine::Texture2D icons(2, 2);
  std::string strip = ReadFile(root / "characters/glim/icons.png");
  ASSERT_TRUE(icons.LoadImage(std::vector<uint8_t>(strip.begin(), strip.end())));
  EXPECT_EQ(icons.width(), 3 * icons.height());
  EXPECT_EQ(data["danceEveryNumBeats"].AsInt(), 2);
}

TEST_F(FormsContentTest, SkeletonAtlasSheetAndFrameListsRead) {
  std::string error;
  auto skeleton = engine::SkeletonData::Parse(ReadFile(root / "characters/reed/reed_skeleton.json"), &error);
  ASSERT_TRUE(skeleton) << error;
  auto atlas = engine::SkeletonAtlas::Parse(ReadFile(root / "characters/reed/reed_atlas.json"), &error);
  ASSERT_TRUE(atlas) << error;
  for (const auto& slot : skeleton->slots) EXPECT_TRUE(atlas->Find(slot.attachment.region)) << slot.name;
  JsonNode character = ParseOrFail(ReadFile(root / "characters/reed/reed.json"));
  for (const JsonNode& s : character["states"].AsArray())
    EXPECT_TRUE(skeleton->FindAnimation(s["clip"].Value())) << s["clip"].Value();

  // Five frames, the last a fraction off the fourth: the same whole-pixel start.
  const std::string xml = ReadFile(root / "skins/confetti/confetti.xml");
  EXPECT_NE(xml.find("x=\"96\" y=\"0\""), std::string::npos);
  EXPECT_NE(xml.find("x=\"96.6\" y=\"0.4\""), std::string::npos);

  JsonNode pad = ParseOrFail(ReadFile(root / "skins/tap-pulse/tap-pulse.json"));
  EXPECT_EQ(pad["spriteList"].Count(), 4u);
  ASSERT_EQ(pad["dataList"].Count(), 1u);
  EXPECT_EQ(pad["dataList"][0]["name"].Value(), "press");
  EXPECT_GT(pad["timeChange"].AsFloat(), 0);
}

}  // namespace
}  // namespace content
