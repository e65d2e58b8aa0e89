/*
 * Keeps one story week on screen and walks the others, working from currentWeek in
 * LevelController, which other parts also read and write. Each move sets that number and calls
 * ShowCurrentWeek, whose false answer tells the arrows to step on. A week with songs is drawn
 * twice: at once with the item at hand, then again when LoadWeekItemRoutine has brought its own
 * item. Downloading runs from question to rewarded ad to routine, one song after another.
 * Callbacks handed to popups, ads and the song loader hold a Ref to the panel and look it up when
 * they run.
 */
#include "ui/home/WeekSelect.h"

#include <algorithm>
#include <cctype>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/ModListUI.h"
#include "content/songs/Song.h"
#include "content/songs/SongDataLoaderController.h"
#include "content/songs/SongServices.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "progression/rewards/HighScore.h"
#include "ui/home/HomeServices.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/TextScroller.h"

namespace game {
using namespace engine;

namespace {
std::string Upper(std::string s) {
  // The cast to unsigned char is needed because std::toupper has undefined behaviour for negative
  // values, which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
void SetActive(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
void HidePopup() {
  if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
}
}  // namespace

void WeekSelect::Awake() { ins = this; }

void WeekSelect::Start() {
  if (Text* t = tryWeekText.get()) {
    t->text = SceneFlowServices::TranslateContent("UNLOCK");
    t->font = SceneFlowServices::FontFor(t->font);
  }
  // The returned id is kept so that OnDestroy can remove the handler; it stays 0 when there was no
  // loader to subscribe to.
  if (SongDataLoaderController* loader = SongDataLoaderController::ins) {
    Ref<WeekSelect> self(this);
    songDataSubscription_ = loader->onDownloadedSongData.Add([self] {
      if (WeekSelect* w = self.get()) w->OnSongDataDownloaded();
    });
  }
}

// Here `live` follows the enabled state, while `ins` lasts from Awake to OnDestroy. Each enabling
// also settles the week again and redraws it.
void WeekSelect::OnEnable() {
  IWeekSelect::live = this;
  BecomeActive();
}

void WeekSelect::OnDisable() {
  // Cleared only if it still points here, so a panel that was enabled later keeps its
  // registration.
  if (IWeekSelect::live == this) IWeekSelect::live = nullptr;
}

void WeekSelect::OnDestroy() {
  if (ins == this) ins = nullptr;
  if (IWeekSelect::live == this) IWeekSelect::live = nullptr;
  if (SongDataLoaderController* loader = SongDataLoaderController::ins; loader && songDataSubscription_)
    loader->onDownloadedSongData.Remove(songDataSubscription_);
}

void WeekSelect::RemapRefs(const RefRemap& remap) {
  remap(highScore);
  // The track labels are references too: a copied panel would otherwise go on writing into the
  // labels of the one it was copied from.
  for (auto& t : listTracks) remap(t);
  remap(currentWeek);
  remap(tryWeekText);
  remap(gNextWeek);
  remap(gPrevWeek);
  remap(gLockWeek);
  remap(gStartGame);
  remap(bannerAds);
  remap(tWeekItemHolder);
  remap(bPMTick);
  remap(selectMode);
  remap(btnDownloadWeek);
  remap(currentItem);
  remap(defaultItem);
}

// Settles on a week that can be drawn. Week 0 counts as no choice yet and becomes the highest
// unlocked week of the current mode; a week without songs, a banner week included, falls back to
// 0. For example, if week 9 was left on a banner, the panel reopens at week 0.
void WeekSelect::BecomeActive() {
  LevelController* level = LevelController::ins;
  if (!level) return;
  if (level->currentWeek < 1) level->currentWeek = level->GetMaxWeekUnlocked(level->gameMode);
  if (level->GetWeekSong(level->currentWeek).empty()) level->currentWeek = 0;
  level->currentWeek = std::clamp(level->currentWeek, 0, level->GetMaxWeek());
  ShowCurrentWeek();
}

// Choosing the week already shown does nothing, which spares a second load of its item. The number
// is stored as given, without a range check, so the caller has to pass an existing week.
void WeekSelect::SelectWeek(int week) {
  LevelController* level = LevelController::ins;
  if (!level || week == level->currentWeek) return;
  level->currentWeek = week;
  ShowCurrentWeek();
}

// Draws the current week and returns true, or returns false when there is nothing to draw for it.
// On false the previous week's picture and controls are left as they were, so PrevWeek and
// NextWeek can step past empty weeks without a flicker.
bool WeekSelect::ShowCurrentWeek() {
  LevelController* level = LevelController::ins;
  if (!level) return false;
  const int w = level->currentWeek;
  const bool unlocked = level->IsWeekUnlocked(level->gameMode, w);
  const auto songs = level->GetWeekSong(w);
  if (songs.empty()) {
    // A week with no songs is never shown as a week: it is a banner or skipped.
    BannerAds* banner = bannerAds.get();
    if (!banner || w <= level->GetMaxWeekLocal()) return false;
    const auto banners = HomeServices::WeekBanners();
    // Banners are numbered on from the game's own weeks: with a local maximum of 7, week 8 takes
    // banner 0 and week 9 takes banner 1.
    const int index = w - level->GetMaxWeekLocal() - 1;
    if (index < 0 || index >= static_cast<int>(banners.size())) return false;
    const BannerData& shown = banners[static_cast<size_t>(index)];
    if (PlayerDataStore::ThisRun().debugMode) Debug::Log("Show banner {\"week\":\"" + shown.week + "\"}");
    banner->gameObject()->SetActive(true);
    banner->SetData(shown);
    // The last week's card and its controls would show through the banner
    // and do nothing there: a banner week has no songs to start or unlock.
    ShowWeekControls(false);
    if (Text* title = currentWeek.get()) title->text = Upper(shown.week);
    return true;
  }
  if (BannerAds* banner = bannerAds.get()) banner->gameObject()->SetActive(false);
  ShowWeekControls(true);
  // The first week shown has its own picture from the first frame, not the
  // blank default for the load's second; a later week keeps the item shown
  // before it over its load.
  if (currentItem == nullptr) ShowOwnItemAtOnce(songs.front()->weekId);
  // Names and the download button are filled in now, on whatever item is present, because the load
  // below takes at least a second. The routine calls FillWeekItem again once the item has been
  // exchanged.
  FillWeekItem();
  StartCoroutine(LoadWeekItemRoutine(w));
  if (HighScore* best = highScore.get())
    best->RefreshInfo(level->gameMode, level->EventIdText() + "week-" + songs.front()->weekId);
  if (Text* title = currentWeek.get()) title->text = Upper(songs.front()->singer);
  // Exactly one of the two is on. ShowWeekControls(true) leaves both alone, so they have to be set
  // here for each week.
  SetActive(gLockWeek, !unlocked);
  SetActive(gStartGame, unlocked);
  if (ModListUI* mods = ModListUI::ins.get()) mods->OnSelectWeekItem(w);
  return true;
}

// Loads synchronously, so the picture is there in the same frame: week id "3" is looked up as
// "weekselect/3". Without a template nothing changes, and FillWeekItem falls back to defaultItem.
void WeekSelect::ShowOwnItemAtOnce(const std::string& weekId) {
  Transform* holder = tWeekItemHolder.get();
  if (!holder) return;
  auto own = Resources::Load<GameObject>(kItemPathPrefix + weekId);
  if (!own) return;
  GameObject* shown = Object::Instantiate(own.get(), holder, false);
  currentItem = shown->GetComponent<WeekSelectItem>();
  // A template without the item component can't serve as a card, so its copy is removed rather
  // than left under the holder with nothing pointing to it.
  if (currentItem == nullptr) Object::Destroy(shown);
}

// Hiding and showing are not mirror images. Hiding turns everything off; showing restores only the
// card and the difficulty, since the start, lock and download buttons depend on the week and are
// decided by ShowCurrentWeek and RefreshDownloadButton.
void WeekSelect::ShowWeekControls(bool shown) {
  if (Transform* holder = tWeekItemHolder.get()) holder->gameObject()->SetActive(shown);
  if (SelectMode* difficulty = selectMode.get()) difficulty->gameObject()->SetActive(shown);
  if (HighScore* best = highScore.get(); best && !shown) best->gameObject()->SetActive(false);
  if (!shown) {
    SetActive(gStartGame, false);
    SetActive(gLockWeek, false);
    SetActive(btnDownloadWeek, false);
  }
}

// Writes the current week into currentItem. It may run before an item exists, in which case it
// returns and leaves the work to the call at the end of LoadWeekItemRoutine.
void WeekSelect::FillWeekItem() {
  LevelController* level = LevelController::ins;
  if (!level) return;
  const auto songs = level->GetWeekSong(level->currentWeek);
  if (currentItem == nullptr) currentItem = defaultItem;
  WeekSelectItem* item = currentItem.get();
  if (!item) return;
  // The labels belong to the item, so they are taken again on each fill; after an exchange the old
  // ones would point into a destroyed card.
  listTracks = item->listTrack;
  if (BPMTick* tick = bPMTick.get(); tick && item->character != nullptr) tick->Add(item->character.get());
  for (size_t i = 0; i < listTracks.size(); ++i) {
    Text* label = listTracks[i].get();
    if (!label) continue;
    // Slots beyond the song list are hidden: with three songs and four labels, the fourth is
    // switched off. Songs beyond the last label are not listed.
    const bool shown = i < songs.size();
    label->gameObject()->SetActive(shown);
    if (shown) label->text = songs[i]->songName;
    // A name too wide for its line runs across it.
    if (auto* scroller = label->gameObject()->GetComponent<TextScroller>()) {
      scroller->Init();
      scroller->Stop();
      if (shown && scroller->IsOverflow()) scroller->OnTextChange();
    }
  }
  item->gameObject()->SetActive(true);
  if (!songs.empty()) RefreshDownloadButton(songs.front()->weekId);
}

bool WeekSelect::OnDevice(const Song& song) { return song.isIncludeInBuild || SongServices::IsDownloaded(song); }

void WeekSelect::RefreshDownloadButton(const std::string& weekId) {
  GameObject* button = btnDownloadWeek.get();
  LevelController* level = LevelController::ins;
  if (!button || !level) return;
  if (GameConfig::DOWNLOAD_WEEK_ENABLE < 1) {
    button->SetActive(false);
    return;
  }
  // As a song row's button: what ships with the game is never offered for download.
  bool missing = false;
  // One missing song is enough: if two of three are on the device, the button still shows.
  for (const auto& song : level->GetWeekSong(weekId)) missing = missing || !OnDevice(*song);
  button->SetActive(missing);
}

// Steps down until a week could be drawn. Below week 0 it jumps to the last week and returns
// whatever ShowCurrentWeek answers there, which keeps the loop from circling forever when no week
// can be drawn.
void WeekSelect::PrevWeek() {
  LevelController* level = LevelController::ins;
  if (!level) return;
  do {
    if (level->currentWeek < 1) {
      level->currentWeek = level->GetMaxWeek();
      ShowCurrentWeek();
      return;
    }
    --level->currentWeek;
  } while (!ShowCurrentWeek());
}

// The same walk upwards: past the last week it starts again at 0 and stops there.
void WeekSelect::NextWeek() {
  LevelController* level = LevelController::ins;
  if (!level) return;
  do {
    if (level->currentWeek >= level->GetMaxWeek()) {
      level->currentWeek = 0;
      ShowCurrentWeek();
      return;
    }
    ++level->currentWeek;
  } while (!ShowCurrentWeek());
}

// Exchanges the shown item for the week's own, or for the shared default when the week has none.
// The old item stays visible through the load and the extra second.
Routine WeekSelect::LoadWeekItemRoutine(int week) {
  Transform* holder = tWeekItemHolder.get();
  LevelController* level = LevelController::ins;
  if (!holder || !level) co_return;
  const auto songs = level->GetWeekSong(week);
  if (songs.empty()) co_return;
  auto request = Resources::LoadAsync<GameObject>(kItemPathPrefix + songs.front()->weekId);
  co_await request;
  co_await Seconds(1);
  // The player chose another week meanwhile: that week's own load shows its item.
  level = LevelController::ins;
  if (!level || level->currentWeek != week) co_return;
  auto loaded = request->Get<GameObject>();
  // The default item is loaded only when first needed and then kept in defaultItem for later
  // weeks.
  if (!loaded && defaultItem == nullptr) {
    auto fallback = Resources::LoadAsync<GameObject>(kDefaultItemPath);
    co_await fallback;
    if (auto templ = fallback->Get<GameObject>()) {
      GameObject* copy = Object::Instantiate(templ.get(), holder, false);
      defaultItem = copy->GetComponent<WeekSelectItem>();
    }
  }
  if (WeekSelectItem* shown = currentItem.get()) {
    // An item with "Default" in its object name is only hidden, because defaultItem is used again;
    // any other belongs to a single week and is destroyed.
    if (shown->gameObject()->name.find("Default") != std::string::npos) shown->gameObject()->SetActive(false);
    else Object::Destroy(shown->gameObject());
  }
  GameObject* next = nullptr;
  // At the holder's own place: world zero is the screen's corner on a screen canvas.
  if (loaded) next = Object::Instantiate(loaded.get(), holder, false);
  else if (WeekSelectItem* d = defaultItem.get()) next = d->gameObject();
  currentItem = next ? next->GetComponent<WeekSelectItem>() : nullptr;
  // If the default follows itself, it was hidden a few lines above and must be switched on again.
  if (next) next->SetActive(true);
  FillWeekItem();
}

void WeekSelect::DownloadWeekData() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!popup) {
    // No popup in this build: the question is the ad itself.
    WatchAdToDownloadWeek();
    return;
  }
  Ref<WeekSelect> self(this);
  popup->Show(
      SceneFlowServices::TranslateContent("DOWNLOAD SONG"),
      SceneFlowServices::TranslateContent("Watch an ads to download song and play it offline? Thank for support us!"),
      {{SceneFlowServices::TranslateContent("Yes"),
        [self] {
          if (WeekSelect* w = self.get()) w->WatchAdToDownloadWeek();
        }},
       {SceneFlowServices::TranslateContent("No"), [] { HidePopup(); }}},
      true);
}

void WeekSelect::WatchAdToDownloadWeek() {
  Ref<WeekSelect> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (WeekSelect* w = self.get()) w->StartDownloadWeek();
      },
      [] {
        SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(
            SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later")));
      },
      [] { SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("This ad is skipped")); }, true);
  HidePopup();
}

