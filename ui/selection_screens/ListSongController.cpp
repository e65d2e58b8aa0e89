/*
 * Gathers the songs of the selected tab into `listSongs` and serves them as rows to a recycled
 * list. PrepareListSong first merges the level's catalogue with the advertised songs; loadListSong
 * then filters that list or the catalogue, reloads the view and scrolls. The view calls back for
 * the row count, row sizes and filled cells, so `listSongs` and `noticeRowIndex` must agree
 * whenever it reloads. Searches leave `currentTab` alone, which lets an emptied search box return
 * to the tab before it. The same component also picks a random song to play and shows the rating
 * earned in the last free play.
 */
#include "ui/selection_screens/ListSongController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/ScrollRect.h"
#include "online/backup/DataTransaction.h"
#include "platform/PlatformServices.h"
#include "progression/economy/TextUtils.h"
#include "ui/selection_screens/SongListServices.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

using namespace engine;

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which the
// bytes of accented UTF-8 letters become where char is signed.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The same for every byte, looked up: a search reads each song's texts
// without a call per byte.
const std::array<unsigned char, 256>& LowerBytes() {
  // Filled once, on the first call, and shared by later searches.
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = static_cast<unsigned char>(std::tolower(c));
    return t;
  }();
  return table;
}

// Substring test on lower-cased bytes without copying the text.
bool ContainsIgnoringCase(const std::string& text, const std::string& lowerQuery) {
  // The query must already be lower-cased, as only the text goes through the table. An empty query
  // matches any text, and returning early for it keeps the read of q[0] below in bounds.
  const size_t m = lowerQuery.size(), n = text.size();
  if (m == 0) return true;
  if (m > n) return false;
  const std::array<unsigned char, 256>& lower = LowerBytes();
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const auto* q = reinterpret_cast<const unsigned char*>(lowerQuery.data());
  // The bound stops where the query no longer fits: a text of 5 bytes and a query of 3 give the
  // starts 0, 1 and 2, so t[i + k] stays inside the text.
  for (size_t i = 0; i + m <= n; ++i) {
    if (lower[t[i]] != q[0]) continue;
    size_t k = 1;
    while (k < m && lower[t[i + k]] == q[k]) ++k;
    if (k == m) return true;
  }
  return false;
}

constexpr const char* kSongAdsTemplate = "Prefabs/SongAdsUI";

// The notice travels through `listSongs` as a Song with a reserved id, so code that walks the rows
// has to test for it before treating an entry as playable.
bool IsNotice(const Song& song) { return song.id == ListSongController::NOTICE_ID; }

void Show(const Ref<GameObject>& go, bool value) {
  if (GameObject* g = go.get()) g->SetActive(value);
}

}  // namespace

// Copies the scene references, templates and settings by name. The gathered lists, the search
// state and the download listener's handle are not carried over, so a copy gathers and registers
// for itself in Start. A new field that copies must keep has to be added here by hand.
ListSongController::ListSongController(const ListSongController& other)
    : CopyableComponent(other),
      IRecycledListDataSource(other),
      IFreePlaySongList(other),
      scroller(other.scroller),
      songPrefab(other.songPrefab),
      songPrefabNew(other.songPrefabNew),
      songPrefabLock(other.songPrefabLock),
      textNoticeSongPrefab(other.textNoticeSongPrefab),
      songAdsPrefab(other.songAdsPrefab),
      songWithButtonPlayFullPrefab(other.songWithButtonPlayFullPrefab),
      verticalSlider(other.verticalSlider),
      informText(other.informText),
      btnGoToTop(other.btnGoToTop),
      gameMode(other.gameMode),
      elementSize(other.elementSize),
      ratingSongUI(other.ratingSongUI),
      ratingBgImg(other.ratingBgImg),
      freeplayHeroAnim(other.freeplayHeroAnim) {}

