#pragma once
// The sideways play: the core rhythm play on a wide screen, with the
// player's and the opponent's lanes side by side in one of three layouts the
// player picks before the song (1 and 2 by lane touch zones, 3 by quarters of
// the screen's width), a camera fit for the wide view, the tap line over the
// banner or the bottom edge, and the screen turned back upright on the way
// out. Chart, judgement, score, health, pause and revival stay the core's.
// With rising notes both rows stand on one line high up, where the notes
// rising from below are hit.
#include <vector>

#include "core/play/controller/GameController.h"

namespace game {

class LandscapeGameController : public GameController {
 public:
  std::string TypeName() const override { return "LandscapeGameController"; }

  // Half-width of a lane's touch zone before the zoom-out spread.
  static constexpr float kLaneHitHalfWidth = 0.79f;
  // A map's tap sprite keeps its collider's bottom this far above the tap area.
  static constexpr float kTapSpriteLift = 0.9f;
  // The lowest of the map's text lines stands at this local height.
  static constexpr float kTextLineBottom = -100.0f;
  // Hit texts show this much higher than the map places them: over the
  // arrows, clear of the opponent's lanes in the middle of the split layouts.
  static constexpr float kScoreTextLift = 1.5f;
  // Hit texts grow by this over the stage's scale, to read as the upright play's.
  static constexpr float kHitTextGrowth = 3.0f;
  static constexpr const char* kMissingTapAreaController = "TapArea missing script TapAreaController, please add it";

  // The play controller maker of the sideways free play: the controller with
  // its lane lists and the quarter overlay, and the screen turned sideways.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);
  // The same controller for the sideways play with rising notes, with the
  // rising notes' line tests.
  static GameController* AddRisingTo(engine::GameObject& root, const LevelController* level);

  // --- scene content ---
  std::vector<Ref<Transform>> defaultBoxPos2;  // the opponent's lanes in use
  std::vector<Ref<Transform>> defaultBoxPos1_control1, defaultBoxPos2_control1;
  std::vector<Ref<Transform>> defaultBoxPos1_control2, defaultBoxPos2_control2;
  std::vector<Ref<Transform>> defaultBoxPos1_control3, defaultBoxPos2_control3;
  Ref<GameObject> tapAreaControl3;  // the four touch zones of layout 3
  // Half the main camera's view width in world units.
  float viewHalfWidth = 0;
  float laneHitHalfWidth = kLaneHitHalfWidth;

  // --- lanes and touches ---
  int GetLanePress(float x, int side = 0) override;
  bool IsPressLine(float x, float y) override;
  Vector3 ProjectOnPerfectLine(Vector3 p) override;
  bool CanSlideToLane() override { return false; }
  const std::vector<Ref<Transform>>& GetDefaultBoxPos(bool rising, bool opponent) override;
  bool HasSecondTapArea() override { return true; }
  // Feedback on the player's tap area only.
  void PlayTouchAnim(int lane, bool secondRow) override;
  void PlayTouchAnimMiss(int lane, bool secondRow) override;
  void StartLoopTouchAnim(int lane, bool secondRow) override;
  void StopLoopTouchAnime(int lane, bool secondRow) override;

  // --- screen, map and tap areas ---
  void FitScreen() override;
  void OnSizeChange(float oldSize, float newSize) override;
  void OnScreenResized() override;
  float CalculateTapAreaPositionY() override;
  void UpdateTapAreaPosition(float duration) override;
  void SetTapAreaTransparent() override;
  Routine SetUpTapAreas() override;
  void ChangeTapArea(GameObject* tapAreaTemplate) override;
  void UpdateMapLayers() override;
  void OnLevelLoaded() override;
  Routine PlayStartZoom() override;
  // The camera's aim: both axes follow the character's inner edge (or its
  // focus point); none, or a locked focus, puts the stage back at the centre.
  using GameController::FocusCharacter;
  void FocusCharacter(Character* character);

  // --- banner and leaving ---
  void OnStartAnimationsFinished() override;
  void ResumeGame() override;
  void Revival(bool halfHealth) override;
  void ShowGameOver() override;
  void GoToHome() override;
  Routine GoToHomeRoutine() override;
  void GoToResultScreen(GameResult result) override;
  void OnDestroy() override;

  // Layout 2 or 3 may keep the banner during the play; never on the low tap line.
  bool IsBannerAllowedInLandscape() const;
  void HideBannerForLandscape();
  // The chosen layout's lane lists and overlay; another value keeps the scene's.
  void SelectLaneLayout();
  Routine GoToResultRoutine(GameResult result);
  // The layout the player chose (0: none).
  int ControlMode() const;

 private:
  // The lane lists and the quarter overlay, and the screen turned sideways for `scene`.
  static GameController* Furnish(LandscapeGameController* gc, const std::string& scene);
  // The rising notes' line: the down-to-up play's perfect line, scaled with the wide fit.
  float RisingLineY(float orthographicSize) const;
  // Both rows' lane targets (and their strips) onto the lanes' x.
  void AlignTapAreaSprites();
  static bool AlignRow(Transform* area, const std::vector<Ref<Transform>>& lanes);
  void FitCameras(float layoutSize, float layoutMapSize);
  void PlaceQuarterZones();
  float layoutCameraSize_ = 0;
  float layoutMapCameraSize_ = 0;
  float fittedAspect_ = 0;
};

}  // namespace game
