#pragma once
// The custom-music screen: the player's music file (a file of the data
// folder or an http(s) address) is loaded, analysed for its rhythm, and
// played as a free-play game in place of a song's own music, with the notes
// of the stored (or a random) song's chart.
#include <functional>
#include <memory>
#include <string>

#include "base/config/LevelModes.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "platform/rhythm/RhythmAnalyzer.h"
#include "ui/selection/CharacterSelect.h"

namespace game {

class RhythmDataConverter : public engine::CopyableComponent<RhythmDataConverter, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RhythmDataConverter"; }

  // A rewarded advertisement: success when earned, failure when none can
  // be shown. The game installs PlatformRewardedAd (AdsInstall); empty, a
  // press logs an error naming the slot and fails as a missing ad does.
  static inline std::function<void(std::function<void()> success, std::function<void()> failure)> showRewardedAd;
  // The platform's rewarded advertisement of kRewardedAdUnit, loaded when asked for.
  static void PlatformRewardedAd(std::function<void()> success, std::function<void()> failure);
  static constexpr const char* kRewardedAdUnit = "custom-music-rewarded";
  // The largest music file taken in.
  static constexpr uint64_t kMaxMusicBytes = 64ull << 20;

  engine::Ref<platform::RhythmAnalyzer> analyzer;
  std::shared_ptr<engine::AudioClip> customClip;
  std::shared_ptr<platform::RhythmData> rhythmData;
  engine::Ref<CharacterSelect> characterSelect;
  // The player's music; the screen's load action starts with it.
  std::string musicAddress;
  // How the load of musicAddress went (a screen shows the failure).
  enum class MusicState { None, Loading, Loaded, Failed };
  MusicState musicState = MusicState::None;

  // Loads and analyses musicAddress when it is set.
  void StartLoadData();
  // `url`: an http(s) address, a "file://" address or a name of the data
  // folder; local files are read only inside the data folders.
  engine::Routine LoadAudioClip(std::string url, std::function<void(std::shared_ptr<engine::AudioClip>)> onComplete);
  engine::Routine AnalyzeClip();
  // The character selection's confirm: a rewarded advertisement, then the game.
  void OnCharacterChosen();
  engine::Routine StartGameRoutine(GameMode mod, bool isTryWeek);
  void LoadPlayScene();
  // Runs on past the screen, which the new scene replaces, and ends the
  // loading overlay once that scene is there.
  static engine::Routine LoadSceneWithProgress(std::string scene);
  static std::string ProgressText(float progress);

 private:
  engine::Routine LoadAndAnalyze(std::string url);
};

}  // namespace game
