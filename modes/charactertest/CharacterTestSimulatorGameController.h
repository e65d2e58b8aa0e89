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
  // The test's own load: the song's stage as the device holds it, with the
  // test character on the player's spot. No download, no custom map or
  // music, no mods, no skills, no chart events; the health bar stays as built.
  Routine LoadLevel(std::shared_ptr<Song> song) override;
  // The beat reaches the staged player and the stage, not the opponent.
  void AddTick(MapData* map) override;
  // Notes stand where the chart puts them; a tap's jump brings in the delays.
  float GetNoteTimeOffset() override { return 0; }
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
  void ClaimNote(BoxBase* note, int touchIndex, Vector3 world) override;

 private:
  // The test character's stage look on the player's spot, when it has one.
  void StageTestCharacter();
  // The song's stage template on the device; none when it would need a download.
  GameObject* StageOnDevice(const Song& playSong) const;
  // The music and the notes jump to a tapped note still ahead.
  void JumpMusicTo(const BoxBase& note);
};

}  // namespace game
