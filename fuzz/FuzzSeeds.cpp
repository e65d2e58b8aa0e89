// rb_fuzz_seeds ASSETS OUT: writes the seed corpus of every harness into
// OUT/<harness>/, from the shipped assets and from files made here in code
// (the game's own writers where it has them). Running it again gives the
// same files.
#include <gif_lib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioFile.h"
#include "engine/files/ObjectFile.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "online/stores/PlayerPPData.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Set once in main before the writers below run, and read by them from then on. Paths handed to
// Seed and ReadAsset are relative to these two roots.
fs::path gOut;
fs::path gAssets;
// Counts calls to Seed rather than distinct files: a second seed under the same harness and name
// would overwrite the first and still add one to the total printed at the end.
int gWritten = 0;

// The harness folder is made on first use, so a new harness needs no setup here. Opening the
// stream truncates an earlier file, which lets a second run replace its own output; a seed that
// has since been renamed stays behind under its old name. The stream is a temporary, so the file
// is closed before the count goes up.
void Seed(const std::string& harness, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(gOut / harness);
  std::ofstream(gOut / harness / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ++gWritten;
}
// Takes the string's bytes as they are, zero bytes included, and adds no terminator. A bare
// literal reaches this overload through the const char* conversion, which stops at the first zero
// byte, so a literal with a zero inside needs the s suffix to arrive whole.
void Seed(const std::string& harness, const std::string& name, const std::string& text) {
  Seed(harness, name, std::vector<uint8_t>(text.begin(), text.end()));
}

// A missing asset ends the whole run with code 1 instead of leaving a harness short of a seed
// unnoticed. Seeds written up to that point stay on disk. The stream-buffer iterators copy raw
// bytes without skipping white space, which pictures and sounds depend on.
std::vector<uint8_t> ReadAsset(const std::string& relative) {
  std::ifstream in(gAssets / relative, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "rb_fuzz_seeds: missing asset %s\n", relative.c_str());
    std::exit(1);
  }
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
// Slashes become underscores, so the whole path survives in one flat file name:
// Level/neon-stride-easy.json is written as Level_neon-stride-easy.json. That keeps apart assets
// which share a last name, such as the hero's and the rival's iconDie.png, both of which go to
// png_fuzz.
void CopyAsset(const std::string& harness, const std::string& relative) {
  std::string name = relative;
  for (char& c : name)
    if (c == '/') c = '_';
  Seed(harness, name, ReadAsset(relative));
}

// A small picture with every channel varying, top row first.
std::vector<engine::Color32> Pattern(int w, int h, bool alpha) {
  // The casts to a byte wrap at 256, so wide pictures repeat their ramps: at x = 15 red is 600,
  // stored as 88. Alpha falls by 30 a column and would wrap from x = 9 on; the widest picture
  // asked for with alpha is 8, whose last column still has 45.
  std::vector<engine::Color32> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px.emplace_back(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), static_cast<uint8_t>((x + y) * 25),
                      alpha ? static_cast<uint8_t>(255 - x * 30) : 255);
  return px;
}

// The output callback of giflib. UserData is the vector whose address was given to EGifOpen, so
// that vector has to outlive the encoder. The library compares the returned count with what it
// asked for and takes any other number as a failed write.
int GifWrite(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

// Two frames over a 6x4 canvas: a full one, then a partial, interlaced,
// transparent one that restores the background afterwards.
std::vector<uint8_t> MakeGif(bool localMap) {
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &err);
  GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  // GifMakeMapObject accepts a colour count only when it is a power of two, and returns null for
  // others; four entries qualify. Adding a fifth colour means padding the table to eight.
  ColorMapObject* map = GifMakeMapObject(4, colors);
  // This has to come before the screen descriptor, because that call writes the version header.
  // Frames are written one by one here, so the library cannot know yet that graphics extensions
  // will follow and would otherwise stamp the older version.
  EGifSetGifVersion(gif, true);
  // The map is written as the global one in both variants. With localMap set, the frames carry
  // their own copy of it in addition, so a reader meets a global and a local table in the same
  // file.
  EGifPutScreenDesc(gif, 6, 4, 2, 0, map);
  struct Frame {
    int left, top, w, h, delay, disposal, transparent;
    bool interlace;
  };
  // The second frame starts at 1,1 and measures 4x3, so it ends at column 5 and row 4, inside the
  // 6x4 canvas and short of its right edge. Delays are in hundredths of a second: the first frame
  // lasts 0.25 s, the second states no time at all.
  for (const Frame& f : {Frame{0, 0, 6, 4, 25, DISPOSAL_UNSPECIFIED, NO_TRANSPARENT_COLOR, false},
                         Frame{1, 1, 4, 3, 0, DISPOSE_BACKGROUND, 3, true}}) {
    GraphicsControlBlock gcb{f.disposal, false, f.delay, f.transparent};
    GifByteType ext[4];
    // A graphics control block applies to the image that follows it, so it is packed and written
    // before the image descriptor. Put after it, the delay, disposal and transparent index would
    // no longer belong to this frame.
    const size_t len = EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext);
    // The interlace argument only sets a flag in the descriptor; EGifPutLine stores rows in the
    // order they are handed over. A decoder therefore places the second frame's three stored rows
    // at picture rows 0, 2 and 1.
    EGifPutImageDesc(gif, f.left, f.top, f.w, f.h, f.interlace, localMap ? map : nullptr);
    std::vector<GifPixelType> row(static_cast<size_t>(f.w));
    for (int y = 0; y < f.h; ++y) {
      // The index runs along diagonals through all four colours, so the second frame really
      // contains index 3, its transparent one, next to opaque pixels.
      for (int x = 0; x < f.w; ++x) row[static_cast<size_t>(x)] = static_cast<GifPixelType>((x + y) % 4);
      EGifPutLine(gif, row.data(), f.w);
    }
  }
  // Closing writes the trailer and frees the encoder, so the vector holds a complete file only
  // after this call. The library made its own copies of the colour map, which is why the map made
  // above still has to be freed separately.
  EGifCloseFile(gif, &err);
  GifFreeMapObject(map);
  return out;
}

// Samples are interleaved, one per channel for each frame, so 48 stereo frames give 96 values.
// Channel c sounds at hz times c + 1: stereo at 220 has 220 Hz on the first channel and 440 Hz on
// the second, so swapped or merged channels differ. The peak is 0.5, well below clipping.
std::vector<float> Tone(int frames, int channels, float hz, int rate) {
  std::vector<float> pcm;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm.push_back(0.5f * std::sin(6.2831853f * hz * (c + 1) * static_cast<float>(i) / static_cast<float>(rate)));
  return pcm;
}