// Gives a reference to the level's own list, or to a shared empty one when there is no level, so
// callers can loop without a null check. Copy it, as PrepareListSong does, to add entries.
const ListSongController::SongList& ListSongController::Catalogue() {
  static const SongList none;
  return LevelController::ins ? LevelController::ins->listSong : none;
}

// ---- gathering ----

void ListSongController::PrepareListSong() {
  listSongsPrepared = Catalogue();
  LevelController* level = LevelController::ins;
  if (!level) return;
  std::vector<std::string> eventWeeks;
  if (level->eventService) eventWeeks = level->eventService->GetActiveEventWeekIds();
  // Practice lists stop here with the plain catalogue; the other modes go on to add advertised
  // songs.
  if (gameMode == GameMode::PracticeFreePlay || !level->songDataAds) return;
  std::unordered_set<std::string> ids;
  for (const auto& s : listSongsPrepared) ids.insert(s->id);
  for (const auto& s : level->songDataAds->listSong) {
    // An advertised song already in the catalogue is skipped by id, so the catalogue's entry wins.
    // `ids` holds the catalogue's ids only.
    if (!s || ids.contains(s->id)) continue;
    // Songs of weeks that belong to a running event stay out of the list.
    if (std::find(eventWeeks.begin(), eventWeeks.end(), s->weekId) != eventWeeks.end()) continue;
    listSongsPrepared.push_back(s);
  }
}

// Copies the prepared songs to `out` and slips in at most one notice row, before the first locked
// song that still needs ads and stars and whose predecessor is short of stars too. `out` must come
// in empty, because the loop index is stored as the notice's row.
void ListSongController::FillNotice(SongList& out) {
  bool inserted = false;
  const bool canNotice = GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE >= 1;
  for (size_t i = 0; i < listSongsPrepared.size(); ++i) {
    const SongPtr& s = listSongsPrepared[i];
    // The i >= 1 test comes before the read of entry i - 1, and it also means the notice is never
    // the first row.
    if (!inserted && i >= 1 && canNotice && !PlayerDataStore::IsSongUnlocked(gameMode, *s) &&
        GameConfig::NUMBER_ADS_TO_UNLOCK_SONG - PlayerDataStore::GetSongAdsCount(gameMode, s->id) >= 1 &&
        GameStatic::getHighScoreStar(s->id) < GameConfig::NUMBER_STAR_TO_UNLOCK_SONG &&
        GameStatic::getHighScoreStar(listSongsPrepared[i - 1]->id) < GameConfig::NUMBER_STAR_TO_UNLOCK_SONG) {
      // With songs A, B, C and C the first to qualify, i is 2 and the rows become A, B, notice, C.
      noticeRowIndex = static_cast<int>(i);
      out.push_back(std::make_shared<Song>(NOTICE_ID, "", "", "", false, false, true, true));
      inserted = true;
    }
    out.push_back(s);
  }
}

// The key that groups songs under a mod tab: the explicit modId, else the id up to its first
// underscore, else the weekId. An id "abc_song" without a modId gives "abc".
std::string ListSongController::ModKey(const Song& song) {
  if (!song.modId.empty()) return song.modId;
  const size_t cut = song.id.find('_');
  if (cut == std::string::npos) return song.weekId;
  return song.id.substr(0, cut);
}

ListSongController::SongList ListSongController::NewestSongs(const SongList& songs, int count) {
  // Dates read once each, not once per comparison.
  std::vector<std::pair<int64_t, SongPtr>> dated;
  dated.reserve(songs.size());
  for (const auto& s : songs) dated.emplace_back(s->CreatedDate().ticks, s);
  // Newest first; the stable sort keeps songs of the same date in their catalogue order.
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  SongList out;
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size, and a count above the number of songs keeps them all.
  const size_t keep = std::min(songs.size(), static_cast<size_t>(std::max(0, count)));
  out.reserve(keep);
  for (size_t i = 0; i < keep; ++i) out.push_back(dated[i].second);
  return out;
}

