/*
 * Turns the shop's JSON text into a list of weapon entries, dropping an entry that fails a check
 * instead of rejecting the whole stock. Load fetches the text asset and logs whatever problem Read
 * reports; a missing asset gives an empty shop without a warning. Read takes the weapons first,
 * because the defaults are matched against the ids accepted there.
 */
#include "modes/shooting/WeaponShopData.h"

#include <algorithm>
#include <set>

#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

using namespace engine;

namespace {
// Weapon ids are stored keys and object names: lower-case letters, digits and hyphens.
bool WeaponShopIsPlainId(const std::string& id) {
  return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}
}  // namespace

WeaponShopData WeaponShopData::Read(const std::string& text, std::string& error) {
  error.clear();
  WeaponShopData shop;
  auto doc = Json::Parse(text);
  if (!doc) {
    error = doc.error;
    return shop;
  }
  const JsonNode list = (*doc)["weapons"];
  if (!list.IsArray()) {
    error = "no list of weapons";
    return shop;
  }
  std::set<std::string> seen;
  std::string bad;
  for (size_t i = 0; i < list.Count(); ++i) {
    const JsonNode w = list.At(static_cast<long long>(i));
    WeaponEntry e;
    e.id = w["id"].IsString() ? w["id"].Value() : "";
    e.picture = w["picture"].IsString() ? w["picture"].Value() : "";
    const double coin = w["coin"].IsNumber() ? w["coin"].AsDouble() : 0;
    // The price is tested while still a double, so a number too large for an int is dropped before
    // the cast below. A fraction passes and is cut: 12.7 becomes 12.
    const bool ok = WeaponShopIsPlainId(e.id) && !e.picture.empty() && SafePath::IsSafeRelative(e.picture) &&
                    coin >= 0 && coin <= kMaxPrice && !seen.count(e.id) && shop.weapons.size() < kMaxWeapons;
    if (!ok) {
      // The number is the place in the JSON list, counted from 0, so a bad second entry is
      // reported as #1.
      bad += " #" + std::to_string(i);
      continue;
    }
    e.coin = static_cast<int>(coin);
    seen.insert(e.id);
    shop.weapons.push_back(std::move(e));
  }
  const JsonNode defaults = (*doc)["defaults"];
  for (size_t i = 0; defaults.IsArray() && i < defaults.Count(); ++i) {
    const JsonNode d = defaults.At(static_cast<long long>(i));
    // A default that names an unknown or dropped weapon is skipped without being added to the
    // error.
    if (d.IsString() && seen.count(d.Value())) shop.defaults.push_back(d.Value());
  }
  if (!bad.empty()) error = "weapons left out (bad id, picture or price, or a repeated id):" + bad;
  return shop;
}

WeaponShopData WeaponShopData::Load() {
  auto asset = Resources::Load<TextAsset>(kResourcePath);
  if (!asset) return {};
  std::string error;
  WeaponShopData shop = Read(asset->text, error);
  if (!error.empty()) Debug::LogWarning(std::string(kResourcePath) + ": " + error);
  return shop;
}

}  // namespace game
