/*
 * Converts a GIF character's description to and from JSON, stores it under the persistent data
 * path and answers questions about its animations. Reading is lenient: each member goes through
 * Read, which keeps the default when the value is absent, null, of the wrong kind or out of range.
 * Save and LoadSavedGifData share SavedPath, so both refuse the same ids. The GIF files are
 * separate, reached by address through the downloader's cache.
 */
#include "content/characters/CharacterGifData.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Lets Fits choose its list branch at compile time.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// A number its member cannot hold (an int past the int range, a float past
// the float range) would convert to nonsense or not at all.
template <class T>
bool Fits(const OrderedJson& v) {
  // One element out of range refuses the whole list. Something that is not an array passes,
  // because the conversion in Read then throws and is caught there.
  if constexpr (IsList<T>::value) {
    if (!v.is_array()) return true;
    for (const OrderedJson& e : v)
      if (!Fits<typename T::value_type>(e)) return false;
    return true;
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (!v.is_number()) return true;
    // A double holds every 32-bit int exactly, so the comparison is exact at the limits. For an
    // int member 3000000000 is refused and the default stays.
    const double d = v.get<double>();
    return std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           d <= static_cast<double>(std::numeric_limits<T>::max());
  } else {
    return true;
  }
}

template <class T>
void Read(const OrderedJson& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!Fits<T>(*it)) return;  // read like a member of the wrong kind
  try {
    // The assignment happens only after the whole conversion succeeds, so a list with a bad
    // element never leaves out half filled.
    out = it->get<T>();
  } catch (const OrderedJson::exception&) {
    // A member of the wrong kind keeps the default.
  }
}

}  // namespace

// Null only when the text is not a JSON object. Missing members are no error, so callers can get a
// description with an empty id or no animations.
std::shared_ptr<CharacterGifData> CharacterGifData::FromJson(const std::string& text) {
  auto parsed = engine::Json::ParseOrderedDocument(text);
  if (!parsed || !parsed->is_object()) {
    engine::Debug::LogError("CharacterGifData: not a JSON object");
    return nullptr;
  }
  const OrderedJson& j = *parsed;
  auto data = std::make_shared<CharacterGifData>();
  Read(j, "id", data->id);
  // Entries are read member by member, so a bad speed costs only that speed and not the whole
  // animation.
  if (auto it = j.find("animations"); it != j.end() && it->is_array()) {
    for (const OrderedJson& a : *it) {
      if (!a.is_object()) continue;
      GifAnimation anim;
      Read(a, "name", anim.name);
      Read(a, "url", anim.url);
      Read(a, "speed", anim.speed);
      Read(a, "scale", anim.scale);
      Read(a, "xOffset", anim.xOffset);
      Read(a, "yOffset", anim.yOffset);
      data->animations.push_back(std::move(anim));
    }
  }
  Read(j, "footPosition", data->footPosition);
  Read(j, "health_icon_url", data->health_icon_url);
  Read(j, "health_icon_die_url", data->health_icon_die_url);
  Read(j, "is_hero", data->is_hero);
  Read(j, "healthbar_colors", data->healthbar_colors);
  Read(j, "miss_colors", data->miss_colors);
  Read(j, "camera_position", data->camera_position);
  Read(j, "sing_duration", data->sing_duration);
  Read(j, "scale", data->scale);
  Read(j, "speed", data->speed);
  Read(j, "danceEveryNumBeats", data->danceEveryNumBeats);
  return data;
}

// Not const, because it also drops the GIF bytes held in memory: after a Save the animations have
// none. "bytes" and "sprites" are written as empty arrays, and FromJson reads neither.
std::string CharacterGifData::ToJson() {
  OrderedJson j = OrderedJson::object();
  j["id"] = id;
  OrderedJson list = OrderedJson::array();
  for (GifAnimation& a : animations) {
    a.bytes.clear();
    a.bytes.shrink_to_fit();
    list.push_back({{"name", a.name},
                    {"url", a.url},
                    {"bytes", OrderedJson::array()},
                    {"speed", a.speed},
                    {"scale", a.scale},
                    {"xOffset", a.xOffset},
                    {"yOffset", a.yOffset},
                    {"sprites", OrderedJson::array()}});
  }
  j["animations"] = list;
  j["footPosition"] = footPosition;
  j["health_icon_url"] = health_icon_url;
  j["health_icon_die_url"] = health_icon_die_url;
  j["is_hero"] = is_hero;
  j["healthbar_colors"] = healthbar_colors;
  j["miss_colors"] = miss_colors;
  j["camera_position"] = camera_position;
  j["sing_duration"] = sing_duration;
  j["scale"] = scale;
  j["speed"] = speed;
  j["danceEveryNumBeats"] = danceEveryNumBeats;
  return j.dump(4);
}

// The id becomes a file name, so only one that passes IsSafeId gets a path. The empty string is
// the refusal, and callers must test for it.
std::string CharacterGifData::SavedPath(const std::string& characterId) {
  if (!engine::SafePath::IsSafeId(characterId)) return "";
  return engine::Application::persistentDataPath() + "/characters/gif/" + characterId + ".json";
}

bool CharacterGifData::Save() {
  const std::string path = SavedPath(id);
  if (path.empty()) {
    engine::Debug::LogError("CharacterGifData: id is not a plain name: " + id);
    return false;
  }
  // The folder must exist before the write, which may be the first one.
  engine::Directory::CreateDirectory(engine::Application::persistentDataPath() + "/characters/gif");
  if (engine::File::WriteAllText(path, ToJson())) return true;
  engine::Debug::LogError("CharacterGifData: cannot write " + path);
  return false;
}

std::shared_ptr<CharacterGifData> CharacterGifData::LoadSavedGifData(const std::string& characterId) {
  const std::string path = SavedPath(characterId);
  if (path.empty()) return nullptr;
  auto text = engine::File::ReadAllText(path);
  if (!text) {
    DebugLogger::LogWarning("CharacterGifData not found at " + path);
    return nullptr;
  }
  return FromJson(*text);
}

// True when no animation has an address. Without the client, one address is enough to make it
// false. Health icons are not looked at.
bool CharacterGifData::IsDownloaded() const {
  ApplicationClient* services = ApplicationClient::Instance();
  for (const GifAnimation& a : animations) {
    if (a.url.empty()) continue;
    if (!services || !services->FileDownloaderClient().IsCached(a.url, true, GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA))
      return false;
  }
  return true;
}

void CharacterGifData::DeleteDownloadedFiles() const {
  ApplicationClient* services = ApplicationClient::Instance();
  if (!services) return;
  // Goes by the animations' addresses alone; the saved description is not removed.
  for (const GifAnimation& a : animations) (void)services->FileDownloaderClient().DeleteCached(a.url);
}

engine::Vector3 CharacterGifData::FootPosition() const {
  // Anything but exactly two numbers gives the origin.
  if (footPosition.size() != 2) return engine::Vector3(0, 0, 0);
  return engine::Vector3(footPosition[0], footPosition[1], 0);
}

// A description without a "Sing0" animation counts as partner only.
bool CharacterGifData::isPartnerOnly() const { return Find("Sing0") == nullptr; }

// Case matters, and the first of several equal names wins. The pointer leads into animations and
// is invalid once that list grows, so look the entry up again after adding one.
const GifAnimation* CharacterGifData::Find(const std::string& name) const {
  for (const GifAnimation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace game