ListSongController::SongList ListSongController::SearchSongs(const std::string& text) {
  const std::string q = TextUtils::RemoveVietnameseMarks(text);
  // While the player types on, the last result is enough to search: a text that contains "love"
  // also contains "lov". A query that does not contain the last one starts again from the prepared
  // list.
  const bool narrow = !lastSearchText.empty() && q.find(lastSearchText) != std::string::npos;
  const SongList& source = narrow ? listSongsSearched : listSongsPrepared;
  std::string lq = q;
  for (char& c : lq) c = LowerChar(c);
  SongList result;
  // Entries found by an earlier field, and the songs found (a song listed
  // twice is found once).
  std::vector<char> taken(source.size(), 0);
  std::unordered_set<const Song*> found;
  // One pass per field sets the order of the result: title matches first, then singers, then ids.
  // `taken` marks positions in the source, so a song matched by title is not tested again by
  // singer.
  const auto pass = [&](const std::string Song::*field) {
    for (size_t i = 0; i < source.size(); ++i) {
      const auto& s = source[i];
      if (taken[i] || !ContainsIgnoringCase(*s.*field, lq)) continue;
      taken[i] = 1;
      if (found.insert(s.get()).second) result.push_back(s);
    }
  };
  pass(&Song::songName);
  pass(&Song::singer);
  pass(&Song::id);
  // Stored only after the passes, because `source` may refer to listSongsSearched itself and must
  // not change while it is read.
  listSongsSearched = result;
  lastSearchText = q;
  return result;
}

// Rebuilds the rows for a tab, reloads the view and then scrolls to `scrollIndex`. An empty search
// falls back to the tab last selected. `id` is read by the mod tab alone, where an empty one keeps
// the mod chosen before.
void ListSongController::loadListSong(int tab, const std::string& id, int scrollIndex) {
  if (tab == SEARCH_SONGS && searchText.empty()) tab = currentTab;
  if (Text* inform = informText.get()) inform->gameObject()->SetActive(false);
  listSongs.clear();
  // Stands for no notice: real row indexes stay below it in lists of up to 9999 rows, so sizes and
  // numbering treat each row as a song. FillNotice replaces it for the ALL_SONGS tab only.
  noticeRowIndex = 9999;
  switch (tab) {
    case ALL_SONGS:
      currentTab = ALL_SONGS;
      FillNotice(listSongs);
      break;
    case FAVOURITE_SONGS: {
      currentTab = FAVOURITE_SONGS;
      // The prepared list can hold the same song object twice; `seen` lets a favourite through
      // once.
      std::unordered_set<const Song*> seen;
      for (const auto& s : listSongsPrepared)
        if (PlayerDataStore::IsFavoriteSong(gameMode, s->id) && seen.insert(s.get()).second) listSongs.push_back(s);
      break;
    }
    case SEARCH_SONGS:
      // `currentTab` is deliberately not set in this case, unlike in the others, so that clearing
      // the text can find the way back.
      listSongs = SearchSongs(searchText);
      if (listSongs.empty()) {
        if (Text* inform = informText.get()) inform->gameObject()->SetActive(true);
        Show(btnGoToTop, false);
      }
      break;
    case YOUTUBE_SONGS:
      SceneFlowServices::ShowToast(
          SceneFlowServices::TranslateContent("Cần mạng để chơi bài hát trong khu vực này !!!"));
      currentTab = YOUTUBE_SONGS;
      listSongs = listSongsOnline;
      break;
    case NEWS_SONGS:
      currentTab = NEWS_SONGS;
      // Taken from the catalogue rather than the prepared list, so the advertised songs
      // PrepareListSong adds do not appear among the new ones.
      listSongs = NewestSongs(Catalogue(), GameConfig::NUM_SONGS_NEW_IN_LIST);
      break;
    case WEEK_SONGS:
      currentTab = WEEK_SONGS;
      if (LevelController::ins) listSongs = LevelController::ins->GetWeekSong(currentWeek, gameMode);
      break;
    case MOD_SONGS:
      currentTab = MOD_SONGS;
      if (!id.empty()) currentModId = id;
      for (const auto& s : Catalogue())
        if (ModKey(*s) == currentModId) listSongs.push_back(s);
      break;
    default: break;
  }
  reload();
  if (RecycledList* list = scroller.get())
    if (ScrollRect* scroll = list->scrollRect.get())
      if (RectTransform* content = scroll->content.get()) {
        content->localPosition.z = 220;
      }
  StartCoroutine(ScrollToRowNextFrame(scrollIndex));
}