// The long texts here and below are adjacent raw literals which the compiler joins with nothing in
// between. A comma between two JSON values must therefore sit inside one of the pieces, while a
// comma outside the quotes would start a new argument.
void Charts() {
  for (const char* f : {"Level/neon-stride-easy.json", "Level/echo-bloom-hell.json", "Level/echo-bloom-voice.json"})
    CopyAsset("chart_fuzz", f);
  // Compact rows with short keys, tempo changes and a sub-note group.
  Seed("chart_fuzz", "compact.json",
       R"({"c1":2,"e1":3,"bpm":128,"speed_offset":0.25,"g1":[{"o1":[[{"h1":1,"f1":true,"b1":0.5,"n1":0.25,)"
       R"("q1":"x","bpm":140},{"h1":6,"f1":false,"b1":1.0,"midi":60}],)"
       R"({"k":{"h1":-1,"b1":1.5,"bpm":90}}]}]})");
  // Shares its outer keys with the compact chart above, but the rows differ: here o1 holds objects
  // whose notes are keyed a, b and c, where the chart has a list of notes followed by an object.
  // The two texts are not interchangeable between the harnesses.
  Seed("hop_chart_fuzz", "compact.json",
       R"({"c1":2,"e1":3,"bpm":128,"speed_offset":0.25,"g1":[{"o1":[{"a":{"h1":1,"f1":true,"b1":0.5,"n1":0.6,)"
       R"("note_tag":"pal"},"b":{"h1":-1,"b1":0.7}},{"c":{"h1":3,"f1":false,"b1":1.0,"n1":0}}]}]})");
  Seed("hop_chart_fuzz", "sections.json",
       R"({"song":{"song":"Seed Hop","bpm":140,"speed":1.1,"notes":[{"mustHitSection":true,)"
       R"("sectionNotes":[[0,1,0],[500,5,1000,"t"]]},{"mustHitSection":false,"sectionNotes":[[900,2,400]]}]}})");
  // Three sections at 140, 100 and 180 bpm, with the middle one leaving out sectionBeats and
  // mustHitSection. The rows vary in length from three to five values, and the last one has -1 in
  // second place, so optional fields and odd positions are both present.
  Seed("chart_fuzz", "sections.json",
       R"({"song":{"song":"Seed Song","bpm":140,"speed":1.1,"partner":"pal","notes":[)"
       R"({"sectionBeats":4,"mustHitSection":true,"sectionNotes":[[0,1,0],[500,5,250,"t",64]]},)"
       R"({"changeBPM":true,"bpm":100,"partnerSection":true,"sectionNotes":[[900,2,0],[900,6,100]]},)"
       R"({"sectionBeats":2,"changeBPM":true,"bpm":180,"sectionNotes":[[2500,2,0,7],[2600,-1,0]]}]}})");
  Seed("chart_fuzz", "file.json",
       R"({"song":{"song":"Seed","speed":1.2,"needsVoices":true,"player1":"hero","player2":"rival",)"
       R"("notes":[{"lengthInSteps":16,"bpm":120,"changeBPM":false,"mustHitSection":true,)"
       R"("typeOfSection":0,"sectionNotes":[[0,1,0],[100,2,50]]}]}})");

  CopyAsset("chart_events_fuzz", "Level/neon-stride-events.json");
  // Events carried among the notes: the second value is -1, and a name with two text arguments
  // stands where a note has a number. The second row packs two numbers into each argument,
  // separated by a comma.
  Seed("chart_events_fuzz", "section-events.json",
       R"({"song":{"notes":[{"mustHitSection":true,"sectionNotes":[[1000,-1,"Add Camera Zoom","0.03","0.5"],)"
       R"([2000,-1,"Screen Shake","0.3,0.02","0.1,0.01"]]}]}})");
}

