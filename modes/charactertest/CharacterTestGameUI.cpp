/*
 * Draws the character tests' score line and sets the health their bar starts with. UpdateScoreInfo
 * gathers the figures from the host and the session, then hands them to ScoreLine, which only
 * formats what it is given and keeps no state. A missing host, session or song leaves blanks or
 * zeros in the line instead of stopping it.
 */
#include "modes/charactertest/CharacterTestGameUI.h"

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/controller/ScoreTally.h"
#include "engine/objects/GameObject.h"

namespace game {

GameUI* CharacterTestGameUI::AddTo(engine::GameObject& object) { return object.AddComponent<CharacterTestGameUI>(); }

HealthBar* CharacterTestHealthBar::AddTo(engine::GameObject& object) {
  return object.AddComponent<CharacterTestHealthBar>();
}

// The base start runs first, and a MAX_HEALTH it leaves above zero is kept as it is. Otherwise a
// configured health of 100 gives a maximum of 100 and a current health of 50.
void CharacterTestHealthBar::Start() {
  HealthBar::Start();
  // Drawn once the stage's characters stand, for their icons.
  if (MAX_HEALTH > 0) return;
  MAX_HEALTH = static_cast<float>(GameConfig::MAX_HEALTH);
  currentHealth = MAX_HEALTH * 0.5f;
}

std::string CharacterTestGameUI::ScoreLine(int score, int misses, float accuracy, const std::string& singer,
                                           const std::string& songName, float speedRate, const std::string& rating) {
  // The pattern picks these by position, so the order is fixed: the song name must stay at 4 and
  // the rating at 7, even though the text prints no misses or singer.
  const std::vector<FormatArg> args{FormatArg(FormatScore(score)),
                                    FormatArg(misses),
                                    FormatArg(accuracy),
                                    FormatArg(singer),
                                    FormatArg(songName),
                                    FormatArg(speedRate),
                                    FormatArg(""),
                                    FormatArg(ScoreTally::RatingShown(rating))};
  return FormatTranslated("{4} | Speed:x{5:0.#}\n Score:{0} | Accuracy:{2}% | Rating:{7}", args);
}

void CharacterTestGameUI::UpdateScoreInfo() {
  if (textInfo == nullptr) return;
  IGameUIHost* host = Host();
  const IGameUIHost::ScoreInfo info = host != nullptr ? host->GetScoreInfo() : IGameUIHost::ScoreInfo{};
  std::string singer, songName;
  const PlaySession* session = Session();
  if (session && session->HasLevel())
    if (auto song = session->CurrentSong()) {
      singer = song->singer;
      songName = song->songName;
    }
  const int levelScore = session ? session->RunScore() : 0;
  // The run's score and the host's own are added: 1200 and 300 are shown as 1500.
  textInfo->text = ScoreLine(levelScore + info.score, info.missCount, info.accuracy, singer, songName, info.speedRate,
                             info.ratingFC);
}

}  // namespace game