void ListSongController::OnSearchSong(const std::string& text) {
  // The text is stored before the change is announced, since loadListSong reads it from
  // `searchText` and not from an argument.
  searchText = text;
  searchSongValueChange();
}

void ListSongController::LoadListSongWeek(int week) {
  currentWeek = week;
  loadListSong(WEEK_SONGS, "", 0);
}

void ListSongController::LoadListSongMod(const std::string& modId) {
  currentModId = modId;
  loadListSong(MOD_SONGS, "", 0);
}

// Reloads the view with no rows before dropping its recycled cells, then fills the current tab
// again. The empty id keeps the chosen mod, and a search gives way to the tab behind it.
void ListSongController::ResetData() {
  listSongs.clear();
  if (RecycledList* list = scroller.get()) {
    list->ReloadData();
    list->ClearRecycled();
  }
  loadListSong(currentTab, "", 0);
}

void ListSongController::unlockAllSong() {
  for (const auto& s : Catalogue()) PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, s->id, 1);
  loadListSong(ALL_SONGS, "", 0);
}

// Returns the index just before the first locked song: with the first lock at index 4 the answer
// is 3. It is 0 when the very first song is locked and also when none is.
int ListSongController::getFirstSongLock() const {
  const SongList& songs = Catalogue();
  for (size_t k = 0; k < songs.size(); ++k)
    if (!PlayerDataStore::IsSongUnlocked(gameMode, *songs[k])) return k == 0 ? 0 : static_cast<int>(k) - 1;
  return 0;
}

// The position is the one in the catalogue, not the row on screen, which depends on the tab, the
// search and the notice. An unknown id gives -1.
int ListSongController::GetSongIndex(const std::string& songId) {
  const SongList& songs = Catalogue();
  for (size_t i = 0; i < songs.size(); ++i)
    if (songs[i]->id == songId) return static_cast<int>(i);
  return -1;
}

void ListSongController::OnSongDataDownloaded() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!popup) return;
  // The popup keeps its callbacks beyond this call, so they hold a Ref and Yes does nothing to a
  // list destroyed in the meantime.
  Ref<ListSongController> self(this);
  popup->Show("",
              SceneFlowServices::TranslateContent("New song data is downloaded, do you want to refresh list song now?"),
              {{SceneFlowServices::TranslateContent("Yes"),
                [self] {
                  if (ListSongController* list = self.get()) list->RefreshAfterNewSongData();
                }},
               {SceneFlowServices::TranslateContent("No"),
                [] {
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                }}},
              true);
}

void ListSongController::RefreshAfterNewSongData() {
  // The prepared list has to be rebuilt before the reload, as the full tab, the favourites and a
  // fresh search all read from it.
  PrepareListSong();
  reloadData();
  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
}

// ---- the view ----

int ListSongController::GetNumberOfCells(RecycledList*) { return static_cast<int>(listSongs.size()); }

float ListSongController::GetCellViewSize(RecycledList*, int dataIndex) {
  return dataIndex == noticeRowIndex ? NOTICE_ROW_SIZE : elementSize;
}

// The first rule that fits wins: advertised songs, then the custom option, then the row with a
// full play button if one is assigned, then the plain row. The result can be null; GetCellView
// then tries the plain row.
SongUI* ListSongController::TemplateFor(const Song& song) const {
  if (song.songType == SongType::ADS) return songAdsPrefab.get();
  if (GameConfig::CUSTOM_SONG_OPTION_ENABLE >= 1) return songPrefabNew.get();
  if (GameConfig::SONG_UI_CUSTOM == 1 && songWithButtonPlayFullPrefab) return songWithButtonPlayFullPrefab.get();
  return songPrefab.get();
}

