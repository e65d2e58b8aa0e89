#pragma once
// The song clock of a play: reads the music player's position every frame,
// ticks beats (late by the start delays), follows the chart's tempo spans,
// releases chart notes one at a time and decides when the song has ended.
#include <memory>
#include <span>
#include <string>

#include "content/songs/Song.h"
#include "core/music/MusicPlayHost.h"
#include "core/music/MusicPlayer.h"
#include "core/notes/NoteWindowCount.h"
#include "core/timing/BPMTick.h"

namespace game {

class MusicController : public BPMTick {
 public:
  MusicController() : limitRound(99999999) {}
  std::string TypeName() const override { return "MusicController"; }

  MusicPlayHost* gameController = nullptr;
  Ref<LevelData> levelData;
  Ref<LevelData> voiceData;
  int currentNoteIndex = 0;
  int currentNoteBonus = 0;
  int maxNoteBonus = 0;
  int limitRound;
  bool canStartGame = false;
  bool canGenerateNextNote = false;
  float totalTimePlay = 0;
  Song currentSong;
  Ref<MusicPlayer> musicPlayer;
  int preBeatIndex = 0;
  float currentTime = 0;
  // Set when the music could not be loaded; the play shows loadError.
  bool isLoadMusicError = false;
  std::string loadError;
  Event<> onMusicLoadFailed;

  int32_t GetStepAtTime(float time) override;
  double GetCurrentTimePlay() override;
  // The song is sounding: its play time moves on by itself.
  virtual bool IsMusicRunning() { return musicPlayer && musicPlayer->IsPlaying(); }

  virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
  virtual float GetTotalTimePlay() { return totalTimePlay; }
  virtual BoxBaseData* GetNextNote(float time);
  virtual void PauseMusic();
  virtual bool IsOnlineSong() { return false; }
  virtual void PauseMusicAudio();
  virtual void DebugSeekNoteToTime(float time);
  virtual void SkipNoteToTime(float time);
  virtual bool CanGenerateNextNote() { return canGenerateNextNote; }
  virtual bool CanStartGame() { return canStartGame; }
  virtual void resetData();
  virtual void SetCanStartGame(bool value) { canStartGame = value; }
  virtual void Init(Song& song, MusicPlayHost* host);
  virtual void OnMusicLoaded();
  virtual bool CheckEndSong();
  virtual int GetGameStarByNotePass(int ignored);
  virtual void ApplyCustomTimeRange(const Song& song);
  virtual void PlayMusic();
  virtual void SetTimePlayMusic(float time);
  virtual void LoadMusic(Song& song);
  // The per-frame step.
  void Update() override;
  virtual void SetupLevelData(Song& song);

  void OnMusicLoadError();
  void ChangeBPM(int newBpm);
  void UpdateBpmByTime(float time);
  BoxBaseData* GetNoteByTime(float time, int side);
  BoxBaseData* GetNextNoteSwap(float time, int side);
  int GetMaxNoteByTag(const std::string& tag, int filter, float gap);
  // Every question's count for the notes of one tag, from one walk over the chart.
  void CountNotesInWindows(const std::string& tag, std::span<NoteWindowCount> asks);
  void Dispose();
  // Notes of the chart (either side) the play can release between the
  // song's start and the end of its music (known once the music is loaded).
  int ReachableNotes();

  void OnDestroy() override;

 protected:
  void SingVoiceNote(BoxBaseData& note, float p);
  // Start delays of the beat clock: DELAY_TIME_PLAY_MUSIC + DELAY_TIME_CUSTOM_DEFAULT.
  static float BeatDelay();

 private:
  bool subscribed_ = false;
  Ref<MusicPlayer> subscribedPlayer_;
};

}  // namespace game
