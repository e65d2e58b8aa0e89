/*
 * Turns the collection's JSON into gacha objects and picks those whose window is open. Load
 * registers the ".json" loader and asks Resources for the asset; the loader reads the file and
 * passes its text to Read, which builds each gacha and keeps it only if Problem has no objection.
 * The window is not compared with the clock while reading: a gacha that is over or still to come
 * stays in the list, and GetActiveGachasAt filters at each call.
 */
#include "progression/gacha/GachaMasterCollection.h"

#include "base/store/GameClock.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// A value of the wrong type counts as missing. An id written as the number 7 gives an empty id,
// which Problem then refuses.
std::string GachaText(const engine::JsonNode& node, const char* key) {
  return node[key].IsString() ? node[key].Value() : std::string();
}

std::shared_ptr<engine::Sprite> GachaPicture(const engine::JsonNode& node, const char* key) {
  return node[key].IsString() ? engine::Resources::Load<engine::Sprite>(node[key].Value()) : nullptr;
}

GachaRewardMaster GachaPrizeOf(const engine::JsonNode& p) {
  GachaRewardMaster prize;
  prize.name = GachaText(p, "name");
  prize.reward = RewardData::FromNode(p["reward"]);
  prize.icon = GachaPicture(p, "icon");
  prize.customBgIcon = GachaPicture(p, "customBgIcon");
  const engine::JsonNode& c = p["customColor"];
  // Anything but an array of four leaves the colour at its default, white.
  if (c.IsArray() && c.Count() == 4)
    prize.customColor = engine::Color(c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c[3].AsFloat());
  // A prize without a numeric weight keeps the default of 1, so it still takes part in the draw.
  if (p["weight"].IsNumber()) prize.weight = p["weight"].AsFloat();
  return prize;
}

std::shared_ptr<GachaMaster> GachaOf(const engine::JsonNode& g) {
  auto gacha = engine::CreateInstance<GachaMaster>();
  gacha->id = GachaText(g, "id");
  gacha->name = gacha->id;
  const engine::JsonNode& item = g["itemRequire"];
  // Without a text id the item stays null, and Problem turns the gacha down for it.
  if (item.IsObject() && item["id"].IsString()) {
    gacha->itemRequire = std::make_shared<ItemMaster>();
    gacha->itemRequire->id = item["id"].Value();
    gacha->itemRequire->icon = GachaPicture(item, "icon");
  }
  if (g["numItemPerRound"].IsNumber()) gacha->numItemPerRound = g["numItemPerRound"].AsInt();
  gacha->description = GachaText(g, "description");
  // An entry that is no text is kept as an empty one, since the position in this list is the
  // language index; skipping it would shift the later languages.
  for (const engine::JsonNode& d : g["descriptions"])
    gacha->descriptions.push_back(d.IsString() ? d.Value() : std::string());
  gacha->startTime = GachaText(g, "startTime");
  gacha->endTime = GachaText(g, "endTime");
  gacha->customGachaPopup = GachaText(g, "customGachaPopup");
  for (const engine::JsonNode& p : g["listRewards"])
    if (p.IsObject()) gacha->listRewards.push_back(GachaPrizeOf(p));
  return gacha;
}

}  // namespace

std::vector<std::shared_ptr<GachaMaster>> GachaMasterCollection::GetActiveGachas() const {
  return GetActiveGachasAt(GameClock::GetNow());
}

std::vector<std::shared_ptr<GachaMaster>> GachaMasterCollection::GetActiveGachasAt(const engine::DateTime& now) const {
  std::vector<std::shared_ptr<GachaMaster>> out;
  for (const auto& g : listGachaMaster)
    if (g && g->IsActiveAt(now)) out.push_back(g);
  return out;
}

std::shared_ptr<GachaMasterCollection> GachaMasterCollection::Read(const std::string& text, std::string* error) {
  auto doc = engine::Json::Parse(text);
  if (!doc || !doc->IsObject()) {
    // The parser's own message exists only when parsing failed; a valid text whose root is, say,
    // an array needs a reason of its own.
    if (error) *error = doc ? "the collection is no JSON object" : doc.error;
    return nullptr;
  }
  auto collection = engine::CreateInstance<GachaMasterCollection>();
  for (const engine::JsonNode& g : (*doc)["listGachaMaster"]) {
    if (!g.IsObject()) continue;
    auto gacha = GachaOf(g);
    // One bad gacha costs only itself: it is logged and the rest of the collection still loads.
    if (const std::string why = gacha->Problem(); !why.empty()) {
      engine::Debug::LogWarning("Gacha \"" + gacha->id + "\" is not offered: " + why);
      continue;
    }
    collection->listGachaMaster.push_back(std::move(gacha));
  }
  return collection;
}

std::shared_ptr<GachaMasterCollection> GachaMasterCollection::Load() {
  // The loader has to be known before Resources is asked for this type.
  RegisterLoader();
  return engine::Resources::Load<GachaMasterCollection>(kResourcePath);
}

void GachaMasterCollection::RegisterLoader() {
  // The static's initialiser runs once, so repeated calls of Load register a single loader.
  static const bool registered = [] {
    engine::Resources::RegisterLoader<GachaMasterCollection>(
        {".json"}, [](const std::string& file) -> std::shared_ptr<GachaMasterCollection> {
          auto text = engine::File::ReadAllText(file);
          if (!text) return nullptr;
          std::string why;
          auto collection = Read(*text, &why);
          if (!collection) engine::Debug::LogError("Gacha collection \"" + file + "\" does not read: " + why);
          return collection;
        });
    return true;
  }();
  (void)registered;
}

}  // namespace game