ListSongController::RowState ListSongController::StateOf(const Song& s) const {
  RowState st;
  st.isUnlocked =
      (s.IsOnline && s.costAds == 0) || PlayerDataStore::IsSongUnlocked(gameMode, s) || s.songType == SongType::ADS;
  st.highScoreStars = GameStatic::getHighScoreStar(s.id);
  st.totalNumAdsToUnlock = s.IsOnline ? s.costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
  // With 3 ads needed and 1 watched, 2 remain. A song whose own `unlock` flag is set needs none,
  // whatever has been counted.
  st.numAdsRemaining = s.unlock ? 0 : st.totalNumAdsToUnlock - PlayerDataStore::GetSongAdsCount(gameMode, s.id);
  st.isLiked = PlayerDataStore::IsFavoriteSong(gameMode, s.id);
  return st;
}

// Fills a row for one entry of `listSongs`. The view hands out cells that may have shown another
// song before, so the name, mode, callbacks and info are all set again on each call.
RecycledCellView* ListSongController::GetCellView(RecycledList* list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(listSongs.size())) return nullptr;
  const SongPtr& s = listSongs[static_cast<size_t>(dataIndex)];
  if (IsNotice(*s)) return list->GetCellView(textNoticeSongPrefab.get());
  SongUI* tpl = TemplateFor(*s);
  if (!tpl) tpl = songPrefab.get();
  auto* row = dynamic_cast<SongUI*>(list->GetCellView(tpl));
  if (!row) return nullptr;
  // Named after its song, so a scripted tap can find the row of a song.
  row->gameObject()->name = tpl->gameObject()->name + ":" + s->id;
  const RowState st = StateOf(*s);
  // Song numbers skip the notice. With the notice at row 2, rows 0 and 1 show 1 and 2, and the
  // song at row 3 shows 3.
  const int number = dataIndex < noticeRowIndex ? dataIndex + 1 : dataIndex;
  row->gameMode = gameMode;
  row->onClickSong = onSongSelected;
  row->listSongController = this;
  row->SetInfo(std::to_string(number), s, st.highScoreStars, st.numAdsRemaining, st.isLiked, st.isUnlocked,
               st.totalNumAdsToUnlock);
  Ref<ListSongController> self(this);
  row->AllowSongLeaderboard([self](const SongPtr& song) {
    if (ListSongController* owner = self.get()) owner->OnSongLeaderboardClicked(song);
  });
  return row;
}

void ListSongController::reload() {
  if (RecycledList* list = scroller.get()) list->ReloadData();
}

void ListSongController::ScrollToTop() {
  if (RecycledList* list = scroller.get()) list->JumpToDataIndex(0);
  Show(btnGoToTop, false);
}

void ListSongController::ScrollToBottom() {
  // Aims six rows before the end so that the last ones fill the view: 20 rows jump to index 14,
  // while a list of six or fewer stays at 0.
  if (RecycledList* list = scroller.get()) list->JumpToDataIndex(std::max(static_cast<int>(listSongs.size()) - 6, 0));
  Show(btnGoToTop, true);
}

Routine ListSongController::ScrollToRowNextFrame(int scrollIndex) {
  // An index past the end is cut to the last row: 7 in a list of 3 becomes 2. An empty list gives
  // -1, which takes the jump to the top below.
  const int row = std::min(scrollIndex, static_cast<int>(listSongs.size()) - 1);
  co_await EndOfFrame();
  // Read again after the wait, because the view may have been destroyed during the frame.
  RecycledList* list = scroller.get();
  if (!list) co_return;
  if (row < 1) list->JumpToDataIndex(0, 0, 0, true, RecycledList::TweenType::immediate);
  else list->JumpToDataIndex(row, 0, 0, true, RecycledList::TweenType::easeInOutQuad, 0);
}

