#include "app/tools/ContentBuilder.h"
#include "app/tools/PlayRewardsContent.h"

#include "app/tools/AchievementsContent.h"
#include "app/tools/BouncewayContent.h"
#include "app/tools/CharacterTestContent.h"
#include "app/tools/CollectionsContent.h"
#include "app/tools/FoodContent.h"
#include "app/tools/HomeContent.h"
#include "app/tools/MusicLoopContent.h"
#include "app/tools/RewardsContent.h"
#include "app/tools/SelectionContent.h"
#include "app/tools/ShootingContent.h"
#include "app/tools/TextGameContent.h"
#include "app/tools/WebGameContent.h"

#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/tools/AtlasAnimation.h"
#include "app/tools/Charts.h"
#include "app/tools/DialogueContent.h"
#include "app/tools/FormsContent.h"
#include "app/tools/FreePlayContent.h"
#include "app/tools/Pictures.h"
#include "app/tools/SettingsScreenContent.h"
#include "app/tools/Synth.h"
#include "app/tools/TabsContent.h"
#include "app/tools/TranslationTable.h"
#include "app/tools/TutorialContent.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioFile.h"
#include "engine/json/Json.h"

namespace content {

namespace fs = std::filesystem;
using engine::Color32;

std::vector<SongPlan> DemoSongs() { return {MakeNeonStride(), MakeEchoBloom()}; }

std::optional<LongSong> ParseLongSong(const std::string& text) {
  const size_t a = text.find(':');
  if (a == std::string::npos || a == 0) return std::nullopt;
  LongSong song;
  song.id = text.substr(0, a);
  for (char c : song.id)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return std::nullopt;
  const size_t b = text.find(':', a + 1);
  const std::string secs = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
  const std::string notes = b == std::string::npos ? "" : text.substr(b + 1);
  char* end = nullptr;
  song.seconds = std::strtod(secs.c_str(), &end);
  // An hour at most, as clips are.
  if (secs.empty() || *end != '\0' || !(song.seconds >= 4 && song.seconds <= 3600)) return std::nullopt;
  if (b != std::string::npos) {
    long n = std::strtol(notes.c_str(), &end, 10);
    if (notes.empty() || *end != '\0' || n < 0 || n > 1000000) return std::nullopt;
    song.notes = static_cast<int>(n);
  }
  return song;
}

std::vector<std::string> MusicFileNames(const SongPlan& plan) {
  if (plan.hasVoice) return {plan.id + "_Inst", plan.id + "_Voices"};
  return {plan.id};
}

namespace {

// The Ogg writer picks a random stream serial number; a fixed one (with each
// page's checksum redone) keeps regenerated files byte for byte the same.
void FixOggSerial(std::vector<uint8_t>& b, uint32_t serial) {
  auto crc = [](const uint8_t* p, size_t n) {
    uint32_t c = 0;
    for (size_t i = 0; i < n; ++i) {
      c ^= static_cast<uint32_t>(p[i]) << 24;
      for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
    }
    return c;
  };
  size_t pos = 0;
  while (pos + 27 <= b.size() && b[pos] == 'O' && b[pos + 1] == 'g' && b[pos + 2] == 'g' && b[pos + 3] == 'S') {
    size_t segs = b[pos + 26];
    if (pos + 27 + segs > b.size()) return;
    size_t len = 27 + segs;
    for (size_t i = 0; i < segs; ++i) len += b[pos + 27 + i];
    if (pos + len > b.size()) return;
    for (int i = 0; i < 4; ++i) {
      b[pos + 14 + i] = static_cast<uint8_t>(serial >> (8 * i));
      b[pos + 22 + i] = 0;
    }
    uint32_t c = crc(b.data() + pos, len);
    for (int i = 0; i < 4; ++i) b[pos + 22 + i] = static_cast<uint8_t>(c >> (8 * i));
    pos += len;
  }
}

class Writer {
 public:
  explicit Writer(std::string root) : root_(std::move(root)) {}
  BuildResult result;
  // Set: the files are kept here instead of written (to be packed in an archive).
  std::vector<ContentFile>* capture = nullptr;

  bool Text(const std::string& rel, const std::string& text) {
    return Bytes(rel, std::vector<uint8_t>(text.begin(), text.end()));
  }
  bool Json(const std::string& rel, const OrderedJson& j) { return Text(rel, j.dump(1, '\t') + "\n"); }
  bool Bytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
    if (!result.error.empty()) return false;
    if (capture) {
      capture->emplace_back(rel, bytes);
      result.files.push_back(rel);
      return true;
    }
    fs::path p = fs::path(root_) / rel;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
      result.error = "cannot write " + p.string();
      return false;
    }
    result.files.push_back(rel);
    return true;
  }
  bool Audio(const std::string& rel, engine::AudioFileFormat format, const std::vector<float>& pcm,
             double quality = -1) {
    if (!result.error.empty()) return false;
    std::string err;
    auto bytes = engine::AudioFile::Encode(format, pcm, 1, kSampleRate, &err, quality);
    if (bytes.empty()) {
      result.error = rel + ": " + err;
      return false;
    }
    if (format == engine::AudioFileFormat::Ogg) FixOggSerial(bytes, 0x52424331u);
    return Bytes(rel, bytes);
  }

 private:
  std::string root_;
};

// A song's preview: the first half minute of its music with the voices
// mixed in, what the music player plays.
std::vector<float> PreviewPcm(const std::vector<float>& inst, const std::vector<float>& voice) {
  std::vector<float> pcm(
      inst.begin(),
      inst.begin() + static_cast<long>(std::min(inst.size(), static_cast<size_t>(kPreviewSeconds * kSampleRate))));
  float peak = 0;
  for (size_t i = 0; i < pcm.size(); ++i) {
    if (i < voice.size()) pcm[i] += voice[i];
    peak = std::max(peak, std::fabs(pcm[i]));
  }
  // Two tracks together may run past full scale, and the small file's coding
  // overshoots the peaks: the mix is turned down to leave it room, never clipped.
  constexpr float kPeak = 0.75f;
  if (peak > kPeak) {
    for (float& v : pcm) v *= kPeak / peak;
  }
  return pcm;
}

std::string ShippedPreviewPath(const std::string& id) { return "previews/" + id + ".ogg"; }
// A preview is a taste of the song, heard on a phone's speaker: the smallest file serves.
constexpr double kPreviewQuality = 0;

const char* const kDemoWeek = "week-demo";
const char* const kPracticeWeek = "week-tutorial";
const char* const kDemoEvent = "bloom-fest";
// An event of an older catalogue, no longer shipped: rebuilding drops it.
const char* const kDroppedEvent = "bloom-fest-lost";
// The stray-reward catalogue's event.
const char* const kStrayRewardEvent = "stray-prize";

struct Anim {
  std::string name;
  Pose pose;
  bool miss;
};

// Sheet rows, top to bottom. Directions: 0 left, 1 down, 2 up, 3 right.
const std::vector<Anim>& Anims() {
  static const std::vector<Anim> a = {
      {"idle", Pose::Idle, false},
      {"Sing0", Pose::Left, false},
      {"Sing1", Pose::Down, false},
      {"Sing2", Pose::Up, false},
      {"Sing3", Pose::Right, false},
      {"MissNote0", Pose::Left, true},
      {"MissNote1", Pose::Down, true},
      {"MissNote2", Pose::Up, true},
      {"MissNote3", Pose::Right, true},
      // The cheer after a combo and on "Play Animation" events.
      {"Hey", Pose::Up, false},
  };
  return a;
}

constexpr int kFramesPerAnim = 2;
// The stage draws a figure's frame up to seven times its 64 x 96 pixels in a
// large phone window: the sheet is drawn this many times finer, at as many
// more pixels a unit, so the figure keeps its size on the stage but is sharp.
constexpr int kStageFine = 4;

struct StageCharacter {
  CharacterLook look;
  bool isHero = false;
  std::vector<std::string> tags;
  std::string colorHex;
  char voiceVowel = 0;  // the vowel its sampled voice sings; 0: no voice of its own
};

StageCharacter MakeCharacter(const CharacterLook& look, bool hero, const char* tag, const char* colorHex) {
  StageCharacter c;
  c.look = look;
  c.look.facesLeft = hero;  // the player stands on the right, facing the opponent
  c.isHero = hero;
  if (tag[0] != '\0') c.tags.push_back(tag);
  c.colorHex = colorHex;
  return c;
}

StageCharacter MakeCharacter(const char* name, const char* tag, const char* colorHex) {
  const CharacterLook look = StageLook(name);
  return MakeCharacter(look, look.facesLeft, tag, colorHex);
}

