/*
 * Puts a layout choice between tapping a song row and playing the song sideways. StartGameWithSong
 * only opens a chooser and hands it this row, while StartPlaySong is the separate step that
 * launches the song. The row's note-direction selector is hidden by SetInfo but still decides,
 * through PlayedMode, which of the two landscape modes is played.
 */
#include "ui/selection_screens/GameLandscapeSongUI.h"

#include <utility>

#include "base/audio/AudioManager2.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "platform/PlatformServices.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/SelectGameNoteDirection.h"
#include "ui/selection_screens/SelectTapAreaControlMode.h"

namespace game {

namespace {

// Every song list builds a chooser of its own and the last one woken holds
// `ins`: the row opens the one on its own screen, the nearest above it.
SelectTapAreaControlMode* OwnChooser(const GameObject* row) {
  // The climb starts at the row's parent and looks through each ancestor's children, inactive ones
  // included, so a chooser that is still closed is found too. With none on the way up, the shared
  // `ins` is used.
  for (const Transform* t = row ? row->transform()->parent() : nullptr; t; t = t->parent())
    if (auto* chooser = t->gameObject()->GetComponentInChildren<SelectTapAreaControlMode>(true)) return chooser;
  return SelectTapAreaControlMode::ins.get();
}

}  // namespace

void GameLandscapeSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars,
                                  int adsRemaining, bool isLiked, bool unlocked, int totalAdsToUnlock) {
  SongUI::SetInfo(indexText, std::move(shown), highScoreStars, adsRemaining, isLiked, unlocked, totalAdsToUnlock);
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->gameObject()->SetActive(false);
}

void GameLandscapeSongUI::StartGameWithSong() {
  if (SelectTapAreaControlMode* chooser = OwnChooser(gameObject())) chooser->Show(this);
}

GameMode GameLandscapeSongUI::PlayedMode() const {
  const SelectGameNoteDirection* direction = selectGameNoteDirection.get();
  // A row without a selector, or with a direction other than DOWN_TO_UP, plays FreePlayLandscape.
  return direction && direction->noteDirection == NoteDirection::DOWN_TO_UP ? GameMode::FreePlayNoteUpLandscape
                                                                            : GameMode::FreePlayLandscape;
}

void GameLandscapeSongUI::StartPlaySong() {
  LevelController* level = LevelController::ins;
  if (!level || songID.empty()) {
    Debug::LogError("No level controller to start the song " + songID);
    return;
  }
  // The difficulty stays the level's: the row's selector is not read.
  CopySwapChoiceToLevel();
  // The level gets its mode and song before EnterPlaySceneRoutine starts, so the routine begins
  // with this row's choice already made.
  level->StartGame(PlayedMode(), songID, false);
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
  SceneFlowServices::PlaySfx("confirmMenu");
  if (auto* loading = SceneLoading::Instance()) loading->StartLoading();
  StartCoroutine(EnterPlaySceneRoutine());
  platform::PlatformServices::analytics().NewDesignEvent("FreePlayLandscape:PlaySong:" + songID);
}

}  // namespace game