void ListSongController::OnVerticalSlide(float value) {
  if (RecycledList* list = scroller.get())
    if (ScrollRect* scroll = list->scrollRect.get()) scroll->set_verticalNormalizedPosition(value);
  // A value of 1 is the top, so the product estimates how many rows lie above. With 20 rows, 0.9
  // gives about 2 and hides the button, and 0.8 gives about 4 and shows it.
  Show(btnGoToTop, (1 - value) * static_cast<float>(listSongs.size()) > 3);
}

// The opposite direction of OnVerticalSlide: moving the list carries the slider along. Lists that
// do not scroll vertically leave it alone.
void ListSongController::OnScrollRect(Vector2) {
  Slider* slider = verticalSlider.get();
  RecycledList* list = scroller.get();
  if (!slider || !list || !list->scrollRect) return;
  if (list->scrollDirection != RecycledList::ScrollDirection::Vertical) return;
  slider->set_value(list->scrollRect->verticalNormalizedPosition());
}

void ListSongController::OnScrollerScrollingChanged(RecycledList* list, bool scrolling) {
  // The button is updated when scrolling stops, not while it is under way.
  if (scrolling || !btnGoToTop || !list) return;
  Show(btnGoToTop, list->firstVisibleIndex() > 3);
}

void ListSongController::OnSongLeaderboardClicked(const SongPtr& song) {
  if (song && LevelServices::songLeaderboard) LevelServices::songLeaderboard->Show(*song);
}

// Neighbours follow catalogue order whatever tab is shown. The last song and an unknown id both
// give null, which getStarOfNextSong turns into 0 stars.
ListSongController::SongPtr ListSongController::getNextSong(const std::string& songId) const {
  const SongList& songs = Catalogue();
  for (size_t i = 0; i < songs.size(); ++i)
    if (songs[i]->id == songId) return i + 1 < songs.size() ? songs[i + 1] : nullptr;
  return nullptr;
}

ListSongController::SongPtr ListSongController::getPreviousSong(const std::string& songId) const {
  const SongList& songs = Catalogue();
  // Starts at 1 because the first song has no predecessor; asking for it gives null, like an
  // unknown id.
  for (size_t i = 1; i < songs.size(); ++i)
    if (songs[i]->id == songId) return songs[i - 1];
  return nullptr;
}

int ListSongController::getStarOfNextSong(const std::string& songId) const {
  SongPtr s = getNextSong(songId);
  return s ? GameStatic::getHighScoreStar(s->id) : 0;
}

int ListSongController::getStarOfLastSong(const std::string& songId) const {
  SongPtr s = getPreviousSong(songId);
  return s ? GameStatic::getHighScoreStar(s->id) : 0;
}

