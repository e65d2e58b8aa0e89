/*
 * Keeps one controller alive across scenes and turns song catalogues into the list the current
 * game mode shows. Data flows one way: a catalogue (cached if readable, otherwise bundled) goes
 * through PrepareListSong, which orders it into allSongs and sets prices and week numbers, and
 * UpdateListSong then filters that into listSong. Lookups, neighbours, recommendations and the
 * store link all read listSong, while currentSongId is a position in it, so a rebuilt list can
 * change which song that index means. The static entry points go through ins, which Awake sets and
 * OnDestroy clears, and most of them fall back to a default when it is null.
 */
#include "core/play/level/LevelController.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/LevelState.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/ImportedSongs.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "content/songs/SongServices.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelProgress.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/text/Str.h"
#include "engine/time/Time.h"
#include "progression/economy/RandomPick.h"
#include "ui/toolkit/SceneController.h"

namespace game {

using engine::Debug;

namespace {

// Debug-mode lines of the level controller.
void Info(const std::string& text) { DebugLogger::LogInfo(text); }

bool IsStory(GameMode m) { return m == GameMode::StoryMode || m == GameMode::StoryModeNoteUp; }

bool Contains(const std::vector<std::string>& list, const std::string& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Newest first (equal dates keep list order), cut to the configured count.
LevelController::SongList NewestSongs(const LevelController::SongList& list) {
  // Each date is paired with its song up front, so the sort compares ready values instead of
  // reading text again at every comparison.
  std::vector<std::pair<engine::DateTime, LevelController::SongPtr>> dated;
  dated.reserve(list.size());
  // Many songs share a release date: each date's text is read once. One
  // that does not read is read (and reported) for every song, as before.
  std::unordered_map<std::string, engine::DateTime> read;
  for (const auto& s : list) {
    if (auto known = read.find(s->createdDate); known != read.end()) {
      dated.emplace_back(known->second, s);
      continue;
    }
    const engine::DateTime d = s->CreatedDate();
    if (d != engine::DateTime::MinValue) read.emplace(s->createdDate, d);
    dated.emplace_back(d, s);
  }
  // An unreadable date comes back as DateTime::MinValue, so in this descending order such songs
  // sink to the end and are the first to be cut.
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // A negative configured count is raised to 0 before the cast; cast directly to size_t it would
  // become a huge number and let the whole list through.
  size_t n = static_cast<size_t>(std::max(0, GameConfig::NUM_SONGS_NEW_IN_LIST));
  LevelController::SongList out;
  for (size_t i = 0; i < dated.size() && i < n; ++i) out.push_back(dated[i].second);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- creation

void LevelController::Awake() {
  // The first controller to wake keeps the role. A later one fills the catalogues the first is
  // missing, but its eventSongData, when it has one, replaces the first's. Its own OnDestroy then
  // sees that ins is another object and leaves the registration alone.
  if (ins && ins != this) {
    // A second copy hands over what the first lacks and goes.
    if (eventSongData) ins->eventSongData = eventSongData;
    if (!ins->songData || !ins->songDataAds) {
      if (!ins->songData) ins->songData = songData;
      if (!ins->songDataAds) ins->songDataAds = songDataAds;
    }
    engine::Object::Destroy(gameObject());
    return;
  }
  engine::Object::DontDestroyOnLoad(gameObject());
  ins = this;
  InstallStoreLinks();
  // An event service that is already set is kept. The controller also runs without one:
  // CurrentEvent then gives null and UpdateListSong hides no event weeks.
  if (!eventService) {
    if (LevelServices::makeEventService) eventService = LevelServices::makeEventService();
    else Debug::LogError("LevelServices::makeEventService is not installed");  // no timed event runs
  }

  // The loader is registered ahead of the Load<SongData> calls below, which ask for that asset
  // type.
  game::SongData::RegisterResourceLoader();
  songDataCharacterTest = engine::Resources::Load<game::SongData>("SongDataCharacterTest");
  songDataAds = engine::Resources::Load<game::SongData>("SongDataAds");
  // The downloaded cache gets the first chance to fill songData; the bundled catalogue is loaded
  // just when that leaves it empty.
  LoadCachedSongData();
  if (!songData) songData = engine::Resources::Load<game::SongData>("SongData");

  LevelServices::Host().InitialiseAnalytics();
  // Runs after the catalogue is chosen, because without songData it merely refilters allSongs,
  // which is still empty at this point.
  PrepareListSong();
  BuildWeekRelationships();
  ApplyDefaultDifficulty();
  UnlockFirstWeek();
  ConvertHighScoreOldToNew();
  // The stored settings reach the engine once the song list is in.
  SceneFlowServices::ApplySettings();
  // The listener can outlive this object, so it holds a Ref and checks it on each call instead of
  // capturing a bare this.
  engine::Ref<LevelController> self(this);
  LevelServices::Host().AddRemoteConfigLoadedListener([self] {
    if (LevelController* c = self.get()) c->OnRemoteConfigLoaded();
  });
}

LevelController& LevelController::Ensure() {
  if (ins) return *ins;
  // One made in a scene still being built wakes (and registers) with the
  // scene; until then it is found among the objects.
  if (auto* waiting = engine::Object::FindObjectOfType<LevelController>(true)) return *waiting;
  return *engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
}

// needUpdateListSong is a pending request. If the screen coming up may not refresh the list, the
// flag stays set and the next permitted screen does the work; it is cleared after the rebuild.
void LevelController::OnScreenAwake(const std::string& sceneName) {
  if (!ins || !ins->CanUpdateListSongInScene(sceneName)) return;
  ins->UpdateListSong();
  ins->needUpdateListSong = false;
}

void LevelController::ChooseDifficulty(Difficulty difficulty) {
  if (ins) ins->gameDifficultMode = difficulty;
}

// Returns false when there is no level; true means the request was passed on to StartGame or
// ContinueGame, not that loading has finished.
bool LevelController::BeginSong(GameMode mode, const std::string& songId, bool isTryWeek, bool isContinue) {
  if (!ins) return false;
  Info("Time CheckAndDownloadMapData : " +
       std::to_string(engine::Time::realtimeSinceStartup() - ins->timeStartLoadGame));
  if (isContinue) ins->ContinueGame(mode, songId, isTryWeek);
  else ins->StartGame(mode, songId, isTryWeek);
  return true;
}

void LevelController::OnDestroy() {
  // Duplicates destroyed in Awake come through here too, and they must not clear the surviving
  // controller's registration.
  if (ins != this) return;
  ins = nullptr;
  storeLink_.reset();
}

namespace {
// The level as the stores read it.
class LevelControllerStoreLink : public LevelStateSource {
 public:
  // Built anew from ins at each call, so a reader gets the present listSong as id and week pairs,
  // and an empty list when no controller exists.
  std::vector<LevelSongRef> SongList() const override {
    std::vector<LevelSongRef> out;
    if (LevelController::ins)
      for (const auto& s : LevelController::ins->listSong) out.push_back({s->id, s->weekId});
    return out;
  }
  std::string EventId() const override {
    return LevelController::ins ? LevelController::ins->EventIdText() : std::string();
  }
};
}  // namespace

void LevelController::InstallStoreLinks() {
  // The stores read the current song list and event id from here, and the
  // settings they need from the game configuration.
  storeLink_ = std::make_shared<LevelControllerStoreLink>();
  GameConfig::LinkToStores();
}

// songData changes only after the file has been found and read, so a failed read leaves the way
// open for the bundled catalogue in Awake. Addresses are resolved before the catalogue is put in
// place.
void LevelController::LoadCachedSongData() {
  std::string path = game::SongData::AbsoluteCachedSongDataAssetPath();
  if (!engine::File::Exists(path)) return;
  // A cache that does not read counts as absent.
  auto cached = game::SongData::LoadFile(path);
  if (!cached) return;
  // Its relative song addresses belong to the address it was downloaded from.
  cached->ResolveAddresses(PlayerDataStore::GetSongDataUrlDownloaded());
  songData = cached;
  songData->ClearExpiredSongAssets();
  Info("Load list song from cache");
}

// Overwrites whatever ChooseDifficulty stored. It runs at wake and again when the remote
// configuration arrives.
void LevelController::ApplyDefaultDifficulty() {
  gameDifficultMode = static_cast<Difficulty>(GameConfig::DEFAULT_GAME_DIFFICULT_MODE);
}

void LevelController::OnRemoteConfigLoaded() {
  // The song order, the coin prices and the size of the new-songs cut all come from GameConfig, so
  // the lists are rebuilt once the remote values are in.
  PrepareListSong();
  ApplyDefaultDifficulty();
  LevelServices::Host().ApplySetting();
}

// Null both without an event service and when the service reports no current event, so callers
// have to check the result.
const EventDataMaster* LevelController::CurrentEvent() const {
  return eventService ? eventService->currentEvent() : nullptr;
}

// ---------------------------------------------------------------- mode checks

void LevelController::SetGameMode(GameMode mode) {
  // Setting the same mode again does not rebuild the list. A real change does, and gameMode has to
  // be stored first because UpdateListSong chooses its filter from it.
  if (mode == gameMode) return;
  gameMode = mode;
  UpdateListSong();
}

bool LevelController::IsStoryMode() const { return IsStory(gameMode); }
bool LevelController::IsPracticeMode() const { return gameMode == GameMode::PracticeFreePlay; }
bool LevelController::IsPCMode() const {
  return gameMode == GameMode::FreePlayLandscape || gameMode == GameMode::FreePlayNoteUpLandscape;
}
bool LevelController::CanCustomMusicSong() const {
  // An exclusion list: a mode added to the enum gets custom music unless it is named here.
  // CanShowListSongRecommend works the other way round and needs each mode named.
  return !(gameMode == GameMode::StoryMode || gameMode == GameMode::Challenge || gameMode == GameMode::StoryModeNoteUp);
}
bool LevelController::CanShowRecommendAdjustLatencyAudioDialog() const {
  return !(gameMode == GameMode::FreePlayLandscape || gameMode == GameMode::Food ||
           gameMode == GameMode::FreePlayNoteUpLandscape);
}
bool LevelController::GameModeHasSongOption(GameMode mode) {
  return mode == GameMode::FreePlay || mode == GameMode::FreePlayNoteUp;
}
bool LevelController::CanShowListSongRecommend() const {
  return gameMode == GameMode::FreePlay || gameMode == GameMode::FreePlayShottingGame ||
         gameMode == GameMode::FreePlayNoteUp || gameMode == GameMode::FreePlayLandscape;
}
bool LevelController::HasGhostTappingItem() const {
  auto no = [](GameMode m) { return m == GameMode::BouncewayFreePlay || m == GameMode::FreePlayShottingGame; };
  if (no(gameMode)) return false;
  // A challenge borrows the rules of another mode, so the mode it is played in is checked as well.
  if (gameMode == GameMode::Challenge && no(gameModeChallenge)) return false;
  return true;
}
bool LevelController::HasLuckyStarBoostItem() const {
  // With no remote value the item counts as switched on (1); a remote 0 or a negative number turns
  // it off.
  int remote = LevelServices::Host().GetRemoteInt("OLSBT").value_or(1);
  return remote >= 1 && gameMode != GameMode::BouncewayFreePlay;
}
bool LevelController::IsIgnoreHealthChangeFromTool() const {
  switch (gameMode) {
    case GameMode::BouncewayFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::CharacterTest:
    case GameMode::TwoDrummel:
    case GameMode::Food:
    case GameMode::CharacterTestV2: return true;
    // In a challenge the answer comes from gameModeChallenge. The inner list is separate from the
    // outer one, so a mode added to one is not picked up by the other.
    case GameMode::Challenge:
      switch (gameModeChallenge) {
        case GameMode::BouncewayFreePlay:
        case GameMode::FreePlayShottingGame:
        case GameMode::CharacterTest:
        case GameMode::TwoDrummel:
        case GameMode::Food: return true;
        default: return false;
      }
    default: return false;
  }
}
bool LevelController::IsIgnnoreSubCharacterInMap() const { return gameMode == GameMode::Food; }
// A week being tried never unlocks songs, whatever the configuration says; otherwise it takes a
// story mode and a positive setting.
bool LevelController::CanUnlockSong() const {
  if (isTryWeek) return false;
  return IsStory(gameMode) && GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE > 0;
}
// An eventId that was never set gives false, while one set to empty text gives true. EventIdText
// turns both into empty text, so it can't stand in for this test.
bool LevelController::IsDefaultEventID() const { return eventId && (eventId->empty() || *eventId == "note-up"); }

// ---------------------------------------------------------------- scenes

std::string LevelController::GetSceneGameName() {
  // Without a controller the scene is chosen as for FreePlay, so callers get a usable name at any
  // time.
  GameMode mode = ins ? ins->gameMode : GameMode::FreePlay;
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::StoryMode:
    case GameMode::EventMode:
    case GameMode::PracticeFreePlay: return SceneController::SCENE_GAME;
    case GameMode::Challenge: return GetSceneGameChallengeName();
    case GameMode::BouncewayFreePlay: return SceneController::SCENE_GAME_BOUNCEWAY;
    case GameMode::FreePlayShottingGame: return SceneController::SCENE_GAME_SHOTTING_GAME;
    case GameMode::CharacterTest: return SceneController::SCENE_GAME_CHARACTER_TEST;
    case GameMode::FreePlayNoteUp:
    case GameMode::StoryModeNoteUp: return SceneController::SCENE_GAME_NOTE_UP;
    case GameMode::TwoDrummel: return SceneController::SCENE_GAME_TWO_DRUMMEL;
    case GameMode::CharacterTestV2: return SceneController::SCENE_GAME_CHARACTER_TEST_V2;
    case GameMode::FreePlayLandscape: return SceneController::SCENE_GAME_LANDSCAPE;
    case GameMode::FreePlayNoteUpLandscape: return SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE;
    default: return SceneController::SCENE_GAME + GameModeName(mode);  // Food and unknown values
  }
}

std::string LevelController::GetSceneGameChallengeName() {
  GameMode mode = ins ? ins->gameModeChallenge : GameMode::FreePlay;
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::StoryMode: return SceneController::SCENE_GAME_CHALLENGE;
    case GameMode::BouncewayFreePlay: return SceneController::SCENE_GAME_CHALLENGE_BOUNCEWAY;
    case GameMode::FreePlayShottingGame: return SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME;
    case GameMode::FreePlayNoteUp: return SceneController::SCENE_GAME_CHALLENGE_NOTE_UP;
    // Modes without a case of their own get the challenge scene name with the mode's name
    // appended, so a scene for such a mode has to be named that way.
    default: return SceneController::SCENE_GAME_CHALLENGE + GameModeName(mode);
  }
}

std::string LevelController::GetDifficultyText(Difficulty d) {
  switch (d) {
    case Difficulty::easy: return "-easy";
    case Difficulty::hard:
    case Difficulty::hell: return "-hard";  // hell plays the hard chart
    // Normal difficulty has no suffix, so its text is empty.
    default: return "";
  }
}

bool LevelController::CanUpdateListSongInScene(const std::string& sceneName) const {
  // These scenes refuse the refresh even when one is pending, so the list, and the song
  // currentSongId points at, stays put during a play and on its result.
  if (sceneName == SceneController::SCENE_GAME || sceneName == SceneController::SCENE_GAME_NOTE_UP ||
      sceneName == SceneController::SCENE_GAME_RESULT)
    return false;
  return needUpdateListSong;
}

// ---------------------------------------------------------------- catalogues

void LevelController::UpdateSongDataAds(std::shared_ptr<game::SongData> data) {
  // Null is accepted and removes the ads catalogue. For a real one every entry is marked as an ADS
  // song, whatever type it arrived with.
  songDataAds = std::move(data);
  if (!songDataAds) return;
  for (auto& s : songDataAds->listSong)
    if (s) s->songType = SongType::ADS;
}

void LevelController::ResetCustomSong() {
  isBotPlay = false;
  startTimeCustom = 0;
  endTimeCustom = 0;
  isCustomSong = false;
}

void LevelController::ClearAllCachedSongAssets() {
  for (const std::string& path :
       {game::SongData::AbsoluteCachedSongDataAssetPath(), game::SongData::AbsoluteCachedSongDataAdsAssetPath()})
    if (engine::File::Exists(path)) engine::File::Delete(path);
  // Either catalogue may be missing (no ads catalogue shipped, say).
  if (songData) songData->ClearAllSongAssets();
  if (songDataAds) songDataAds->ClearAllSongAssets();
}

// ---------------------------------------------------------------- song lists

void LevelController::PrepareListSong(std::shared_ptr<game::SongData> data) {
  // Passing null does not empty the lists: the no-argument version then refilters the songs
  // already in allSongs.
  songData = std::move(data);
  PrepareListSong();
  BuildWeekRelationships();
}

void LevelController::PrepareListSong() {
  if (!songData) {
    UpdateListSong();
    return;
  }
  // Songs the player imported follow the built-in ones.
  const SongList catalogue = ImportedSongs::After(songData->listSong);
  if (GameConfig::LIST_MOD_ID_SORTED.empty()) {
    allSongs = catalogue;
  } else {
    // The configured ids are served first, in their order, and a second pass appends what is left.
    // With "b,a" and a catalogue a1, b1, c1, a2 the result is b1, a1, a2, c1. The set holds song
    // pointers, so an id repeated in the setting adds nothing twice.
    allSongs.clear();
    std::unordered_set<const Song*> taken;
    auto take = [&](const SongPtr& s) {
      if (taken.insert(s.get()).second) allSongs.push_back(s);
    };
    for (const auto& modId : engine::Str::Split(GameConfig::LIST_MOD_ID_SORTED, ','))
      for (const auto& s : catalogue)
        if (s->ModOrWeekId() == modId) take(s);
    for (const auto& s : catalogue) take(s);
  }

  // A song the catalogue sells for coins starts at its own price (-1: the
  // configured one); from the second place on the position rule decides.
  for (const auto& s : allSongs)
    if (s->unlockType == SongUnlockType::BY_COIN) s->NumCoinUnlockRuntime = s->numCoinUnlock;

  int n = GameConfig::NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN;
  // The position rule needs the coin system on and a positive n, which also keeps the remainder
  // and division by n below from dividing by zero.
  if (GameConfig::IS_COIN_SYSTEM_ENABLED > 0 && n > 0) {
    // A configured maximum below 1 means practically no limit.
    int cap = GameConfig::MAX_COIN_NEED_TO_UNLOCK_SONG < 1 ? 99999999 : GameConfig::MAX_COIN_NEED_TO_UNLOCK_SONG;
    // Starts at 1, so the first song keeps its own unlock type and price.
    for (size_t i = 1; i < allSongs.size(); ++i) {
      Song& s = *allSongs[i];
      int pos = static_cast<int>(i);
      // With n = 3, places 1 and 2 unlock by advert, place 3 by coins, 4 and 5 by advert, 6 by
      // coins, and so on.
      if (pos % n != 0) {
        s.unlockType = SongUnlockType::BY_ADS;
        s.NumCoinUnlockRuntime = -1;
      } else {
        s.unlockType = SongUnlockType::BY_COIN;
        // The price grows by one step per coin song. With a base of 100, a step of 50 and n = 3,
        // place 3 costs 100, place 6 costs 100 + 50 * 3 / 3 = 150 and place 9 costs 200. Here pos
        // is a multiple of n, so the division is exact. The product is computed in 64 bits and
        // capped before it is narrowed to int.
        long long price =
            GameConfig::NUM_COIN_UNLOCK_EACH_SONG +
            static_cast<long long>(GameConfig::NUM_COIN_INCREASE_FOR_EACH_SONG_NEED_UNLOCK) * (pos - n) / n;
        s.NumCoinUnlockRuntime = static_cast<int>(std::min<long long>(price, cap));
      }
    }
  }

  // Week numbers count runs of equal weekId in the final order, so this must follow the sorting
  // above. Weeks A, A, B, C become 0, 0, 1, 2; a week whose songs are not adjacent would get a
  // number for each run.
  int counter = -1;
  std::string previous;
  for (auto& s : allSongs) {
    if (s->weekId != previous) {
      ++counter;
      previous = s->weekId;
    }
    s->week = counter;
  }

  UpdateListSong();

  // The cut-off is the oldest date among the newest songs. With a limit of 3 and songs from days
  // 9, 7, 5 and 1, it is day 5. It is taken from listSong, so it depends on the current mode's
  // filter and has to follow UpdateListSong.
  SongList newest = NewestSongs(listSong);
  NewSongCreatedDate = newest.empty() ? engine::DateTime::Now() : newest.back()->CreatedDate();
  Info("Prepare list song done  new songs " + std::to_string(newest.size()));
}

void LevelController::UpdateListSong() {
  // Weeks belonging to a running event are held back from the modes that apply notIgnored, so
  // their songs don't appear there at the same time.
  std::vector<std::string> ignored = eventService ? eventService->GetActiveEventWeekIds() : std::vector<std::string>{};
  auto notIgnored = [&](const SongPtr& s) { return !Contains(ignored, s->weekId); };
  // Each filter starts from the full allSongs and not from the previous listSong, so songs dropped
  // for one mode return in the next. Order is kept and the Song objects are shared.
  auto filter = [&](auto keep) {
    SongList out;
    for (const auto& s : allSongs)
      if (s && keep(s)) out.push_back(s);
    return out;
  };
  switch (gameMode) {
    case GameMode::StoryMode:
      listSong = filter([&](const SongPtr& s) { return !s->isFreePlayOnly && notIgnored(s); });
      break;
    case GameMode::StoryModeNoteUp:
      listSong = filter([&](const SongPtr& s) { return s->hasNoteUpMode && !s->isFreePlayOnly && notIgnored(s); });
      break;
    case GameMode::FreePlayNoteUp:
      listSong = filter([&](const SongPtr& s) { return s->hasNoteUpMode && !s->isFreePlayOnly; });
      break;
    case GameMode::EventMode: {
      const EventDataMaster* event = CurrentEvent();
      // Without a current event the previous mode's list is left as it was.
      if (!event) break;
      SongList out;
      // The outer loop runs over the event's weeks, so the songs follow the event's week order
      // instead of the catalogue's.
      for (size_t i = 0; i < event->eventWeeksData.size(); ++i)
        for (const auto& s : allSongs)
          if (s && s->weekId == event->eventWeeksData[i].weekId) {
            // The song is copied because its week becomes the position within the event; writing
            // that to the shared object would change the week number the other modes use.
            auto copy = Song::MakeCopy(*s);
            copy->week = static_cast<int>(i);
            out.push_back(copy);
          }
      listSong = std::move(out);
      break;
    }
    case GameMode::CharacterTest:
      listSong = songDataCharacterTest ? songDataCharacterTest->listSong : SongList{};
      break;
    case GameMode::PracticeFreePlay: {
      // The current song is remembered before the list is replaced and found again by id, since
      // filtering can shift positions. If it is no longer in the list the index becomes -1 and
      // GetCurrentSong returns null.
      SongPtr remembered;
      if (currentSongId >= 0 && currentSongId < static_cast<int>(listSong.size())) remembered = listSong[currentSongId];
      listSong = filter(notIgnored);
      currentSongId = remembered ? IndexOfId(remembered->id) : 0;
      break;
    }
    default: listSong = filter(notIgnored); break;
  }
}

// Takes "weekId:id1,id2" and swaps that week's songs in listSong for the named ones, in the given
// order. With weeks A, A, B, the text "A:x,y" gives x, y, B. Ids are looked up in the whole
// songData catalogue and unknown ones are skipped. The change lasts until the next UpdateListSong,
// which refills listSong.
void LevelController::ChangeListSongWeek(const std::string& change) {
  size_t colon = change.find(':');
  if (colon == std::string::npos) {
    Debug::LogError("Week list change without ':': " + change);
    return;
  }
  std::string weekId = change.substr(0, colon);
  SongList chosen;
  if (songData)
    for (const auto& id : engine::Str::Split(change.substr(colon + 1), ','))
      for (const auto& s : songData->listSong)
        if (s->id == id) {
          chosen.push_back(s);
          break;
        }
  // The word "all" in place of a week id replaces the entire list, even with an empty selection.
  if (weekId == "all") {
    listSong = chosen;
    return;
  }
  auto first = std::find_if(listSong.begin(), listSong.end(), [&](const SongPtr& s) { return s->weekId == weekId; });
  // A week the list does not hold gets its songs at the end.
  size_t at = first == listSong.end() ? std::string::npos : static_cast<size_t>(first - listSong.begin());
  // The insert position stays valid after this because it was the week's first song, so nothing
  // ahead of it is removed.
  std::erase_if(listSong, [&](const SongPtr& s) { return s->weekId == weekId; });
  if (at == std::string::npos || at > listSong.size()) at = listSong.size();
  listSong.insert(listSong.begin() + static_cast<std::ptrdiff_t>(at), chosen.begin(), chosen.end());
}

LevelController::SongPtr LevelController::GetCurrentSong() const {
  // currentSongId can be -1 or left over from a longer list, so both ends are checked and null
  // means there is no current song.
  if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) return nullptr;
  return listSong[static_cast<size_t>(currentSongId)];
}

LevelController::SongPtr LevelController::GetNextSong() const {
  int next = currentSongId + 1;
  // Requiring at least 1 also rejects a negative current index, so -1 does not lead to the first
  // song. There is no wrap at the end: the last song has no next.
  if (next < 1 || next >= static_cast<int>(listSong.size())) return nullptr;
  return listSong[static_cast<size_t>(next)];
}

LevelController::SongPtr LevelController::GetSong(const std::string& songId) const {
  for (const auto& s : listSong)
    if (s->id == songId) return s;
  return nullptr;
}

LevelController::SongPtr LevelController::GetSongByIndex(int index) const {
  if (listSong.empty()) return nullptr;
  int n = static_cast<int>(listSong.size());
  // Wraps in both directions. C++ keeps the sign in a remainder, hence the added n: with 5 songs,
  // index 7 gives 2 and index -1 gives (-1 + 5) % 5 = 4.
  return listSong[static_cast<size_t>(((index % n) + n) % n)];
}

// Matches when a song's id contains the given text and returns the first such position, so "fresh"
// also finds "fresh-b". IndexOfId is the exact comparison.
int LevelController::GetCurrentSongIndex(const std::string& songId) const {
  for (size_t i = 0; i < listSong.size(); ++i)
    if (engine::Str::Contains(listSong[i]->id, songId)) return static_cast<int>(i);
  return -1;
}

// Just returns a pick; currentSongId is untouched, so a caller that wants to play it must select
// it. The list size is passed as an exclusive upper bound.
LevelController::SongPtr LevelController::SetRandomSong() const {
  if (listSong.empty()) return nullptr;
  return listSong[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listSong.size())))];
}

