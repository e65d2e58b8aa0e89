#pragma once
// The second character test: the song's own level with the player on the
// other side, a window of the song played, and the played character shown
// alone on a plain stage. Both music tracks are silent; the vocals sound
// while the player keeps hitting notes. No chart event runs in this play;
// the event handlers are back when the scene goes.
#include <map>

#include "core/events/EventHandler.h"
#include "modes/charactertest/CharacterTestPlay.h"
#include "progression/events/DataEventHandler.h"

namespace game {

class CharacterTestSimulatorGameControllerV2 : public CharacterTestPlay {
 public:
  std::string TypeName() const override { return "CharacterTestSimulatorGameControllerV2"; }

  // The play controller maker of the second character test mode.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);

  Ref<GameObject> defaultMapObject;
  std::map<std::string, int> savedSortingOrders;
  bool charactersSwapped = false;
  float playerVoiceEndTime = 0;
  GameState stateBeforePause = GameState::PLAYING;
  // The vocal track's volume as this play last set it.
  float voiceVolume = 0;

  Routine LoadLevel(std::shared_ptr<Song> song) override;
  void BeginStartAnimations() override;
  void ApplyCharacterSwap(const Song& song) override;
  void SkipTime(float seconds) override;
  void TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) override;
  void HandleTouchSuccessNote(BoxBase* box) override;
  void TruePressButton(bool opponentNote) override;
  void MissPressButton(int lane, bool noteDownToUp) override { PlayTouchAnim(lane, noteDownToUp); }
  void PauseGame() override;
  void ResumeGame() override;
  void ChangeTapArea(GameObject* /*tapAreaTemplate*/) override {}
  void OnDestroy() override;
  float PauseLineOffset() const override;
  std::vector<BoxBase*> CollectTouchCandidates(bool longOnly, bool wantTouched, int touchIndex) override;

  // The played character alone on the stage object, raised over the rest.
  void StageTestCharacter();

 protected:
  float MusicJumpFor(const BoxBase& note) const override;
  void SortCandidates(std::vector<BoxBase*>& found) const override;

 private:
  void SetVoiceVolume(float volume);
  void RaiseSortingOrder(Character* c);
  // The chart-event handlers switched off by this play, put back when it goes.
  Ref<Kez::EventHandler> savedEventHandler_;
  Ref<DataEventHandler> savedDataEvents_;
};

}  // namespace game
