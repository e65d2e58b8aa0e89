/*
 * Builds typed collections out of JSON text. Each Read specialisation gives Guarded a body to run
 * on the parsed document, and Guarded turns a thrown ReadError or JSON exception into null plus a
 * reason. The bodies are put together from small field readers that fall back when a field is
 * missing and throw when it has the wrong type, so one bad field drops the whole asset. Register
 * ties the Read functions to the resource and archive loaders; until it has run, this code offers
 * them none of these types.
 */
#include "content/resources/ResourceAssetReader.h"

#include <nlohmann/json.hpp>

#include "content/resources/Skills.h"
#include "engine/archives/AssetArchive.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/text/Str.h"

namespace game {

namespace {

using nlohmann::json;

// A failed read: the reason, carried up to the caller.
struct ReadError {
  std::string what;
};

// Throwing spares the nested readers from passing errors up by hand. Guarded is where the
// exception is caught, so a reader that calls this has to run inside a Guarded body.
[[noreturn]] void Fail(const std::string& what) { throw ReadError{what}; }

// A missing key and an explicit null both give the fallback, but an empty text counts as given:
// "skillName": "" yields an empty name, not the default one.
std::string TextField(const json& obj, const char* key, const std::string& fallback = "") {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a text");
  return it->get<std::string>();
}

bool Flag(const json& obj, const char* key, bool fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) Fail(std::string("\"") + key + "\" is not true or false");
  return it->get<bool>();
}

// Hands back its own argument, so the check can sit inside an expression. The reference lives no
// longer than the value passed in.
const json& Object(const json& value, const std::string& what) {
  if (!value.is_object()) Fail(what + " is not an object");
  return value;
}

// Only web addresses: anything else would name a file of the device. A
// record may name a path on the host its downloaded collection came from
// ("/characters/x"), which the collection's loader resolves there.
std::string Address(const json& obj, const char* key, bool hostPathToo = false) {
  std::string url = TextField(obj, key);
  const bool hostPath = hostPathToo && engine::Str::StartsWith(url, "/") && !engine::Str::StartsWith(url, "//");
  if (!url.empty() && !hostPath && !engine::Str::StartsWith(url, "http://") &&
      !engine::Str::StartsWith(url, "https://"))
    Fail(std::string("\"") + key + "\" is not a web address: " + url);
  return url;
}

// A missing or null list gives no items, but a null entry inside the list fails the read. The
// order of the entries is kept. An item's address has to be a full web address or empty, since
// host paths are not allowed here.
std::vector<CloudAssetItem> Items(const json& obj, const char* key) {
  std::vector<CloudAssetItem> items;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return items;
  if (!it->is_array()) Fail(std::string("\"") + key + "\" is not a list");
  for (const json& entry : *it) {
    Object(entry, "a cloud asset item");
    items.push_back(
        {TextField(entry, "propertyName"), Address(entry, "downloadUrl"), TextField(entry, "assetFilePath")});
  }
  return items;
}

// Stricter than the text and flag readers: an explicit null is an error here, not a missing value.
// A number written as 5.0 is refused too, because the JSON library stores it as a floating-point
// number.
int SkillNumber(const json& obj, const char* key, int fallback) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_number_integer()) Fail(std::string("\"") + key + "\" of a skill is not a whole number");
  // Read in a wide type so that the range check comes before the narrowing. Cast to int first,
  // 4294967297 would typically turn into 1 and pass.
  const auto v = it->get<long long>();
  if (v < -1 || v > 100000) Fail(std::string("\"") + key + "\" of a skill is out of range");
  return static_cast<int>(v);
}

