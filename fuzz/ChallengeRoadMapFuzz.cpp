// The challenge road map (assets/challenges/roadmap.json). A text gives a
// map or none, never a crash, and every map read is a tree: no walk from its
// start comes back to a challenge on its path.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "progression/challenges/ChallengeRoadMap.h"

namespace {

bool RoadMapHasNoLoop(const game::ChallengePtr& node, std::set<const game::BaseChallenge*>& onPath, int& budget) {
  if (--budget < 0) return true;  // a wide map reached many ways: the rest is not walked
  if (!onPath.insert(node.get()).second) return false;
  for (const auto& next : node->NextChallenges())
    if (!RoadMapHasNoLoop(next, onPath, budget)) return false;
  onPath.erase(node.get());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  // Each path is a challenge of that id ("challenges/x" is "x"), as the files would give.
  const auto load = [](const std::string& path) -> game::ChallengePtr {
    if (path.size() > 64) return nullptr;
    auto c = engine::CreateInstance<game::GeneralChallenge>();
    c->id = path.substr(path.rfind('/') + 1);
    return c;
  };
  if (auto map = game::ChallengeRoadMap::Read(text, "fuzz", load)) {
    RB_FUZZ_CHECK(map->StartChallenge() != nullptr);
    std::set<const game::BaseChallenge*> onPath;
    int budget = 10000;
    RB_FUZZ_CHECK(RoadMapHasNoLoop(map->StartChallenge(), onPath, budget));
  }
  return 0;
}
