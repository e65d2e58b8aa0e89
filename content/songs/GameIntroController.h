#pragma once
// The intro video over the home screen, once per intro entry and device:
// the first entry not played yet is prepared while the home screen loads,
// played when it is done, and the objects it hides come back when its
// length has run or the player skips. A video that cannot be had gives the
// screen back at once and stays unplayed for a later run.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/music/SongStreamVideoPlayer.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

struct GameIntroData {
  std::string url;
  int startTime = 0;
  int endTime = 0;  // 0 or less, or not below the video's length: its end
};

class GameIntroDataConfig : public engine::Object {
 public:
  std::string TypeName() const override { return "GameIntroDataConfig"; }
  std::vector<GameIntroData> listGameIntroData;

  // The entries of an intro list ("home/game-intro.json"): those whose
  // address the video player may open; none, with why in `error`, for a
  // text that does not read.
  static std::vector<GameIntroData> Read(const std::string& text, std::string& error);
};

class GameIntroController : public engine::CopyableComponent<GameIntroController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GameIntroController"; }

  static inline GameIntroController* ins = nullptr;

  std::shared_ptr<GameIntroDataConfig> gameIntroDataConfig;
  engine::Ref<SongStreamVideoPlayer> youtubeVideoPlayer;
  engine::Ref<engine::GameObject> gameIntroContainer;
  std::vector<engine::Ref<engine::GameObject>> objectsDisableWhenPlay;
  std::optional<GameIntroData> selectedGameIntro;
  bool isPlaying = false;
  engine::Coroutine finishGameIntroRoutine;

  GameIntroController() = default;
  GameIntroController(const GameIntroController& other);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void PreloadGameIntro();
  bool HasGameIntroAvailable() const { return selectedGameIntro.has_value(); }
  bool IsPreloaded() const;
  void PlayGameIntro();
  engine::Routine FinishGameIntro();
  void SkipGameIntro();
  std::optional<GameIntroData> FindUnplayedGameIntro() const;

 private:
  void ShowScreenAgain();
  bool PlayerReady() const;
};

}  // namespace game
