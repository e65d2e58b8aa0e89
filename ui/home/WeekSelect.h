#pragma once
// The story-mode panel of the mode hub: one week at a time with its item
// picture, track names, title, best score and a start or unlock button;
// arrows walk a ring of the weeks (empty ones skipped, cross-promotion
// banners after the game's own), and a download button fetches every song
// of the week after a rewarded ad. The start and unlock taps belong to the
// mode hub.
#include <string>
#include <vector>

#include "core/timing/BPMTick.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "online/ads/banners/BannerAds.h"
#include "ui/home/WeekSelectItem.h"
#include "ui/selection_screens/IWeekSelect.h"
#include "ui/selection_screens/SelectMode.h"

namespace game {

class Song;

class HighScore;

class WeekSelect : public engine::CopyableComponent<WeekSelect, engine::Behaviour>, public IWeekSelect {
 public:
  std::string TypeName() const override { return "WeekSelect"; }
  static constexpr const char* kItemPathPrefix = "weekselect/";
  static constexpr const char* kDefaultItemPath = "weekselect/Default";

  static inline WeekSelect* ins = nullptr;

  engine::Ref<HighScore> highScore;  // the shown week's best score
  std::vector<engine::Ref<engine::Text>> listTracks;
  engine::Ref<engine::Text> currentWeek;  // the week title
  engine::Ref<engine::Text> tryWeekText;
  engine::Ref<engine::GameObject> gNextWeek, gPrevWeek;
  engine::Ref<engine::GameObject> gLockWeek;
  engine::Ref<engine::GameObject> gStartGame;
  // The in-house slot a cross-promotion week shows in, through SetData.
  engine::Ref<BannerAds> bannerAds;
  engine::Ref<engine::Transform> tWeekItemHolder;
  engine::Ref<BPMTick> bPMTick;
  engine::Ref<SelectMode> selectMode;
  engine::Ref<engine::GameObject> btnDownloadWeek;
  engine::Ref<WeekSelectItem> currentItem;
  engine::Ref<WeekSelectItem> defaultItem;

  void SelectWeek(int week) override;
  void PrevWeek();
  void NextWeek();
  void DownloadWeekData();
  void WatchAdToDownloadWeek();
  void StartDownloadWeek();
  bool ShowCurrentWeek();
  void FillWeekItem();
  // Shown while a song of the week is neither part of the build nor downloaded.
  void RefreshDownloadButton(const std::string& weekId);
  static bool OnDevice(const Song& song);
  void OnSongDataDownloaded();
  void RefreshAfterNewSongData();
  // The week's card, difficulty and best; off, also its start, unlock and download.
  void ShowWeekControls(bool shown);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void BecomeActive();
  // The week's own item under the holder now, when its template ships with the game.
  void ShowOwnItemAtOnce(const std::string& weekId);
  engine::Routine LoadWeekItemRoutine(int week);
  engine::Routine DownloadWeekRoutine();
  int songDataSubscription_ = 0;
};

}  // namespace game