// A character's skills, inline by kind; an unknown kind is refused.
CharacterSkills ReadSkills(const json& obj, const std::string& owner) {
  CharacterSkills skills;
  auto it = obj.find("skills");
  if (it == obj.end() || it->is_null()) return skills;
  if (!it->is_array()) Fail("\"skills\" of " + owner + " is not a list");
  for (const json& entry : *it) {
    const json& s = Object(entry, "a skill of " + owner);
    // A missing kind reads as an empty text and ends in the last branch, so it is refused like an
    // unknown one.
    const std::string kind = TextField(s, "kind");
    std::shared_ptr<BaseSkill> skill;
    if (kind == "HealingSkill") {
      auto heal = std::make_shared<HealingSkill>();
      // The new skill's own value serves as the fallback, here and in the other branches, so the
      // defaults are kept in the skill classes and not repeated in this reader.
      heal->skillName = TextField(s, "skillName", heal->skillName);
      heal->refillTimeInSeconds = SkillNumber(s, "refillTimeInSeconds", heal->refillTimeInSeconds);
      heal->refillRate = SkillNumber(s, "refillRate", heal->refillRate);
      skill = heal;
    } else if (kind == "IncreaseCoinSkill") {
      auto coin = std::make_shared<IncreaseCoinSkill>();
      coin->skillName = TextField(s, "skillName", coin->skillName);
      coin->xTimes = SkillNumber(s, "xTimes", coin->xTimes);
      skill = coin;
    } else if (kind == "AutoPlaySkill") {
      auto autoPlay = std::make_shared<AutoPlaySkill>();
      autoPlay->skillName = TextField(s, "skillName", autoPlay->skillName);
      autoPlay->autoPlayTimeInSeconds = SkillNumber(s, "autoPlayTimeInSeconds", autoPlay->autoPlayTimeInSeconds);
      autoPlay->refillTimeInSeconds = SkillNumber(s, "refillTimeInSeconds", autoPlay->refillTimeInSeconds);
      skill = autoPlay;
    } else {
      Fail("unknown skill kind \"" + kind + "\" of " + owner);
    }
    const std::string icon = TextField(s, "icon");
    if (!icon.empty()) {
      // A path that fails the check fails the whole read. The result of the load is stored as it
      // comes, so a picture that is not found does not fail the read here.
      if (!engine::SafePath::IsSafeRelative(icon)) Fail("unsafe skill icon path of " + owner);
      skill->icon = engine::Resources::Load<engine::Sprite>(icon);
    }
    skills.push_back(std::move(skill));
  }
  return skills;
}

// Fills a record field by field and checks each id and folder right after reading it. The id comes
// first because later error messages use it to name the record. Record may be any type with the
// fields used here, and the characters' extra fields are handled in a branch of their own.
template <class Record>
std::shared_ptr<Record> ReadRecord(const json& value) {
  const json& obj = Object(value, "a record");
  auto record = std::make_shared<Record>();
  record->id = TextField(obj, "id");
  // Ids name files and archive entries; folders lie among the built-in resources.
  if (!engine::SafePath::IsSafeId(record->id)) Fail("unsafe record id \"" + record->id + "\"");
  record->Name = TextField(obj, "Name");
  record->assetBundleFilePath = TextField(obj, "assetBundleFilePath");
  if (!record->assetBundleFilePath.empty() && !engine::SafePath::IsSafeRelative(record->assetBundleFilePath))
    Fail("unsafe archive path of " + record->id);
  // The last argument admits a path on the collection's host. The addresses of the further files,
  // read below, do not get this allowance.
  record->cloudAssetUrl = Address(obj, "cloudAssetUrl", true);
  // A missing folder keeps the record type's own default, whereas an explicit empty text replaces
  // it and skips the path check.
  record->prefabFolder = TextField(obj, "prefabFolder", record->prefabFolder);
  if (!record->prefabFolder.empty() && !engine::SafePath::IsSafeRelative(record->prefabFolder))
    Fail("unsafe template folder of " + record->id);
  // Unlocking by ads is on unless the record says false.
  record->canUnlockByAds = Flag(obj, "canUnlockByAds", true);
  // The list icon: a picture among the built-in resources.
  const std::string icon = TextField(obj, "icon");
  if (!icon.empty()) {
    if (!engine::SafePath::IsSafeRelative(icon)) Fail("unsafe icon path of " + record->id);
    record->SetIconSprite(engine::Resources::Load<engine::Sprite>(icon));
  }
  record->SetCloudAssetItems(Items(obj, "cloudAssetItems"));
  // This tests for exactly CharacterResource, not for types derived from it. A note skin or health
  // bar that carries "skills" therefore has them ignored, not refused, even if they are malformed.
  if constexpr (std::is_same_v<Record, CharacterResource>) {
    record->description = TextField(obj, "description");
    record->skills = ReadSkills(obj, record->id);
  }
  auto gif = obj.find("gifCharacterData");
  if (gif != obj.end() && !gif->is_null()) {
    Object(*gif, "\"gifCharacterData\" of " + record->id);
    // FromJson is given text, so the nested object is written out again before it is read. A null
    // result fails the whole record.
    record->gifCharacterData = CharacterGifData::FromJson(gif->dump());
    if (!record->gifCharacterData) Fail("\"gifCharacterData\" of " + record->id + " does not read");
    // An empty id is accepted here; one that is given has to pass the same check as the record's
    // id.
    if (!record->gifCharacterData->id.empty() && !engine::SafePath::IsSafeId(record->gifCharacterData->id))
      Fail("unsafe GIF character id of " + record->id);
  }
  return record;
}