StageCharacter MakeCharacter(const char* name, Color32 body, Color32 accent, Color32 skin, bool hero, float height,
                             const char* tag, const char* colorHex) {
  CharacterLook look;
  look.name = name;
  look.body = body;
  look.accent = accent;
  look.skin = skin;
  look.height = height;
  return MakeCharacter(look, hero, tag, colorHex);
}

std::vector<StageCharacter> Characters() {
  std::vector<StageCharacter> out;
  out.push_back(MakeCharacter("hero", "hey", "31B0FF"));
  out.back().voiceVowel = 'o';
  out.push_back(MakeCharacter("rival", "echo", "E8405A"));
  out.back().voiceVowel = 'a';
  out.push_back(MakeCharacter("pal", "", "FFC830"));
  return out;
}

OrderedJson Rect(int x, int y, int w, int h) { return OrderedJson::array({x, y, w, h}); }

// The sampled keys of the characters' voices: every fifth semitone over the
// pitches the voiced songs' voice charts sing.
std::vector<int> VoiceKeys() {
  int lo = 127, hi = 0;
  for (const SongPlan& plan : DemoSongs()) {
    if (!plan.hasVoice) continue;
    for (const auto& n : plan.melody) {
      int m = n.midi - (plan.SideOf(n) == Side::Player ? 0 : 12);
      lo = std::min(lo, m);
      hi = std::max(hi, m);
    }
  }
  std::vector<int> keys;
  for (int k = lo; k < hi + 5; k += 5) keys.push_back(k);
  return keys;
}

// The voice's clip and its region list, as the character's sound font reads them.
void WriteVoice(Writer& out, const StageCharacter& ch, const std::string& dir, const BuildOptions& options) {
  VoiceFont font = RenderVoiceFont(VoiceKeys(), VowelFor(ch.voiceVowel));
  OrderedJson regions = OrderedJson::array();
  for (const VoiceRegion& r : font.regions) {
    OrderedJson e = OrderedJson::object();
    e["key"] = r.key;
    e["lokey"] = r.lokey;
    e["hikey"] = r.hikey;
    e["pitch_keycenter"] = r.key;
    e["offset"] = r.offset;
    e["end"] = r.end;
    e["loop_start"] = r.loopStart;
    e["loop_end"] = r.loopEnd;
    regions.push_back(e);
  }
  out.Json(dir + "voice_regions.json", regions);
  if (options.audio) out.Audio(dir + "voice.ogg", engine::AudioFileFormat::Ogg, font.pcm);
}

// `archived`: the description says it is a character, as an archive's template entry must.
void WriteCharacter(Writer& out, const StageCharacter& ch, const BuildOptions& options, bool archived = false) {
  const std::string dir = "characters/" + ch.look.name + "/";
  const int rows = static_cast<int>(Anims().size());
  const int frameW = kFrameW * kStageFine, frameH = kFrameH * kStageFine;
  Canvas sheet(frameW * kFramesPerAnim, frameH * rows);
  OrderedJson clips = OrderedJson::array();
  for (int r = 0; r < rows; ++r) {
    const Anim& a = Anims()[static_cast<size_t>(r)];
    OrderedJson frames = OrderedJson::array();
    for (int f = 0; f < kFramesPerAnim; ++f) {
      sheet.Paste(DrawCharacter(ch.look, a.pose, a.miss, f, kStageFine), f * frameW, r * frameH);
      // Frame rectangles count rows from the bottom of the sheet, as textures do.
      frames.push_back(Rect(f * frameW, (rows - 1 - r) * frameH, frameW, frameH));
    }
    OrderedJson clip = OrderedJson::object();
    clip["name"] = a.name;
    clip["frames"] = frames;
    clip["frameRate"] = a.pose == Pose::Idle ? 6 : 12;
    clip["length"] = a.pose == Pose::Idle ? 0.5 : 0.25;
    clip["loop"] = false;
    clips.push_back(clip);
  }
  out.Bytes(dir + ch.look.name + "_sheet.png", sheet.EncodePNG());
  const char* moods[] = {"icon", "iconDie", "iconFull"};
  for (int m = 0; m < 3; ++m)
    out.Bytes(dir + moods[m] + ".png", DrawIcon(ch.look, m, m == 0 ? kFaceFine : kIconFine).EncodePNG());

  // Animator: a trigger per pose from any state; poses return to idle at their end.
  OrderedJson params = OrderedJson::array();
  OrderedJson transitions = OrderedJson::array();
  auto trigger = [&](const std::string& name, const std::string& to) {
    params.push_back({{"name", name}, {"type", "Trigger"}});
    transitions.push_back({{"from", ""}, {"trigger", name}, {"to", to}});
  };
  trigger("Idle", "idle");
  trigger("Hey", "Hey");
  for (int d = 0; d < 4; ++d) {
    std::string n = std::to_string(d);
    trigger("Sing" + n, "Sing" + n);
    trigger("SingLongStart" + n, "Sing" + n);
    trigger("SingLongEnd" + n, "idle");
    trigger("MissNote" + n, "MissNote" + n);
  }
  params.push_back({{"name", "IdleSpeed"}, {"type", "Float"}, {"default", 1}});
  for (int d = 0; d < 4; ++d)
    params.push_back({{"name", "SingLongSpeed" + std::to_string(d)}, {"type", "Float"}, {"default", 1}});
  OrderedJson states = OrderedJson::array();
  for (const auto& a : Anims()) {
    states.push_back({{"name", a.name}, {"clip", a.name}, {"speedParameter", a.pose == Pose::Idle ? "IdleSpeed" : ""}});
    if (a.pose != Pose::Idle) transitions.push_back({{"from", a.name}, {"exitTime", 1}, {"to", "idle"}});
  }

  OrderedJson j = OrderedJson::object();
  if (archived) j["type"] = "character";
  j["name"] = ch.look.name;
  j["sheet"] = dir + ch.look.name + "_sheet";
  j["frameWidth"] = frameW;
  j["frameHeight"] = frameH;
  j["pixelsPerUnit"] = 100 * kStageFine;
  j["pivot"] = OrderedJson::array({0.5, 0.0});
  j["isHeroPrefab"] = ch.isHero;
  j["characterSelectionScale"] = 1;
  j["danceEveryNumBeats"] = 2;
  j["tag"] = "";
  j["tags"] = ch.tags;
  j["hasShadow"] = true;
  j["animComboName"] = "Hey";
  j["isCustomHealthBarColor"] = true;
  j["healthBarColor"] = "#" + ch.colorHex;
  j["icon"] = dir + "icon";
  j["iconDie"] = dir + "iconDie";
  j["iconFull"] = dir + "iconFull";
  j["clips"] = clips;
  j["defaultState"] = "idle";
  j["states"] = states;
  j["parameters"] = params;
  j["transitions"] = transitions;
  if (ch.voiceVowel != 0) {
    j["voice"] = {{"clip", dir + "voice"}, {"regions", dir + "voice_regions"}, {"sampleRate", kSampleRate}};
    WriteVoice(out, ch, dir, options);
  }
  out.Json(dir + ch.look.name + ".json", j);
}

// The character the content server offers: drawn as the built-in ones are.
StageCharacter ServedCharacter() {
  return MakeCharacter(kServedCharacter, Color32(120, 210, 60, 255), Color32(255, 240, 90, 255),
                       Color32(240, 200, 165, 255), true, 1.05f, "", "78D23C");
}

// Its asset archive: the description first (the game takes the first entry
// naming the character), then its sheet and icons. A modder's slip: a sheet
// smaller than the frames the description cuts from it.
std::vector<uint8_t> ServedCharacterArchive(const BuildOptions& options, std::string& error, bool smallSheet = false) {
  std::vector<ContentFile> files;
  Writer captured("");
  captured.capture = &files;
  WriteCharacter(captured, ServedCharacter(), options, true);
  if (!captured.result.error.empty()) {
    error = captured.result.error;
    return {};
  }
  engine::AssetArchiveWriter archive;
  archive.name = kServedCharacter;
  for (const ContentFile& f : files)
    if (f.first.ends_with(".json")) archive.AddTemplate(f.first, std::string(f.second.begin(), f.second.end()));
  for (const ContentFile& f : files)
    if (f.first.ends_with(".png"))
      archive.Add(f.first, "texture",
                  smallSheet && f.first.ends_with("_sheet.png") ? Canvas(64, 64).EncodePNG() : f.second);
  return archive.ToBytes();
}

