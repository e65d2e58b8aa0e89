#pragma once
// The note-delay panel of the settings: the player taps along with the
// practice song, sees the mean offset of the taps, previews a delay on the
// falling note markers and stores it as the note delay of the selected
// output device.
#include <string>
#include <vector>

#include "core/music/MusicNoteUI.h"
#include "core/music/MusicPlayer.h"
#include "core/play/chart/LevelData.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class Song;

using namespace engine;

// A paused play under the settings: its stage hidden and the clock running
// while a delay panel is open (true), both back when it closes (false).
void SetPausedPlayAside(bool aside);

enum class MusicDelayCheckState : int { PREPARING = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3 };

class SettingMusicDelayController : public CopyableComponent<SettingMusicDelayController, Behaviour> {
 public:
  std::string TypeName() const override { return "SettingMusicDelayController"; }

  static inline const std::string kTestSongId = "tutorial";
  // The offset line: this label, then the mean offset in whole milliseconds.
  static inline const std::string kOffsetLabel = "OffsetTime: ";
  // The device's output latency line, in the player's language.
  static std::string DeviceLatencyText();

  Ref<LevelData> levelData;
  Ref<MusicPlayer> musicPlayer;
  Ref<GameObject> musicNoteUIPrefab;
  Ref<GameObject> dotObjectPrefab;
  Ref<Transform> listNoteContainer;
  Ref<Transform> defaultNotePosition;
  Ref<Text> offsetText;
  Ref<Text> deviceLatencyText;
  Ref<GameObject> btnStart;
  Ref<GameObject> btnReplay;
  Ref<GameObject> btnSave;
  Ref<GameObject> btnTouch;
  Ref<RectTransform> timeLineRect;
  Ref<Slider> offsetTimeSlider;
  Ref<Text> currentOffsetTimeSliderText;
  Ref<Text> minOffsetTimeSliderText;
  Ref<Text> maxOffsetTimeSliderText;
  Ref<ScrollRect> listNoteScrollRect;
  Ref<RectTransform> listNoteViewPortRect;
  bool isMusicLoaded = false;
  std::vector<float> touchOffsets;  // ms, tap time - note time
  MusicDelayCheckState state = MusicDelayCheckState::PREPARING;
  float timeLineSpeed = 150;
  std::vector<Ref<MusicNoteUI>> musicNotes;
  float offsetTime = 0;  // ms
  float timeMoving = 0;
  float maxOffsetTime = 1000;
  bool wasBgmPlaying = false;
  // Shown while the catalogue has no practice song.
  Ref<Text> missingSongText;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartChecking();
  void HandleTouchInput();
  void OnReplay();
  void ApplyOffsetTimeToSlider();
  void SaveOffsetTime();
  void OnClose();
  void OnOffsetTimeSliderChanged(float value);

  void LoadSong(Song* song);
  void OnMusicLoaded();
  void OnMusicLoadError();
  void BuildTimeLine();
  void ResetNote(MusicNoteUI& note);
  void RecordTouch();
  float GetAverageOffset() const;
  void FinishChecking();

  // The music position, seconds (0 without a player).
  float MusicTime() const;

 private:
  std::shared_ptr<Song> song_;
  int loadedListener_ = 0;
  int errorListener_ = 0;
  std::vector<Ref<GameObject>> made_;
};

}  // namespace game