// A missing or null list gives an empty vector, so a collection without records is valid. One bad
// entry throws and no partial list comes out. The order of the file is kept, and entries with
// equal ids are not merged.
template <class Record>
std::vector<std::shared_ptr<Record>> Records(const json& obj, const char* key) {
  std::vector<std::shared_ptr<Record>> records;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return records;
  if (!it->is_array()) Fail(std::string("\"") + key + "\" is not a list");
  for (const json& entry : *it) records.push_back(ReadRecord<Record>(entry));
  return records;
}

json Parse(const std::string& text) {
  // Depth-limited: a downloaded collection nested without end is refused, not walked.
  auto doc = engine::Json::ParseDocument(text);
  if (!doc) Fail("not JSON (" + doc.error + ")");
  // Object returns a reference into doc, but this function returns by value, so the JSON is copied
  // before doc is destroyed.
  return Object(*doc, "the document");
}

// C::Record picks the record type, which lets one body serve all collections with these three
// keys. The collection's own address has to be a full web address or empty, as there is no host
// yet against which a path could be resolved.
template <class C>
std::shared_ptr<C> ReadCustomObjects(const json& obj) {
  auto c = std::make_shared<C>();
  c->collection = Records<typename C::Record>(obj, "collection");
  c->_cloudAssetUrl = Address(obj, "_cloudAssetUrl");
  c->cloudAssetItems = Items(obj, "cloudAssetItems");
  return c;
}

std::shared_ptr<CharacterResourceCollection> ReadCharacters(const json& obj) {
  auto c = std::make_shared<CharacterResourceCollection>();
  c->characterResources = Records<CharacterResource>(obj, "characterResources");
  c->name = TextField(obj, "name");
  return c;
}

// A role collection inline, or the resource path of a built-in one.
std::shared_ptr<CharacterResourceCollection> RoleCollection(const json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  // A text is taken as a resource path and an object as an inline collection. Null or a missing
  // key leaves the role unset, but a path that finds nothing fails the whole manager.
  if (it->is_string()) {
    const std::string path = it->get<std::string>();
    auto builtIn = engine::Resources::Load<CharacterResourceCollection>(path);
    if (!builtIn) Fail(std::string("no built-in collection ") + path);
    return builtIn;
  }
  auto c = ReadCharacters(Object(*it, std::string("\"") + key + "\""));
  // An inline collection has no file to be named after, so without a "name" it takes its key, for
  // example "heroes".
  if (c->name.empty()) c->name = key;
  return c;
}

// Callers have to test the returned pointer and not the error text, because error is left
// untouched on success. JSON exceptions are caught as well, for library calls that throw on their
// own. Other exceptions, such as running out of memory, pass through.
template <class T, class Body>
std::shared_ptr<T> Guarded(const std::string& text, std::string& error, Body body) {
  try {
    return body(Parse(text));
  } catch (const ReadError& e) {
    error = e.what;
  } catch (const json::exception& e) {
    error = e.what();
  }
  return nullptr;
}

// Registers one type twice: for files found by the resource loader and for entries of asset
// archives. Both lambdas hold a copy of key, since they are kept and called after this function
// has returned.
template <class T>
void RegisterType(const std::string& key) {
  engine::Resources::RegisterStandingLoader<T>(
      key, {".json", ".asset"}, [key](const std::string& file) -> std::shared_ptr<T> {
        auto text = engine::File::ReadAllText(file);
        // A file that cannot be read gives null without a message; the log entry below is for text
        // that was read but refused.
        if (!text) return nullptr;
        std::string error;
        auto asset = ResourceAssetReader::Read<T>(*text, error);
        if (!asset) {
          engine::Debug::LogError("\"" + file + "\" does not read as " + key + ": " + error);
          return nullptr;
        }
        // The file's name wins over a "name" in the text: "lists/heroes.json" yields "heroes".
        asset->name = engine::Path::GetFileNameWithoutExtension(file);
        return asset;
      });
  // Archive entries report through error instead of logging, which leaves the message to the
  // caller. The asset keeps the name that Read gave it, because the first argument is ignored.
  engine::AssetArchive::RegisterTypeLoader<T>(
      [key](const std::string&, const std::vector<uint8_t>& bytes, std::string& error) -> std::shared_ptr<T> {
        auto asset = ResourceAssetReader::Read<T>(std::string(bytes.begin(), bytes.end()), error);
        if (!asset) error = "does not read as " + key + ": " + error;
        return asset;
      });
}

}  // namespace

template <>
std::shared_ptr<CharacterResourceCollection> ResourceAssetReader::Read(const std::string& text, std::string& error) {
  return Guarded<CharacterResourceCollection>(text, error, [](const json& obj) { return ReadCharacters(obj); });
}