// A lamp of the stage: dim, and a flash it shows for a moment when triggered
// (its trigger says "flash", so it keeps dark for players who switch flashing off).
void WriteLamp(Writer& out, const std::string& dir, Color32 light) {
  Canvas sheet(kLampW * 2, kLampH);
  sheet.Paste(DrawLamp(light, false), 0, 0);
  sheet.Paste(DrawLamp(light, true), kLampW, 0);
  out.Bytes(dir + "lamp_sheet.png", sheet.EncodePNG());
  OrderedJson j = OrderedJson::object();
  j["name"] = "lamp";
  j["sheet"] = dir + "lamp_sheet";
  j["pixelsPerUnit"] = 100;
  j["pivot"] = OrderedJson::array({0.5, 0.0});
  j["clips"] = OrderedJson::array({{{"name", "dim"},
                                    {"frames", OrderedJson::array({Rect(0, 0, kLampW, kLampH)})},
                                    {"frameRate", 1},
                                    {"length", 0.5},
                                    {"loop", true}},
                                   {{"name", "lit"},
                                    {"frames", OrderedJson::array({Rect(kLampW, 0, kLampW, kLampH)})},
                                    {"frameRate", 1},
                                    {"length", 0.2},
                                    {"loop", false}}});
  j["defaultState"] = "dim";
  j["states"] = OrderedJson::array({{{"name", "dim"}, {"clip", "dim"}}, {{"name", "lit"}, {"clip", "lit"}}});
  j["parameters"] = OrderedJson::array({{{"name", "flash"}, {"type", "Trigger"}}});
  j["transitions"] = OrderedJson::array(
      {{{"from", ""}, {"trigger", "flash"}, {"to", "lit"}}, {{"from", "lit"}, {"exitTime", 1}, {"to", "dim"}}});
  out.Json(dir + "lamp.json", j);
}

void WriteCountIn(Writer& out, const BuildOptions& options) {
  out.Bytes("Countdown/countdown3.png", DrawCountIn("3").EncodePNG());
  out.Bytes("Countdown/countdown2.png", DrawCountIn("2").EncodePNG());
  out.Bytes("Countdown/countdown1.png", DrawCountIn("1").EncodePNG());
  out.Bytes("Countdown/countdownGo.png", DrawCountIn("GO!").EncodePNG());
  OrderedJson intro = OrderedJson::object();
  intro["firstSprite"] = "Countdown/countdown3";
  intro["readySprite"] = "Countdown/countdown2";
  intro["setSprite"] = "Countdown/countdown1";
  intro["goSprite"] = "Countdown/countdownGo";
  intro["intro3Clip"] = "Audio/intro3";
  intro["intro2Clip"] = "Audio/intro2";
  intro["intro1Clip"] = "Audio/intro1";
  intro["introGoClip"] = "Audio/intro4";
  intro["originScale"] = OrderedJson::array({1, 1, 1});
  out.Json("Countdown/IntroData.json", intro);
  if (!options.audio) return;
  // intro3 is the first count ("three"), intro4 the "go".
  out.Audio("Audio/intro3.ogg", engine::AudioFileFormat::Ogg, RenderCountIn(3));
  out.Audio("Audio/intro2.ogg", engine::AudioFileFormat::Ogg, RenderCountIn(2));
  out.Audio("Audio/intro1.ogg", engine::AudioFileFormat::Ogg, RenderCountIn(1));
  out.Audio("Audio/intro4.ogg", engine::AudioFileFormat::Ogg, RenderCountIn(0));
  // The buttons' standard click sound.
  out.Audio("Audio/clickText.ogg", engine::AudioFileFormat::Ogg, RenderClick());
  // The confirm sound of menus, rewards and a caught lucky star.
  out.Audio("Audio/confirmMenu.ogg", engine::AudioFileFormat::Ogg, RenderChime());
  // A missed note, the lost play's confirm and the duel winner's cheer.
  out.Audio("Audio/missnote1.ogg", engine::AudioFileFormat::Ogg, RenderMissNote());
  out.Audio("Audio/gameOverEnd.ogg", engine::AudioFileFormat::Ogg, RenderGameOverEnd());
  out.Audio("Audio/cheeringppl.ogg", engine::AudioFileFormat::Ogg, RenderCheer());
  // The beat recorder's song: a minute at 120 beats a minute.
  out.Audio("Audio/clickSong.ogg", engine::AudioFileFormat::Ogg, RenderClickSong(60, 120));
  out.Audio("guns/shot.ogg", engine::AudioFileFormat::Ogg, RenderGunShot(kSampleRate));
}

int TriggerTypeOf(const std::string& eventName) {
  if (eventName == "Add Camera Zoom") return 1;
  if (eventName == "Play Animation") return 2;
  if (eventName == "Lyric") return 4;
  if (eventName == "Screen Shake") return 5;
  if (eventName == "Change Scroll Speed") return 6;
  if (eventName == "Set Cam Zoom") return 8;
  return 0;  // the rest act through their listeners only
}

OrderedJson NoteEventItems(const SongPlan& plan) {
  OrderedJson items = OrderedJson::array();
  std::set<std::string> seen;
  for (const auto& cue : plan.events) {
    std::string tag = EventTag(cue);
    if (!seen.insert(tag).second) continue;
    OrderedJson it = OrderedJson::object();
    it["name"] = tag;
    it["eventType"] = 2;  // timed chart event
    it["delayTime"] = 0;
    it["noteID"] = -2;    // any note
    it["noteTag"] = tag;  // the event list's key: name-value1-value2
    it["mustHitSection"] = true;
    it["ignoreGenerateNote"] = false;
    it["triggerType"] = TriggerTypeOf(cue.name);
    it["mappingEventData1"] = cue.value1;
    it["mappingEventData2"] = cue.value2;
    it["mappingEventData3"] = "";
    if (!cue.value2ByLanguage.empty()) it["mappingEventData2List"] = cue.value2ByLanguage;
    OrderedJson listeners = OrderedJson::array();
    if (cue.name == "Focus Character")
      listeners.push_back({{"target", "GameController"}, {"method", "FocusCharacter"}, {"argument", cue.value1}});
    it["onTrigger"] = listeners;
    // No times here: the handler then reads the chart's event list.
    it["startTimes"] = OrderedJson::array();
    it["curSteps"] = OrderedJson::array();
    it["curBeats"] = OrderedJson::array();
    items.push_back(it);
  }
  return items;
}

// The stage's auto events, for the songs whose cues name one: a beat drop
// shakes the screen by its first value and zooms by its second.
OrderedJson StageAutoEvents(const SongPlan& plan) {
  OrderedJson list = OrderedJson::array();
  const bool drops = std::any_of(plan.events.begin(), plan.events.end(),
                                 [](const EventCue& cue) { return cue.name == kBeatDropEvent; });
  if (!drops) return list;
  auto concrete = [](const char* name, const char* eventName, const char* value1, const char* value2) {
    return OrderedJson{{"name", name},
                       {"noteID", -2},
                       {"eventName", eventName},
                       {"mappingEventData1", value1},
                       {"mappingEventData2", value2},
                       {"mappingEventData3", ""}};
  };
  list.push_back({{"eventName", kBeatDropEvent},
                  {"mappingEventItems", OrderedJson::array({concrete("drop shake", "Screen Shake", "$1", "$1"),
                                                            concrete("drop zoom", "Add Camera Zoom", "$2", "0.5")})}});
  return list;
}

void WriteAtlasAnimation(Writer& out) {
  const AtlasAnimationFiles& files = PalCheerFiles();
  AtlasAnimationOutput a = MakePalCheer();
  out.Json(files.longKeys + ".json", a.longKeys);
  out.Json(files.shortKeys + ".json", a.shortKeys);
  out.Json(files.spriteMap + ".json", a.spriteMap);
  out.Bytes(files.atlasPicture + ".png", a.atlasPng);
  for (size_t i = 0; i < a.regions.size(); ++i)
    out.Bytes(files.spriteFolder + "/" + a.regions[i].name + ".png", a.spritePngs[i]);
}

// The cheering pal over the stage, read in one key set or the other.
OrderedJson AtlasAnimationEntry(bool shortKeys) {
  const AtlasAnimationFiles& files = PalCheerFiles();
  OrderedJson e = OrderedJson::object();
  e["name"] = "pal-cheer";
  e["animation"] = shortKeys ? files.shortKeys : files.longKeys;
  e["spritemap"] = files.spriteMap;
  e["atlas"] = files.atlasPicture;
  e["sprites"] = files.spriteFolder;
  e["pixelsPerUnit"] = 100 * kPalCheerFine;
  e["position"] = OrderedJson::array({shortKeys ? -0.5 : 0.5, -0.25, 0});
  e["scale"] = OrderedJson::array({1, 1, 1});
  e["startFrame"] = 0;
  e["endFrame"] = 7;
  return e;
}