// Draws from the songs on screen that can be played now. If there are none, it buys the first one
// the player can afford and plays that. Failing this too, it draws any song and either opens its
// link, if advertised, or reports too few coins.
void ListSongController::OnClickPlayRandomSong() {
  SongList songs;
  for (const auto& s : listSongs)
    if (!IsNotice(*s)) songs.push_back(s);
  SongList playable;
  for (const auto& s : songs)
    if (s->songType != SongType::ADS &&
        (s->NumCoinUnlockRuntime == -1 || PlayerDataStore::IsSongUnlocked(gameMode, *s)))
      playable.push_back(s);
  SongPtr picked;
  if (!playable.empty()) {
    picked = playable[static_cast<size_t>(Random::Range(0, static_cast<int>(playable.size())))];
  } else {
    if (songs.empty()) return;
    const int balance = PlayerDataStore::GetPlayerCoin();
    // List order decides, not price: with 50 coins and prices of 80, 40 and 30, the song for 40 is
    // bought.
    for (const auto& s : songs)
      if (s->songType != SongType::ADS && s->GetCoinToUnlock() <= balance) {
        picked = s;
        break;
      }
    if (picked && PlayerDataStore::BuyWithCoins(
                      picked->GetCoinToUnlock(), [&] { PlayerDataStore::SetSongUnlocked(gameMode, picked->id, 1); },
                      "unlock_song_" + picked->id)) {
      SongListServices::UpdatePlayerCoin();
      GameStatic::RecordUnlock(picked->id);
    } else {
      SongPtr any = songs[static_cast<size_t>(Random::Range(0, static_cast<int>(songs.size())))];
      if (any->songType != SongType::ADS) {
        SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Not enough coin!"));
        return;
      }
      SongUI::OpenAdvertisedSongLink(*any);
      return;
    }
  }
  if (!randomPlaySongUI && songPrefab) {
    GameObject* copy = Instantiate(songPrefab->gameObject());
    copy->SetActive(true);
    // The copy has to be active to play the song but is not meant to be seen, so it is scaled to
    // nothing. It is kept in `randomPlaySongUI` and reused by later draws.
    copy->transform()->localScale = Vector3(0, 0, 0);
    randomPlaySongUI = copy->GetComponent<SongUI>();
  }
  if (SongUI* row = randomPlaySongUI.get()) {
    row->listSongController = this;
    row->SetInfo("", picked, 0, 0, false, true, 0);
    row->gameMode = gameMode;
    row->Play();
  }
  if (onSongSelected) onSongSelected();
}

void ListSongController::HideRatingBackground() {
  if (Image* bg = ratingBgImg.get()) bg->gameObject()->SetActive(false);
}

// Shows the pending free-play rating on a row of its own: the old rating first, then the animation
// to the new one, then both row and dim fade out. Without a rating, a matching song or the row, it
// hides the dim and ends.
Routine ListSongController::ShowRatingResultRoutine() {
  DataTransaction* data = DataTransaction::Instance();
  const RatingLevel rating = data ? data->ratingLevelFreePlay : RatingLevel::None;
  SongPtr song;
  if (rating != RatingLevel::None && data)
    for (const auto& s : Catalogue())
      if (s->id == data->songIdNewRatingFreePlay) {
        song = s;
        break;
      }
  if (rating == RatingLevel::None || !song || !ratingSongUI) {
    // A rating for a song no longer in the catalogue is dropped, not kept for ever.
    if (data && rating != RatingLevel::None) data->ratingLevelFreePlay = RatingLevel::None;
    HideRatingBackground();
    co_await NextFrame();
    co_return;
  }
  const RowState st = StateOf(*song);
  if (Image* bg = ratingBgImg.get()) bg->gameObject()->SetActive(true);
  SongUI* row = ratingSongUI.get();
  row->gameObject()->SetActive(true);
  // The previous showing shrank this row to 0 at its end, so its full size is restored first.
  row->transform()->localScale = Vector3(1, 1, 1);
  row->gameMode = gameMode;
  row->SetInfo("", song, st.highScoreStars, st.numAdsRemaining, st.isLiked, true, st.totalNumAdsToUnlock);
  // Starts from the rating held before the play, which DisplayRatingAnimation then changes to the
  // new one.
  row->SetRating(static_cast<int>(data->ratingLevelFreeplayBefore));
  Ref<ListSongController> self(this);
  row->AllowSongLeaderboard([self](const SongPtr& s) {
    if (ListSongController* owner = self.get()) owner->OnSongLeaderboardClicked(s);
  });
  co_await Seconds(1);
  if (MainAnimation* hero = freeplayHeroAnim.get()) hero->PlayAnimation("Prepare");
  // Shared with the callback, which may still be held after this routine has ended and its locals
  // are gone.
  auto finished = std::make_shared<bool>(false);
  if (SongUI* r = ratingSongUI.get())
    r->DisplayRatingAnimation([finished] { *finished = true; }, static_cast<int>(rating));
  while (!*finished) {
    // If the row is destroyed, the callback may never set the flag; leaving here keeps the loop
    // from waiting for ever.
    if (!ratingSongUI) co_return;
    co_await NextFrame();
  }
  co_await Seconds(0.5f);
  if (MainAnimation* hero = freeplayHeroAnim.get()) hero->PlayAnimation(rating == RatingLevel::Bad ? "Ehh" : "Yay");
  if (Image* bg = ratingBgImg.get()) {
    Tweens::Fade(bg, 0, 0.5f)->SetEase(Ease::OutSine)->OnComplete([self] {
      if (ListSongController* owner = self.get()) owner->HideRatingBackground();
    });
  }
  if (SongUI* r = ratingSongUI.get()) Tweens::Scale(r->transform(), 0.0f, 0.5f)->SetEase(Ease::OutSine);
  // Clears the rating once it has been shown, so the next OnEnable finds nothing pending.
  if (DataTransaction* d = DataTransaction::Instance()) d->ratingLevelFreePlay = RatingLevel::None;
  co_await NextFrame();
}

