#pragma once
// The mode hub between the home screen and a play: every mode control calls
// one operation here, which sets the level's game mode, opens the matching
// sub-screen (week selection, free play, characters) or leaves for another
// scene, and reports the click. Story plays start here too: directly for an
// unlocked week, or, for a locked one, by preparing the play behind a
// rewarded ad that unlocks the week.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "ui/home/WeekSelect.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class SelectCharacterViewUI;

class ModeSelectController : public SceneController {
 public:
  std::string TypeName() const override { return "ModeSelectController"; }

  // The sub-screens; the member names are the sub-screen names.
  enum class ModeSubScreen : int {
    StoryMode = 0,
    FreePlay = 1,
    FreePlayLandscape = 2,
    FreePlayShotting = 3,
    TwoDrummel = 4,
    CharacterTest = 5,
    StoryModeNoteUp = 6,
    Challenge = 7,
    PracticeFreePlay = 8,
    character = 9,
  };
  static std::string SubScreenName(ModeSubScreen s);

  // One try-week attempt: the ad asked for, the ad's outcome in.
  class TryWeekAdState : public std::enable_shared_from_this<TryWeekAdState> {
   public:
    explicit TryWeekAdState(ModeSelectController* owner) : owner_(owner) {}
    bool isShowAds = false;
    bool isCloseAds = false;
    void OnLoadProgress(float percent);
    void OnAdRewarded();
    void OnAdFailed();
    void OnAdSkipped();
    bool IsAdClosed() const { return isCloseAds; }

   private:
    void EndWithToast(const std::string& key, const std::string& text);
    Ref<ModeSelectController> owner_;
  };

  static inline ModeSelectController* ins = nullptr;
  // A sub-screen the next start opens, then forgets (set by the home screen);
  // kept by the run (GameRun), so a new run starts with none.
  static std::optional<std::string>& PreSubscene();

  Ref<Transform> screenContainer;
  Ref<SelectMode> selectMode;
  Ref<WeekSelect> weekSelect;
  Ref<GameObject> achievement;
  // The free-play screen's object; absent in a build without it.
  Ref<GameObject> freePlayController;
  Ref<GameObject> leaderboardScreenPrefab;
  Ref<GameObject> leaderboardScreen;
  Ref<GameObject> playerPPRankingPPScreenPrefab;
  Ref<GameObject> playerPPRankingScreen;
  // The character view; absent in a build without it.
  Ref<SelectCharacterViewUI> selectCharacterViewUI;
  Ref<Text> eventButtonText, eventButtonDescription;
  bool isLoadingGame = false;
  // Starts a search on the free-play screen ("search_" links); none: not built.
  static inline std::function<void(GameObject* freePlay, const std::string& text)> startSearchSong;

  void OnClickStoryMode();
  void OnClickStoryModeNoteUp();
  void OnClickFreePlayNoteUp();
  void OnClickFreePlay();
  void OnClickFreePlayLandscape();
  void OnClickFreePlayShottingGame();
  void OnClickFreePlayTwoDrummel();
  void OnClickFreePlayBounceway();
  void OnClickPracticeFreePlay();
  void OnClickCharacterTestMode();
  void OnClickCharacterTestV2Mode();
  void OnChallengeMenuClicked();
  // The food table, or a toast when no song can be played offline.
  static constexpr const char* kNoOfflineSongText = "No song can be played offline yet: download one first";
  void OnClickFoodMode();
  // The music-loop toy: a scene of its own, no song.
  void OnClickMusicLoop();
  void OnClickRegularEvent();
  void OnClickEvent(const std::string& scene);
  void OnClickHome();
  void OnClickLeaderBoard();
  void OnClickPlayerPPRankingButton();
  void OnClickStartStoryMode();
  void OnClickTryWeekWithAds();
  void OpenSubScreen(const std::string& name) override;

  static void ReportMenuClick(const std::string& label);
  // The mode a mode control chose, kept for the sub-screen it opens.
  static void RememberMode(GameMode mode);
  static std::string SubScreenModeKey();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapRefs(const RefRemap& remap) override;

 protected:
  void BeforeSubScreenShown(const std::string& name) override;

 private:
  // The week panel serves both story modes: its heading names the one shown.
  void HeadWeekPanel(const std::string& heading);
  // A mode control: the mode first (when named), then its sub-screen.
  void OpenMode(std::optional<GameMode> mode, const std::string& subScreen, const std::string& label,
                bool ignoredWhileLoading);
  // The mode the control opening a sub-screen chose, until that sub-screen opens.
  std::optional<GameMode> chosenMode_;
  // The current week's first song; none (with a warning) for a week without songs.
  std::shared_ptr<Song> FirstSongOfCurrentWeek() const;
  bool StartStoryPlay(bool isTryWeek, bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb,
                      std::function<void(float)> onProgress);
  Routine TryWeekWithAdsRoutine();
  Routine StoryPlayRoutine(std::shared_ptr<Song> song, bool isTryWeek, bool isChangeSceneAfterLoaded,
                           std::function<void()> onLoadedSceneCb, std::function<void(float)> onProgress,
                           std::shared_ptr<bool> prepared);
};

}  // namespace game