OrderedJson StageCharacterEntry(const std::string& name, double x, double y, bool flip, int order) {
  OrderedJson c = OrderedJson::object();
  c["name"] = name;
  c["resource"] = "characters/" + name + "/" + name;
  c["position"] = OrderedJson::array({x, y, 0});
  c["scale"] = OrderedJson::array({flip ? -1 : 1, 1, 1});
  c["sortingOrder"] = order;
  return c;
}

// A stage's name, picture and its three singers, the first keys of every map.
OrderedJson StageMapHead(const SongPlan& plan) {
  OrderedJson m = OrderedJson::object();
  m["name"] = plan.id;
  m["background"] = "stages/" + plan.id + "/background";
  m["backgroundPixelsPerUnit"] = 100 * kBackdropFine;
  m["backgroundParallax"] = 0.8;
  OrderedJson chars = OrderedJson::array();
  chars.push_back(StageCharacterEntry("hero", 1.0, -0.9, false, 3));
  chars.push_back(StageCharacterEntry(plan.opponent, -1.0, -0.9, false, 2));
  // Where pal sings against the hero she is not the partner as well.
  const bool partner = plan.opponent != "pal";
  if (partner) {
    OrderedJson pal = StageCharacterEntry("pal", 0.0, -0.7, false, 1);
    // She stands between the two singers: her turn aims at her middle, which
    // keeps both of them on the stage, rather than past her side at the hero.
    pal["offsetShowCam"] = 0;
    chars.push_back(pal);
  }
  m["characters"] = chars;
  m["myPlayer"] = "hero";
  m["opPlayer"] = plan.opponent;
  if (partner) m["partnerPlayer"] = "pal";
  return m;
}

// Every stage has the partner; only charts with partner sections let her sing.
OrderedJson StageMapJson(const SongPlan& plan, bool partnerSings, bool withVoiceChart) {
  OrderedJson m = StageMapHead(plan);
  m["myPlayers"] = OrderedJson::array({"hero"});
  m["opPlayers"] = OrderedJson::array({plan.opponent});
  m["partnerPlayers"] = m.contains("partnerPlayer") ? OrderedJson::array({"pal"}) : OrderedJson::array();
  OrderedJson charts = OrderedJson::array();
  for (Difficulty d : kDifficulties) charts.push_back("Level/" + plan.id + DifficultySuffix(d));
  m["noteDatas"] = charts;
  m["voiceData"] = withVoiceChart ? OrderedJson("Level/" + plan.id + "-voice") : OrderedJson(nullptr);
  auto names = MusicFileNames(plan);
  m["musicInst"] = "MusicData/" + names[0];
  m["musicVoice"] = plan.hasVoice ? OrderedJson("MusicData/" + names[1]) : OrderedJson(nullptr);
  m["isUsePartnerSection"] = partnerSings;
  m["hasCharacterShadow"] = true;
  m["isAllowChangeCharacter"] = true;
  m["isShowOpNote"] = true;
  m["enemyDamage"] = 0;
  m["maxHealth"] = 0;
  m["hpReduceWhenPressWrong"] = 1;
  m["cameraWidth"] = -1;
  m["bpm"] = plan.tempo.BpmAtBar(0);
  m["introAsset"] = "Countdown/IntroData";
  // Above the characters, where the lyric cues type their lines.
  OrderedJson lyric = OrderedJson::object();
  lyric["name"] = kLyricText;
  lyric["position"] = OrderedJson::array({0, 2.2, 0});
  lyric["fontSize"] = 28;
  lyric["timeDisplayBeforeHide"] = 2;
  m["lyricTexts"] = OrderedJson::array({lyric});
  // Pal singing against the hero does not cheer from the backdrop as well.
  m["atlasAnimations"] =
      plan.opponent == "pal" ? OrderedJson::array() : OrderedJson::array({AtlasAnimationEntry(plan.hasVoice)});
  // The story's songs open with their dialogue ("maps/<id>Dialogue").
  const auto& talking = StoryDialogueSongs();
  if (std::find(talking.begin(), talking.end(), plan.id) != talking.end())
    m["startAnimations"] = OrderedJson::array({{{"template", "DialogueBox"}, {"name", "dialogue"}}});
  if (!plan.stageDifficulties.empty()) {
    OrderedJson configs = OrderedJson::array();
    for (const StageDifficulty& d : plan.stageDifficulties) {
      OrderedJson c = OrderedJson::object();
      c["enemyDamage"] = d.enemyDamage;
      c["minHPRemainWhenEnemyDamage"] = d.minHPRemainWhenEnemyDamage;
      c["minSpeed"] = d.minSpeed;
      configs.push_back(c);
    }
    OrderedJson v2 = OrderedJson::object();
    v2["difficultyConfigs"] = configs;
    m["mapDataConfigV2"] = v2;
  }
  if (withVoiceChart) {
    // Lamps either side pulse on every beat and flash on every second one;
    // the partner cheers when the song turns intense. They stand on the
    // characters' ground, the stage picture's foot, so a wide window that
    // shows them does not show them under the stage, over the lanes.
    const std::string lamp = "stages/" + plan.id + "/lamp";
    auto piece = [&](const char* name, double x) {
      return OrderedJson{{"name", name},
                         {"resource", lamp},
                         {"position", OrderedJson::array({x, -0.9, 0})},
                         {"scale", OrderedJson::array({1, 1, 1})},
                         {"sortingOrder", 0},
                         {"pulse", {{"scale", OrderedJson::array({1.06, 1.06})}, {"time", 0.1}}}};
    };
    m["props"] = OrderedJson::array({piece("lamp-left", -2.6), piece("lamp-right", 2.6)});
    OrderedJson flash = OrderedJson::array(
        {{{"target", "lamp-left"}, {"trigger", "flash"}}, {{"target", "lamp-right"}, {"trigger", "flash"}}});
    m["beatTriggers"] = OrderedJson::array(
        {{{"name", "lampFlash"}, {"numBeat", 2}, {"numStep", 0}, {"numSection", 0}, {"onBeat", flash}}});
    int drop = 0;
    while (drop < static_cast<int>(plan.bars.size()) && !plan.bars[static_cast<size_t>(drop)].intense) ++drop;
    m["timeTriggers"] = OrderedJson::array({{{"name", "partnerCheer"},
                                             {"time", plan.tempo.TimeAtBar(drop)},
                                             {"fire", OrderedJson::array({{{"target", "pal"}, {"trigger", "Hey"}}})}}});
  }
  if (!plan.stageActions.empty()) {
    OrderedJson events = OrderedJson::array();
    for (const StageAction& a : plan.stageActions) {
      OrderedJson e = OrderedJson::object();
      e["time"] = a.time;
      e["function"] = a.function;
      if (a.kind == "string") e["string"] = a.text;
      if (a.kind == "int") e["int"] = static_cast<int>(a.number);
      if (a.kind == "float") e["float"] = a.number;
      if (a.kind == "actionEvent") e["actionEvent"] = a.text;
      events.push_back(e);
    }
    m["eventClips"] = OrderedJson::array(
        {{{"name", "stageDirector"}, {"clip", "song-actions"}, {"startTime", 0}, {"events", events}}});
  }
  if (plan.lowHealthBand > 0) {
    // Low health is shown on the stage: the pal cheers the hero on and the
    // sign over it counts each fall into the band.
    OrderedJson counter = OrderedJson::object();
    counter["name"] = "closeCalls";
    counter["counterID"] = "close-calls";
    counter["minCount"] = 0;
    counter["maxCount"] = 10;
    counter["prefixCounterText"] = "Close calls: ";
    counter["afterFixCounterText"] = "";
    counter["label"] = {{"position", OrderedJson::array({0, 2.5, 0})}, {"fontSize", 12}};
    m["counters"] = OrderedJson::array({counter});
    OrderedJson fire =
        OrderedJson::array({{{"target", "pal"}, {"trigger", "Hey"}}, {{"counter", "closeCalls"}, {"count", 1}}});
    m["healthBands"] =
        OrderedJson::array({{{"name", "lowHealth"}, {"min", 0}, {"max", plan.lowHealthBand}, {"fire", fire}}});
  }
  OrderedJson handler = OrderedJson::object();
  handler["eventJsonV2"] = "Level/" + plan.id + "-events";
  handler["isShakePostion"] = true;
  handler["isShakeRotation"] = false;
  handler["isShakeScale"] = false;
  handler["listNoteEvents"] = NoteEventItems(plan);
  if (OrderedJson autoEvents = StageAutoEvents(plan); !autoEvents.empty()) handler["autoEvents"] = autoEvents;
  m["dataEventHandler"] = handler;
  return m;
}

