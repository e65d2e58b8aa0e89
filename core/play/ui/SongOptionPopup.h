#pragma once
// The panel a free-play song is started from with options: which character
// the player plays, notes up or down, bot play, difficulty and a custom
// start and end time (whole seconds). Options away from their defaults on a
// locked song cost one rewarded advertisement; the unlock is kept per song
// and mode. It also opens the story mode at the song's week and offers the
// song's download for offline play.
#include <memory>
#include <string>

#include "base/config/LevelModes.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class Song;
class SelectMode;
class DownloadButtonUI;
class LevelController;

class SongOptionPopup : public engine::CopyableComponent<SongOptionPopup, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SongOptionPopup"; }

  static inline engine::Ref<SongOptionPopup> ins;
  // Longest time field in digits: 99999 s fits every song and every int.
  static constexpr int kTimeDigits = 5;

  // The level the chosen options go to, handed in by the screen's wiring.
  engine::Ref<LevelController> level;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Image> character1Enable, character1Disable;
  engine::Ref<engine::Image> character2Enable, character2Disable;
  engine::Ref<engine::GameObject> noteUpEnable, noteDownEnable;
  engine::Ref<SelectMode> selectMode;
  engine::Ref<engine::InputField> startTime, endTime;
  engine::Ref<engine::GameObject> botPlayEnable;
  engine::Ref<engine::GameObject> buttonPlay, buttonPlayByAds;
  engine::Ref<engine::Text> guideText;
  engine::Ref<engine::Text> songNameText;        // optional: the shown song's name
  engine::Ref<DownloadButtonUI> downloadButton;  // optional

  std::shared_ptr<Song> song;
  GameMode gameMode = GameMode::FreePlay;
  bool isSwapCharacter = false;
  bool isNoteUp = false;
  bool isBotPlay = false;

  void Awake() override;
  void OnDestroy() override;

  void Show(std::shared_ptr<Song> shown, GameMode mode);
  void Hide();
  void OnSelectCharacter1();
  void OnSelectCharacter2();
  void OnSelectNoteDown();
  void OnSelectNoteUp();
  void OnSelectBotPlay();
  void OnResetAll();
  void OnStartEndTimeValueChanged();
  void Play();
  void PlayWithAds();
  void OpenStoryMode();
  void DownloadSong();

  bool HasCustomOptions() const;
  bool IsUnlocked() const;
  void RefreshPlayButtons();
  // A time field's whole seconds: 0 when empty; only digits are read.
  static int ParseSeconds(const std::string& text);
  // Keeps the digits of a typed or pasted time, at most kTimeDigits of them.
  static std::string DigitsOnly(const std::string& text);

 private:
  void SetupView();
  void OnDownloadRewarded();
  engine::Routine PlayRoutine();
  engine::Routine LoadSceneRoutine(std::string scene);
  engine::Routine DownloadRoutine(std::shared_ptr<Song> s);
};

}  // namespace game
