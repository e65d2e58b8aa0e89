// The running play as the stage and the delay settings
// screens see it: they sit below the play and ask through these, not through
// the controller. The scene wiring makes these links; nothing below it finds
// the play or the level itself.
#include "content/songs/Song.h"
#include "core/music/DelayScreenPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "core/stage/MapData.h"
#include "core/stage/StageBackdrop.h"
#include "engine/objects/Dependencies.h"
#include "engine/time/Time.h"

namespace game {

bool StageBackdrop::InPlay() { return RunningPlay::Controller() != nullptr; }

Transform* StageBackdrop::Background() {
  GameController* play = RunningPlay::Controller();
  return play ? play->Wiring().background.get() : nullptr;
}

std::shared_ptr<Song> DelayScreenPlay::FindSong(const std::string& id) {
  LevelController* level = LevelController::ins;
  return level ? level->GetSong(id) : nullptr;
}

std::string DelayScreenPlay::DifficultyText() {
  LevelController* level = LevelController::ins;
  return level ? level->gameDifficultyText() : std::string();
}

void DelayScreenPlay::SetPausedPlayAside(bool aside) {
  GameController* gc = engine::Dependencies::InActiveScene<GameController>();
  if (!gc || gc->gameState != GameState::PAUSE) return;
  if (MapData* map = gc->StageMap()) map->gameObject()->SetActive(!aside);
  Time::set_timeScale(aside ? 1.0f : 0.0f);
}

}  // namespace game