void WriteStageMap(Writer& out, const SongPlan& plan, bool partnerSings, bool withVoiceChart) {
  out.Json("maps/" + plan.id + ".json", StageMapJson(plan, partnerSings, withVoiceChart));
}

// The map list's "Default Map" row previews this stage. The default leaves
// each song on its own map, so it has no chart: only a short music of its
// own, as every shipped map has one.
void WriteDefaultStageMap(Writer& out, const BuildOptions& options) {
  const SongPlan plan = MakeLongSong("default-map", 16, 0);
  OrderedJson m = StageMapHead(plan);
  m["musicInst"] = "MusicData/" + plan.id;
  m["hasCharacterShadow"] = true;
  m["isAllowChangeCharacter"] = true;
  m["cameraWidth"] = -1;
  m["bpm"] = plan.tempo.BpmAtBar(0);
  out.Json("maps/" + plan.id + ".json", m);
  out.Bytes("stages/" + plan.id + "/background.png",
            DrawBackground(0xdefa, Color32(24, 30, 70, 255), Color32(70, 150, 170, 255), kBackdropFine).EncodePNG());
  if (options.audio)
    out.Audio("MusicData/" + plan.id + ".mp3", engine::AudioFileFormat::Mp3,
              options.silentMusic ? std::vector<float>(static_cast<size_t>(plan.TotalSeconds() * kSampleRate), 0.0f)
                                  : RenderInstrumental(plan));
}

// The built-in avatars: one picture a character, named after it, so each
// stands as an avatar id of its own (the characters' icons share one name).
// The profile shows one over 400 pixels across in a large window, so it is
// drawn finer than the stage's icons; the rows' small faces are shrunk from
// it by halves, as the window draws a picture shrunk far.
constexpr int kAvatarFine = 10;

// The served mod's face: a figure of its own in gold and silver.
CharacterLook OwnModLook() {
  return {"lune", Color32(232, 184, 60, 255), Color32(210, 220, 240, 255), Color32(246, 226, 196, 255), false, 1.0f};
}
void WriteAvatarIcon(Writer& out, const StageCharacter& ch) {
  out.Bytes(AvatarIconPath(ch.look.name) + ".png", DrawIcon(ch.look, 0, kAvatarFine).EncodePNG());
}

OrderedJson SongEntry(const SongPlan& plan, int week) {
  OrderedJson s = OrderedJson::object();
  s["name"] = plan.songName;
  s["modId"] = "";
  s["modName"] = "";
  s["songName"] = plan.songName;
  s["singer"] = plan.singer;
  s["id"] = plan.id;
  s["fileId"] = "";
  s["speedMultipleEasy"] = 0.9;
  s["speedMultiple"] = 1.0;
  s["speedMultipleHard"] = 1.15;
  s["speedMultipleHell"] = 1.3;
  s["hasVocal"] = plan.hasVoice;
  s["week"] = week;
  s["weekId"] = kDemoWeek;
  s["myCharacterIcon"] = AvatarIconPath("hero");
  s["opCharacterIcon"] = AvatarIconPath(plan.opponent);
  s["isIncludeInBuild"] = true;
  s["hasNoteUpMode"] = true;
  s["isFreePlayOnly"] = false;
  s["startTime"] = 0;
  s["endTime"] = 0;  // the whole song
  s["numCoinBonusEasy"] = -1;
  s["numCoinBonusNormal"] = -1;
  s["numCoinBonusHard"] = -1;
  s["numCoinBonusHell"] = -1;
  s["unlockType"] = 0;  // open from the start
  s["numCoinUnlock"] = -1;
  s["songType"] = 0;
  s["songAdsUrl"] = "";
  OrderedJson urls = OrderedJson::array();
  for (int d = 0; d < 4; ++d) urls.push_back({{"difficultMode", d}, {"assetUrl", ""}, {"backupAssetUrl", ""}});
  s["songUrlCollection"] = {{"songUrls", urls}};
  s["StartAnimationPrefabId"] = "";
  s["bundleFileSize"] = 0;
  s["createdDate"] = "12/01/2026";
  s["specialMaxPPBonus"] = 0;
  s["maxPP"] = 100;
  s["bpm"] = plan.tempo.BpmAtBar(0);
  return s;
}

// The shipped catalogue may list other songs too: the demo week's entries
// replace their earlier copies and everything else stays as it was.
void WriteCatalogue(Writer& out, const std::string& root, const std::vector<SongPlan>& songs,
                    const std::vector<SongPlan>& practice) {
  // Every entry of a shipped song names its preview, as its music, whether
  // this run writes the audio or not.
  auto entry = [](const SongPlan& p, int week) {
    OrderedJson e = SongEntry(p, week);
    e["musicPreviewAssetUrl"] = ShippedPreviewPath(p.id);
    return e;
  };
  const std::string rel = "SongData.json";
  OrderedJson c = OrderedJson::object();
  if (std::ifstream in(fs::path(root) / rel, std::ios::binary); in) {
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::Json::ParseOrderedDocument(stored);
    OrderedJson old = parsed ? std::move(*parsed) : OrderedJson();
    if (!old.is_object()) {
      // Never overwrite a catalogue we cannot read: its other songs would be lost.
      out.result.error = rel + " does not read as a catalogue; left as it is";
      return;
    }
    c = std::move(old);
  }
  auto text = [](const OrderedJson& e, const char* key) {
    return e.is_object() && e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : std::string();
  };
  std::set<std::string> ids;
  for (const auto& p : songs) ids.insert(p.id);
  for (const auto& p : practice) ids.insert(p.id);
  auto keepOthers = [&](const char* key, auto isOurs) {
    OrderedJson kept = OrderedJson::array();
    if (c.contains(key) && c[key].is_array())
      for (auto& e : c[key])
        if (!isOurs(e)) kept.push_back(e);
    c[key] = kept;
  };
  keepOthers("listSong", [&](const OrderedJson& e) {
    return ids.count(text(e, "id")) > 0 || text(e, "weekId").rfind(std::string(kDemoEvent) + "-week-", 0) == 0;
  });
  keepOthers("weeksRelationships", [&](const OrderedJson& e) { return text(e, "weekId") == kDemoWeek; });
  keepOthers("listNewSongsID", [&](const OrderedJson& e) { return e.is_string() && ids.count(e.get<std::string>()); });
  for (const auto& p : songs) {
    c["listSong"].push_back(entry(p, 1));
    c["listNewSongsID"].push_back(p.id);
  }
  // Practice songs stand in a week of their own, out of the demo week's story.
  for (const auto& p : practice) {
    OrderedJson e = entry(p, 0);
    e["weekId"] = kPracticeWeek;
    e["hasNoteUpMode"] = false;
    c["listSong"].push_back(e);
  }
  // The demo event plays the demo songs again, each in an event week of its
  // own: a second entry of the song under the week's id (the event mode
  // tells them apart by week), so the story keeps its week.
  keepOthers("eventDataMasters", [&](const OrderedJson& e) {
    const std::string id = text(e, "eventId");
    return id == kDemoEvent || id == kDroppedEvent;
  });
  OrderedJson eventWeeks = OrderedJson::array();
  // Only the demo catalogue (with its practice week) holds the event.
  for (size_t i = 0; !practice.empty() && i < songs.size() && i < 2; ++i) {
    const std::string weekId = std::string(kDemoEvent) + "-week-" + std::to_string(i + 1);
    OrderedJson e = entry(songs[i], 0);
    e["weekId"] = weekId;
    e["hasNoteUpMode"] = false;
    c["listSong"].push_back(e);
    OrderedJson rewards = OrderedJson::array();
    if (i == 0) rewards = {"event-coins-50", "event-hero-pal"};
    eventWeeks.push_back({{"weekId", weekId},
                          {"weekName", i == 0 ? "Opening Night" : "Encore"},
                          {"gameDifficultMode", i == 0 ? 1 : 2},
                          {"rewards", rewards}});
  }
  if (!eventWeeks.empty()) {
    c["eventDataMasters"].push_back({{"eventId", kDemoEvent},
                                     {"eventName", "Bloom Festival"},
                                     {"eventDescription", "Two weeks of encores, rewards after the first"},
                                     {"eventType", 0},
                                     {"eventWeeksData", eventWeeks},
                                     {"startTime", ""},
                                     {"endTime", ""}});
    // The event's own record: clearing its first week unlocks reed as an
    // opponent, claimed on the event screen.
    OrderedJson reed = {{"weekIndex", 0},       {"rewardType", 2}, {"rewardId", "reed"},
                        {"rewardName", "Reed"}, {"number", 1},     {"rewardIcon", "characters/reed/icon"}};
    c["eventData"] = {
        {"eventId", kDemoEvent},
        {"eventName", "Bloom Festival"},
        {"listEventReward", OrderedJson::array({reed})},
        {"listWeekSetting", OrderedJson::array({{{"index", 0}, {"weekName", "Opening Night"}, {"hardMode", 1}},
                                                {{"index", 1}, {"weekName", "Encore"}, {"hardMode", 2}}})}};
  }
  // Clearing the demo week opens the practice week; the week map joins them.
  OrderedJson next = OrderedJson::array();
  if (!practice.empty()) next.push_back(kPracticeWeek);
  c["weeksRelationships"].push_back({{"weekId", kDemoWeek},
                                     {"nextWeeksId", next},
                                     {"previousWeeksId", OrderedJson::array()},
                                     {"nextWeeksIdCanUnlock", next}});
  for (const char* key : {"listHotSongsID", "modInfos", "localAdsBanners", "eventDataMasters"})
    if (!c.contains(key)) c[key] = OrderedJson::array();
  for (const char* key : {"cloudSongDataUrl", "cloudSongDataBackupUrl"})
    if (!c.contains(key)) c[key] = "";
  if (!c.contains("buildVersion")) c["buildVersion"] = 1;
  c["numSongBuild"] = static_cast<int>(c["listSong"].size());
  out.Text(rel, c.dump(2) + "\n");
}

