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
#include "core/stage/Character.h"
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
  // The opponent sits this far below the opened plate's centre (world units).
  static constexpr float kSeatDrop = 0.2f;
  // The map is halved as it is placed and shrunk again as its opponent sits down.
  static constexpr float kMapScale = 0.5f, kSeatScale = 0.75f;
  // The seated opponent's drawn height, of its plate's.
  static constexpr float kSeatShare = 0.5f;
  static constexpr int kSeatOrder = 21;

  Ref<GameObject> boxSquarePrefabDefault, boxSquareLongPrefabDefault;
  std::vector<Ref<Disk>> disks;
  Ref<Character> defaultPlayer;  // the player at the table: the map's own player in every excerpt; dishes fly to it
  std::vector<std::shared_ptr<Song>> songBag;
  Ref<Disk> currentDisk;
  Ref<GameObject> videoPlayerEat, videoPlayerEnter, videoPlayerEndGame;
  std::vector<std::shared_ptr<engine::VideoClip>> clips;  // the clip stand-ins' clips
  std::vector<std::shared_ptr<Food>> listFoodDefault;
  Ref<GameObject> pauseButton;
  Ref<GameObject> table;  // the plates, under the notes all through the run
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
  // The map's stage never shows here: the scene's player plays, and the opponent sits at the open plate.
  Routine LoadMyPlayer(MapData* own) override;
  Routine LoadOPPlayer(MapData* own) override;
  void SeatOpponent();
  // Keeps the seated opponent at its plate as the table's canvas moves and scales.
  void FollowSeat();
  void LateUpdate() override;
  // Every plate fits the screen from the scene's own layout, as the first
  // did: the base fit scales from what it finds, and after a plate it would
  // find the lanes' zoom and its own last fit (the notes' exit line scaled
  // once more each plate, in a wide window up past the line they are missed
  // at, so a note let by cost nothing).
  void FitScreen() override;
  // The play camera's size and centre that draw the lanes, from the first
  // lane to the last and half a lane past each, within the table's width
  // (screen pixels, a margin kept) and centred on it; a camera that already
  // draws them narrow enough keeps its size. Pixels per unit and the
  // camera's own centre on the screen are taken at the size it is given.
  struct LaneFrame {
    float size = 0, centreX = 0;
  };
  static LaneFrame FrameLanes(float size, float pixelsPerUnit, float screenCentreX, float firstLaneX, float lastLaneX,
                              float tableLeft, float tableRight);
  // Draws the excerpt's lanes on the table, whatever the window's shape.
  void FitLanesToTable();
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
  Ref<Character> seated_;
  // The camera as the play left it, and as the lanes' fit last set it.
  float baseSize_ = 0, baseX_ = 0, fitSize_ = -1, fitX_ = 0;
  // What the screen fit scales, as the scene laid it out.
  struct SceneFit {
    bool kept = false;
    float mainSize = 0, stageSize = 0;
    Vector3 stagePlace, bottom1, top;
  } sceneFit_;
  Vector3 seatSize_;
  float seatUnit_ = 0;
};

}  // namespace game
