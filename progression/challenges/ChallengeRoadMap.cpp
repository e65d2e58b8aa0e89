/*
 * Turns the JSON road map into challenges linked by shared pointers. Read works in passes: it
 * loads the listed challenges, resolves their next ids into links, finds the start, then cuts
 * loops. Single bad entries are reported and left out, while unparsable JSON or an unknown start
 * yields no map. The links own their targets, so a loop left in place would never be freed.
 */
#include "progression/challenges/ChallengeRoadMap.h"

#include <map>
#include <set>

#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// Cuts every link that closes a loop, depth first from the start: a link to
// a challenge still on the walk's path is one.
void RoadMapCutLoops(const ChallengePtr& node, std::set<const BaseChallenge*>& onPath,
                     std::set<const BaseChallenge*>& done, const std::function<void(const std::string&)>& error) {
  // onPath holds the challenges between the walk's root and this node, done those walked to the
  // end. With A to B to A, B finds A on the path and its link is cut. With A to B to D and A to C
  // to D, D is merely done when C reaches it, so both links stay.
  onPath.insert(node.get());
  for (auto& next : node->nextChallenges) {
    if (!next) continue;
    if (onPath.count(next.get())) {
      error("the link from \"" + node->id + "\" back to \"" + next->id + "\" closes a loop and is cut");
      // Emptied in place, because erasing would invalidate the loop's iterators; the null check
      // above passes over such entries.
      next = nullptr;
      continue;
    }
    // A finished challenge has no loop left below it, so walking it again would find nothing and
    // only repeat work where paths join.
    if (!done.count(next.get())) RoadMapCutLoops(next, onPath, done, error);
  }
  // Taken off the path on the way out, or a sibling branch leading here would be mistaken for a
  // loop.
  onPath.erase(node.get());
  done.insert(node.get());
}

}  // namespace

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::Read(std::string_view json, const std::string& source,
                                                         const ChallengeLoader& load,
                                                         std::vector<std::string>* errors) {
  auto error = [&](const std::string& message) {
    engine::Debug::LogError(source + ": " + message);
    if (errors) errors->push_back(source + ": " + message);
  };
  auto doc = engine::Json::Parse(json);
  if (!doc || !doc->IsObject()) {
    error(doc ? std::string("not an object") : doc.error);
    return nullptr;
  }
  const engine::JsonNode list = (*doc)["challenges"];
  std::map<std::string, ChallengePtr> byId;
  std::vector<std::pair<ChallengePtr, engine::JsonNode>> links;
  if (list.IsArray()) {
    for (const engine::JsonNode& entry : list.AsArray()) {
      const std::string path = entry["path"].IsString() ? entry["path"].Value() : std::string();
      ChallengePtr challenge = path.empty() || !load ? nullptr : load(path);
      if (!challenge) {
        error("challenge \"" + path + "\" could not be read; left out");
        continue;
      }
      // emplace leaves the first entry in place. The check comes before the links are cleared and
      // queued, so a repeat adds no second set of links.
      if (!byId.emplace(challenge->id, challenge).second) {
        error("challenge \"" + challenge->id + "\" is listed twice; the second is left out");
        continue;
      }
      // The loader may hand back an object that an earlier read already linked; without the clear
      // its links would pile up.
      challenge->nextChallenges.clear();
      // Links wait until the whole list is loaded, so an entry may name a challenge listed after
      // it.
      links.emplace_back(challenge, entry["next"]);
    }
  } else {
    error("no \"challenges\" list");
  }
  for (auto& [challenge, next] : links) {
    // An entry with no "next" list ends its path, without an error.
    if (!next.IsArray()) continue;
    for (const engine::JsonNode& id : next.AsArray()) {
      auto it = id.IsString() ? byId.find(id.Value()) : byId.end();
      if (it == byId.end()) {
        error("\"" + challenge->id + "\" leads to " + id.ToString() + ", which is no challenge of the map");
        continue;
      }
      challenge->nextChallenges.push_back(it->second);
    }
  }
  const std::string startId = (*doc)["start"].IsString() ? (*doc)["start"].Value() : std::string();
  auto start = byId.find(startId);
  if (start == byId.end()) {
    error("the start \"" + startId + "\" is no challenge of the map");
    // The links just made would hold a loop of challenges alive forever.
    for (auto& [id, challenge] : byId) challenge->nextChallenges.clear();
    return nullptr;
  }
  // The start is walked first because the walk's root decides which link of a loop goes. If A and
  // B link to each other and B is the start, A's link back is cut and B still leads to A; walking
  // from A first would cut B's link instead.
  std::set<const BaseChallenge*> onPath, done;
  RoadMapCutLoops(start->second, onPath, done, error);
  // Challenges the start never reaches are cut too: a loop among them is
  // never walked, but would keep them all alive.
  for (auto& [id, challenge] : byId)
    if (!done.count(challenge.get())) RoadMapCutLoops(challenge, onPath, done, error);
  auto map = engine::CreateInstance<ChallengeRoadMap>();
  map->start = start->second;
  return map;
}

void ChallengeRoadMap::RegisterLoader() {
  // The static's initialiser runs once, so repeated calls register a single loader.
  static const bool registered = [] {
    engine::Resources::RegisterStandingLoader<ChallengeRoadMap>(
        "challenge-road-map", {".json"}, [](const std::string& file) -> std::shared_ptr<ChallengeRoadMap> {
          auto text = engine::File::ReadAllText(file);
          if (!text) return nullptr;
          auto map =
              Read(*text, file, [](const std::string& path) { return engine::Resources::Load<BaseChallenge>(path); });
          if (map) map->name = engine::Path::GetFileNameWithoutExtension(file);
          return map;
        });
    return true;
  }();
  (void)registered;
}

}  // namespace game