int ListSongController::FirstVisibleRow() const {
  // A missing view or a negative index reads as row 0.
  RecycledList* list = scroller.get();
  return list ? std::max(0, list->firstVisibleIndex()) : 0;
}

// ---- life ----

void ListSongController::Awake() {
  // Optional row templates fall back to the plain one, so `songPrefab` is the one that has to be
  // assigned.
  if (!songPrefabNew) songPrefabNew = songPrefab;
  if (!songAdsPrefab && Templates::Has(kSongAdsTemplate))
    if (GameObject* ads = Templates::Get(kSongAdsTemplate)) songAdsPrefab = ads->GetComponent<SongUI>();
  // Without the advertised-song row those songs use the plain one.
  if (!songAdsPrefab) songAdsPrefab = songPrefab;
}

// The handle is kept so that EndRatingResult can stop the showing midway.
void ListSongController::OnEnable() { ratingShow_ = StartCoroutine(ShowRatingResultRoutine()); }

void ListSongController::Update() {
  // Left down by the back key's answer: the dim covers every way back.
  Image* dim = ratingBgImg.get();
  // Escape is taken only while the dim is on screen; at other times the key press is left
  // untouched.
  if (!dim || !dim->gameObject()->activeInHierarchy() || !Input::GetKeyDown(KeyCode::Escape)) return;
  Input::UseKeyDown(KeyCode::Escape);
  EndRatingResult();
}

void ListSongController::EndRatingResult() {
  // The routine is stopped first, so it cannot go on animating after the dim is gone. Clearing the
  // rating then keeps the next OnEnable from showing it again.
  StopCoroutine(ratingShow_);
  if (DataTransaction* data = DataTransaction::Instance()) data->ratingLevelFreePlay = RatingLevel::None;
  HideRatingBackground();
}

void ListSongController::Start() {
  // The songs are gathered before this object becomes the view's delegate. No tab is loaded here;
  // the rows come with a call to loadListSong.
  PrepareListSong();
  if (RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    if (ScrollRect* scroll = list->scrollRect.get())
      scroll->onValueChanged.AddListener(this, [this](Vector2 p) { OnScrollRect(p); });
    list->scrollingChanged.Add(this, [this](RecycledList* l, bool s) { OnScrollerScrollingChanged(l, s); });
  }
  if (Slider* slider = verticalSlider.get())
    slider->onValueChanged.AddListener(this, [this](float v) { OnVerticalSlide(v); });
  if (SongDataLoaderController* loader = SongDataLoaderController::ins)
    songDataListener_ = loader->onDownloadedSongData.Add(this, [this] { OnSongDataDownloaded(); });
  started_ = true;
}

void ListSongController::OnDestroy() {
  // The loader may be gone by now or may never have existed; a negative handle means nothing was
  // registered with it.
  if (SongDataLoaderController* loader = SongDataLoaderController::ins)
    if (songDataListener_ >= 0) loader->onDownloadedSongData.Remove(songDataListener_);
}

}  // namespace game
