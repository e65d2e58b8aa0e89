#include "app/tools/CollectionsContent.h"

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/tools/CharacterTestContent.h"
#include "app/tools/Pictures.h"
#include "app/tools/PlayRewardsContent.h"
#include "app/tools/Synth.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioFile.h"
#include "engine/json/Json.h"

namespace content {

namespace {

using OrderedJson = nlohmann::ordered_json;
using engine::Color32;

std::vector<uint8_t> Bytes(const OrderedJson& j) {
  const std::string text = j.dump(2) + "\n";
  return {text.begin(), text.end()};
}

OrderedJson Record(const std::string& id, const std::string& name, const std::string& folder) {
  OrderedJson r;
  r["id"] = id;
  r["Name"] = name;
  r["prefabFolder"] = folder;
  r["assetBundleFilePath"] = "";
  r["cloudAssetUrl"] = "";
  r["canUnlockByAds"] = true;
  return r;
}

// A kind's list: records whose templates lie under the kind's items folder.
struct CollectionLook {
  CollectionLook(std::string i, std::string n, std::string picture = "")
      : id(std::move(i)), name(std::move(n)), icon(std::move(picture)) {}
  std::string id, name;
  std::string icon;  // a built-in picture; empty: none
};

OrderedJson Kind(const char* listKey, const char* urlKey, const std::string& itemsFolder,
                 const std::vector<CollectionLook>& looks) {
  OrderedJson c;
  c[listKey] = OrderedJson::array();
  for (const CollectionLook& look : looks) {
    OrderedJson r = Record(look.id, look.name, itemsFolder);
    if (!look.icon.empty()) r["icon"] = look.icon;
    c[listKey].push_back(r);
  }
  c[urlKey] = "";
  c["cloudAssetItems"] = OrderedJson::array();
  return c;
}

// The bars the content host serves; their colours as the shipped bars give them.
struct ServedBar {
  const char* id;
  const char* name;
  Color32 opponent, player;
};
const ServedBar kServedBars[] = {
    {"dusk-health-bar", "Dusk", Color32(232, 120, 40, 255), Color32(70, 60, 170, 255)},
    {"frost-health-bar", "Frost", Color32(200, 60, 120, 255), Color32(120, 220, 240, 255)}};

OrderedJson Channels(Color32 c) { return OrderedJson::array({c.r, c.g, c.b}); }

// The touch effect the content host serves: the hit ring in its tint, held longer.
struct ServedEffect {
  const char* id;
  const char* name;
  Color32 tint;
  double seconds;
};
const ServedEffect kServedEffects[] = {{"dusk-burst", "Dusk burst", Color32(120, 90, 255, 255), 0.6}};

// A character as its list row shows it: the line under its name is in
// English here, the translation table holding each in French.
struct ShippedCharacter {
  std::string id;
  const char* name;
  const char* description;
};

// The note theme, combo text and count-in the content host serves, each with
// its own pictures (and the count-in its sounds) in its archive.
constexpr const char* kServedNoteTheme = "tide-note";
constexpr const char* kServedComboText = "tide-combo";
constexpr const char* kServedCountIn = "bell-count";
const Color32 kTide(90, 230, 200, 255), kBell(250, 170, 220, 255);
// The play draws a note's head 96 pixels over 0.8 units, as the shipped heads.
constexpr double kNotePixelsPerUnit = 120;
const char* const kLaneNames[4] = {"left", "down", "up", "right"};
// The tide theme's heads: the lanes' colours washed towards sea green.
const Color32 kTideHeads[4] = {Color32(120, 110, 230, 255), Color32(40, 150, 230, 255), Color32(30, 200, 170, 255),
                               Color32(60, 120, 200, 255)};

// A role's characters as the game ships them: the demo three, the GIF one
// (its GIF description inline) and the skeletal one.
OrderedJson RoleCollection(const std::string& role) {
  OrderedJson gif;
  for (const ContentFile& f : GifCharacterFiles())
    if (f.first.size() > 9 && f.first.compare(f.first.size() - 9, 9, ".gif.json") == 0)
      gif = engine::Json::ParseOrderedDocument(std::string(f.second.begin(), f.second.end()))
                .value.value_or(OrderedJson());
  const ShippedCharacter characters[] = {{"hero", "Hero", kHeroDescription},
                                         {"rival", "Rival", kRivalDescription},
                                         {"pal", "Pal", kPalDescription},
                                         {kSkeletonCharacter, "Reed", kReedDescription}};
  OrderedJson c;
  c["characterResources"] = OrderedJson::array();
  for (const auto& [id, name, description] : characters) {
    OrderedJson r = Record(id, name, "chars");
    r["description"] = description;
    // The list icon is the character's health-bar icon.
    r["icon"] = "characters/" + id + "/icon";
    // The demo hero plays with skills (shown while the remote switch allows them).
    if (id == "hero" && role == "heroes") r["skills"] = DemoHeroSkills();
    c["characterResources"].push_back(r);
  }
  OrderedJson g = Record(kGifCharacter, "Glim", "chars");
  g["description"] = kGlimDescription;
  g["icon"] = std::string("characters/") + kGifCharacter + "/icon";
  g["gifCharacterData"] = gif;
  c["characterResources"].push_back(g);
  return c;
}

OrderedJson ShippedHealthBars() {
  return Kind("collection", "_cloudAssetUrl", "healthbars/items",
              {{"default-health-bar", "Classic", "healthbars/icons/default-health-bar"},
               {"stripe-health-bar", "Stripes", "healthbars/icons/stripe-health-bar"},
               {"moss-health-bar", "Moss", "healthbars/icons/moss-health-bar"}});
}

OrderedJson ShippedNoteThemes() {
  return Kind("listNotesThemeData", "cloudAssetUrl", "notes",
              {{"default-note", "Classic", "notes/icons/default-note"},
               {"glow-note", "Glow", "notes/icons/glow-note"},
               {"ember-note", "Ember", "notes/icons/ember-note"}});
}

OrderedJson ShippedComboTexts() {
  return Kind("collection", "_cloudAssetUrl", "combotexts/items",
              {{"default-combo-text", "Classic combo", "combotexts/icons/default-combo-text"},
               {"ember-combo", "Ember combo", "combotexts/icons/ember-combo"}});
}

OrderedJson ShippedCountIns() {
  return Kind("collection", "_cloudAssetUrl", "countdownstartgame/items",
              {{"default-count-down-start-game", "Three, two, one", "Countdown/countdown3"},
               {"ember-count", "Ember count", "Countdown/countdownGo"}});
}

OrderedJson ShippedTouchEffects() {
  return Kind("collection", "_cloudAssetUrl", "toucheffects/items",
              {{"default-touch-effect", "Hit ring", "toucheffects/icons/default-touch-effect"},
               {"ember-burst", "Ember burst", "toucheffects/icons/ember-burst"}});
}

// A look's archive on the host ("skins/<id>": its template) and its record
// in the kind's collection, naming the archive by its path there.
// A look's own files (pictures, sounds) beside its template.
struct LookFile {
  std::string entry, kind;
  std::vector<uint8_t> bytes;
};

// `own` are the files the template names; `listKey` is the kind's list.
void AddServedLook(std::vector<ContentFile>& files, OrderedJson& collection, const std::string& id,
                   const std::string& name, const std::string& kindFolder, const OrderedJson& look,
                   const std::vector<LookFile>& own = {}, const std::string& listKey = "collection",
                   const std::string& itemsFolder = "") {
  engine::AssetArchiveWriter archive;
  archive.name = id;
  // First: the game takes the first entry whose name holds the look's id.
  archive.AddTemplate("assets/" + id + ".json", look.dump(2) + "\n");
  for (const LookFile& f : own) archive.Add(f.entry, f.kind, f.bytes);
  const std::string path = "skins/" + id;
  files.emplace_back(path, archive.ToBytes());
  // A path on the host the collection came from: the game resolves it there.
  OrderedJson r = Record(id, name, itemsFolder.empty() ? kindFolder + "/items" : itemsFolder);
  r["cloudAssetUrl"] = "/" + path;
  r["icon"] = kindFolder + "/icons/" + id;
  collection[listKey].push_back(r);
}

void AddPicture(std::vector<LookFile>& own, const std::string& name, const Canvas& picture) {
  own.push_back({"assets/" + name + ".png", "texture", picture.EncodePNG()});
}

// The note theme's archive: a head and a tap target a lane.
OrderedJson ServedNoteTheme(std::vector<LookFile>& archive) {
  OrderedJson look;
  look["type"] = "note-theme";
  look["pixelsPerUnit"] = kNotePixelsPerUnit;
  look["heads"] = OrderedJson::array();
  look["targets"] = OrderedJson::array();
  for (int lane = 0; lane < 4; ++lane) {
    const std::string head = std::string(kServedNoteTheme) + "-" + kLaneNames[lane];
    const std::string target = std::string(kServedNoteTheme) + "-target-" + kLaneNames[lane];
    AddPicture(archive, head, DrawNoteHead(lane, kTideHeads[lane], Color32(220, 255, 248, 255)));
    AddPicture(archive, target, DrawNoteTarget(lane, kTide));
    look["heads"].push_back(head + ".png");
    look["targets"].push_back(target + ".png");
  }
  return look;
}

// The combo text's archive: its ten digits.
OrderedJson ServedComboText(std::vector<LookFile>& archive) {
  OrderedJson look;
  look["type"] = "combo-text";
  // Drawn as large as the shipped digits: four pixels a font dot, 100 a unit.
  look["pixelsPerUnit"] = 100;
  look["digits"] = OrderedJson::array();
  for (char d = '0'; d <= '9'; ++d) {
    const std::string name = std::string(kServedComboText) + "-" + d;
    AddPicture(archive, name, DrawComboDigit(d, kTide));
    look["digits"].push_back(name + ".png");
  }
  return look;
}

// The count-in's archive: its four signs and four bells.
OrderedJson ServedCountIn(std::vector<LookFile>& archive) {
  OrderedJson look;
  look["type"] = "count-in";
  look["pixelsPerUnit"] = 100;
  look["pictures"] = OrderedJson::array();
  look["sounds"] = OrderedJson::array();
  const std::pair<const char*, int> counts[4] = {{"3", 3}, {"2", 2}, {"1", 1}, {"go", 0}};
  for (const auto& [word, count] : counts) {
    const std::string name = std::string(kServedCountIn) + "-" + word;
    AddPicture(archive, name, DrawCountIn(count == 0 ? "GO!" : word, kBell));
    // Named whole: a sign and its sound share their names' stem.
    look["pictures"].push_back(name + ".png");
    const std::vector<float> pcm = RenderBellCount(count);
    archive.push_back({"assets/" + name + ".wav", "audio",
                       engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, pcm, 1, kSampleRate)});
    look["sounds"].push_back(name + ".wav");
  }
  return look;
}

// A collection archive holding the asset `name`.
ContentFile CollectionArchive(const std::string& path, const std::string& name, const OrderedJson& collection) {
  engine::AssetArchiveWriter list;
  list.name = name;
  list.AddText("assets/" + name + ".json", collection.dump(2) + "\n");
  return {path, list.ToBytes()};
}

}  // namespace

