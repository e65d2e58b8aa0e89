#pragma once
// The lane-hop scene's one manager: resets the track, the ball and the
// colour theme for a play, starts the ball once the music passes the level's
// start, and turns each landing into a judgement and its score.
#include <string>

#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {

class BouncewayGameController;
namespace Bounceway {
class StreamedVideoSongPlayer;
}
class GameTheme;
class LevelGenerator;
class Player;

class BouncewayGameManager : public Behaviour {
 public:
  std::string TypeName() const override { return "BouncewayGameManager"; }
  using TouchState = TextScoreBonusEffect::RatingState;

  static inline Ref<BouncewayGameManager> ins;

  int score = 0;
  int bestScore = 0;
  int star = 0;
  int round = 1;
  int perfectCount = 0;
  bool isRevival = false;
  int revivalTime = 0;
  Ref<Player> player;
  Ref<LevelGenerator> levelGenerator;
  Ref<GameTheme> gameTheme;
  Ref<Pool> roundRingPool;
  Ref<BouncewayGameController> gameController;
  Ref<GameObject> mapObject;
  // Ready for a song streamed as a video; the mode's songs play from files.
  Ref<Bounceway::StreamedVideoSongPlayer> videoPlayer;

  void Awake() override { ins = Ref<BouncewayGameManager>(this); }

  void InitGame() { ResetSession(); }
  void Replay() { ResetSession(); }
  void StartGame();
  // A landing this far from the platform's aim point.
  void AddScore(float distance);
  static TouchState Judge(float distance);

 private:
  void ResetSession();
  Routine StartRoutine();
  Coroutine startRoutine_;
};

}  // namespace game
