#pragma once
// Reads the achievement collection and the challenges from JSON. A text
// holds its filter assets under "filters" (FilterReader) and its records,
// each with an "id", a "type" naming its class where the list holds more
// than one, its fields, its "filters" by filter id, its "icon" as a picture
// path and its "rewards" inline:
//
//   {"filters": [{"id": "fast", "type": "ScoreFilter", "score": 50000, "compareModes": 2}],
//    "achievements": [{"id": "speedy", "type": "GeneralAchievement", "title": "Speedy",
//                      "icon": "achievements/icons/speedy", "filters": ["fast"],
//                      "rewards": [{"id": "coins", "rewardType": 12, "num": 100, "description": "100 coins"}]}]}
//
//   {"id": "first-steps", "filters": [...], "challengeAchievements": [{"id": "clean", "songFilter": "song",
//    "difficultMode": 2, "gameModes": [7, 0], "filters": ["few-cool"]}]}
//
// A record of an unknown type, without an id or with an id taken before,
// naming a filter that is not loaded, or (a task) without a song filter is
// an error naming it, and it is left out. Task ids whose stored progress
// keys would meet those of another challenge's task are errors too.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "progression/achievements/AchievementCollection.h"
#include "progression/challenges/BaseChallenge.h"

namespace game {

class AchievementReader {
 public:
  // Never none: what could be read, the rest in `errors` (and the log).
  static std::shared_ptr<AchievementCollection> ReadCollection(std::string_view json, const std::string& source,
                                                               std::vector<std::string>* errors = nullptr);
  // None when the text has no usable challenge id.
  static ChallengePtr ReadChallenge(std::string_view json, const std::string& source,
                                    std::vector<std::string>* errors = nullptr);

  // Resources::Load of AchievementCollection and BaseChallenge reads ".json"
  // files through these.
  static void RegisterLoaders();
  // Forgets the stored-key owners of the challenges read so far.
  static void ForgetChallenges();
};

}  // namespace game