std::vector<ContentFile> CollectionFiles(const std::vector<std::string>& songIds) {
  std::vector<ContentFile> files;
  for (const char* role : {"heroes", "partners", "opponents"})
    files.emplace_back(std::string("characters/collections/") + role + ".json", Bytes(RoleCollection(role)));
  OrderedJson manager;
  manager["allCharacters"] = OrderedJson::array();
  manager["heroes"] = "characters/collections/heroes";
  manager["partners"] = "characters/collections/partners";
  manager["opponents"] = "characters/collections/opponents";
  manager["assetUrl"] = "";
  files.emplace_back("characters/ResourceManager.json", Bytes(manager));

  // The kinds the lists offer list the look every player owns first.
  // Each note theme's row shows its four notes as the theme draws them.
  // The served looks' rows show their pictures from the game's own.
  const std::pair<const char*, NoteThemeLook> noteLooks[] = {{"default-note", NoteThemeLook::Classic},
                                                             {"glow-note", NoteThemeLook::Glow},
                                                             {"ember-note", NoteThemeLook::Ember},
                                                             {kServedNoteTheme, NoteThemeLook::Tide}};
  for (const auto& [id, look] : noteLooks)
    files.emplace_back(std::string("notes/icons/") + id + ".png", DrawNoteTheme(look).EncodePNG());
  files.emplace_back("notes/ListNoteResourceCollection.json", Bytes(ShippedNoteThemes()));
  // The other looks' rows show them as the play draws them: each bar in its
  // two colours, the hit ring in its tint, the combo count in its colour.
  const Color32 ember(255, 140, 51, 255), white(250, 250, 250, 255);
  const std::tuple<const char*, Color32, Color32> barLooks[] = {
      {"default-health-bar", Color32(242, 77, 82, 255), Color32(77, 230, 102, 255)},
      {"stripe-health-bar", Color32(242, 115, 51, 255), Color32(51, 191, 242, 255)},
      {"moss-health-bar", Color32(140, 77, 179, 255), Color32(89, 217, 89, 255)}};
  for (const auto& [id, opponent, player] : barLooks)
    files.emplace_back(std::string("healthbars/icons/") + id + ".png", DrawHealthBarLook(opponent, player).EncodePNG());
  for (const ServedBar& bar : kServedBars)
    files.emplace_back(std::string("healthbars/icons/") + bar.id + ".png",
                       DrawHealthBarLook(bar.opponent, bar.player).EncodePNG());
  for (const auto& [id, tint] : {std::pair{"default-touch-effect", white}, std::pair{"ember-burst", ember}})
    files.emplace_back(std::string("toucheffects/icons/") + id + ".png", DrawTouchEffect(tint).EncodePNG());
  for (const ServedEffect& effect : kServedEffects)
    files.emplace_back(std::string("toucheffects/icons/") + effect.id + ".png",
                       DrawTouchEffect(effect.tint).EncodePNG());
  for (const auto& [id, tint] :
       {std::pair{"default-combo-text", white}, std::pair{"ember-combo", ember}, std::pair{kServedComboText, kTide}})
    files.emplace_back(std::string("combotexts/icons/") + id + ".png", DrawComboText(tint).EncodePNG());
  files.emplace_back(std::string("countdownstartgame/icons/") + kServedCountIn + ".png",
                     DrawCountIn("3", kBell).EncodePNG());
  files.emplace_back("healthbars/HealthBarResourceCollection.json", Bytes(ShippedHealthBars()));
  files.emplace_back("toucheffects/TouchEffectResourceCollection.json", Bytes(ShippedTouchEffects()));
  files.emplace_back("combotexts/ComboTextResourceCollection.json", Bytes(ShippedComboTexts()));
  files.emplace_back("countdownstartgame/CountDownStartGameResourceCollection.json", Bytes(ShippedCountIns()));

  // The character test records: each demo character with the songs it plays
  // and its voice at the note numbers its samples sound at.
  OrderedJson config;
  config["characterData"] = OrderedJson::array();
  int index = 0;
  for (const char* id : {"hero", "rival", "pal"}) {
    OrderedJson d;
    d["characterID"] = id;
    d["characterIcon"] = std::string("characters/") + id + "/icon";
    d["voices"] = OrderedJson::array();
    if (std::string(id) != "pal") d["voices"].push_back(std::string("characters/") + id + "/voice");
    d["commonInstOffsets"] = OrderedJson::array({60 + index, 62 + index, 64 + index, 66 + index});
    d["instOffsets"] = OrderedJson::array();
    if (!songIds.empty()) {
      OrderedJson own;
      own["songId"] = songIds.front();
      own["instOffsets"] = OrderedJson::array({57 + index, 59 + index, 61 + index, 63 + index});
      d["instOffsets"].push_back(own);
    }
    d["songIds"] = OrderedJson::array();
    for (size_t i = 0; i < songIds.size(); ++i) d["songIds"].push_back(songIds[(i + index) % songIds.size()]);
    config["characterData"].push_back(d);
    index += 2;
  }
  // The test characters: one sings on three lane clips (the fourth lane on the
  // player's fallback instrument), the other on its sound font.
  for (const char* id : {kClipTestCharacter, kFontTestCharacter}) {
    const bool clips = std::string(id) == kClipTestCharacter;
    OrderedJson d;
    d["characterID"] = id;
    d["characterIcon"] = std::string("characters/") + id + "/icon";
    d["voices"] = OrderedJson::array();
    d["commonInstOffsets"] = OrderedJson::array();
    if (clips) {
      for (int lane = 0; lane < 3; ++lane)
        d["voices"].push_back(std::string("characters/") + id + "/lane" + std::to_string(lane));
      d["voices"].push_back("");
      for (int key : kChimeBaseKeys) d["commonInstOffsets"].push_back(key);
    }
    d["instOffsets"] = OrderedJson::array();
    d["songIds"] = OrderedJson::array();
    for (const std::string& song : songIds) d["songIds"].push_back(song);
    config["characterData"].push_back(d);
  }
  files.emplace_back("CharacterConfig.json", Bytes(config));
  return files;
}

