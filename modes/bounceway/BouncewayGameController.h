#pragma once
// The lane-hop play: the core play's loading, count-in, scoring, health,
// pause, revival and result, with the notes laid out as platforms the ball
// hops along instead of scrolling. The player's notes are the platforms; the
// opponent sings its own notes as their time comes; the camera turns to
// whoever sings next.
#include <optional>
#include <string>
#include <utility>

#include "core/play/controller/GameController.h"
#include "modes/bounceway/BouncewayLevelData.h"
#include "modes/bounceway/HopStageFrame.h"

namespace game {

class BouncewayMusicController;
class BouncewayGameManager;
class Player;
class Character;

class BouncewayGameController : public GameController {
 public:
  std::string TypeName() const override { return "BouncewayGameController"; }

  // The play controller maker of the mode: the controller with its track beside it.
  static GameController* AddTo(GameObject& root, const LevelController* level);

  // The side whose notes become platforms (the player's).
  bool isMustHit = true;
  // The song's start on the music clock: the first platform stands there.
  float songStartTime = 0;
  // The camera points at the stage's centre while set.
  bool introZoomActive = false;
  Ref<BouncewayMusicController> hopMusic;
  Ref<BouncewayGameManager> gameManager;
  Ref<Player> player;
  // The lowest piece of the play's top band: the stage stands under it.
  Ref<RectTransform> stageTop;
  // The track's road, drawn by the camera it hangs from: the singers stand beside it.
  Ref<SpriteRenderer> trackRoad;

  // --- the note queries of the track and of the opponent ---
  BouncewayNoteData* GetNextNote(bool side);
  BouncewayNoteData* GetNextNoteTemp(bool side);
  BouncewayNoteData* GetOpNoteByTime(float time, bool side);
  BouncewayLevelData* HopData() const;

  // --- the singers: a selector other than 0 is the player's character ---
  void PlayCharacterSing(int noteId, int selector);
  void PlayCharacterSingLongStart(int noteId, int selector);
  void PlayCharacterSingLongEnd(int noteId, int selector);
  void PlayCharacterMiss(int noteId, int selector);

  // --- the replaced steps ---
  void Start() override;
  void Update() override;
  void SkipTime(float seconds) override;
  Routine LoadLevel(std::shared_ptr<Song> song) override;
  void PlayMapMedia() override;
  void PauseGame() override;
  void Revival(bool halfHealth) override;
  void PreGameOver() override;
  void LoadDifficultyConfig(Difficulty difficulty) override;
  void OnSizeChange(float oldSize, float newSize) override;
  void OnLevelLoaded() override;
  void MissPressButton(int lane, bool noteDownToUp) override;
  void BeginStartAnimations() override;
  Routine SetUpTapAreas() override;
  int GetCoinBonus(GameResult result) override;

  // The camera turns toward whoever sings next, at most once a second.
  virtual void OnBoxTriggerPrefectLine(BouncewayNoteData* note);
  using GameController::OnBoxTriggerPrefectLine;
  void FocusCharacter(Character* character);
  using GameController::FocusCharacter;
  void FocusObject(GameObject* /*object*/) {}

  // The stage camera shows the singers whole beside the track and under the
  // top band, in every place the camera's turns leave them, for the
  // window's shape; a turn pans the stage toward the singer whose turn it is.
  void FitStage();
  void LateUpdate() override;

  void ApplyMapMasks();
  void PrewarmPools() override;
  void DisableTouchNoteEvents();

 private:
  // What the stage's fit was made for; a change of any asks for a new fit.
  struct StageFit {
    int width = 0, height = 0;
    float topPixels = 0;
    float trackLeft = 0, trackRight = 0;
    const MapData* map = nullptr;
    float baseSize = 0;
    Vector3 at;
    bool operator==(const StageFit&) const = default;
  };
  float StageTopPixels() const;
  // The pixel columns the track's road takes; none without a road.
  std::pair<float, float> TrackColumns() const;
  // Which way a turn to `character` pans the stage: 1 right (the left
  // singer's turn), -1 left (the right singer's), 0 at rest.
  int TurnSide(const Character* character);
  StageFit StageFitNow();
  bool stageReady_ = false;
  float stageTurn_ = 0;
  int turnSide_ = 0;
  // The widest the singers' pictures have stood at rest on this map: a pose
  // that reaches further asks for a new fit.
  std::optional<HopSingers> singersSeen_;
  // Where the fit moved each singer from its place on the map (world x).
  float spread_ = 0;
  // The partner's place and scale on the map, before the fit stood it beside or behind its singer.
  std::pair<Vector3, Vector3> partnerHome_;
  // The singers' pictures as the map placed them, the stage at rest.
  std::optional<HopSingers> SingersAtHome();
  StageFit fitted_;

  void HandleEditorKeys();
  Character* SideCharacter(int selector) const;
  void FocusSide(bool playerSide, const std::string& tag);
};

}  // namespace game
