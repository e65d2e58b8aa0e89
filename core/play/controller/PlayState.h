#pragma once
// What the running play knows, apart from what it does: its clock and music,
// its state, the score tally, speed, health tuning and lane memory parts
// (with their values under the names the play uses), the note field's
// lines and the play's flags. The play controller is built over it.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "core/play/controller/HealthTuning.h"
#include "core/play/controller/NoteSpawnLanes.h"
#include "core/play/controller/NoteSpeed.h"
#include "core/play/controller/PlayMusicTimeSource.h"
#include "core/play/controller/ScoreTally.h"
#include "core/timing/SongClock.h"
#include "engine/math/Vector.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "online/play/MatchRecorder.h"
#include "online/ranking/PlayerPPSystem.h"

namespace game {

class BoxBase;
class IPlayMusic;

enum class GameState : int {
  PREPARING = 0,
  PLAYING = 1,
  PAUSE = 2,
  GAME_OVER = 3,
  PRE_GAME_OVER = 4,
  PAUSE_TUTORIAL = 5
};

struct PlayState {
  IPlayMusic* musicController = nullptr;
  // The play's one clock: lead-in, scroll and note position, over the music.
  PlayMusicTimeSource songTimeSource{musicController};
  SongClock songClock{songTimeSource};

  GameState gameState = GameState::PREPARING;
  std::string songID = "tutorial-free";
  // The score tally part: the score, the judgement counts and the combo.
  ScoreTally tally;
  // The speed part: the game speed and the notes' speed against the default one.
  NoteSpeed speed;
  float safePositionY = 1000;
  int hitTextSortingOrder = 120;
  float distanceMoving = 0;
  float tapAreaPositionY = 0, perfectLinePositionY = 0;
  float timeNoteDelay = 0;  // ms
  engine::Vector3 tTapAreaPosition, topPosition, bottom1Position, boxContainerPosition;
  engine::Vector3 tTapArea2Position;  // the second tap area's, refreshed with the first's
  bool canTouchedNote = true;
  bool isNoteDownToUp = false;
  bool isTwoDrummelMode = false;
  bool isDataSwap = false;
  bool opNoteSameWithPlayer = false;
  bool hasCustomSong = false;
  bool isTutorialDialogShown = false;
  // The health part's tuning: health, damage and note gaps by difficulty.
  HealthTuning healthTuning;
  // The play is not ranked: auto play, bot play or a debug skip touched it.
  bool isUnrankedPlay = false;
  // The note spawning part: what each lane remembers of the notes spawned.
  NoteSpawnLanes spawnLanes;
  std::shared_ptr<MatchRecorder> playResultRecord = std::make_shared<MatchRecorder>();
  PlayerPPSystem playerPPSystem;
  engine::Event<BoxBase*> onTouchBox, onMissOrWrongTapBox;
  // Told the health fraction after each change of health.
  engine::Event<float> onHealthChange;
  int playCountResets = 0;  // resets of this controller (each counts one song play)
};

}  // namespace game
