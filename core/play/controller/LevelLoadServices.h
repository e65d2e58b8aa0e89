#pragma once
// What the level load reaches outside the play controller: the stage map
// delivery, the music and chart load, the loading screen and the few
// services it tells about the play. Each seam has a real default; tests plug
// recording doubles in.
#include <functional>
#include <memory>
#include <string>

#include "content/resources/CharacterSkill.h"
#include "core/music/MusicController.h"
#include "core/music/MusicPlayHost.h"
#include "core/play/chart/LevelData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class Song;

// Stage map bundles of songs: fetched when needed, then looked up.
class IMapDelivery {
 public:
  virtual ~IMapDelivery() = default;
  virtual engine::Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset,
                                              bool unloadAllLoadedObjects, std::function<void(float)> onProgress) = 0;
  // The song's map template, or none when it is not on the device.
  virtual engine::GameObject* GetMap(const Song& song) = 0;
  virtual engine::GameObject* GetMapAssetFromBunlde(const std::string& name) = 0;
  virtual void UnloadAllCurrentAssets(const Song& song) = 0;
  // Why the last delivery left the song without its content (the web
  // layer's error, a refused archive); empty when none failed.
  virtual std::string LastFailure() const { return ""; }
  // The same in the player's words (a key of the translation table).
  virtual std::string LastFailureShown() const { return ""; }
  // Why the song's delivered stage map did not build, when it said.
  virtual std::string MapFailure() const { return ""; }
  // A downloaded song whose content does not load: its copy goes, as a
  // failed download's does, and `reason` becomes the delivery's failure.
  virtual void DiscardContent(const Song& song, const std::string& reason) {
    (void)song;
    (void)reason;
  }
};

// The chart and music of the song to play.
class ILevelMusic {
 public:
  virtual ~ILevelMusic() = default;
  // Reads the chart; false when it cannot be read (loadError says why).
  virtual bool Init(Song& song) = 0;
  // Starts loading the audio; a failure arrives later through onLoadFailed.
  virtual void LoadMusic(Song& song) = 0;
  virtual LevelData* levelData() = 0;
  virtual int bpm() = 0;
  virtual std::string loadError() = 0;
  std::function<void(const std::string& reason)> onLoadFailed;
};

// The loading screen and the services told about a play start.
class ILevelLoadHost {
 public:
  virtual ~ILevelLoadHost() = default;
  // Hides the loading screen and its icon.
  virtual void EndLoading();
  // The loading screen's failure popup; its button leads home.
  virtual void ShowLoadFailed(const std::string& message);
  virtual void ShowToast(const std::string& text);
  virtual std::string Translate(const std::string& key, const std::string& def);
  virtual void StopBGM();
  // Analytics progression event with status Start.
  virtual void SendProgressionStart(const std::string& name);
  // One more play of the song on the player's profile (its play counts).
  virtual void CountTimePlaySong(const std::string& songId);
  // The network watch's verdict: reachable unless its pings keep failing.
  virtual bool HasInternet();
  // The stored map zoom of a song (the setting screens own it).
  virtual float GetMapZoomSetting(const std::string& songId);
};

// The stage maps of the asset delivery service.
IMapDelivery& DefaultMapDelivery();

// The real host: the scene's loading screen, the platform analytics.
ILevelLoadHost& DefaultLevelLoadHost();

// A row of skill buttons: usable ones in a play, the character screen's
// ones only answer a tap with onSkillClicked.
class ISkillContainer {
 public:
  virtual ~ISkillContainer() = default;
  virtual void Show(const CharacterSkills& skills, bool interactable, std::function<void(ISkill&)> onSkillClicked) = 0;
  virtual void Clear() = 0;
};

// The scene's music controller as the level load sees it. It stands between
// the controller and its play host to keep the chart read's result.
class LevelMusicLink : public ILevelMusic, public MusicPlayHost {
 public:
  LevelMusicLink(MusicController* music, MusicPlayHost* host);
  ~LevelMusicLink() override;
  bool Init(Song& song) override;
  void LoadMusic(Song& song) override;
  LevelData* levelData() override;
  int bpm() override;
  std::string loadError() override;

  void SkipTime(float time) override { host_->SkipTime(time); }
  // The first start after the music loaded: a chart that leaves the play no
  // note to hit fails the load instead of starting a play nobody can play.
  void startGame(int mode) override;
  MapData* mapData() override { return host_->mapData(); }
  MusicMapData* musicMapData() override { return host_->musicMapData(); }
  const PlaySession* playSession() const override { return host_->playSession(); }
  float startTimeCustom() const override { return host_->startTimeCustom(); }
  float endTimeCustom() const override { return host_->endTimeCustom(); }
  std::string gameDifficultyText() const override { return host_->gameDifficultyText(); }
  bool isSwapCharacter() const override { return host_->isSwapCharacter(); }
  AudioClip* customAudioClip() const override { return host_->customAudioClip(); }
  ChartReadResult LoadChart(LevelData& chart, const Song& song, const std::string& mapName) override;
  ChartReadResult LoadVoiceChart(LevelData& voice, LevelData& chart) override {
    return host_->LoadVoiceChart(voice, chart);
  }

 private:
  engine::Ref<MusicController> music_;
  MusicPlayHost* host_;
  ChartReadResult chartRead_;
  std::string playableError_;
  bool chartTried_ = false;
  int failedListener_ = 0;
};

}  // namespace game