template <>
std::shared_ptr<ResourceManager> ResourceAssetReader::Read(const std::string& text, std::string& error) {
  return Guarded<ResourceManager>(text, error, [](const json& obj) {
    auto m = std::make_shared<ResourceManager>();
    // Each entry is built anew, so a character listed both here and in an inline role becomes two
    // separate objects.
    m->allCharacters = Records<CharacterResource>(obj, "allCharacters");
    m->heroes = RoleCollection(obj, "heroes");
    m->partners = RoleCollection(obj, "partners");
    m->opponents = RoleCollection(obj, "opponents");
    m->assetUrl = TextField(obj, "assetUrl");
    return m;
  });
}

// Each type needs its own explicit specialisation of Read, and these differ in nothing but the
// type. The macro writes them out and is undefined right after its last use.
#define RB_READ_CUSTOM_OBJECTS(Type)                                                                 \
  template <>                                                                                        \
  std::shared_ptr<Type> ResourceAssetReader::Read(const std::string& text, std::string& error) {     \
    return Guarded<Type>(text, error, [](const json& obj) { return ReadCustomObjects<Type>(obj); }); \
  }
RB_READ_CUSTOM_OBJECTS(CustomObjectCollection)
RB_READ_CUSTOM_OBJECTS(HealthBarCollection)
RB_READ_CUSTOM_OBJECTS(TouchEffectCollection)
RB_READ_CUSTOM_OBJECTS(ComboTextCollection)
RB_READ_CUSTOM_OBJECTS(CountDownStartGameCollection)
#undef RB_READ_CUSTOM_OBJECTS

template <>
std::shared_ptr<ListNoteResourceCollection> ResourceAssetReader::Read(const std::string& text, std::string& error) {
  // Its list and address have other keys than the custom object collections, so it cannot go
  // through ReadCustomObjects.
  return Guarded<ListNoteResourceCollection>(text, error, [](const json& obj) {
    auto c = std::make_shared<ListNoteResourceCollection>();
    c->listNotesThemeData = Records<NoteThemeDataResource>(obj, "listNotesThemeData");
    c->cloudAssetUrl = Address(obj, "cloudAssetUrl");
    c->cloudAssetItems = Items(obj, "cloudAssetItems");
    return c;
  });
}

template <>
std::shared_ptr<CustomObjectCollectionManager> ResourceAssetReader::Read(const std::string& text, std::string& error) {
  return Guarded<CustomObjectCollectionManager>(text, error, [](const json& obj) {
    auto m = std::make_shared<CustomObjectCollectionManager>();
    // The tag is an empty pointer whose value is never used; only its type matters, as it tells
    // the lambda which collection to build. A missing or null part stays null, while a malformed
    // one fails the whole manager.
    auto part = [&obj](const char* key, auto tag) {
      using C = typename decltype(tag)::element_type;
      auto it = obj.find(key);
      return it == obj.end() || it->is_null() ? nullptr
                                              : ReadCustomObjects<C>(Object(*it, std::string("\"") + key + "\""));
    };
    // Read as the plain collection type, to match the member, and not as HealthBarCollection.
    m->healthbarsCollection = part("healthbarsCollection", std::shared_ptr<CustomObjectCollection>());
    m->touchEffectsCollection = part("touchEffectsCollection", std::shared_ptr<TouchEffectCollection>());
    m->comboTextCollection = part("comboTextCollection", std::shared_ptr<ComboTextCollection>());
    m->countdownStartGameCollection =
        part("countdownStartGameCollection", std::shared_ptr<CountDownStartGameCollection>());
    return m;
  });
}

// The work sits in the initialiser of a static local, which C++ runs once even when several
// threads arrive together. Later calls do nothing, so it may be called from more than one place.
void ResourceAssetReader::Register() {
  static const bool registered = [] {
    RegisterType<CharacterResourceCollection>("CharacterResourceCollection");
    RegisterType<ResourceManager>("ResourceManager");
    RegisterType<CustomObjectCollection>("CustomObjectCollection");
    RegisterType<HealthBarCollection>("HealthBarCollection");
    RegisterType<TouchEffectCollection>("TouchEffectCollection");
    RegisterType<ComboTextCollection>("ComboTextCollection");
    RegisterType<CountDownStartGameCollection>("CountDownStartGameCollection");
    RegisterType<ListNoteResourceCollection>("ListNoteResourceCollection");
    RegisterType<CustomObjectCollectionManager>("CustomObjectCollectionManager");
    return true;
  }();
  (void)registered;
}

}  // namespace game
