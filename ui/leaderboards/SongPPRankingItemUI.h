#pragma once
// One song of a player's points list: the song, its difficulty and speed,
// the weighted and the raw points, their share of the song's most and the
// row's weight. A press leaves for that song in the free-play list.
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/PPLeaderboardRecords.h"

namespace game {

class SongPPRankingController;

class SongPPRankingItemUI : public engine::CopyableComponent<SongPPRankingItemUI, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "SongPPRankingItemUI"; }

  engine::Ref<engine::Text> rankingIndexTxt;  // optional
  engine::Ref<engine::Text> songNameTxt;
  engine::Ref<engine::Text> songInfoTxt;
  engine::Ref<engine::Text> ppTxt;
  engine::Ref<engine::Text> completedTxt;
  engine::Ref<engine::Text> weightTxt;
  std::string shownSongId;
  engine::Ref<SongPPRankingController> rankingController;

  void SetInfo(const LeaderboardSongPP& entry, int index, int weight, SongPPRankingController* controller);
  void OnClick();
  static std::string GetDifficultyText(int difficulty);
  // ceil(score x weight / 100) in single precision.
  static int WeightedPoints(float score, int weight);
  // score / maxScore in percent with two decimals; "-" without a maximum.
  static std::string CompletedShare(float score, int maxScore);
};

}  // namespace game