void Records() {
  CopyAsset("json_records_fuzz", "SongData.json");
  // The ticks value is past 2^53, where a double can no longer hold each whole number. Near
  // 6.38e17 doubles lie 128 apart, so a reader going through one would turn the final 1 into 0;
  // the seed shows whether whole numbers keep their digits. The second beat has no held, and the
  // grid ends in an empty row.
  Seed("json_records_fuzz", "stage.json",
       R"({"title":"Seed","bpm":150,"lanes":4,"level":3,"ticks":638000000000000001,"offset":-0.25,)"
       R"("beats":[{"time":0.5,"side":1,"held":true},{"time":1.0,"side":9}],"tags":["a","b"],)"
       R"("grid":[[1,2],[]],"first":{"time":2.5},"camera":{"x":1,"y":2,"z":-10},)"
       R"("tint":{"r":1,"g":0.5,"b":0.25,"a":1}})");
  Seed("json_records_fuzz", "date.json", R"({"year":2024,"month":5,"day":17,"zone":"UTC"})");
  Seed("backend_replies_fuzz", "song-board.json",
       R"({"board":[{"playerId":"dev1_Alpha_custom_7","score":1200.5,"index":1},{"playerId":"dev2","score":3}]})");
  Seed(
      "backend_replies_fuzz", "mode-board.json",
      R"({"gameMode":1,"topPlayers":[{"name":"Alpha","playerId":"dev1","gamePackageId":"p","avatarId":"","score":9}]})");
  Seed("backend_replies_fuzz", "points.json",
       R"({"board":[{"playerId":"dev1_A_","index":1,"score":30}],"playerPosition":[{"playerId":"x","index":7}]})");
  Seed("backend_replies_fuzz", "profile.json", R"({"board":[{"playerId":"MaxPPOfSong_s_1","type":1,"score":5}]})");
  Seed("backend_replies_fuzz", "banners.json", R"({"list":[{"gameId":"g","adsId":"a","url":"https://x"}]})");
  // The values are text whatever they stand for, with typeCode beside them: 9 goes with a whole
  // number, 13 with a fraction and 18 with a name. The entry list for backup_fuzz pairs the same
  // codes in the same way.
  Seed(
      "backup_replies_fuzz", "restore.json",
      R"({"backupDatas":[{"data":"450","key":"PlayerCoin","typeCode":9},{"data":"0.5","key":"NOTE-Color-G-n","typeCode":13},{"data":"Alpha","key":"PlayerNameKey","typeCode":18}]})");
  Seed(
      "backup_replies_fuzz", "upload.json",
      R"({"deviceId":"d","backupDataId":"0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9","backupDatas":[{"data":"1","key":"k","typeCode":9}]})");
  Seed(
      "backend_setup_fuzz", "backend.json",
      R"({"backend":"http://127.0.0.1:7000","modeToken":"m","generalToken":"g","gateway":{"apiKey":"a","secret":"s"}})");
  Seed("backend_setup_fuzz", "register.json", R"({"success":true,"deviceKey":"0123456789abcdef0123"})");
  Seed("backend_setup_fuzz", "geo.json", R"({"status":"success","countryCode":"FR"})");
  Seed("backend_requests_fuzz", "mode-score.json",
       R"({"player":{"name":"Alpha","playerId":"fuzzer","gamePackageId":"p","avatarId":""},"gameModeName":"FreePlay",)"
       R"("gameMode":0,"score":120})");
  Seed("backend_requests_fuzz", "song-score.json",
       R"({"deviceId":"fuzzer","userKey":"fuzzer_Alpha_av1","leaderboardKey":"p_FreePlay_s1","value":9,"maxRank":5})");
  Seed("backend_requests_fuzz", "confirm.json",
       R"({"deviceId":"fuzzer","backupDataId":"0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9"})");
  Seed("backend_requests_fuzz", "gateway.json", R"({"get_song_data":true,"song_id":"s1"})");
  Seed("backend_requests_fuzz", "feedback.json",
       R"({"deviceId":"fuzzer","email":"pal@moonvault.example","text":"hi"})");
  Seed("backend_replies_fuzz", "config.json", R"({"modeToken":"m","gateway":{"secret":"s"},"maxBodyBytes":4096})");
  Seed("promotion_replies_fuzz", "delivery.json",
       R"({"banners":[{"id":"b1","adsId":"home-banner","url":"market://details?id=com.x&y=1","screenType":1}],)"
       R"("bannerOrders":["b1"],"savedDate":"01/02/2027 10:00:00"})");
  Seed("promotion_replies_fuzz", "feedback.json", R"({"success":false,"id":"","message":"later"})");
  Seed("promotion_replies_fuzz", "user.json", R"({"email":"pal@moonvault.example","subscribed":true})");

  // Seed with ReadAsset, rather than CopyAsset, gives the file a short name of its own:
  // IntroData.json instead of Countdown_IntroData.json. Names picked this way have to be kept
  // distinct within a harness by hand.
  Seed("intro_data_fuzz", "IntroData.json", ReadAsset("Countdown/IntroData.json"));
  Seed("served_looks_fuzz", "bar.json",
       R"({"type":"health-bar","rect":true,"opponent":[232,120,40],"player":[70,60,170]})");
  Seed("served_looks_fuzz", "effect.json", R"({"type":"touch-effect","tint":[120,90,255],"time":0.6})");
  CopyAsset("lucky_item_settings_fuzz", "luckyitems/LuckyItemSettings.json");
  CopyAsset("ads_data_fuzz", "ads/AndroidAdsData.json");
  CopyAsset("shooting_lists_fuzz", "guns/GunsConfig.json");
  CopyAsset("shooting_lists_fuzz", "shooting/WeaponShop.json");
  CopyAsset("food_scene_fuzz", "food/FoodScene.json");
  Seed("web_page_text_fuzz", "page.html",
       "<html><head><title>Star &amp; Hop</title><script>go()</script></head><body><p>Tap to hop</p></body></html>");
  CopyAsset("text_game_config_fuzz", "textgame/TextGameConfig.json");
  CopyAsset("loop_characters_fuzz", "musicloop/LoopCharacters.json");
  CopyAsset("hop_song_fuzz", "Songs/neon-stride.json");
  CopyAsset("hop_song_fuzz", "Songs/echo-bloom.json");
  CopyAsset("ad_reward_list_fuzz", "rewards/collections/ad_accumulate_reward.json");
  CopyAsset("home_intro_fuzz", "home/game-intro.json");
  Seed("achievement_records_fuzz", "collection.json", ReadAsset("achievements/AchievementCollection.json"));
  Seed("achievement_records_fuzz", "challenge.json", ReadAsset("challenges/first-steps.json"));
  Seed("challenge_road_map_fuzz", "roadmap.json", ReadAsset("challenges/roadmap.json"));
  // The three entries differ in what they leave out: the first has a checksum, the second has none
  // and no leading slash, and the third has an empty checksum and no streaming flag. The third
  // address also escapes its dots: %2e%2e decodes to a step up one folder.
  Seed("web_game_list_fuzz", "list.json",
       R"({"games":[{"isStreamming":false,"fileUrl":"/webgames/star-hop/index.html","bannerText":"Starhop",)"
       R"("sha256":"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"},)"
       R"({"isStreamming":true,"fileUrl":"webgames/pocket-hop/index.html","bannerText":"Pockethop"},)"
       R"({"fileUrl":"/webgames/%2e%2e/x.html","bannerText":"x","sha256":""}]})");
  Seed("achievement_records_fuzz", "pending.json", R"([{"activity":"a1","achievements":["first-stride","x"]}])");
  Seed("reward_records_fuzz", "login-bonus.json", ReadAsset("loginbonus/LoginBonusCollection.json"));
  Seed("reward_records_fuzz", "pending.json",
       R"([{"id":"c","rewardType":12,"num":5},{"id":"t","rewardType":13,"num":1,"specialRewardId":"ticket"}])");
  // These are stored under their last name alone, which works because the four names differ from
  // each other and from sheet.json below. A further asset with a repeated last name would replace
  // an earlier seed.
  for (const char* f : {"characters/ResourceManager.json", "characters/collections/heroes.json",
                        "notes/ListNoteResourceCollection.json", "healthbars/HealthBarResourceCollection.json"})
    Seed("resource_collection_fuzz", std::filesystem::path(f).filename().string(), ReadAsset(f));
  // Data is a JSON text inside a JSON string, so its quotes are escaped once for JSON and again
  // for C++. After the outer parse it reads {"id":"x"}, an id that differs from the row's own ID,
  // moth.
  Seed("resource_collection_fuzz", "sheet.json",
       "{\"data\":[{\"ID\":\"moth\",\"Data\":\"{\\\"id\\\":\\\"x\\\"}\",\"Name\":\"Moth\",\"PARTNER Only\":\"1\"}]}");
  Seed("character_config_fuzz", "CharacterConfig.json", ReadAsset("CharacterConfig.json"));
  // The same kind of row written as a raw literal, which needs just the JSON level of escaping.
  // Here too the inner id, x, disagrees with the row's ID, glow, so the harness sees a character
  // whose two ids compete.
  Seed("custom_character_sheet_fuzz", "sheet.json",
       R"({"data":[{"ID":"glow","Data":"{\"id\":\"x\",\"animations\":[{\"name\":\"Idle\"}]}",)"
       R"("PARTNER Only":"1","Name":"Glow","Creator":"Ana","Json":"{}"}]})");
  // Here data is an object keyed by a rather than a list, and its row has neither ID nor Name. The
  // harness demands a name for each character that is kept, so this row exercises the handling of
  // an absent one.
  Seed("custom_character_sheet_fuzz", "object.json", R"({"data":{"a":{"Data":"{\"id\":\"spark\"}"}}})");
  CopyAsset("sound_font_fuzz", "characters/hero/voice_regions.json");
  // The first two regions meet without gap or overlap: keys 0 to 59, then 60 to 127. The third
  // names the single key 64, which already lies in the second range, so one key has two
  // candidates. Its lfo06_freq is a number written as text.
  Seed("sound_font_fuzz", "regions.json",
       R"([{"sample":"a.wav","lokey":0,"hikey":59,"pitch_keycenter":48,"key":-1},)"
       R"({"sample":"b.wav","lokey":60,"hikey":127,"pitch_keycenter":72,"key":-1,"amplitude_oncc11":100},)"
       R"({"sample":"c.wav","key":64,"pitch_keycenter":64,"lfo06_freq":"2.5"}])");
  // Parents and groups are linked by name. Music names Master, which is not among the listed
  // groups, Effects names no parent, and the Pitch parameter has no group, so the reader meets a
  // chain, an outside name and both kinds of gap.
  Seed("audio_mixer_fuzz", "mixer.json",
       R"({"groups":[{"name":"Music","parent":"Master","volume":-3},{"name":"Voices","parent":"Music"},)"
       R"({"name":"Effects"}],"parameters":[{"name":"Music Volume","group":"Music","default":0},)"
       R"({"name":"Effects Volume","group":"Effects","default":-6},{"name":"Pitch","default":1}]})");
}

void ObjectFiles() {
  // One entry has an empty song id and zero points, so the list covers blank fields as well as
  // filled ones. The empty list that follows is a file of its own, since a collection without
  // elements is a separate case from one with blank elements.
  game::ListPlayerPPData list{{{"neon-stride", 120}, {"echo-bloom", 95}, {"", 0}}};
  Seed("object_file_fuzz", "pp-list.dat",
       engine::ObjectFile::Serialize(*engine::ObjectFileTraits<game::ListPlayerPPData>::ToGraph(list)));
  Seed("object_file_fuzz", "pp-empty.dat",
       engine::ObjectFile::Serialize(*engine::ObjectFileTraits<game::ListPlayerPPData>::ToGraph({})));
  Seed("object_file_fuzz", "floats.dat",
       engine::ObjectFile::Serialize(*engine::ObjectFileTraits<std::vector<float>>::ToGraph({0.5f, -1.0f, 1e9f})));
  // The word hero appears twice and the last text is empty, which puts a repeated value and a
  // blank one into the same file.
  Seed("object_file_fuzz", "texts.dat",
       engine::ObjectFile::Serialize(
           *engine::ObjectFileTraits<std::vector<std::string>>::ToGraph({"hero", "rival", "hero", ""})));
}

