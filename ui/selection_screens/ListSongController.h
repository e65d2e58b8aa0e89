#pragma once
// The song list of the free-play screens: gathers the current mode's songs
// for one tab (all with an unlock notice row, liked, a search, online, the
// newest, one week, one mod), feeds them to a recycled scrolling list as
// song rows, and keeps the go-to-top button, side slider, random play and
// the rating row of the last free-play result in step with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/selection_screens/FreePlayTabLinks.h"

namespace game {

class Song;
class MainAnimation;
class SongUI;

class ListSongController : public engine::CopyableComponent<ListSongController, engine::Behaviour>,
                           public engine::IRecycledListDataSource,
                           public IFreePlaySongList {
 public:
  using SongPtr = std::shared_ptr<Song>;
  using SongList = std::vector<SongPtr>;

  static inline const std::string NOTICE_ID = "text_notice";
  static constexpr float NOTICE_ROW_SIZE = 120;

  std::string TypeName() const override { return "ListSongController"; }

  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<SongUI> songPrefab, songPrefabNew, songPrefabLock, textNoticeSongPrefab, songAdsPrefab,
      songWithButtonPlayFullPrefab;
  engine::Ref<engine::Slider> verticalSlider;  // optional
  engine::Ref<engine::Text> informText;        // shown when a search finds nothing
  engine::Ref<engine::GameObject> btnGoToTop;  // optional
  int noticeRowIndex = 9999;
  SongList listSongs;
  SongList listSongsSearched;
  SongList listSongsPrepared;
  // The rows of the online tab; nothing fills it yet.
  SongList listSongsOnline;
  int currentTab = 0;
  GameMode gameMode = GameMode::FreePlay;
  std::string searchText;
  std::string lastSearchText;
  int currentWeek = -1;
  std::string currentModId;
  float elementSize = 300;
  std::function<void()> onSongSelected;
  engine::Ref<SongUI> ratingSongUI;
  engine::Ref<engine::Image> ratingBgImg;
  engine::Ref<MainAnimation> freeplayHeroAnim;
  engine::Ref<SongUI> randomPlaySongUI;

  ListSongController() = default;
  ListSongController(const ListSongController& other);

  // ---- gathering ----
  void loadListSong(int tab, const std::string& id, int scrollIndex) override;
  void PrepareListSong();
  void OnSearchSong(const std::string& text) override;
  const SongList& ListSongs() const override { return listSongs; }
  void searchSongValueChange() { loadListSong(SEARCH_SONGS, "", 0); }
  void searchSong() { loadListSong(SEARCH_SONGS, "", 0); }
  void onToggleSearchBySinger() { lastSearchText.clear(); }
  void onToggleSearchBySongName() { lastSearchText.clear(); }
  void LoadListSongWeek(int week);
  void LoadListSongMod(const std::string& modId) override;
  void reloadData() { loadListSong(currentTab, "", 0); }
  void ResetData();
  void unlockAllSong();
  int getFirstSongLock() const;
  static int GetSongIndex(const std::string& songId);
  // The matches of a typed text, narrowing the last results when the text
  // extends the last one.
  SongList SearchSongs(const std::string& text);
  // The song's mod key: its mod id, else the part of its id before the
  // first "_", else its week id.
  static std::string ModKey(const Song& song);
  // The newest songs first (stable, unreadable dates last), at most count.
  static SongList NewestSongs(const SongList& songs, int count);
  void OnSongDataDownloaded();
  void RefreshAfterNewSongData();

  // ---- the view ----
  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;
  void reload();
  void ScrollToTop();
  void ScrollToBottom();
  engine::Routine ScrollToRowNextFrame(int scrollIndex);
  void OnVerticalSlide(float value);
  void OnScrollRect(engine::Vector2 position);
  void OnScrollerScrollingChanged(engine::RecycledList* list, bool scrolling);
  void OnSongLeaderboardClicked(const SongPtr& song);
  SongPtr getNextSong(const std::string& songId) const;
  SongPtr getPreviousSong(const std::string& songId) const;
  int getStarOfNextSong(const std::string& songId) const;
  int getStarOfLastSong(const std::string& songId) const;
  void OnClickPlayRandomSong();
  void HideRatingBackground();
  engine::Routine ShowRatingResultRoutine();
  // The rating show ended at once, as its own end leaves it: the dim hidden,
  // the rating spent (the back key, which nothing under the dim can take).
  void EndRatingResult();

  // The first row in view; 0 without a list.
  int FirstVisibleRow() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  SongUI* TemplateFor(const Song& song) const;
  // What a filled row shows of the player's state for the song.
  struct RowState {
    int highScoreStars = 0;
    int totalNumAdsToUnlock = 0;
    int numAdsRemaining = 0;
    bool isLiked = false;
    bool isUnlocked = false;
  };
  RowState StateOf(const Song& song) const;
  void FillNotice(SongList& out);
  static const SongList& Catalogue();

  int songDataListener_ = -1;
  bool started_ = false;
  engine::Coroutine ratingShow_;
};

}  // namespace game
