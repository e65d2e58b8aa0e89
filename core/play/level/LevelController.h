#pragma once
// Carries the player's choices from the selection screens into a play and
// back: game mode, difficulty, week, the mode's song list and the current
// song, run and week scores, unlocks and the custom-song options. One
// instance survives every scene change and is reached through `ins`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "content/songs/SongCatalogueRecords.h"
#include "core/play/level/LevelServices.h"
#include "core/play/level/WeekInfoList.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/text/DateTime.h"

namespace game {

class Song;
class SongData;

class LevelStateSource;
struct Html5GameData;

class LevelController : public engine::Behaviour {
 public:
  using GameMode = game::GameMode;
  using Difficulty = game::Difficulty;
  using NoteDirection = game::NoteDirection;
  using SongPtr = std::shared_ptr<Song>;
  using SongList = std::vector<SongPtr>;

  static inline LevelController* ins = nullptr;

  std::shared_ptr<game::SongData> songData;
  std::shared_ptr<game::SongData> songDataCharacterTest;
  std::shared_ptr<game::SongData> songDataAds;
  std::shared_ptr<game::SongData> eventSongData;
  SongList listSong;
  engine::DateTime NewSongCreatedDate;
  std::vector<WeekRelationship> listWeekRelationships;
  WeekInfoList weeksInfo;
  SongList allSongs;
  int currentSongId = 0;
  GameMode gameMode = GameMode::FreePlay;
  GameMode gameModeChallenge = GameMode::FreePlay;
  Difficulty gameDifficultMode = Difficulty::normal;
  int currentScore = 0;
  // The last play raised its song's stored best. The result screen's badge
  // and the run summary both go by it, so a play that records nothing
  // (auto, bot, practice, a custom song) never shows a new best.
  bool isNewHighScore = false;
  int currentWeek = 0;
  bool isSwapCharacter = false;
  bool isSelectTapArea1 = true;
  int tapAreaControlMode = 1;
  std::shared_ptr<engine::Object> customAudioClip;
  // Never set is not the same as empty (IsDefaultEventID); keys read unset as "".
  std::optional<std::string> eventId;
  int numRevival = 0;
  engine::Ref<engine::GameObject> mapPreload;
  std::string mapPreloadId;
  bool keepSongIndex = false;
  int weekScore = 0;
  int weekScoreWeek = 0;
  bool isTryWeek = false;
  bool needUpdateListSong = false;
  bool isSelectPlayer1 = true;
  int currentCharacterIndex = 0;
  bool isBotPlay = false;
  int startTimeCustom = 0;
  int endTimeCustom = 0;
  bool isCustomSong = false;
  float timeStartLoadGame = 0;
  std::string screenId;
  std::string screenName;
  std::shared_ptr<IEventService> eventService;
  // The HTML5 game the banner list picked for the game scene.
  std::shared_ptr<const Html5GameData> html5GameData;
  engine::Coroutine mapPreloadRoutine;

  // Made, copied and torn down out of line: many batches add or copy one.
  LevelController();
  LevelController(const LevelController&);
  ~LevelController() override;

  // Properties.
  std::shared_ptr<game::SongData> SongData() const { return songData; }
  void set_SongData(std::shared_ptr<game::SongData> data) { songData = std::move(data); }
  std::shared_ptr<game::SongData> SongDataAds() const { return songDataAds; }
  bool IsTryWeek() const { return isTryWeek; }
  std::string gameDifficultyText() const { return GetDifficultyText(gameDifficultMode); }
  std::string EventIdText() const { return eventId.value_or(""); }

  void Awake() override;
  void OnDestroy() override;
  // The game's one level controller, made when there is none yet: the
  // scenes' wiring starts from it and hands it (or a play's session) down.
  static LevelController& Ensure();
  // What every screen and a screen's song start ask of the level, when there
  // is one: the song list refreshed for the screen coming up, the chosen
  // difficulty, and the song started (or continued). False: no level.
  static void OnScreenAwake(const std::string& sceneName);
  static void ChooseDifficulty(Difficulty difficulty);
  static bool BeginSong(GameMode mode, const std::string& songId, bool isTryWeek, bool isContinue);

  // Mode checks.
  void SetGameMode(GameMode mode);
  bool IsStoryMode() const;
  bool IsPracticeMode() const;
  bool IsPCMode() const;
  bool CanCustomMusicSong() const;
  bool CanShowRecommendAdjustLatencyAudioDialog() const;
  static bool GameModeHasSongOption(GameMode mode);
  bool CanShowListSongRecommend() const;
  bool HasGhostTappingItem() const;
  bool HasLuckyStarBoostItem() const;
  bool IsIgnoreHealthChangeFromTool() const;
  bool IsIgnnoreSubCharacterInMap() const;
  bool CanUnlockSong() const;
  bool IsDefaultEventID() const;

  // Scenes and difficulty.
  static std::string GetSceneGameName();
  static std::string GetSceneGameChallengeName();
  static std::string GetDifficultyText(Difficulty d);
  bool CanUpdateListSongInScene(const std::string& sceneName) const;