// A served song's archive: its stage map, charts, event list, background and
// music; the characters and the count-in are the game's own.
// A modder's slips, served as archives of their own: the music left out,
// music that does not decode (a file cut to its first bytes), charts that
// are not JSON, or a stage whose singer is a character the game
// does not hold (one the modder meant to bring along).
// The rest are slips in the archive itself: a file that is not a zip, a zip
// without its manifest or with one that is not JSON, the charts left out, a
// background that is not a picture, a member named outside the archive.
enum class ArchiveSlip {
  None,
  NoMusic,
  BadMusic,
  BadChart,
  UnknownSinger,
  NotZip,
  NoManifest,
  ManifestNotJson,
  NoCharts,
  BadPicture,
  DotDotPath,
  AbsolutePath
};

// `music`: the song's encoded music when the caller has it already (one
// encoding for the archives of the same song).
std::vector<uint8_t> SongArchiveBytes(const SongPlan& plan, const BuildOptions& options, std::string& error,
                                      ArchiveSlip slip = ArchiveSlip::None,
                                      const std::vector<uint8_t>* encoded = nullptr) {
  if (slip == ArchiveSlip::NotZip) {
    const std::string text = "A song renamed from a text file: " + plan.songName + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  engine::AssetArchiveWriter archive;
  archive.name = plan.id;
  if (slip == ArchiveSlip::NoManifest) archive.OmitManifest();
  if (slip == ArchiveSlip::ManifestNotJson)
    archive.OverrideManifest("{\"name\": \"" + plan.id + "\", \"entries\": [\n");
  OrderedJson map = StageMapJson(plan, true, false);
  if (slip == ArchiveSlip::UnknownSinger) map["characters"][0]["resource"] = kOwnModUnknownSinger;
  archive.AddText("maps/" + plan.id + ".json", map.dump(1, '\t') + "\n");
  if (slip != ArchiveSlip::NoCharts)
    for (Difficulty d : kDifficulties)
      archive.AddText("Level/" + plan.id + DifficultySuffix(d) + ".json",
                      slip == ArchiveSlip::BadChart ? std::string("{\"song\": {\"notes\": [\n")
                                                    : ChartSectionFormat(plan, d).dump() + "\n");
  archive.AddText("Level/" + plan.id + "-events.json", EventList(plan).dump(1, '\t') + "\n");
  if (slip == ArchiveSlip::BadPicture)
    archive.Add("stages/" + plan.id + "/background.png", "texture", std::vector<uint8_t>(64, 0x2A));
  else
    archive.Add(
        "stages/" + plan.id + "/background.png", "texture",
        DrawBackground(plan.seed, Color32(20, 24, 40, 255), Color32(230, 110, 40, 255), kBackdropFine).EncodePNG());
  if (slip == ArchiveSlip::DotDotPath) archive.AddText("../../" + plan.id + "-escaped.json", "{}\n");
  if (slip == ArchiveSlip::AbsolutePath) archive.AddText("/tmp/" + plan.id + "-escaped.json", "{}\n");
  if (options.audio && slip != ArchiveSlip::NoMusic) {
    std::string err;
    auto music = encoded ? *encoded
                         : engine::AudioFile::Encode(engine::AudioFileFormat::Mp3, RenderInstrumental(plan), 1,
                                                     kSampleRate, &err);
    if (music.empty()) {
      error = plan.id + ": " + err;
      return {};
    }
    if (slip == ArchiveSlip::BadMusic) music.resize(std::min<size_t>(music.size(), 64));
    archive.Add("MusicData/" + MusicFileNames(plan)[0] + ".mp3", "audio", std::move(music));
  }
  return archive.ToBytes();
}

}  // namespace

std::string Sha256Hex(const std::vector<uint8_t>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) return "";
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 15];
  }
  return out;
}

std::vector<SongPlan> ServedSongs() { return {MakeCinderDrift()}; }

// The mod's one song, its singer the mod's name, so the week's tab and row read it.
SongPlan MakeOwnModSong() {
  SongPlan plan = MakeMoonlitSteps();
  plan.singer = kOwnModName;
  return plan;
}

