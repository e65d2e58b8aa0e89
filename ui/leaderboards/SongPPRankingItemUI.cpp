/*
 * Fills one row of a player's song list and handles a press on it. SetInfo writes the texts and
 * keeps the song id and the owning screen, which OnClick later uses to choose what mode select
 * opens with and which screens to hide. The static helpers turn raw points into the figures shown
 * and guard against values that cannot be converted or printed sensibly.
 */
#include "ui/leaderboards/SongPPRankingItemUI.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "base/localisation/TextTranslator.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "ui/home/ModeSelectController.h"
#include "ui/leaderboards/PlayerPPRankingController.h"
#include "ui/leaderboards/PlayerPPRankingItemUI.h"
#include "ui/leaderboards/SongPPRankingController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

std::string SongPPText(const std::string& english) {
  TextTranslator* translator = TextTranslator::Instance();
  return translator ? translator->GetCurrentLanguageTextByContentDefault(english) : english;
}

void SongPPOpenModeSelect() { engine::SceneManager::LoadScene(SceneController::SCENE_MODE_SELECT); }

}  // namespace

// Only the word is translated, with the colour tags added around it afterwards. Any value other
// than 0, 1 or 2, negatives included, shows as HELL.
std::string SongPPRankingItemUI::GetDifficultyText(int difficulty) {
  switch (difficulty) {
    case 0: return "<color=#00FF00>" + SongPPText("EASY") + "</color>";
    case 1: return "<color=#FFFF00>" + SongPPText("NORMAL") + "</color>";
    case 2: return "<color=#FF0000>" + SongPPText("HARD") + "</color>";
    default: return "<color=#FF00FF>" + SongPPText("HELL") + "</color>";
  }
}

// Rounds up: 250.5 points at weight 95 give 237.975, shown as 238. A result that is not finite
// gives 0.
int SongPPRankingItemUI::WeightedPoints(float score, int weight) {
  const float weighted = std::ceil(score * static_cast<float>(weight) / 100.0f);
  if (!std::isfinite(weighted)) return 0;
  // As a float the int maximum rounds up to 2147483648, which an int cannot hold, so the
  // comparison includes equality. Converting a float beyond the int range is undefined, hence the
  // clamp at both ends before the cast.
  if (weighted >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (weighted <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(weighted);
}

std::string SongPPRankingItemUI::CompletedShare(float score, int maxScore) {
  // A key without its maximum has no share to show.
  if (maxScore == 0) return "-";
  // 150 of 400 gives "37.50". The finite check covers a score that is itself infinite or not a
  // number.
  const float share = score / static_cast<float>(maxScore) * 100.0f;
  if (!std::isfinite(share)) return "-";
  // The largest finite float prints 39 digits before the point, so sign, decimals and terminator
  // fit in 64 characters.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(share));
  return text;
}

void SongPPRankingItemUI::SetInfo(const LeaderboardSongPP& entry, int index, int weight,
                                  SongPPRankingController* controller) {
  // Set on every call, since a reused row would otherwise open the song it showed before.
  rankingController = controller;
  shownSongId = entry.PlayerId();
  if (engine::Text* t = rankingIndexTxt.get()) t->text = std::to_string(index + 1);
  if (engine::Text* t = songNameTxt.get()) t->text = entry.Name();
  if (engine::Text* t = songInfoTxt.get())
    t->text = GetDifficultyText(entry.GameDifficult()) + " - " + SongPPText("Speed") + ":x" + entry.Speed();
  // The weighted points come first, then the raw ones: 200 points at weight 90 start with
  // "180pp/".
  if (engine::Text* t = ppTxt.get())
    t->text = std::to_string(WeightedPoints(entry.score, weight)) + "pp/" +
              PlayerPPRankingItemUI::FormatPoints(entry.score) + "pp";
  if (engine::Text* t = completedTxt.get())
    t->text =
        SongPPText("COMPLETE") + ": " + CompletedShare(entry.score, entry.MaxScore()) + "% PP " + SongPPText("MAX");
  if (engine::Text* t = weightTxt.get()) t->text = SongPPText("WEIGHT") + ": " + std::to_string(weight) + "%";
}

void SongPPRankingItemUI::OnClick() {
  // The choice is stored before mode select is opened, so it is in place on either path below. A
  // row without a song id stores plain free play; a known song stores a search for its name. An id
  // the level controller does not know leaves the setting as it was.
  const std::string key = SceneController::SCENE_MODE_SELECT + "subScene";
  if (shownSongId.empty()) {
    engine::Settings::SetString(key, "FreePlay");
    ModeSelectController::RememberMode(GameMode::FreePlay);
  } else if (LevelController* level = LevelController::ins) {
    if (auto song = level->GetSong(shownSongId)) engine::Settings::SetString(key, "search_" + song->songName);
  }
  // A live mode select is reused in place. Otherwise the scene is loaded from the ad callbacks:
  // from the first only when it reports false, from the second whenever it is called.
  if (ModeSelectController* hub = ModeSelectController::ins) {
    hub->OpenSubScreen("");
  } else {
    SceneFlowServices::Ads().ShowAdsAndLoading(
        true,
        [](bool shown) {
          if (!shown) SongPPOpenModeSelect();
        },
        [] { SongPPOpenModeSelect(); });
  }
  // Both the total ranking and this song list are hidden, whichever way mode select was opened.
  if (SongPPRankingController* screen = rankingController.get()) {
    if (PlayerPPRankingController* total = screen->playerPPRankingController.get())
      total->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(false);
  }
}

}  // namespace game
