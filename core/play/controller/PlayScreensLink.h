#pragma once
// The play controller as the in-play display, its panels and the lose
// sequence reach it. Owned by the controller; the steps the controller keeps
// as its own (pause, slow motion, the perfect line...) are forwarded to it,
// the rest are answered here from its state.
#include <memory>
#include <vector>

#include "core/play/ui/PlayScreenLinks.h"

namespace game {

class GameController;

class PlayScreensLink : public IGameUIHost, public IPreGameOverHost {
 public:
  explicit PlayScreensLink(GameController& controller) : gc_(controller) {}
  PlayScreensLink(const PlayScreensLink&) = delete;
  PlayScreensLink& operator=(const PlayScreensLink&) = delete;

  // The in-play display.
  ScoreInfo GetScoreInfo() override;
  bool IsTwoDrummelPlay() override;
  Transform* GetTapArea(int index) override;
  void UpdateTapAreaPosition(float duration) override;
  MapData* GetMapData() override;
  int GetBpm() override;
  void SetVolume(bool isVoice, float factor) override;
  void PauseGame() override;
  void ResumeGame() override;
  void GoToHome() override;
  void CheckAndShowRevivalPopup() override;

  // The lose sequence.
  void StartSlowMotion() override;
  void FinishSlowMotion() override;
  Vector3 GetPerfectAreaPosition(bool downToUp) override;
  std::vector<Vector3> GetDefaultBoxPositions() override;
  // The sprites of the play's touch effects by lane (the tap areas' own).
  std::vector<std::vector<std::shared_ptr<Sprite>>> GetTouchEffectSprites() override;
  bool IsNoteDownToUp() override;
  Transform* ControllerNode() override;
  GameObject* CreateSquareNote(int lane) override;
  PreGameOverNoteInfo DescribeNote(GameObject* note) override;
  void UpdateHealthBar(float duration) override;
  void PlayerMissNote(int lane) override;

 private:
  GameController& gc_;
};

}  // namespace game
