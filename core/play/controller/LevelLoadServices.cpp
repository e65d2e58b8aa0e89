/*
 * Connects the loading of a level to the loading screens, analytics, map delivery and music. The
 * host methods and the map delivery forward to the game's services, and the two Default functions
 * hand out shared instances. LevelMusicLink sits between the music controller and the play host:
 * it passes itself to the controller, records how the chart reading went, and lets a game start
 * only if its chart can be played.
 */
#include "core/play/controller/LevelLoadServices.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/log/Debug.h"
#include "misc/analytics/AnalyticsHub.h"
#include "online/remote/NetworkConnectionStatus.h"
#include "ui/profile/PlayerInfoController.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
using namespace engine;

void ILevelLoadHost::EndLoading() {
  // Only screens that are up: ending one must not create it.
  if (SceneLoading* s = SceneLoading::instance.get()) s->EndLoading();
  if (SceneLoadingIcon* i = SceneLoadingIcon::instance.get()) i->EndLoading();
}

void ILevelLoadHost::ShowLoadFailed(const std::string& message) {
  // Without a screen the message goes to the log, so the failure isn't lost.
  if (SceneLoading* s = SceneLoading::Instance()) s->ShowLoadFailed(message);
  else Debug::LogError("No loading screen to show: " + message);
}

void ILevelLoadHost::ShowToast(const std::string& text) { SceneFlowServices::ShowToast(text); }

std::string ILevelLoadHost::Translate(const std::string& key, const std::string& def) {
  return SceneFlowServices::Translate(key, def);
}

void ILevelLoadHost::StopBGM() { PlayPanelServices::StopBGM(); }

float ILevelLoadHost::GetMapZoomSetting(const std::string& songId) { return StoredSettings::GetMapZoomSetting(songId); }

void ILevelLoadHost::SendProgressionStart(const std::string& name) {
  AnalyticsHub::Instance().CustomGameEvent->StartProgression(name);
}

namespace {

// Keeps no state: each call asks the delivery service anew, and the failure texts are returned as
// copies that later loads can't change.
class AssetMapDelivery : public IMapDelivery {
 public:
  Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, bool unloadAllLoadedObjects,
                              std::function<void(float)> onProgress) override {
    return AssetDeliveryDownload::Instance().CheckAndDownloadMap(std::move(song), autoUnloadAsset,
                                                                 unloadAllLoadedObjects, std::move(onProgress));
  }
  GameObject* GetMap(const Song& song) override { return AssetDeliveryDownload::Instance().GetMap(song); }
  GameObject* GetMapAssetFromBunlde(const std::string& name) override {
    return AssetDeliveryDownload::Instance().GetMapAssetFromBunlde(name);
  }
  void UnloadAllCurrentAssets(const Song& song) override {
    AssetDeliveryDownload::Instance().UnloadAllCurrentAssets(song);
  }
  std::string LastFailure() const override { return AssetDeliveryDownload::Instance().lastFailure; }
  std::string LastFailureShown() const override { return AssetDeliveryDownload::Instance().lastFailureShown; }
  std::string MapFailure() const override { return AssetDeliveryDownload::Instance().mapFailure; }
  void DiscardContent(const Song& song, const std::string& reason) override {
    AssetDeliveryDownload::Instance().DiscardDelivered(song, reason);
  }
};

}  // namespace

IMapDelivery& DefaultMapDelivery() {
  // Created on the first call and shared by all callers.
  static AssetMapDelivery delivery;
  return delivery;
}

void ILevelLoadHost::CountTimePlaySong(const std::string& songId) { PlayerInfoController::CountTimePlaySong(songId); }

bool ILevelLoadHost::HasInternet() { return NetworkConnectionStatus::IsConnected(); }

ILevelLoadHost& DefaultLevelLoadHost() {
  static ILevelLoadHost host;
  return host;
}

// ---------------------------------------------------------------- music link

LevelMusicLink::LevelMusicLink(MusicController* music, MusicPlayHost* host) : music_(music), host_(host) {
  if (music)
    failedListener_ = music->onMusicLoadFailed.Add([this] {
      if (onLoadFailed) onLoadFailed(loadError());
    });
}

LevelMusicLink::~LevelMusicLink() {
  // The controller may be gone before the link, and then there is nothing to remove. If it still
  // lives, a listener left behind would call into a destroyed object.
  if (MusicController* m = music_.get(); m && failedListener_) m->onMusicLoadFailed.Remove(failedListener_);
}

bool LevelMusicLink::Init(Song& song) {
  MusicController* m = music_.get();
  if (!m) return false;
  // The previous song's results are cleared before m->Init, because that call can come back into
  // LoadChart, which sets them; clearing afterwards would wipe the new result.
  chartTried_ = false;
  chartRead_ = {};
  playableError_.clear();
  m->Init(song, this);
  // If the controller never asked for a chart, that is no failure; otherwise the chart must have
  // been read without error.
  return !chartTried_ || chartRead_.ok();
}

void LevelMusicLink::LoadMusic(Song& song) {
  if (MusicController* m = music_.get()) m->LoadMusic(song);
}

LevelData* LevelMusicLink::levelData() {
  MusicController* m = music_.get();
  return m ? m->levelData.get() : nullptr;
}

int LevelMusicLink::bpm() {
  MusicController* m = music_.get();
  return m ? m->bpm : 0;
}

void LevelMusicLink::startGame(int mode) {
  MusicController* m = music_.get();
  // A chart of the opponent's notes only still plays (and gives a result);
  // one with no note inside the music would never end.
  if (m && m->levelData && m->ReachableNotes() == 0) {
    LevelData& chart = *m->levelData;
    playableError_ = "The chart leaves no note to play before the music ends";
    Debug::LogError(playableError_ + " (" + std::to_string(chart.numNote) + " notes stated, " +
                    std::to_string(chart.boxes.size()) + " read, music of " + std::to_string(m->totalTimePlay) + " s)");
    // The error text is already stored at this point, so a handler of onLoadFailed that asks
    // loadError gets the same message. The host's startGame is not reached.
    m->SetCanStartGame(false);
    if (onLoadFailed) onLoadFailed(playableError_);
    return;
  }
  host_->startGame(mode);
}

// The first cause wins: a chart that couldn't be read, then one with nothing to play, and last the
// controller's own error.
std::string LevelMusicLink::loadError() {
  MusicController* m = music_.get();
  if (!m) return "No music controller";
  if (chartTried_ && !chartRead_.ok()) return chartRead_.error;
  if (!playableError_.empty()) return playableError_;
  return m->loadError;
}

ChartReadResult LevelMusicLink::LoadChart(LevelData& chart, const Song& song, const std::string& mapName) {
  // Tells a chart that was read from one never asked for, which chartRead_ alone can't show. The
  // result is kept for Init and loadError as well as returned.
  chartTried_ = true;
  chartRead_ = host_->LoadChart(chart, song, mapName);
  return chartRead_;
}

}  // namespace game