std::string ServedCharacterManager(const std::string& archivePath) {
  OrderedJson manager;
  manager["allCharacters"] = OrderedJson::array();
  for (const char* role : {"heroes", "partners", "opponents"}) {
    OrderedJson c = RoleCollection(role);
    // A path on the host the manager came from: the game resolves it there.
    OrderedJson r = Record(kServedCharacter, "Spark", "chars");
    r["description"] = kSparkDescription;
    r["cloudAssetUrl"] = "/" + archivePath;
    r["icon"] = ServedCharacterIconPath();
    c["characterResources"].push_back(r);
    manager[role] = c;
  }
  manager["assetUrl"] = "";
  return manager.dump(2) + "\n";
}

std::vector<ContentFile> ServedLookFiles(const ServedLookPaths& paths) {
  std::vector<ContentFile> files;
  OrderedJson bars = ShippedHealthBars();
  for (const ServedBar& bar : kServedBars) {
    OrderedJson look;
    look["type"] = "health-bar";
    look["rect"] = true;  // drawn on the play's canvas
    look["opponent"] = Channels(bar.opponent);
    look["player"] = Channels(bar.player);
    AddServedLook(files, bars, bar.id, bar.name, "healthbars", look);
  }
  files.push_back(CollectionArchive(paths.healthBars, "HealthBarResourceCollection", bars));
  OrderedJson effects = ShippedTouchEffects();
  for (const ServedEffect& effect : kServedEffects) {
    OrderedJson look;
    look["type"] = "touch-effect";
    look["tint"] = Channels(effect.tint);
    look["time"] = effect.seconds;
    AddServedLook(files, effects, effect.id, effect.name, "toucheffects", look);
  }
  files.push_back(CollectionArchive(paths.touchEffects, "TouchEffectResourceCollection", effects));
  {
    OrderedJson notes = ShippedNoteThemes();
    std::vector<LookFile> archive;
    const OrderedJson look = ServedNoteTheme(archive);
    AddServedLook(files, notes, kServedNoteTheme, "Tide", "notes", look, archive, "listNotesThemeData", "notes");
    files.push_back(CollectionArchive(paths.noteThemes, "ListNoteResourceCollection", notes));
  }
  {
    OrderedJson combos = ShippedComboTexts();
    std::vector<LookFile> archive;
    const OrderedJson look = ServedComboText(archive);
    AddServedLook(files, combos, kServedComboText, "Tide combo", "combotexts", look, archive);
    files.push_back(CollectionArchive(paths.comboTexts, "ComboTextResourceCollection", combos));
  }
  {
    OrderedJson countIns = ShippedCountIns();
    std::vector<LookFile> archive;
    const OrderedJson look = ServedCountIn(archive);
    AddServedLook(files, countIns, kServedCountIn, "Bell count", "countdownstartgame", look, archive);
    files.push_back(CollectionArchive(paths.countIns, "CountDownStartGameResourceCollection", countIns));
  }
  return files;
}

}  // namespace content
