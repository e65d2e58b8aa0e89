#pragma once
// The two-player versus play: one device between two players, the screen
// split at world y = 0. Player 1 plays the lower half as usual; player 2
// sits opposite and plays the upper half, turned by 180 degrees. Each note
// goes to the half of its side, and each hit and miss to that half's player
// in the match record, which settles the winner at the song's end.
#include <memory>
#include <vector>

#include "core/play/controller/GameController.h"
#include "modes/versus/TwoDrummelGamePlay.h"

namespace engine {
class SpriteMask;
}

namespace game {

class TwoDrummelHealthBar;

class TwoDrummelGameController : public GameController {
 public:
  std::string TypeName() const override { return "TwoDrummelGameController"; }

  // Which half plays by itself in an auto play: 1 the lower half, 2 the
  // upper one (the command line's --side).
  static inline int autoPlaySide = 1;

  TwoDrummelGameController();

  // --- the upper half, from the scene ---
  std::vector<Ref<Transform>> defaulBoxPos2;
  Ref<Transform> boxsContainer2;
  Ref<Transform> bottom2Transform;
  Vector3 upperBottomPosition;
  Ref<SpriteMask> spriteMask;
  Vector3 upperContainerPosition;
  Ref<TwoDrummelHealthBar> versusBar;
  // Made at the end of the load; handed to the result scene at the end.
  std::shared_ptr<TwoDrummelGamePlay> gamePlay;

  // The two lines: the lower one at -L, the upper one at +L.
  static float LineDistance();
  // "1" when player 1 (the lower half) plays the song's own character, else "2".
  std::string MyPlayerNumber() const;
  std::string OpponentPlayerNumber() const;
  // A note of the upper half belongs to the second player when player 1 plays the song's own character.
  bool IsSecondPlayerNote(const BoxBase& box) const;
  float LineY(bool up) const { return up ? upperLinePosition_.y : tTapAreaPosition.y; }
  void RefreshVersusBar();
  bool HasPassedNote(bool up);
  void CheckWrongPress(Vector3 p, bool anyTouched);
  // The pause button stands in the upper player's half: a press a button
  // takes is the button's, not a press of that player's lanes.
  bool IsPressForButton(Vector2 screen);
  void GoToResultScreen(GameResult result) override;
  // The core clearing, and the upper half's notes back where they start.
  void ResetNotes(bool destroy) override;
  void OnReplayButtonClicked();

  // --- the core's steps, in their versus form ---
  void Start() override;
  void Update() override;
  void LoadTapAreaPositionConfig() override;
  float CalculateTapAreaPositionY() override;
  Routine LoadLevel(std::shared_ptr<Song> song) override;
  std::shared_ptr<MatchRecorder> CreatePlayResult(const std::string& songId, int week, const std::string& weekId,
                                                  Difficulty difficulty) override;
  Routine LoadCustomHealthBar(MapData* map) override;
  void ApplyCustomTimeBar() override {}
  void ResetTapAreaLayers() override;
  // The banner shows over the versus field only where its lines leave room.
  void BeginPlay() override;
  void ResumeGame() override;
  static constexpr int32_t kTapAreaOrder1 = 99, kTapAreaOrder2 = 98;
  void OnSizeChange(float oldSize, float newSize) override;
  void KeepRowsClearOfDisplay(float& mainY, float& secondY) override;
  void MoveBoxes() override;
  void RelayoutBoxes() override;
  Transform* GetBoxsContainer(bool rising) override;
  const std::vector<Ref<Transform>>& GetDefaultBoxPos(bool rising, bool opponent) override;
  Vector3 GetBoxesContainerPosition(bool rising) override;
  Vector3 GetPerfectAreaPosition(bool rising) override;
  bool IsOpNoteSameWithPlayer() override { return true; }
  bool GetTouchEffectDirection(BoxBase* box) override;
  void HandleTouch() override;
  int GetLanePress(float x, int side = 0) override;
  using GameController::FindBoxesAtTouch;
  void FindBoxesAtTouch(Vector3 point, bool held, bool continuing, std::vector<BoxBase*>& found) override;
  TouchField FieldOfTouch(Vector3 point) override;
  Vector3 ProjectOnPerfectLine(Vector3 point) override;
  bool IsBoxUnderTouch(Vector3 p, BoxBase* box, bool longPool, bool continuing) override;
  bool IsBoxNearTouch(Vector3 p, BoxBase* box, bool longPool, bool continuing) override;
  bool IsPressLine(float /*x*/, float /*y*/) override { return true; }
  void TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) override;
  void HoldLongBox(BoxBase* box, int touchIndex, Vector3 projected) override;
  TextScoreBonusEffect::RatingState JudgeBox(BoxBase* box) override;
  void TruePressButton(bool opponentNote) override;
  void HandleTouchSuccessNote(BoxBase* box) override;
  void HandleMissNote(BoxBase* box) override;
  void MissPressButton(int lane, bool up) override;
  bool IsBoxPassTouchArea(BoxBase* box) override;
  bool IsBoxOverLine(BoxBase* box, float margin) override;
  bool isTriggerPerfect(BoxBase* box) override;
  bool isTriggerExitBottom1(BoxBase* box) override;
  void OnBoxTriggerPrefectLine(BoxBase* box) override;
  void PlayTouchAnim(int lane, bool up) override;
  void StartLoopTouchAnim(int lane, bool up) override;
  void StopLoopTouchAnime(int lane, bool up) override;
  void SaveGameResult(GameResult /*result*/) override {}
  void GoToWinResult() override;

 private:
  void PlaceUpperContainer();
  void TurnUpperNotes();
  void AutoPlayHalf();
  void PlayHitText(BoxBase* box, TextScoreBonusEffect::RatingState kind, bool up, int combo);

  Vector3 upperLinePosition_;
  std::vector<Ref<GameObject>> heldNotes_, heldNow_;
  std::vector<BoxBase*> scratchNotes_;
  std::vector<GameObject*> uiHits_;
  bool focusOnOpponent_ = false;
  float lastFocusChange_ = -1000;
};

}  // namespace game