void Archives() {
  const std::vector<uint8_t> icon = ReadAsset("characters/hero/iconDie.png");
  engine::AssetArchiveWriter w;
  w.name = "seed";
  w.version = "2";
  w.AddText("assets/data/readme.txt", "hero and rival");
  w.Add("assets/characters/hero/icon.png", "texture", icon);
  w.AddTemplate("assets/templates/stage.json", R"({"type":"stage","name":"seed"})");
  // The bytes spell {"bpm":90}, given one by one because this call takes the content as bytes
  // rather than as text.
  w.Add("assets/data/card.asset", "data", {'{', '"', 'b', 'p', 'm', '"', ':', '9', '0', '}'});
  w.AddUnlisted("extra.bin", {1, 2, 3});
  Seed("asset_archive_fuzz", "archive.zip", w.ToBytes());
  // An entry list has the form name|kind, a line break, then the content, with a zero byte between
  // entries. The s suffix keeps those zeros; without it the seed would end after the first entry's
  // hello.
  Seed("asset_archive_fuzz", "entries.txt",
       "assets/data/a.txt|text\nhello\0assets/data/card.asset|data\n{\"title\":\"x\",\"marks\":[1,2]}\0"
       "assets/t/s.json|template\n{\"type\":\"stage\"}\0assets/raw.bin|bytes\n\x01\x02"s);
  // The manifest lists a/b.txt and a name that climbs out with ../, the latter without a kind or
  // an entry of its own. The version is a number here, while the archive above sets it as text.
  Seed("asset_archive_fuzz", "manifest.txt",
       "manifest.json|manifest\n{\"name\":\"m\",\"version\":3,\"entries\":[{\"name\":\"a/b.txt\",\"kind\":"
       "\"text\"},{\"name\":\"../up.txt\"}]}\0a/b.txt|unlisted\nbody"s);
}

// Looks as the content host serves them with files of their own: a note
// theme, a combo text and a count-in in one archive (shipped pictures and
// sounds standing in for theirs), and an entry list with a name its archive lacks.
void ServedLookArchives() {
  const std::vector<uint8_t> picture = ReadAsset("notes/icons/tide-note.png");
  const std::vector<uint8_t> sound = ReadAsset("Audio/intro3.ogg");
  engine::AssetArchiveWriter w;
  w.name = "looks";
  std::string digits;
  // The inner += adds a comma except on the first round, when digits is still empty, and the outer
  // one then adds the name. Ten rounds give ten quoted names with nine commas, which fits between
  // the brackets of the template below.
  for (int i = 0; i < 10; ++i) (digits += digits.empty() ? "" : ",") += "\"p.png\"";
  // The templates name the picture both as p.png and as plain p, while the entry is stored as
  // assets/p.png, so both spellings of a reference occur in one archive.
  w.AddTemplate("assets/tide-note.json",
                R"({"type":"note-theme","pixelsPerUnit":120,"heads":["p.png","p.png","p.png","p.png"],)"
                R"("targets":["p","p","p","p"]})");
  w.AddTemplate("assets/tide-combo.json", R"({"type":"combo-text","pixelsPerUnit":100,"digits":[)" + digits + "]}");
  w.AddTemplate("assets/bell-count.json",
                R"({"type":"count-in","pixelsPerUnit":100,"pictures":["p.png","p.png","p.png","p.png"],)"
                R"("sounds":["s.ogg","s.ogg","s.ogg","s.ogg"]})");
  w.Add("assets/p.png", "texture", picture);
  w.Add("assets/s.ogg", "audio", sound);
  Seed("served_look_archives_fuzz", "looks.zip", w.ToBytes());
  // The four sounds are four different cases: p is a picture entry, gone has no entry, ../s steps
  // out of the folder and s names the wav. That wav is just the letters RIFF, and the picture is
  // the first four bytes of a PNG signature, so the references resolve to content that cannot be
  // decoded.
  Seed("served_look_archives_fuzz", "entries.txt",
       "assets/c.json|template\n{\"type\":\"count-in\",\"pixelsPerUnit\":100,\"pictures\":[\"p\",\"p\",\"p\",\"p\"],"
       "\"sounds\":[\"p\",\"gone\",\"../s\",\"s\"]}\0assets/s.wav|audio\nRIFF\0assets/p.png|bytes\n\x89PNG"s);
}

// Song archives as a content host serves them: the demo stage as the song
// "fuzz", whole and as an entry list.
void SongArchives() {
  const std::vector<uint8_t> map = ReadAsset("maps/neon-stride.json");
  engine::AssetArchiveWriter w;
  w.name = "fuzz";
  // Just the entry names change to fuzz; the map's bytes are copied as shipped, so any name inside
  // it still refers to the original song.
  w.Add("maps/fuzz.json", "text", map);
  w.Add("stages/fuzz/background.png", "texture", ReadAsset("stages/neon-stride/background.png"));
  Seed("song_archive_fuzz", "song.zip", w.ToBytes());
  // The map refers to Level/fuzz and MusicData/fuzz without extensions, and the entries after it
  // carry those names with .json and .wav. Renaming one side alone would leave the list without
  // its chart or its music.
  Seed("song_archive_fuzz", "entries.txt",
       "maps/fuzz.json|text\n{\"name\":\"fuzz\",\"bpm\":120,\"noteDatas\":[\"Level/fuzz\"],"
       "\"musicInst\":\"MusicData/fuzz\"}\0Level/fuzz.json|text\n{\"bpm\":120}\0MusicData/fuzz.wav|audio\nRIFF"s);
}