  // Catalogues and custom play.
  void UpdateSongDataAds(std::shared_ptr<game::SongData> data);
  void ResetCustomSong();
  void EndSong() {}
  void ClearAllCachedSongAssets();
  void ApplyDefaultDifficulty();
  void OnRemoteConfigLoaded();

  // Weeks.
  void BuildWeekRelationships();
  std::vector<WeekInfo> GetWeekInfos() const;
  int GetMaxWeekLocal() const;
  int GetMaxWeek() const;
  int GetWeekBannerIndex() const;
  std::vector<std::string> GetListWeekName() const;
  std::string GetWeekIdByWeek(int week) const;
  int GetWeekByWeekId(const std::string& weekId) const;
  int CompareWeekIds(const std::string& a, const std::string& b) const;
  bool IsWeekUnlocked(GameMode mode, int week) const;
  int GetMaxWeekUnlocked(GameMode mode) const;
  void SetWeekUnlockStatus(GameMode mode, int week, int value);
  void UnlockWeek(int week, GameMode mode);
  static void UnlockToWeek(int week);
  void UnlockFirstWeek();
  static int GetCurrentWeekUnlock();
  static void SetCurrentWeekUnlock(int week);
  static void CheckAndUnlockNextWeek(int week);
  // A won event song that ends its event week stores the week after it as the
  // event's current week, as Next will: closing on the result keeps it.
  void KeepEndedEventWeek() const;
  static std::vector<int> GetNextWeeks(int week);
  static int GetNextWeek(int week);
  static std::vector<int> GetNextWeeksCanUnlock(int week);
  static int GetNextWeekCanUnlock(int week);
  static std::vector<std::string> GetNextWeeksId(int week);
  static std::string GetNextWeekId(int week);
  static std::vector<std::string> GetNextWeeksIdCanUnlock(int week);
  static std::string GetNextWeekIdCanUnlock(int week);
  void SetWeekCompleteStatus(GameMode mode, int week, int value);
  bool IsWeekCompleted(GameMode mode, int week) const;
  bool IsClearWeek() const;
  void ClearWeek();
  // What a week clear keeps, unsaved: the week's coin bonus, and unless it
  // was a try the week as complete and the first week the clear can unlock,
  // when that one is still locked and has songs. The week unlocked, or -1.
  int WriteWeekClear();
  // The same, then one save.
  int GrantWeekClear();
  // The stored key of the current week's completion in the current mode (empty: no such week).
  std::string WeekCompleteKey() const;
  int GetCoinBonusWhenClearWeek() const;
  bool IsWeekDownloaded(const std::string& weekId) const;

  // Song lists.
  void PrepareListSong();
  void PrepareListSong(std::shared_ptr<game::SongData> data);
  void UpdateListSong();
  void ChangeListSongWeek(const std::string& change);
  SongPtr GetCurrentSong() const;
  SongPtr GetNextSong() const;
  SongPtr GetSong(const std::string& songId) const;
  SongPtr GetSongByIndex(int index) const;
  int GetCurrentSongIndex(const std::string& songId) const;
  SongPtr SetRandomSong() const;
  SongList GetWeekSong(int week) const;
  SongList GetWeekSong(int week, GameMode mode) const;
  SongList GetWeekSong(const std::string& weekId) const;
  SongList GetWeekSong(const std::string& weekId, GameMode mode) const;
  SongList GetListSongRecommend(const SongPtr& currentSong) const;

  // Scores.
  // An unranked play (auto play, bot play, debug skips) still counts toward the
  // scores the result screen shows, but sets no high score and posts nothing.
  void AddScore(int score, bool hasCustomSong, bool ranked = true);
  int GetHighScore(int score, const std::string& songId) const;
  std::string GetSongIdKey(const std::string& songId) const;
  void ConvertHighScoreOldToNew();

  // Starting, continuing and advancing.
  void StartGame(GameMode mode, const std::string& levelId, bool isTryWeek);
  void ContinueGame(GameMode mode, const std::string& levelId, bool isTryWeek);
  SongPtr NextSong();
  SongPtr PreviousSong();
  SongPtr ReplaySong();
  static void ChangeLevel(int index);
  static void ChangeLevelId(const std::string& id);
  static void ChangeWeek(int week);
  static void NextLevel();
  void EnterEventMode();
  void QuitEventMode();
  void LoadMapData(bool isPlayBgMusic, std::function<void(bool)> callback);

  // The song mode that stores a song's own best (story and free play share it).
  GameMode SongScoreMode() const;

 private:
  const EventDataMaster* CurrentEvent() const;
  void LoadCachedSongData();
  void InstallStoreLinks();
  std::shared_ptr<LevelStateSource> storeLink_;
  int IndexOfId(const std::string& id) const;
  const WeekInfo* FindWeek(int week) const;
  const WeekInfo* FindWeekById(const std::string& weekId) const;
  const WeekRelationship* FindRelationship(int week) const;
  static void ReloadGameScene();
  engine::Routine PreloadMap(SongPtr song, bool isPlayBgMusic, std::function<void(bool)> callback);
  void PlayPreloadedMusic(bool isPlayBgMusic);
};

}  // namespace game