// The number is the one PrepareListSong gave, or the event position in event mode, so it can shift
// when the catalogue order changes. The weekId versions don't depend on that.
LevelController::SongList LevelController::GetWeekSong(int week) const {
  SongList out;
  for (const auto& s : listSong)
    if (s->week == week) out.push_back(s);
  return out;
}

// The mode narrows the result for CharacterTestV2 alone, which needs songs with a vocal track.
LevelController::SongList LevelController::GetWeekSong(int week, GameMode mode) const {
  SongList out;
  for (const auto& s : listSong)
    if (s->week == week && (mode != GameMode::CharacterTestV2 || s->hasVocal)) out.push_back(s);
  return out;
}

LevelController::SongList LevelController::GetWeekSong(const std::string& weekId) const {
  SongList out;
  for (const auto& s : listSong)
    if (s->weekId == weekId) out.push_back(s);
  return out;
}

// The mode has no effect here; the result is the same as without it.
LevelController::SongList LevelController::GetWeekSong(const std::string& weekId, GameMode) const {
  return GetWeekSong(weekId);
}

// Gathers in stages: the rest of the current week, up to 3 of the newest, up to 3 hot songs, then
// random ones until there are 10. The next song goes to the front last. Ten is a filling target
// and not a limit: a long week can exceed it, and a next song not yet listed makes 11.
LevelController::SongList LevelController::GetListSongRecommend(const SongPtr& current) const {
  SongList out;
  if (!current) return out;
  // A song may stand in more than one week (a festival's week repeats the
  // demo's songs): each is listed once, by its id, and never the one played.
  auto listed = [&](const SongPtr& s) {
    return s->id == current->id ||
           std::any_of(out.begin(), out.end(), [&](const SongPtr& o) { return o->id == s->id; });
  };
  // Candidates are also checked against each other, because out does not grow while a pool is
  // being gathered and a song standing in two weeks would otherwise be drawn twice.
  auto unlisted = [&](const SongList& from) {
    SongList left;
    for (const auto& s : from)
      if (!listed(s) && std::none_of(left.begin(), left.end(), [&](const SongPtr& o) { return o->id == s->id; }))
        left.push_back(s);
    return left;
  };
  for (const auto& s : listSong)
    if (s->weekId == current->weekId && !listed(s)) out.push_back(s);
  for (const auto& s : RandomPick::TakeRandom(unlisted(NewestSongs(listSong)), 3)) out.push_back(s);
  SongList hot;
  if (songData)
    for (const auto& s : listSong)
      if (Contains(songData->listHotSongsID, s->id)) hot.push_back(s);
  for (const auto& s : RandomPick::TakeRandom(unlisted(hot), 3)) out.push_back(s);
  if (out.size() < 10)
    for (const auto& s : RandomPick::TakeRandom(unlisted(listSong), 10 - static_cast<int>(out.size())))
      out.push_back(s);
  if (SongPtr next = GetNextSong(); next && next->id != current->id) {
    // The next song may already have been picked by a stage above, so it is removed before being
    // put in front and appears once.
    std::erase_if(out, [&](const SongPtr& s) { return s->id == next->id; });
    out.insert(out.begin(), next);
  }
  return out;
}

int LevelController::IndexOfId(const std::string& id) const {
  for (size_t i = 0; i < listSong.size(); ++i)
    if (listSong[i]->id == id) return static_cast<int>(i);
  return -1;
}

LevelController::LevelController() = default;
LevelController::LevelController(const LevelController&) = default;
LevelController::~LevelController() = default;

}  // namespace game
