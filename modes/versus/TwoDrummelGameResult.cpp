/*
 * Fills the versus result panel from a finished match and reacts to its two play buttons. Show
 * picks the button by the song's lock, turns the panel on and starts Reveal, which uncovers the
 * outcome, the first player, the second player and the buttons in turn. CalculateResult must have
 * run on the match beforehand, or a won match reads as a draw. The unlock button counts a rewarded
 * advert towards the song and then goes the replay button's way, through Replay.
 */
#include "modes/versus/TwoDrummelGameResult.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/results/GameResultSceneController.h"
#include "core/results/ResultServices.h"
#include "engine/log/Debug.h"
#include "platform/PlatformServices.h"
#include "ui/helpers/UIUtility.h"

namespace game {

namespace {
void VersusResultShow(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// A null widget is skipped, so a column with missing pieces still fills the rest. The dimmed side
// has its icon tinted to half brightness, and the height is fitted only once the new sprite is in
// place.
void VersusResultPlayer(const ITwoDrummelPlayerScore& p, bool dimmed, engine::Image* icon, engine::Text* tag,
                        engine::Text* info) {
  if (icon) {
    icon->sprite = p.Icon();
    icon->color = dimmed ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
    UIUtility::FitHeightToSprite(icon);
  }
  if (tag) tag->text = p.Tag();
  if (info) info->text = TwoDrummelGameResult::FiguresText(p);
}
}  // namespace

// Only the word is translated; the winner's tag follows as it is. A draw leaves the switch for the
// last return.
std::string TwoDrummelGameResult::OutcomeLine(const ITwoDrummelGamePlay& play) {
  switch (play.Result()) {
    case TwoDrummelGamePlayResult::FirstPlayerWin:
      return SceneFlowServices::TranslateContent("WIN") + ": " + play.FirstPlayer().Tag();
    case TwoDrummelGamePlayResult::SecondPlayerWin:
      return SceneFlowServices::TranslateContent("WIN") + ": " + play.SecondPlayer().Tag();
    case TwoDrummelGamePlayResult::Draw: break;
  }
  return SceneFlowServices::TranslateContent("DRAW");
}

std::string TwoDrummelGameResult::FiguresText(const ITwoDrummelPlayerScore& p) {
  // Each line carries its own line break, so the finished text also ends in one, after Miss.
  auto line = [](const char* name, int value) {
    return SceneFlowServices::TranslateContent(name) + ": " + std::to_string(value) + "\n";
  };
  return line("Score", p.Score()) + line("Perfect", p.Perfect()) + line("Good", p.Good()) + line("Cool", p.Cool()) +
         line("Bad", p.Bad()) + line("Miss", p.Miss());
}

void TwoDrummelGameResult::Show(const ITwoDrummelGamePlay* play) {
  if (!play) {
    engine::Debug::LogWarning("versus result: no finished match to show");
    return;
  }
  engine::Debug::Log("FIRST PLAYER RESULT: " + play->FirstPlayer().ToString());
  engine::Debug::Log("SECOND PLAYER RESULT: " + play->SecondPlayer().ToString());
  LevelController* level = LevelController::ins;
  const auto song = level ? level->GetCurrentSong() : nullptr;
  // Without a level or a current song the replay button is offered, and the order of the test
  // keeps a null song from being dereferenced.
  const bool unlocked = !song || PlayerDataStore::IsSongUnlocked(GameMode::TwoDrummel, *song);
  VersusResultShow(btnReplay, unlocked);
  VersusResultShow(btnUnlockAndReplay, !unlocked);
  gameObject()->SetActive(true);
  if (play->Result() != TwoDrummelGamePlayResult::Draw) ResultServices::Audio().PlaySFX("cheeringppl", "", -1);
  StartCoroutine(Reveal(play));
}

// The match is read again after the first and second waits, so the object behind the pointer must
// live until the second column is filled. At the default animTime of 0.5 the buttons come about
// 1.5 seconds after the outcome.
engine::Routine TwoDrummelGameResult::Reveal(const ITwoDrummelGamePlay* play) {
  auto step = [] { ResultServices::Audio().PlaySFX("clickText", "", -1); };
  if (engine::Text* line = gameResult.get()) {
    line->text = OutcomeLine(*play);
    line->font = SceneFlowServices::FontFor(line->font);
    line->gameObject()->SetActive(true);
  }
  step();
  co_await engine::Seconds(animTime);
  const TwoDrummelGamePlayResult outcome = play->Result();
  // Each column is dimmed when the other side has won, so a draw dims neither.
  VersusResultPlayer(play->FirstPlayer(), outcome == TwoDrummelGamePlayResult::SecondPlayerWin, firstPlayerIcon.get(),
                     txtFirstPlayerTag.get(), firstPlayerGameInformation.get());
  VersusResultShow(firstPlayerContainer, true);
  step();
  co_await engine::Seconds(animTime);
  VersusResultPlayer(play->SecondPlayer(), outcome == TwoDrummelGamePlayResult::FirstPlayerWin, secondPlayerIcon.get(),
                     txtSecondPlayerTag.get(), secondPlayerGameInformation.get());
  VersusResultShow(secondPlayerContainer, true);
  step();
  co_await engine::Seconds(animTime);
  VersusResultShow(buttonContainer, true);
  step();
  isResultShown = true;
}

void TwoDrummelGameResult::OnClickBtnReplay() { StartCoroutine(Replay()); }

// The loading step starts first and the level is asked for only after ANIM_TIME. The controller is
// looked up anew then, as it may have gone during the wait.
engine::Routine TwoDrummelGameResult::Replay() {
  GameResultSceneController* scene = GameResultSceneController::ins.get();
  if (!scene) co_return;
  scene->StartLoadNextLevel();
  co_await engine::Seconds(GameConfig::ANIM_TIME);
  if (GameResultSceneController* still = GameResultSceneController::ins.get()) still->ReplayLevel();
}

void TwoDrummelGameResult::OnClickBtnUnlockAndReplay() {
  LevelController* level = LevelController::ins;
  const auto song = level ? level->GetCurrentSong() : nullptr;
  if (!song) return;
  // The advert's callback works from copies of the id and the needed count and from a Ref to the
  // panel, so it depends on neither the song nor the panel still being there.
  const std::string id = song->id;
  const int needed = song->IsOnline ? song->costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
  engine::Ref<TwoDrummelGameResult> self(this);
  ResultServices::Ads().ShowRewardedAd(
      [self, id, needed] {
        const int n = PlayerDataStore::GetSongAdsCount(GameMode::TwoDrummel, id);
        PlayerDataStore::SetSongAdsCount(GameMode::TwoDrummel, id, n + 1);
        // Here n is the count before this advert. With needed at 3, an n of 0 or 1 leaves 2 or 1
        // to go, and an n of 2 leaves 0 and unlocks the song.
        if (needed - n - 1 <= 0) {
          PlayerDataStore::SetSongUnlocked(GameMode::TwoDrummel, id, 1);
          GameStatic::RecordUnlock(id);
          SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3003", "Unlocked successfully"));
        }
        platform::PlatformServices::analytics().NewDesignEvent("FreePlay:WatchAds:" + id);
        // The count, the unlock and the analytics event are recorded even when the panel has gone;
        // only the replay needs it.
        if (TwoDrummelGameResult* panel = self.get()) panel->OnClickBtnReplay();
      },
      [] {
        engine::Debug::Log("No ads avaiable now");
        SceneFlowServices::ShowToast(
            SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
      },
      // The advert's overlay outlives the scene: the replay's own loading screen covers the load instead.
      true);
}

}  // namespace game