BuildResult BuildContentServer(const std::string& outDir, const BuildOptions& options) {
  Writer out(outDir);
  OrderedJson listSong = OrderedJson::array();
  OrderedJson newIds = OrderedJson::array();
  // A song's preview, what the song lists' music player streams from the host.
  auto preview = [&](const SongPlan& plan, OrderedJson& entry) {
    if (!options.audio) return;
    std::vector<float> inst = options.silentMusic
                                  ? std::vector<float>(static_cast<size_t>(plan.TotalSeconds() * kSampleRate), 0.0f)
                                  : RenderInstrumental(plan);
    std::vector<float> voice = plan.hasVoice && !options.silentMusic ? RenderVoice(plan) : std::vector<float>();
    const std::string rel = ShippedPreviewPath(plan.id);
    if (out.Audio(rel, engine::AudioFileFormat::Ogg, PreviewPcm(inst, voice), kPreviewQuality))
      entry["musicPreviewAssetUrl"] = "/" + rel;
  };
  for (const auto& plan : DemoSongs()) {
    OrderedJson entry = SongEntry(plan, 1);
    preview(plan, entry);
    listSong.push_back(entry);
    newIds.push_back(plan.id);
  }
  // A song outside the build: its archive on the host, its entry pointing
  // there (relative to the catalogue's own host) at the normal difficulty,
  // which every difficulty takes unless it has an entry of its own.
  auto served = [&](const SongPlan& plan, OrderedJson& entry, ArchiveSlip slip = ArchiveSlip::None,
                    const std::string& bundle = "", const std::vector<uint8_t>* music = nullptr) {
    std::string error;
    const std::vector<uint8_t> bytes = SongArchiveBytes(plan, options, error, slip, music);
    if (bytes.empty()) {
      out.result.error = error.empty() ? plan.id + ": the archive could not be written" : error;
      return false;
    }
    const std::string path = "bundles/" + (bundle.empty() ? plan.id : bundle);
    out.Bytes(path, bytes);
    entry = SongEntry(plan, 1);
    entry["isIncludeInBuild"] = false;
    entry["songUrlCollection"]["songUrls"][1]["assetUrl"] = "/" + path;
    entry["songUrlCollection"]["songUrls"][1]["sha256"] = Sha256Hex(bytes);
    entry["bundleFileSize"] = std::round(static_cast<double>(bytes.size()) / 10485.76) / 100.0;
    return true;
  };
  for (const auto& plan : ServedSongs()) {
    OrderedJson entry;
    if (!served(plan, entry)) return out.result;
    preview(plan, entry);
    listSong.push_back(entry);
    newIds.push_back(plan.id);
  }
  // A song the host lists for every difficulty but serves at normal only: its
  // hard map answers 404, for the players' paths through a failed delivery.
  {
    SongPlan plan = MakeCinderDrift();
    plan.id = kHalfServedSong;
    plan.songName = "Cinder Echo";
    plan.seed ^= 0x45434830ull;
    OrderedJson entry;
    if (!served(plan, entry)) return out.result;
    entry["songUrlCollection"]["songUrls"][2]["assetUrl"] = "/bundles/" + plan.id + "-hard";
    listSong.push_back(entry);
  }
  OrderedJson c = OrderedJson::object();
  c["listSong"] = listSong;
  c["listNewSongsID"] = newIds;
  c["listHotSongsID"] = OrderedJson::array();
  c["weeksRelationships"] = OrderedJson::array({{{"weekId", kDemoWeek},
                                                 {"nextWeeksId", OrderedJson::array()},
                                                 {"previousWeeksId", OrderedJson::array()},
                                                 {"nextWeeksIdCanUnlock", OrderedJson::array()}}});
  c["modInfos"] = OrderedJson::array();
  c["cloudSongDataUrl"] = "";
  c["cloudSongDataBackupUrl"] = "";
  c["buildVersion"] = 1;
  c["numSongBuild"] = static_cast<int>(DemoSongs().size());
  c["eventDataMasters"] = OrderedJson::array();
  c["localAdsBanners"] = OrderedJson::array();
  auto writeCatalogue = [&out](const OrderedJson& data, const std::string& path) {
    engine::AssetArchiveWriter archive;
    archive.name = "songdata";
    archive.AddText("SongData.asset", data.dump(2) + "\n");
    out.Bytes(path, archive.ToBytes());
  };
  writeCatalogue(c, kServedCataloguePath);
  // Our own mod, on a catalogue of its own (the operators name it): the host's
  // catalogue and one week of the mod's, whole or with one slip a modder makes.
  {
    const SongPlan plan = MakeOwnModSong();
    const std::pair<ArchiveSlip, std::string> kinds[] = {
        {ArchiveSlip::None, kOwnModCataloguePath},
        {ArchiveSlip::NoMusic, kOwnModNoMusicCataloguePath},
        {ArchiveSlip::BadMusic, kOwnModBadMusicCataloguePath},
        {ArchiveSlip::BadChart, kOwnModBadChartCataloguePath},
        {ArchiveSlip::UnknownSinger, kOwnModUnknownSingerCataloguePath}};
    for (const auto& [slip, path] : kinds) {
      OrderedJson entry;
      const std::string suffix = slip == ArchiveSlip::NoMusic         ? "-no-music"
                                 : slip == ArchiveSlip::BadMusic      ? "-bad-music"
                                 : slip == ArchiveSlip::BadChart      ? "-bad-chart"
                                 : slip == ArchiveSlip::UnknownSinger ? "-unknown-singer"
                                                                      : "";
      if (!served(plan, entry, slip, plan.id + suffix)) return out.result;
      if (slip == ArchiveSlip::None) preview(plan, entry);
      entry["modId"] = kOwnModId;
      entry["modName"] = kOwnModName;
      entry["weekId"] = kOwnModWeek;
      entry["opCharacterIcon"] = kOwnModIconPath;
      entry["modIcon"] = kOwnModIconPath;
      OrderedJson mod = c;
      mod["listSong"].push_back(entry);
      mod["listNewSongsID"].push_back(plan.id);
      mod["modInfos"].push_back({{"modId", kOwnModId},
                                 {"modName", kOwnModName},
                                 {"icon", kOwnModIconPath},
                                 {"tags", OrderedJson::array({"moon", "waltz"})},
                                 {"listWeekId", OrderedJson::array({kOwnModWeek})}});
      writeCatalogue(mod, path);
    }
  }
  // Mods a modder gets wrong, on one catalogue beside our good one: a second
  // mod record under Lune Dorée's id, a mod under a shipped character's id
  // whose archives each hold one slip (and one song with a name far too long),
  // and a mod whose song takes a shipped song's id.
  {
    std::vector<uint8_t> music;
    if (options.audio) {
      std::string err;
      music = engine::AudioFile::Encode(engine::AudioFileFormat::Mp3, RenderInstrumental(MakeOwnModSong()), 1,
                                        kSampleRate, &err);
      if (music.empty()) {
        out.result.error = std::string(kOwnModSong) + ": " + err;
        return out.result;
      }
    }
    OrderedJson mods = c;
    auto mod = [&](const std::string& modId, const std::string& modName, const std::string& weekId) {
      mods["modInfos"].push_back({{"modId", modId},
                                  {"modName", modName},
                                  {"icon", kOwnModIconPath},
                                  {"tags", OrderedJson::array()},
                                  {"listWeekId", OrderedJson::array({weekId})}});
    };
    auto song = [&](const std::string& id, const std::string& songName, ArchiveSlip slip, const std::string& modId,
                    const std::string& modName, const std::string& weekId) {
      SongPlan plan = MakeOwnModSong();
      plan.id = id;
      plan.songName = songName;
      plan.singer = modName;
      OrderedJson entry;
      if (!served(plan, entry, slip, "mod-slips/" + id, &music)) return false;
      entry["modId"] = modId;
      entry["modName"] = modName;
      entry["weekId"] = weekId;
      entry["opCharacterIcon"] = kOwnModIconPath;
      entry["modIcon"] = kOwnModIconPath;
      mods["listSong"].push_back(entry);
      return true;
    };
    bool ok = song(kOwnModSong, MakeOwnModSong().songName, ArchiveSlip::None, kOwnModId, kOwnModName, kOwnModWeek);
    mod(kOwnModId, kOwnModName, kOwnModWeek);
    ok = ok && song(kTwinModSong, "Twin Steps", ArchiveSlip::None, kOwnModId, kTwinModName, kTwinModWeek);
    mod(kOwnModId, kTwinModName, kTwinModWeek);
    const std::pair<const char*, ArchiveSlip> slips[] = {{"Not A Zip", ArchiveSlip::NotZip},
                                                         {"No Manifest", ArchiveSlip::NoManifest},
                                                         {"Manifest Not JSON", ArchiveSlip::ManifestNotJson},
                                                         {"No Charts", ArchiveSlip::NoCharts},
                                                         {"No Music", ArchiveSlip::NoMusic},
                                                         {"Bad Picture", ArchiveSlip::BadPicture},
                                                         {"Dot Dot Path", ArchiveSlip::DotDotPath},
                                                         {"Absolute Path", ArchiveSlip::AbsolutePath}};
    for (const auto& [name, slip] : slips) {
      std::string id = std::string("slip-") + name;
      std::transform(id.begin(), id.end(), id.begin(),
                     [](char ch) { return ch == ' ' ? '-' : static_cast<char>(std::tolower(ch)); });
      ok = ok && song(id, name, slip, kSlipsModId, kSlipsModName, kSlipsModWeek);
    }
    std::string huge;
    while (huge.size() < 4000) huge += "Endless Moonlit Steps Over The Long Road ";
    ok = ok && song(kHugeNameSong, huge, ArchiveSlip::None, kSlipsModId, kSlipsModName, kSlipsModWeek);
    mod(kSlipsModId, kSlipsModName, kSlipsModWeek);
    ok = ok && song(kClashModSong, "Neon Stride Copy", ArchiveSlip::None, kClashModId, kClashModName, kClashModWeek);
    mod(kClashModId, kClashModName, kClashModWeek);
    if (!ok) return out.result;
    writeCatalogue(mods, kModSlipsCataloguePath);
  }
  // A long song beside the host's: a combo in the thousands and a time bar
  // over minutes, with no long song in the build.
  {
    const SongPlan plan = MakeLongSong(kLongSong, kLongSongSeconds, kLongSongNotes);
    OrderedJson entry;
    if (!served(plan, entry)) return out.result;
    OrderedJson withLong = c;
    withLong["listSong"].push_back(entry);
    withLong["listNewSongsID"].push_back(plan.id);
    writeCatalogue(withLong, kLongSongCataloguePath);
  }
  {
    OrderedJson stray = c;
    OrderedJson weeks = OrderedJson::array();
    const auto demo = DemoSongs();
    for (size_t i = 0; i < demo.size() && i < 2; ++i) {
      const std::string weekId = std::string(kStrayRewardEvent) + "-week-" + std::to_string(i + 1);
      OrderedJson e = SongEntry(demo[i], 0);
      e["weekId"] = weekId;
      e["hasNoteUpMode"] = false;
      stray["listSong"].push_back(e);
      weeks.push_back({{"weekId", weekId},
                       {"weekName", i == 0 ? "Lost Prize" : "Try Again"},
                       {"gameDifficultMode", 1},
                       {"rewards", i == 0 ? OrderedJson::array({"event-gem-none"}) : OrderedJson::array()}});
    }
    stray["eventDataMasters"].push_back({{"eventId", kStrayRewardEvent},
                                         {"eventName", "Stray Prize"},
                                         {"eventDescription", "A first week whose prize went astray"},
                                         {"eventType", 0},
                                         {"eventWeeksData", weeks},
                                         {"startTime", ""},
                                         {"endTime", ""}});
    engine::AssetArchiveWriter archive;
    archive.name = "songdata";
    archive.AddText("SongData.asset", stray.dump(2) + "\n");
    out.Bytes(kStrayRewardCataloguePath, archive.ToBytes());
  }
  for (const ContentFile& f : ServedWebGameFiles()) out.Bytes(f.first, f.second);
  // A character to download: its archive, and the manager that lists it.
  {
    std::string error;
    const std::vector<uint8_t> archive = ServedCharacterArchive(options, error);
    if (archive.empty()) {
      out.result.error = error.empty() ? std::string("the served character's archive could not be written") : error;
      return out.result;
    }
    out.Bytes(kServedCharacterArchivePath, archive);
    out.Bytes(kServedCharacterSmallSheetArchivePath, ServedCharacterArchive(options, error, true));
    for (const auto& [path, archivePath] :
         {std::pair{kServedCharacterManagerPath, kServedCharacterArchivePath},
          std::pair{kServedCharacterSmallSheetManagerPath, kServedCharacterSmallSheetArchivePath}}) {
      engine::AssetArchiveWriter manager;
      manager.name = "resourceManager";
      manager.AddText("assets/ResourceManager.json", ServedCharacterManager(archivePath));
      out.Bytes(path, manager.ToBytes());
    }
  }
  // Looks to download, and the collections that list them.
  const ServedLookPaths lookPaths{kServedHealthBarCollectionPath, kServedTouchEffectCollectionPath,
                                  kServedNoteThemeCollectionPath, kServedComboTextCollectionPath,
                                  kServedCountInCollectionPath};
  for (const ContentFile& f : ServedLookFiles(lookPaths)) out.Bytes(f.first, f.second);
  // The GIF character's pictures, for a description that names this host.
  for (const ContentFile& f : GifCharacterFiles())
    if (f.first.ends_with(".gif") || f.first.ends_with("/icons.png")) out.Bytes(f.first, f.second);
  out.result.ok = out.result.error.empty();
  return out.result;
}

