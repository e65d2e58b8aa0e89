/*
 * Turns a JSON list of guns into registered templates. Load fetches the text, Read checks it entry
 * by entry, and FromEntries registers a builder for each accepted gun and collects the templates'
 * controllers. A bad entry is left out and reported in a warning while the others still load. The
 * accepted entries are kept as well, and the id lookups are answered from them.
 */
#include "modes/shooting/GunsConfig.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/store/StoreConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/ColorUtil.h"
#include "modes/shooting/GunController.h"

namespace game {

using namespace engine;

namespace {

// Ids become template names and stored values: lower-case letters, digits and hyphens.
bool GunsConfigIsPlainId(const std::string& id) {
  // The empty id needs its own test, since all_of is true for an empty string.
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// Empty is refused because both pictures are required, unlike the shot sound.
bool GunsConfigIsPicturePath(const std::string& path) { return !path.empty() && SafePath::IsSafeRelative(path); }

// Where the parts of a gun stand, in world units around the gun's root.
constexpr float kGunBodyY = -4.1f;
constexpr float kMuzzleY = 0.8f;
constexpr float kGunBodyScale = 1.5f;

// The muzzle, with its burst and flash, hangs under the body and so turns and shrinks with it. The
// sight hangs under the root, so it can slide without taking the body along.
void BuildGunTemplate(GameObject& root, const GunEntry& entry) {
  auto* gun = root.AddComponent<GunController>();
  gun->gunID = entry.id;
  gun->sightRestX = entry.sightRestX;
  // The body stands under the tap line, upright, turned toward the sight.
  gun->gunRestPosition = Vector3(0, kGunBodyY, 0);
  gun->gunRestScale = kGunBodyScale;
  GameObject* body = GameObject::Create("Body", root.transform());
  body->transform()->localScale = Vector3(kGunBodyScale, kGunBodyScale, 1);
  auto* bodyPicture = body->AddComponent<SpriteRenderer>();
  bodyPicture->sprite = Resources::Load<Sprite>(entry.body);
  // The body is at 40, the sight at 41 and the flash at 42, so the flash draws over both.
  bodyPicture->sortingOrder = 40;
  GameObject* muzzle = GameObject::Create("Muzzle", body->transform());
  muzzle->transform()->localPosition = Vector3(0, kMuzzleY, 0);
  auto* burst = muzzle->AddComponent<ParticleSystem>();
  burst->main.loop = false;
  // The burst waits for a shot; while fire is held, GunController restarts it at each loop step.
  burst->main.playOnAwake = false;
  burst->main.duration = 0.15f;
  burst->main.startLifetime = 0.15f;
  burst->main.startColor = MinMaxGradient(entry.burst);
  // The burst drawn: the sight's picture in the burst's colour, small, at the muzzle.
  GameObject* flash = GameObject::Create("Flash", muzzle->transform());
  flash->transform()->localScale = Vector3(0.7f, 0.7f, 1);
  auto* flashPicture = flash->AddComponent<SpriteRenderer>();
  flashPicture->sprite = Resources::Load<Sprite>(entry.sight);
  flashPicture->color = entry.burst;
  flashPicture->sortingOrder = 42;
  // Hidden until GunController shows it for the start of a shot.
  flash->SetActive(false);
  gun->muzzleFlash = flash;
  GameObject* sight = GameObject::Create("Sight", root.transform());
  auto* sightPicture = sight->AddComponent<SpriteRenderer>();
  sightPicture->sprite = Resources::Load<Sprite>(entry.sight);
  sightPicture->sortingOrder = 41;
  auto* sound = root.AddComponent<AudioSource>();
  sound->playOnAwake = false;
  // The sound is optional: without one the source stays, but has no clip.
  if (!entry.shot.empty())
    if (auto clip = Resources::Load<AudioClip>(entry.shot)) sound->set_clip(clip.get());
  gun->gunTrans = body->transform();
  gun->gunSightTrans = sight->transform();
  gun->gunShotEff = burst;
  gun->audioSource = sound;
}

}  // namespace

// A set error does not mean an empty result. Text that cannot be parsed, or that has no list,
// gives no guns, but bad entries are only named in the error while the good ones are returned.
std::vector<GunEntry> GunsConfig::Read(const std::string& text, std::string& error) {
  error.clear();
  std::vector<GunEntry> guns;
  auto doc = Json::Parse(text);
  if (!doc) {
    error = doc.error;
    return guns;
  }
  const JsonNode list = (*doc)["guns"];
  if (!list.IsArray()) {
    error = "no list of guns";
    return guns;
  }
  std::set<std::string> seen;
  std::vector<std::string> bad;
  for (size_t i = 0; i < list.Count(); ++i) {
    const JsonNode g = list.At(static_cast<long long>(i));
    GunEntry e;
    // A value of the wrong type is read as empty, so the check below handles it like a missing
    // one. A missing name falls back to the id and does not reject the gun.
    e.id = g["id"].IsString() ? g["id"].Value() : "";
    e.name = g["name"].IsString() ? g["name"].Value() : e.id;
    e.body = g["body"].IsString() ? g["body"].Value() : "";
    e.sight = g["sight"].IsString() ? g["sight"].Value() : "";
    e.shot = g["shot"].IsString() ? g["shot"].Value() : "";
    const float rest = g["sightRestX"].AsFloat();
    // Infinity and NaN become 0, and anything else is held within 10 either way, so 25 becomes 10.
    e.sightRestX = std::isfinite(rest) ? std::clamp(rest, -10.0f, 10.0f) : 0;
    if (g["burst"].IsString())
      if (auto c = ColorUtil::TryParseHtml(g["burst"].Value())) e.burst = *c;
    const bool ok = GunsConfigIsPlainId(e.id) && GunsConfigIsPicturePath(e.body) && GunsConfigIsPicturePath(e.sight) &&
                    (e.shot.empty() || SafePath::IsSafeRelative(e.shot)) && !seen.count(e.id) && guns.size() < kMaxGuns;
    if (!ok) {
      // Entries are named by their place in the list, counted from 0, since the id may be the very
      // part that is bad.
      bad.push_back(std::to_string(i));
      continue;
    }
    // Only accepted ids are remembered, so a rejected entry does not block a later good one with
    // the same id.
    seen.insert(e.id);
    guns.push_back(std::move(e));
  }
  if (!bad.empty()) {
    error = "guns left out (bad id, picture or sound, a repeated id, or over " + std::to_string(kMaxGuns) + "):";
    for (const std::string& b : bad) error += " #" + b;
  }
  return guns;
}

GunsConfig GunsConfig::FromEntries(const std::vector<GunEntry>& entries) {
  GunsConfig config;
  config.entries_ = entries;
  for (const GunEntry& entry : entries) {
    const std::string name = kTemplatePrefix + entry.id;
    // The builder holds its own copy of the entry, so it does not depend on the caller's list
    // after this call.
    Templates::Register(name, [entry](GameObject& root) { BuildGunTemplate(root, entry); });
    GameObject* templ = Templates::Get(name);
    // These are the templates' own controllers. One that cannot be found leaves an empty slot, so
    // listGuns keeps the order and length of the entries.
    config.listGuns.emplace_back(templ ? templ->GetComponent<GunController>() : nullptr);
  }
  return config;
}

GunsConfig GunsConfig::Load() {
  auto asset = Resources::Load<TextAsset>(kResourcePath);
  // Without the resource the config is empty: Has is false for every id and PlayableGunId gives
  // the default.
  if (!asset) return {};
  std::string error;
  std::vector<GunEntry> entries = Read(asset->text, error);
  if (!error.empty()) Debug::LogWarning(std::string(kResourcePath) + ": " + error);
  return FromEntries(entries);
}

bool GunsConfig::Has(const std::string& id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const GunEntry& e) { return e.id == id; });
}

std::string GunsConfig::DefaultGunId() { return StoreConfig::Text("DEFAULT_GUN_ID"); }

// The default is returned as it is, without a check that it is among the entries.
std::string GunsConfig::PlayableGunId(const std::string& chosen) const { return Has(chosen) ? chosen : DefaultGunId(); }

}  // namespace game
