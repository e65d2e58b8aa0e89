/*
 * Reads login bonuses from JSON, filters them by their time window and tells which earned days
 * still wait for a claim. A resource load goes through the registered callback into Read, which
 * builds plain data objects. Progress is not kept in those objects: each question about a day goes
 * to the player's store under the bonus id, so an answer reflects the stored state at the moment
 * of the call.
 */
#include "progression/rewards/LoginBonusCollection.h"

#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// A bound of the window: none when empty; a bound that does not read stays
// unread (nullopt in `read`).
struct LoginWindowBound {
  // Tells a missing bound from an unreadable one: empty text gives present false, while text such
  // as "soon" gives present true with no value in read.
  bool present = false;
  std::optional<engine::DateTime> read;
};

LoginWindowBound ReadLoginBound(const std::string& text) {
  if (text.empty()) return {};
  auto parsed = engine::DateTime::TryParse(text, engine::Culture::Invariant);
  return {true, parsed};
}

}  // namespace

// Bonus "spring", day 3 gives "login-bonus-claimed-reward-spring-3". Players' saves hold these
// keys, so a changed format would make claimed days look unclaimed.
std::string LoginBonusMaster::ClaimKey(const std::string& bonusId, int day) {
  return "login-bonus-claimed-reward-" + bonusId + "-" + std::to_string(day);
}

bool LoginBonusMaster::IsDayClaimable(const LoginBonusDayMaster& day) const {
  // The stored value is a count of earned days: at 3, days 1 to 3 can be claimed and day 4 cannot,
  // however long the earlier ones have waited.
  return PlayerDataStore::GetLoginDay(id) >= day.day && !PlayerDataStore::IsLoginBonusRewardClaimed(id, day.day);
}

bool LoginBonusMaster::HasRewardToClaim() const {
  for (const LoginBonusDayMaster& d : days)
    if (IsDayClaimable(d)) return true;
  return false;
}

bool LoginBonusMaster::IsActiveAt(const engine::DateTime& now) const {
  const LoginWindowBound start = ReadLoginBound(startTime), end = ReadLoginBound(endTime);
  // Must come before the comparisons below, which take a bound without a value as no limit; an
  // unreadable end would otherwise keep the bonus open for good.
  if ((start.present && !start.read) || (end.present && !end.read)) {
    engine::Debug::LogWarning("Login bonus " + id + " has a window that does not read (\"" + startTime + "\", \"" +
                              endTime + "\"); it stays inactive");
    return false;
  }
  if (start.read && *start.read > now) return false;
  return !end.read || *end.read > now;
}

std::vector<std::shared_ptr<LoginBonusMaster>> LoginBonusCollection::GetActiveLoginBonuses() const {
  // Read once, so that every bonus is judged against the same instant.
  const engine::DateTime now = GameClock::GetNow();
  std::vector<std::shared_ptr<LoginBonusMaster>> out;
  for (const auto& b : listLoginBonusMasters)
    if (b && b->IsActiveAt(now)) out.push_back(b);
  return out;
}

std::shared_ptr<LoginBonusCollection> LoginBonusCollection::Read(const std::string& text, std::string* error) {
  auto doc = engine::Json::Parse(text);
  if (!doc || !doc->IsObject()) {
    if (error) *error = doc ? "the collection is no JSON object" : doc.error;
    return nullptr;
  }
  auto collection = engine::CreateInstance<LoginBonusCollection>();
  for (const engine::JsonNode& b : (*doc)["bonuses"]) {
    // The id keys all stored progress, so an entry without one is skipped while the rest of the
    // collection still loads.
    if (!b.IsObject() || !b["id"].IsString()) continue;
    auto bonus = engine::CreateInstance<LoginBonusMaster>();
    bonus->id = b["id"].Value();
    bonus->name = bonus->id;
    // A missing or non-string time becomes empty text, which IsActiveAt takes as no limit on that
    // side.
    bonus->startTime = b["startTime"].IsString() ? b["startTime"].Value() : "";
    bonus->endTime = b["endTime"].IsString() ? b["endTime"].Value() : "";
    for (const engine::JsonNode& d : b["days"]) {
      if (!d.IsObject()) continue;
      LoginBonusDayMaster day;
      day.day = d["day"].AsInt();
      day.dayText = d["dayText"].IsString() ? d["dayText"].Value() : "";
      day.rewards = RewardData::ListFromNode(d["rewards"]);
      if (d["iconReward"].IsString()) day.iconReward = engine::Resources::Load<engine::Sprite>(d["iconReward"].Value());
      bonus->days.push_back(std::move(day));
    }
    collection->listLoginBonusMasters.push_back(std::move(bonus));
  }
  return collection;
}

void LoginBonusCollection::RegisterLoader() {
  engine::Resources::RegisterLoader<LoginBonusCollection>(
      {".json"}, [](const std::string& file) -> std::shared_ptr<LoginBonusCollection> {
        auto text = engine::File::ReadAllText(file);
        if (!text) return nullptr;
        std::string why;
        auto collection = Read(*text, &why);
        if (!collection) engine::Debug::LogError("Login bonus collection \"" + file + "\" does not read: " + why);
        return collection;
      });
}

}  // namespace game