void Stages() {
  for (const char* f : {"maps/neon-stride.json", "maps/echo-bloom.json"}) CopyAsset("stage_map_fuzz", f);
  for (const char* f : {"characters/hero/hero.json", "characters/pal/pal.json", "characters/reed/reed.json"})
    CopyAsset("stage_character_fuzz", f);
  // The hero singing with the rival's regions at another rate.
  {
    const std::vector<uint8_t> hero = ReadAsset("characters/hero/hero.json");
    std::string text(hero.begin(), hero.end());
    const std::string regions = "\"characters/hero/voice_regions\"", rate = "\"sampleRate\": 22050";
    // Both searches expect the exact spelling of the shipped description, including the single
    // space after the colon. If the asset is reformatted, the run stops here instead of writing a
    // seed that is merely a second copy of the hero.
    const size_t r = text.find(regions), s = text.find(rate);
    if (r == std::string::npos || s == std::string::npos) {
      std::fprintf(stderr, "rb_fuzz_seeds: the hero has no voice entry\n");
      std::exit(1);
    }
    // The rate goes first because its replacement has the same length, so r stays valid wherever
    // it lies. The regions path grows by one character, hero to rival, and replacing it first
    // would shift s whenever the rate comes later in the text.
    text.replace(s, rate.size(), "\"sampleRate\": 44100");
    text.replace(r, regions.size(), "\"characters/rival/voice_regions\"");
    Seed("stage_character_fuzz", "hero-other-voice.json", text);
  }
  for (const char* f : {"atlas/pal-cheer/pal-cheer-short.json", "atlas/pal-cheer/pal-cheer-long.json",
                        "atlas/pal-cheer/pal-cheer-spritemap.json"})
    CopyAsset("atlas_animation_fuzz", f);
  for (const char* f : {"characters/reed/reed_skeleton.json", "characters/reed/reed_atlas.json"})
    CopyAsset("skeleton_fuzz", f);
  CopyAsset("character_gif_fuzz", "characters/glim/glim.gif.json");
  // The second animation has an empty address, and miss_colors has two numbers where
  // healthbar_colors has three, so a blank link and a short colour sit beside well-formed ones.
  Seed("character_gif_fuzz", "partner.json",
       R"({"id":"pal-gif","animations":[{"name":"Idle","url":"https://cdn.rhythmbattle.test/pal/Idle.gif","speed":2},)"
       R"({"name":"Sing1","url":"","scale":0.5,"xOffset":-1}],"footPosition":[0.5,-1],"is_hero":true,)"
       R"("healthbar_colors":[255,128,0],"miss_colors":[1,2],"camera_position":[1,2],"sing_duration":0.4,)"
       R"("scale":0.8,"speed":1.5,"danceEveryNumBeats":1})");
  for (const char* f : {"skins/confetti/confetti.xml", "skins/tap-pulse/tap-pulse.json"})
    CopyAsset("sprite_sheet_fuzz", f);
  // A stage map with each kind of piece and trigger.
  Seed("stage_map_fuzz", "pieces.json",
       R"({"props":[{"name":"lamp","resource":"stages/echo-bloom/lamp","position":[1,2,0],"scale":[2,2,1],)"
       R"("sortingOrder":-3,"pulse":{"scale":[1.1,1.1],"time":0.2}},{"resource":"../out"},{"name":"none"}],)"
       R"("beatTriggers":[{"name":"every-beat","numBeat":1,"numStep":2,"numSection":1,)"
       R"("onBeat":[{"target":"lamp","trigger":"Hey"}],"onStep":[{"target":"nobody","trigger":"x"}],)"
       R"("onSection":[{"target":"lamp","trigger":"Idle"}]},7],)"
       R"("timeTriggers":[{"time":1.5,"numTriggerRandom":2,"fire":[{"target":"lamp","trigger":"Hey"}]},{"time":-1}]})");
  // Event clips with each argument kind, and entries the builder leaves out.
  Seed("stage_map_fuzz", "event-clips.json",
       R"({"eventClips":[{"name":"director","startTime":0.5,"events":[{"time":0.1,"function":"SetCameraZoom",)"
       R"("string":"1.2:0.5:OutQuad"},{"time":0.2,"function":"FocusCharacter","int":1},)"
       R"({"time":0.3,"function":"AddGameScore","float":2},{"time":-1,"function":"NextLevel"},{"time":1}]},)"
       R"({"events":[]},3]})");
  // Files are numbered by position, action-1.txt to action-6.txt. A text inserted in the middle
  // renumbers the ones after it, so new texts belong at the end if existing names are to keep
  // their content.
  int action = 0;
  for (const char* t : {"2:x:OutQuad", "1,5:2", "0,0,0:1,2", "1,1,1:1,1,1", "0.2:0.1:0.3:OutBack", "(3):-4:36"})
    Seed("stage_action_fuzz", "action-" + std::to_string(++action) + ".txt", std::string(t));
}

void Pictures() {
  for (const char* f : {"characters/hero/iconDie.png", "characters/rival/iconDie.png"}) CopyAsset("png_fuzz", f);
  Seed("png_fuzz", "pattern-5x3.png", engine::PngCodec::Encode(5, 3, Pattern(5, 3, true)));
  Seed("png_fuzz", "dot-1x1.png", engine::PngCodec::Encode(1, 1, Pattern(1, 1, false)));
  // JPEG works in blocks of 8x8 pixels. 9x7 leaves partly filled blocks on both axes, while the
  // 16x16 picture after it fills its blocks exactly, so padded and unpadded edges are both
  // covered.
  Seed("jpeg_fuzz", "pattern-9x7.jpg", engine::JpegCodec::Encode(9, 7, Pattern(9, 7, false), 90));
  Seed("jpeg_fuzz", "pattern-16x16.jpg", engine::JpegCodec::Encode(16, 16, Pattern(16, 16, false), 40));
  Seed("profile_data_fuzz", "avatar-8x6.png", engine::PngCodec::Encode(8, 6, Pattern(8, 6, true)));
  Seed("profile_data_fuzz", "avatar-7x7.jpg", engine::JpegCodec::Encode(7, 7, Pattern(7, 7, false), 75));
  Seed("profile_data_fuzz", "upload-answer.json", R"({"success":true,"avatarId":"custom0a1b"})");
  Seed("profile_data_fuzz", "points-list.json", R"({"listPlayerPP":[{"songId":"s1","pp":12},{"songId":"s2","pp":3}]})");
  CopyAsset("raw_image_fuzz", "stages/echo-bloom/background.png");
  Seed("raw_image_fuzz", "pattern-5x3.png", engine::PngCodec::Encode(5, 3, Pattern(5, 3, true)));
  Seed("raw_image_fuzz", "pattern-9x7.jpg", engine::JpegCodec::Encode(9, 7, Pattern(9, 7, false), 90));
  CopyAsset("picture_load_fuzz", "characters/hero/iconDie.png");
  Seed("picture_load_fuzz", "pattern-9x7.jpg", engine::JpegCodec::Encode(9, 7, Pattern(9, 7, false), 90));
  Seed("gif_fuzz", "two-frames.gif", MakeGif(false));
  Seed("gif_fuzz", "local-colours.gif", MakeGif(true));
}

void Sounds() {
  for (const char* f : {"Audio/intro1.ogg", "Audio/intro4.ogg"}) CopyAsset("audio_clip_fuzz", f);
  const auto mono = Tone(64, 1, 440, 8000);
  const auto stereo = Tone(48, 2, 220, 11025);
  // The channel count and rate repeat what the tone was made with. They have to agree, because the
  // samples are interleaved: encoding the stereo tone as one channel would double its length and
  // mix the two pitches.
  Seed("audio_clip_fuzz", "tone.wav", engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, mono, 1, 8000));
  Seed("audio_clip_fuzz", "tone-float.wav",
       engine::AudioFile::Encode(engine::AudioFileFormat::WavFloat, stereo, 2, 11025));
  Seed("audio_clip_fuzz", "tone.flac", engine::AudioFile::Encode(engine::AudioFileFormat::Flac, stereo, 2, 11025));
  // The rhythm analysis: a gap byte, then clicks every half second.
  std::vector<float> clicks(8000 * 2, 0.0f);
  // At 8000 samples a second the buffer lasts 2 s, and clicks start at samples 2000, 6000, 10000
  // and 14000, that is at 0.25, 0.75, 1.25 and 1.75 s, a steady 120 beats a minute. Each lasts 160
  // samples, or 20 ms. The inner bound keeps a click near the end inside the buffer.
  for (size_t at = 2000; at < clicks.size(); at += 4000)
    for (size_t i = 0; i < 160 && at + i < clicks.size(); ++i)
      clicks[at + i] = 0.8f * std::sin(static_cast<float>(i) * 0.3f);
  for (uint8_t gap : {uint8_t{0}, uint8_t{4}}) {
    // The gap byte stands in front of the WAV header, so the seed as a whole is not a playable
    // sound file. The two gaps share the same audio, and the names end in gap0 and gap4.
    std::vector<uint8_t> input{gap};
    const auto wav = engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, clicks, 1, 8000);
    input.insert(input.end(), wav.begin(), wav.end());
    Seed("rhythm_analysis_fuzz", "clicks-gap" + std::to_string(gap) + ".wav", input);
  }
}

