/*
 * Builds the play's information line from the host's figures, the open plate's song and the run's
 * score. UpdateScoreInfo gathers these, with blanks or defaults for a missing song, host or
 * session, and InfoLine only formats them.
 */
#include "modes/food/FoodGameUI.h"

#include "content/songs/Song.h"
#include "core/play/controller/ScoreTally.h"
#include "modes/food/FoodGameController.h"

namespace game {

std::string FoodGameUI::InfoLine(int runScore, const IGameUIHost::ScoreInfo& info, const std::string& singer,
                                 const std::string& songName) {
  // The format picks arguments by position, so the singer and the empty string hold places 3 and 6
  // though the line shows neither; dropping one would shift the rating from {7}. A run score of
  // 1200 and 300 in this play show as 1500.
  const std::vector<FormatArg> args{FormatArg(FormatScore(runScore + info.score)),
                                    FormatArg(info.missCount),
                                    FormatArg(info.accuracy),
                                    FormatArg(singer),
                                    FormatArg(songName),
                                    FormatArg(info.speedRate),
                                    FormatArg(std::string()),
                                    FormatArg(ScoreTally::RatingShown(info.ratingFC))};
  return FormatTranslated("{4} | Speed:x{5:0.#}\n Score:{0} | Misses:{1} | Accuracy:{2}% | Rating:{7}", args);
}

void FoodGameUI::UpdateScoreInfo() {
  if (textInfo == nullptr) return;
  FoodGameController* c = controller.get();
  Disk* disk = c ? c->currentDisk.get() : nullptr;
  if (!disk) return;
  IGameUIHost* host = Host();
  const IGameUIHost::ScoreInfo info = host != nullptr ? host->GetScoreInfo() : IGameUIHost::ScoreInfo{};
  const std::string singer = disk->song ? disk->song->singer : std::string();
  const std::string name = disk->song ? disk->song->songName : std::string();
  textInfo->text = InfoLine(Session() ? Session()->RunScore() : 0, info, singer, name);
}

}  // namespace game