void WeekSelect::StartDownloadWeek() { StartCoroutine(DownloadWeekRoutine()); }

// Week and songs are read once, before the first wait, so browsing on meanwhile doesn't change
// what is fetched. The first song that fails ends the run.
Routine WeekSelect::DownloadWeekRoutine() {
  LevelController* level = LevelController::ins;
  if (!level) co_return;
  const int week = level->currentWeek;
  const std::string weekId = level->GetWeekIdByWeek(week);
  const auto songs = level->GetWeekSong(week);
  // std::all_of is true for an empty list, so a week without songs also ends here, before the
  // loading overlay opens.
  if (std::all_of(songs.begin(), songs.end(), [](const auto& song) { return OnDevice(*song); })) co_return;
  SceneLoading* loading = SceneLoading::Instance();
  if (loading) loading->StartLoading();
  const std::shared_ptr<ISongDownloader> downloader = SceneFlowServices::Downloader();
  for (size_t i = 0; i < songs.size(); ++i) {
    if (songs[i]->isIncludeInBuild) continue;  // nothing to fetch
    // No ad precedes the song at index 0. The callbacks are empty because the download doesn't
    // wait for the ad.
    if (i > 0)
      SceneFlowServices::Ads().ShowAdsAndLoading(
          true, [](bool) {}, [] {});
    Routine fetch = downloader->CheckAndDownloadMap(songs[i], true, true, nullptr);
    co_await std::move(fetch);
    // Success is judged by whether the song is on the device afterwards, as the fetch hands back
    // no result.
    if (!OnDevice(*songs[i])) {
      if (PlayerDataStore::ThisRun().debugMode) Debug::LogError("Download song " + songs[i]->id + " failure");
      // The overlay is looked up again since it may have gone during the waits.
      if ((loading = SceneLoading::Instance())) loading->EndLoading();
      // The player is told, not only the log: the button stays for another try.
      SceneFlowServices::ShowToast(
          SceneFlowServices::Translate("text_3006", "Download song fail, please check your network and try again"));
      co_return;
    }
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Downloaded successfully"));
  }
  RefreshDownloadButton(weekId);
  if ((loading = SceneLoading::Instance())) loading->EndLoading();
  co_await NextFrame();
}

// Asks before redrawing a visible panel. A hidden one only marks the mod list for reloading, and
// OnEnable redraws the week later.
void WeekSelect::OnSongDataDownloaded() {
  if (gameObject()->activeInHierarchy()) {
    ICommonPopup* popup = SceneFlowServices::Popup();
    if (!popup) {
      RefreshAfterNewSongData();
      return;
    }
    Ref<WeekSelect> self(this);
    popup->Show(
        "", SceneFlowServices::TranslateContent("New song data is downloaded, do you want to refresh list song now?"),
        {{SceneFlowServices::TranslateContent("Yes"),
          [self] {
            if (WeekSelect* w = self.get()) w->RefreshAfterNewSongData();
          }},
         {SceneFlowServices::TranslateContent("No"), [] { HidePopup(); }}},
        true);
  } else if (ModListUI* mods = ModListUI::ins.get()) {
    mods->needReloadData = true;
  }
}

void WeekSelect::RefreshAfterNewSongData() {
  // The mod list reloads first, because BecomeActive ends in ShowCurrentWeek, which passes the
  // selected week to that list.
  if (ModListUI* mods = ModListUI::ins.get()) mods->ReloadData();
  BecomeActive();
  HidePopup();
}

}  // namespace game