void Texts() {
  Seed("touch_timeline_fuzz", "taps.txt",
       "# song seconds, down or up, lane\n1.225 down 2\n1.300 up 2\n\n2.5 down 0 # hold\n3 up 0\n");
  // A different line form for the same harness: a device word follows the time, and the number of
  // values after it varies with the action. The key is given once by name and once by number.
  Seed("touch_timeline_fuzz", "replay.txt",
       "0.1 touch down 0 100 200\n0.2 touch move 0 110 205\n0.3 touch up 0 110 205\n0.4 touch cancel 1\n"
       "0.5 mouse down 0 10 10\n0.6 mouse move 20 20\n0.7 mouse up 0\n0.8 key down Space\n0.9 key up 32\n");
  Seed("touch_timeline_fuzz", "route.txt", "# the hub and back\n0 tap btnEnter\n2.5 tap StoryMode/btnBack # close\n");

  // Irregular cells are mixed in on purpose of coverage: an empty translation, a plain string in
  // place of a language table, a null, a number, and a German text that uses {1} although its key
  // offers just {0}.
  Seed("translation_table_fuzz", "table.json",
       R"({"Yes":{"en":"Yes","fr":"Oui","vi":""},"Plain":"text","Login Day: {0}":{"fr":"Jour {0}","de":"Tag {1}"},)"
       R"("text_3014":{"en":"OK","fr":"D'accord"},"OK":{"en":null,"ja":7}})");

  // Conditions refer to each other by id. Achievement a1 leads through tally and either to both,
  // and from there to fast and sharp. The group condition names door, which is defined after it,
  // so references can be resolved only once the whole list has been read.
  Seed("condition_filter_fuzz", "conditions.json",
       R"({"filters":[{"id":"fast","type":"ScoreFilter","score":500,"compareModes":2},)"
       R"({"id":"sharp","type":"AccuracyFilter","accuracy":92.5,"compareModes":2},)"
       R"({"id":"both","type":"CombinedFilter","filters":["fast","sharp"]},)"
       R"({"id":"either","type":"OrFilter","orCollection":["both"]},)"
       R"({"id":"tally","type":"NoneVolatineCountableFilter","count":3,"targets":["either"]},)"
       R"({"id":"group","type":"MultipleFilter","ConditionMode":1,"targets":["tally","door"]},)"
       R"({"id":"door","type":"ActionEventFilter","eventId":"door"},)"
       R"({"id":"w3","type":"WeekFilter","week":3},{"id":"few","type":"MissFilter","totalMiss":3},)"
       R"({"id":"story","type":"StoryModeWeekFilter","weekFilter":"w3","missFilter":"few"},)"
       R"({"id":"sat","type":"PlayAtDayOfWeekFilter","dayOfWeek":6,"fromHour":20,"toHour":23.5}],)"
       R"("achievements":[{"id":"a1","filters":["tally","group"]},{"id":"a2","filters":["story","sat"]}],)"
       R"("tasks":[{"id":"t1","filters":["either"]}]})");
  // Broken links of several kinds: a and b refer to each other in a circle, n and sw point at x,
  // whose type is unknown, and gone does not exist. A bare 7 and entries without an id are in the
  // lists too, so following references has to come to an end here.
  Seed("condition_filter_fuzz", "bad.json",
       R"({"filters":[{"id":"a","type":"CombinedFilter","filters":["b"]},{"id":"b","type":"MultipleFilter",)"
       R"("targets":["a"]},{"id":"n","type":"VolatineCountableFilter","targets":["x"]},{"id":"x","type":"Nope"},)"
       R"({"id":"sw","type":"StoryModeWeekFilter","weekFilter":"x"},7,{"type":"MissFilter"}],)"
       R"("achievements":[{"id":"a1","filters":["a","n","sw","gone"]},{"filters":["n"]}]})");

  // The dialogue harness feeds each text both to the dialogue box and to the credits roll, so
  // these three seeds serve both. This one mixes line endings, has a blank line and a colon inside
  // the spoken text, and ends with a line that has just its first field.
  Seed("dialogue_script_fuzz", "plain.txt", ":rival:smug:You again?\r\n\n:hero:happy:Me: again.\n:pal\n");
  Seed("dialogue_script_fuzz", "entries.json",
       R"({"dialogue":[{"portrait":"rival","expression":"","text":"Hey","boxState":"loud","sound":"beep"},)"
       R"({"portrait":"hero","text":"no keys"},7]})");
  Seed("dialogue_script_fuzz", "roll.txt", "Title--line\n--a++b--c\n--");

  Seed("remote_config_fuzz", "remote.json",
       R"({"ads":"on","interstitial_interval":3,"hard_mode":{"weeks":[1,2]},"song_list_version":null,"0":true})");
  Seed("remote_config_fuzz", "platform.json",
       R"({"backend":"local","ads":{"outcome":"completed","delivery":"worker","screenWidth":1080,"density":2.5},)"
       R"("consent":{"error":""},"remoteConfig":"remote.json","haptics":true,"device":{"model":"Seed",)"
       R"("language":"French","musicVolume":0.5,"lowMemory":false},"gallery":{"permission":"Granted"}})");

  // Numbers appear in several spellings: padded with spaces, with a decimal comma, and as a list
  // in one string. MAXHEL occurs twice, 45 outside and 60 inside MULTI_CONFIG, so the outcome
  // depends on which of them is applied last.
  Seed("remote_config_load_fuzz", "keys.json",
       R"({"LLRCFM":"1","maColor":"#FF000080","MAXHEL":" 45 ","DBSPEED":"1,5","LCOINBRBA":"1,2.5,3",)"
       R"("ADJLATIMED":{"hero-phone":35},"MULTI_CONFIG":{"MAXHEL":"60"},"UNLOCKCID":"hero,rival,pal"})");
  Seed("remote_config_load_fuzz", "rates.txt", "2,2,3.5,,1e3");

  Seed("ads_banner_store_fuzz", "counters.json",
       R"({"bannerCounters":[{"bannerId":"a","clicked":1,"viewed":2},{"bannerId":"b","viewed":-3}]})");
  Seed("ads_banner_store_fuzz", "cache.json",
       R"({"banners":[{"id":"h1","adsId":"home-banner","text":"Try it","url":"https://store.example/?id=pal.game",)"
       R"("gamePackageIds":["x"],"screenType":4}],"bannerOrders":[],"savedDate":"05/01/2026 12:00:00"})");
  // The same date as savedDate in the cache above, but without seconds, so the two seeds cover two
  // lengths of time stamp.
  Seed("ads_banner_store_fuzz", "stamp.txt", "05/01/2026 12:00");

  Seed("backup_fuzz", "entries.txt",
       "18|PlayerNameKey|hero\n9|coin|1500\n13|music_volume|0.75\n18|PlayerAvatarIdKey|avatar-2\n9|week_unlock_1|1\n"
       "7|short|-12\n3|flag|True\n");

  Seed("stored_text_fuzz", "pp-list.json",
       R"({"listPlayerPP":[{"songId":"neon-stride","pp":120},{"songId":"x","pp":3}]})");
  Seed("stored_text_fuzz", "coin-log.json",
       R"([{"pack_id":"p1","coin_add":100,"player_coin":250,"transaction_id":"t"}])");
  Seed("stored_text_fuzz", "store-time.txt", "05/17/2024 13:45");
  Seed("stored_text_fuzz", "date.txt", "2024-05-17T13:45:10");
  Seed("stored_text_fuzz", "guid.txt", "{0f8fad5b-d9cb-469f-a165-70867728950e}");
  Seed("stored_text_fuzz", "number.txt", "-1,234.5e3");
  Seed("stored_text_fuzz", "url.txt", "https://cdn.rhythmbattle.test:8443/songs/a%20b?x=1&y=two#top");
  Seed("stored_text_fuzz", "markup.txt", "<color=#ff8800>hero</color> <b>wins</b> <size=20>!</size>");

  Seed("locale_fuzz", "french.txt", "fr_FR.UTF-8");
  Seed("locale_fuzz", "chinese.txt", "zh_TW.Big5@stroke");
  Seed("locale_fuzz", "posix.txt", "C.UTF-8");
  Seed("address_fuzz", "queries.txt",
       "https://cdn.rhythmbattle.test/songs/neon-stride.zip\nid=hero 1\ntoken=a&b=c\nempty=\n");
  // The harness cuts at the first line break and tests against noon on 1 March 2026. That moment
  // lies between these two times, so the checks on a running event can be reached.
  Seed("event_time_fuzz", "window.txt", "07/04/2024 09:30:00PM\n12/31/2099 11:59:59PM");
  // The leading line break makes the start empty and leaves an end alone. That end is midnight on
  // 1 March 2026, twelve hours before the harness's fixed time, so the event is already over.
  Seed("event_time_fuzz", "open.txt", "\n03/01/2026 12:00:00AM");
  Seed("address_fuzz", "cached.txt", "http://127.0.0.1:8080/characters/glim/Idle%2Egif?v=2#top");
  // Resolved step by step, the second .. has nothing left to remove at the root, etc is entered
  // and left again, and the result is /bundles/stage.zip. A plain search for the prefix would not
  // show that the path climbs in between.
  Seed("address_fuzz", "relative.txt", "/bundles/../../etc/../bundles/stage.zip");
  Seed("address_fuzz", "climb.txt", "https://cdn.rhythmbattle.test/a/%2e%2e/%2F/b\nk\u00e9y=v\u00e4lue");
  // Besides ordinary lines, the map has a title with a colon in it, two spaces between tags,
  // negative positions, a negative beat length and a coordinate in exponent form.
  Seed(
      "beatmap_fuzz", "map.osu",
      "osu file format v14\n[General]\nAudioFilename: song.ogg\nMode: 0\n[Metadata]\nTitle:Night: drive\n"
      "Tags:Rock  Calm\nSource:ubeat\n[Difficulty]\nOverallDifficulty:6\nSliderMultiplier:1.4\n[Events]\n"
      "0,0,\"bg.png\",0,0\nVideo,-40,\"v.mp4\"\n2,900,100\n[TimingPoints]\n0,500,4,2,1,100,1,0\n100,-50,4,1,0,100,0,1\n"
      "[HitObjects]\n10,20,50,3,2\n50,60,250,6,8,b|1:2|3:4,2,1234567890\n-10,-5,300,12,0,900\n"
      "70,80,400,128,0,650:0:0:0:\n1E+9,7,800,1,8\n");
  // The same format with CRLF line ends and a fractional beat length. The objects start 10 ms
  // apart, far closer than one beat of 333.33 ms, so several of them compete for the same spot in
  // a chart.
  Seed("beatmap_fuzz", "drums.osu",
       "osu file format v14\r\n[General]\r\nMode: 1\r\n[TimingPoints]\r\n0,333.33,4,1,0,100,1,0\r\n"
       "[HitObjects]\r\n256,192,0,5,0\r\n256,192,10,2,0,L|300:192,1,70\r\n256,192,20,1,8\r\n");
  // The conditions cover equality joined by or, a remainder with bounds, and a step range. With
  // curBeat % 2 == 0, above 4 and below 8, beat 6 alone remains; the step range holds 16 to 19.
  // One quoted text contains both an apostrophe and a comma, which must not split its arguments.
  Seed("event_script_fuzz", "script.lua",
       "function onSongStart()\n  makeLuaText('set', 'intro', 'x')\nend\n"
       "function onBeatHit()\n  if curBeat == 4 or curBeat == 8 then\n    triggerEvent('Change Character', 'rival', "
       "'ace')\n"
       "    doTweenZoom('z', 'camGame', 1.2, 0.5)\n  end\n  if curBeat % 2 == 0 and curBeat > 4 and curBeat < 8 then\n"
       "    cameraShake('camGame', '0.05', '0.5')\n  end\nend\nfunction onStepHit()\n  if curStep == 130 then\n"
       "    setTextString('t', \"don't, stop\")\n  end\n  if curStep >= 16 and curStep < 20 then\n"
       "    triggerEvent('Lyric', 'a', 'b')\n  end\nend\n");

  // The blob's bytes are 1 and 2, not zero, so the literal arrives whole without the s suffix. The
  // same harness also receives a real database file from SettingsFile.
  Seed("settings_store_fuzz", "rows.txt",
       "1|i|coin|1500\n2|r|music_volume|0.75\n3|t|PlayerNameKey|hero\n3|b|blob|\x01\x02\n9|n|future|\n");
}

// The importer's reads, behind the byte that picks each.
void Imports() {
  // The first byte is zero, so the s suffix is essential: without it the string would be empty.
  Seed("beatmap_import_fuzz", "beatmap.osu",
       "\x00osu file format v14\n[General]\nAudioFilename: song.ogg\n[Metadata]\nTitle:Night drive\n"
       "[Difficulty]\nOverallDifficulty:6\nSliderMultiplier:1.4\n[TimingPoints]\n0,500,4,2,1,100,1,0\n"
       "[HitObjects]\n100,100,1000,1,0\n400,300,1500,1,0\n200,200,2000,2,0,L|300:200,1,140\n"s);
  // The braces make a vector holding the single value 1, the selecting byte. Parentheses would
  // make one element of value zero and so pick a different read.
  std::vector<uint8_t> stage{1};
  const std::vector<uint8_t> map = ReadAsset("maps/echo-bloom.json");
  stage.insert(stage.end(), map.begin(), map.end());
  Seed("beatmap_import_fuzz", "stage.json", stage);
  // The list mixes a complete song, one whose id is a number, a bare string and one with an empty
  // collection of addresses, so an update has to deal with neighbours it cannot read.
  Seed("beatmap_import_fuzz", "catalogue.json",
       "\x02{\"listSong\": [{\"id\": \"fuzz-song\", \"songName\": \"Old\"}, {\"id\": 5}, \"x\", "
       "{\"id\": \"night-drive\", \"songUrlCollection\": {\"songUrls\": []}}]}"s);
}

void Replies() {
  // The first byte: even to memory, odd to a file.
  for (char byte : {'\0', '\1'}) {
    // Built with a count because the byte may be zero: a string made from a pointer to it would be
    // empty, and the reply would lose its selector.
    const std::string to(1, byte);
    const std::string tag = byte ? "-file" : "";
    Seed("http_reply_fuzz", "length" + tag,
         to + "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: text/plain\r\n\r\nhello"s);
    // Chunks of 5 and 6 bytes join to hello world. The second size carries an extension after a
    // semicolon, and a trailer field follows the closing zero chunk; neither belongs to the body.
    Seed(
        "http_reply_fuzz", "chunked" + tag,
        to +
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;x=1\r\n world\r\n0\r\nX: y\r\n\r\n"s);
    // With no length and no chunking, the body ends when the connection closes.
    Seed("http_reply_fuzz", "until-close" + tag, to + "HTTP/1.0 200 OK\r\n\r\nbody to the end"s);
    Seed("http_reply_fuzz", "not-found" + tag, to + "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing"s);
    Seed("http_reply_fuzz", "redirect" + tag,
         to + "HTTP/1.1 302 Found\r\nLocation: /reply\r\nContent-Length: 0\r\n\r\n"s);
    // The header promises gzip, but abc is not gzip data, so decoding fails although the length is
    // correct.
    Seed("http_reply_fuzz", "gzip" + tag,
         to + "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc"s);
    Seed("http_reply_fuzz", "not-http" + tag, to + "SSH-2.0-OpenSSH\r\n"s);
  }
}

void Requests() {
  Seed("content_request_fuzz", "catalogue.txt",
       "GET /SongData/catalogue HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nAccept: */*\r\n\r\n"s);
  Seed("content_request_fuzz", "head.txt", "HEAD /bundles/file?x=1 HTTP/1.0\r\n\r\n"s);
  // Bare line feeds end these lines instead of CRLF, and there is no Host field.
  Seed("content_request_fuzz", "link-in.txt", "GET /in HTTP/1.1\n\n"s);
  Seed("content_request_fuzz", "link-out.txt", "GET /up/secret HTTP/1.1\r\n\r\n"s);
  Seed("content_request_fuzz", "escaped.txt", "GET /bundles%2Ffile HTTP/1.1\r\n\r\n"s);
}

void SettingsFile() {
  // A working file in the output root, outside the harness folders, so it is never taken for a
  // seed. Removing it first keeps rows from an interrupted run out of the new one; removing a file
  // that does not exist is no error.
  const fs::path path = gOut / "settings-seed.db";
  fs::remove(path);
  {
    // The store lives in a block of its own, so it is destroyed before the file is read back
    // below. The bytes are then taken from a finished file rather than from one still held open.
    auto store = engine::SqliteSettingsStore::Open(path.string());
    if (!store) {
      std::fprintf(stderr, "rb_fuzz_seeds: cannot make a settings file\n");
      std::exit(1);
    }
    store->Set("PlayerNameKey", engine::SettingValue::String("hero"));
    store->Set("coin", engine::SettingValue::Int(1500));
    store->Set("music_volume", engine::SettingValue::Float(0.75f));
    store->Save();
  }
  std::ifstream in(path, std::ios::binary);
  Seed("settings_store_fuzz", "settings.db", std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  fs::remove(path);
}

// Loader inputs: the hero packed as a downloaded character archive (whole,
// and as an entry list of its description alone), pack-file stretches, icon
// searches.
void Loaders() {
  {
    const std::vector<uint8_t> hero = ReadAsset("characters/hero/hero.json");
    std::string description(hero.begin(), hero.end());
    const size_t open = description.find('{');
    if (open == std::string::npos) {
      std::fprintf(stderr, "rb_fuzz_seeds: the hero's description is no object\n");
      std::exit(1);
    }
    // The type goes directly after the first brace and brings its own trailing comma, which is
    // valid JSON because the hero's description has members after it. An empty object would be
    // broken by this.
    description.insert(open + 1, "\"type\": \"character\",");
    engine::AssetArchiveWriter w;
    w.name = "hero";
    w.AddTemplate("characters/hero/hero.json", description);
    for (const char* f : {"hero_sheet", "icon", "iconDie", "iconFull"})
      w.Add("characters/hero/"s + f + ".png", "texture", ReadAsset("characters/hero/"s + f + ".png"));
    w.Add("characters/hero/voice_regions.json", "text", ReadAsset("characters/hero/voice_regions.json"));
    Seed("archive_character_fuzz", "hero.zip", w.ToBytes());
    // The voice is added after the first archive has been taken from the writer. The first zip
    // thus has the voice regions without this sound, and the second goes on from the same entries
    // with the sound added.
    w.Add("characters/hero/voice.ogg", "audio", ReadAsset("characters/hero/voice.ogg"));
    Seed("archive_character_fuzz", "hero-voice.zip", w.ToBytes());
    // The hero's parts refer to each other by path without extension, and its voice is just the
    // letters RIFF. The rival has no sheet, clips or states, and its icon steps out of the folder.
    Seed("archive_character_fuzz", "entries.txt",
         "chars/hero/hero.json|template\n{\"type\":\"character\",\"name\":\"hero\",\"sheet\":\"chars/hero/sheet\","
         "\"clips\":[{\"name\":\"idle\",\"length\":0.4,\"loop\":true,\"frames\":[[0,0,16,24]]}],"
         "\"states\":[{\"name\":\"idle\",\"clip\":\"idle\"}],\"defaultState\":\"idle\","
         "\"transitions\":[{\"from\":\"idle\",\"to\":\"idle\",\"exitTime\":1}],"
         "\"voice\":{\"clip\":\"chars/hero/voice\",\"regions\":\"chars/hero/regions\",\"sampleRate\":22050}}\0"
         "chars/hero/regions.json|text\n{\"regions\":[]}\0chars/hero/voice.wav|bytes\nRIFF\0"
         "chars/rival/rival.json|template\n{\"type\":\"character\",\"name\":\"rival\",\"icon\":\"../up\"}"s);
  }
  // Puts 16 bytes in front of the pack: the offset, then the count, each as eight bytes with the
  // lowest first. An offset of 4 becomes 04 followed by seven zero bytes. The shift works on an
  // unsigned copy, so the sign plays no part in it.
  auto stretch = [](int64_t offset, int64_t count, const std::string& file) {
    std::string out;
    for (int64_t v : {offset, count})
      for (int i = 0; i < 8; ++i) out += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xff);
    return out + file;
  };
  const std::vector<uint8_t> icon = ReadAsset("characters/rival/iconDie.png");
  // Four letters stand before the icon and four after it, so offset 4 is the icon's first byte.
  // Its own size stops exactly at the icon's end, the pack's size less 4 reaches the last byte,
  // and the pack's full size runs 4 bytes past it.
  const std::string pack = "pack" + std::string(icon.begin(), icon.end()) + "tail";
  Seed("pack_bytes_fuzz", "icon.bin", stretch(4, static_cast<int64_t>(icon.size()), pack));
  Seed("pack_bytes_fuzz", "to-end.bin", stretch(4, static_cast<int64_t>(pack.size()) - 4, pack));
  Seed("pack_bytes_fuzz", "past-end.bin", stretch(4, static_cast<int64_t>(pack.size()), pack));
  // Offset and count added together do not fit in a signed 64-bit number, so a bounds check
  // written as a plain sum would overflow.
  Seed("pack_bytes_fuzz", "huge.bin", stretch(INT64_MAX, INT64_MAX, "x"));
  // The first line is the search text, in mixed case; catalogue rows follow. The literal is split
  // after \x89 because the next letter, c, is a hex digit and would be read as part of the escape.
  // The last rows repeat an id and hold bytes that are not valid UTF-8.
  Seed("icon_search_fuzz", "catalogue.txt",
       "RiV\nhero|Neon Stride|hero|neon-stride|week1|\nrival|Echo Bloom|rival|echo-bloom|week1|\n"
       "pal|Echo Bloom|pal|echo-bloom|week2|mod-\xc3\x89"
       "clat\nhero|dup|||||\n\xff\xfe|\xc3|||");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rb_fuzz_seeds ASSETS_DIR OUT_DIR\n");
    return 2;
  }
  // Both roots have to be set before the first writer runs. After that the groups do not depend on
  // each other's output, so their order matters just for how far a run gets before a missing asset
  // stops it.
  gAssets = argv[1];
  gOut = argv[2];
  fs::create_directories(gOut);
  Charts();
  Records();
  ObjectFiles();
  Archives();
  ServedLookArchives();
  SongArchives();
  Stages();
  Pictures();
  Sounds();
  Texts();
  SettingsFile();
  Requests();
  Replies();
  Imports();
  Loaders();
  std::printf("rb_fuzz_seeds: %d seeds in %s\n", gWritten, gOut.c_str());
  return 0;
}
