#pragma once
// The food table: covered plates, each hiding a song of the offline
// catalogue. Opening one plays a stretch of its song as a rhythm play; when
// it ends the plate serves a dish and takes its next song; eating the dish
// gives health back. Health carries over from plate to plate, so the run
// lasts while the bar holds, and ends on the food result scene.
#include <memory>
#include <string>
#include <vector>

#include "core/play/controller/GameController.h"
#include "engine/video/VideoClip.h"
#include "modes/food/Disk.h"
#include "modes/food/Food.h"

namespace game {

class FoodGameUI;

class FoodGameController : public GameController {
 public:
  std::string TypeName() const override { return "FoodGameController"; }

  // The play controller maker of the food mode.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);

  static constexpr float kEatTime = 0.5f;
  static constexpr float kSeatDrop = 0.2f;

  Ref<GameObject> boxSquarePrefabDefault, boxSquareLongPrefabDefault;
  std::vector<Ref<Disk>> disks;
  Ref<Transform> defaultPlayer;  // the player's place at the table; eaten dishes fly to it
  std::vector<std::shared_ptr<Song>> songBag;
  Ref<Disk> currentDisk;
  Ref<GameObject> videoPlayerEat, videoPlayerEnter, videoPlayerEndGame;
  std::vector<std::shared_ptr<engine::VideoClip>> clips;  // the clip stand-ins' clips
  std::vector<std::shared_ptr<Food>> listFoodDefault;
  Ref<GameObject> pauseButton;
  Ref<GameObject> table;  // the plates' panel, shown between excerpts
  Ref<FoodGameUI> foodUI;
  int assignCount = 0;

  void Start() override;
  void initGame(std::shared_ptr<Song> song, const std::string& name, int flag) override;

  // --- the table ---
  void RandomDisks();
  void AssignDiskSong(Disk* disk);
  void DrawSongFromBag(Disk* disk);
  void OnDiskClicked(Disk* disk);
  void OpenDisk(Disk* disk);
  void EatFood(Disk* disk);
  // The open plate's song cannot be played: the plate closes and the table takes taps again.
  void ClosePlateAfterFailure();
  void DebugNextGame(int songIndex);
  bool AtTable() const { return !currentDisk; }

  // --- intro, end of an excerpt, game over ---
  Routine PlayStartAnimations() override;
  void SkipAnimation() override;
  void GoToWinResult() override;  // an excerpt ended: back to the table
  void OnSongFinished();
  void ResumeGame() override;
  void ShowGameOver() override;
  void GoToResultScreen(GameResult result) override;
  void Revival(bool halfHealth) override;

  // --- a plate's level ---
  Routine LoadLevel(std::shared_ptr<Song> song) override;
  void OnMapLoaded(MapData* map) override;
  void ConfigureMap(MapData* map);
  int DishHealthGain() const;
  void OnLevelLoaded() override;
  Routine SetUpTapAreas() override;
  void LoadDifficultyConfig(Difficulty difficulty) override;
  TextScoreBonusEffect::RatingState PlayBoxTouchedEffectText(BoxBase* box) override;
  // Hits, held notes included, never give health: only dishes and revivals do.
  void HandleTouchSuccessNote(BoxBase* /*box*/) override {}
  void GainHealthFromHold(int /*extraPieces*/) override {}
  bool IsUnDying() override { return false; }
  void CheckFocusCharacterChange(BoxBase* /*box*/) override {}
  void GrantCoinBonus(GameResult /*result*/) override {}
  void OnDownloadSongFail(std::shared_ptr<Song> song) override;
  void OnLevelLoadFailed(const std::string& reason) override;

 private:
  void ShowTable(bool shown);
  Routine EatRoutine(Ref<Disk> disk);
  void StartDiskLevel(Ref<Disk> disk);
  bool initialised_ = false;
  bool firstLoadDone_ = false;
  float carriedHealth_ = 0;
};

}  // namespace game
