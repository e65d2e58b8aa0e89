#pragma once
// The character test play: the character picked in the test list stands as
// the player on the song's stage and every tap sounds the next note in its
// voice on the note player. The player cannot lose (see CharacterTestPlay);
// the end of the song leads to the result, a next-level request home.
#include "content/resources/CharacterConfig.h"
#include "modes/charactertest/CharacterTestPlay.h"

namespace game {

class CharacterTestSimulatorGameController : public CharacterTestPlay {
 public:
  std::string TypeName() const override { return "CharacterTestSimulatorGameController"; }

  // The play controller maker of the character test mode.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);

  CharacterData currentCharacter;
  // The staged character, when it sings on a sound font; none: lane instruments.
  Ref<Character> character;
  float pauseLineOffset = -0.2f;

  // The test list's character at `index`; false when there is none.
  static bool LoadTestCharacterData(int index, CharacterData& out);
  // The toast shown when the picked character is not in the list.
  static constexpr const char* kMissingCharacterText = "This character cannot be tested";

  void Start() override;
  Routine LoadLevel(std::shared_ptr<Song> song) override;
  void TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) override;
  void OnTouchedBox(BoxBase* box) override;
  void HandleTouchSuccessNote(BoxBase* /*box*/) override {}
  void MissNote(int lane, int damage, const std::string& tag) override;
  void PauseGame() override;
  void NextLevel() override;
  void OnDestroy() override;
  float PauseLineOffset() const override { return pauseLineOffset; }

  // The staged player's voice: its sound font, else the character's clips as lane instruments.
  void SetupSoundFontVoice(Character* singer);
  void SetupInstrumentVoices(const Song& playSong);

 protected:
  float MusicJumpFor(const BoxBase& note) const override;

 private:
  // The test character's stage look on the player's spot, when it has one.
  void StageTestCharacter();
};

}  // namespace game
