#pragma once
// The road map of challenges: one start challenge and, through each
// challenge's next ones, everything after it. Read from JSON:
//
//   {"start": "first-steps",
//    "challenges": [{"path": "challenges/first-steps", "next": ["ember-trail", "echo-climb"]},
//                   {"path": "challenges/ember-trail", "next": ["last-stand"]}, ...]}
//
// Each path names a challenge file (its "id" is what "next" lists). A next
// id that names no challenge read is an error and left out. A link that
// would lead back to a challenge already on its path is an error and cut,
// so every branch ends; a challenge reached on two paths is kept on both.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "progression/challenges/BaseChallenge.h"

namespace game {

class ChallengeRoadMap : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "ChallengeRoadMap"; }

  ChallengePtr start;
  const ChallengePtr& StartChallenge() const { return start; }

  using ChallengeLoader = std::function<ChallengePtr(const std::string& path)>;
  // None when no start challenge could be had; the errors go to `errors` and the log.
  static std::shared_ptr<ChallengeRoadMap> Read(std::string_view json, const std::string& source,
                                                const ChallengeLoader& load,
                                                std::vector<std::string>* errors = nullptr);
  // Resources::Load<ChallengeRoadMap> reads ".json" files, each challenge by Resources::Load.
  static void RegisterLoader();
};

}  // namespace game