// The character test's own two characters: one sings on lane clips, one on a sound font.
std::vector<StageCharacter> TestCharacters() {
  std::vector<StageCharacter> out;
  out.push_back(MakeCharacter(kClipTestCharacter, Color32(60, 190, 170, 255), Color32(250, 240, 120, 255),
                              Color32(255, 214, 170, 255), true, 0.9f, "", "3CBEAA"));
  out.push_back(MakeCharacter(kFontTestCharacter, Color32(150, 90, 220, 255), Color32(250, 250, 250, 255),
                              Color32(238, 196, 160, 255), true, 1.0f, "", "965ADC"));
  out.back().voiceVowel = 'u';
  return out;
}

void WriteCharacterTestContent(Writer& out, const BuildOptions& options) {
  for (const auto& ch : TestCharacters()) WriteCharacter(out, ch, options);
  if (!options.audio) return;
  for (const SoundFile& f : PianoSounds(kSampleRate)) out.Audio(f.first, engine::AudioFileFormat::Ogg, f.second);
  for (const SoundFile& f : TestCharacterSounds(kSampleRate))
    out.Audio(f.first, engine::AudioFileFormat::Ogg, f.second);
}

BuildResult BuildContent(const std::string& outDir, const BuildOptions& options) {
  Writer out(outDir);
  out.Bytes(ServedCharacterIconPath() + ".png", DrawIcon(ServedCharacter().look, 0, kIconFine).EncodePNG());
  // The served mod's face on its tab and its row: a picture the game ships.
  out.Bytes(std::string(kOwnModIconPath) + ".png", DrawIcon(OwnModLook(), 0, kAvatarFine).EncodePNG());
  for (const auto& ch : Characters()) {
    WriteCharacter(out, ch, options);
    WriteAvatarIcon(out, ch);
  }
  WriteCharacterTestContent(out, options);
  for (auto* files : {&GifCharacterFiles, &SkeletonCharacterFiles, &SheetFiles, &FrameListFiles, &TranslationFiles,
                      &SettingsScreenFiles, &HomeScreenFiles, &FreePlayFiles, &TutorialFiles, &AchievementFiles,
                      &RewardFiles, &PlayRewardFiles, &ShootingFiles, &MusicLoopFiles, &PackagedWebGameFiles,
                      &TextGameFiles, &FoodFiles, &BouncewayFiles})
    for (const ContentFile& f : (*files)()) out.Bytes(f.first, f.second);
  if (options.audio)
    for (const LoopClip& clip : MusicLoopClips(kSampleRate))
      out.Audio(clip.path, engine::AudioFileFormat::Ogg, clip.pcm);
  {
    std::vector<std::string> songIds;
    for (const SongPlan& plan : DemoSongs()) songIds.push_back(plan.id);
    for (const ContentFile& f : CollectionFiles(songIds)) out.Bytes(f.first, f.second);
  }
  for (const TabPicture& f : TabPictureFiles()) out.Bytes(f.first, f.second);
  for (const ContentFile& f : SelectionScreenFiles()) out.Bytes(f.first, f.second);
  WriteAtlasAnimation(out);
  WriteCountIn(out, options);
  {
    std::vector<CharacterLook> speakers;
    for (const auto& ch : Characters()) speakers.push_back(ch.look);
    for (const ContentFile& f : DialogueFiles(speakers)) out.Bytes(f.first, f.second);
    if (options.audio) out.Audio("Audio/pixelText.ogg", engine::AudioFileFormat::Ogg, RenderDialogueVoice(kSampleRate));
  }
  std::vector<SongPlan> songs;
  if (options.longSongs.empty()) songs = DemoSongs();
  for (const LongSong& l : options.longSongs) songs.push_back(MakeLongSong(l.id, l.seconds, l.notes));
  // The practice song the note-delay screen plays ships whole, a stage of its
  // own too; its catalogue entry ships with the catalogue.
  std::vector<SongPlan> shipped = songs;
  if (options.longSongs.empty()) shipped.push_back(MakeTutorial());
  for (const auto& plan : shipped) {
    // The tempo-changing song uses the section format, the voiced one the compact format.
    bool sectionFormat = !plan.hasVoice;
    for (Difficulty d : kDifficulties) {
      std::string rel = "Level/" + plan.id + DifficultySuffix(d) + ".json";
      if (sectionFormat) out.Text(rel, ChartSectionFormat(plan, d).dump() + "\n");
      else out.Text(rel, ChartCompactFormat(plan, d) + "\n");
    }
    out.Json("Level/" + plan.id + "-events.json", EventList(plan));
    if (plan.hasVoice) out.Text("Level/" + plan.id + "-voice.json", VoiceChart(plan) + "\n");
    WriteStageMap(out, plan, sectionFormat, plan.hasVoice);
    if (plan.hasVoice) WriteLamp(out, "stages/" + plan.id + "/", Color32(255, 214, 120, 255));
    Color32 top = sectionFormat ? Color32(36, 18, 84, 255) : Color32(250, 150, 110, 255);
    Color32 bottom = sectionFormat ? Color32(230, 60, 160, 255) : Color32(80, 40, 120, 255);
    out.Bytes("stages/" + plan.id + "/background.png",
              DrawBackground(plan.seed, top, bottom, kBackdropFine).EncodePNG());
    if (options.audio) {
      auto names = MusicFileNames(plan);
      auto render = [&](bool voice) {
        if (options.silentMusic)
          return std::vector<float>(static_cast<size_t>(plan.TotalSeconds() * kSampleRate), 0.0f);
        return voice ? RenderVoice(plan) : RenderInstrumental(plan);
      };
      const std::vector<float> inst = render(false);
      const std::vector<float> voice = plan.hasVoice ? render(true) : std::vector<float>();
      out.Audio("MusicData/" + names[0] + ".mp3", engine::AudioFileFormat::Mp3, inst);
      if (plan.hasVoice) out.Audio("MusicData/" + names[1] + ".mp3", engine::AudioFileFormat::Mp3, voice);
      // The catalogue names it as an address inside the assets.
      out.Audio(ShippedPreviewPath(plan.id), engine::AudioFileFormat::Ogg, PreviewPcm(inst, voice), kPreviewQuality);
    }
  }
  if (options.longSongs.empty()) WriteDefaultStageMap(out, options);
  WriteCatalogue(out, outDir, songs,
                 std::vector<SongPlan>(shipped.begin() + static_cast<long>(songs.size()), shipped.end()));
  out.result.ok = out.result.error.empty();
  return out.result;
}

}  // namespace content
