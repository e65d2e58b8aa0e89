#include "app/HeadlessPlay.h"

#include "app/ContentHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <thread>

#include <unistd.h>

#include "app/BouncewayAutoSteer.h"
#include "app/DialogueReader.h"
#include "app/Game.h"
#include "app/TouchScriptPlayer.h"
#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CharacterConfig.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/RhythmDataConverter.h"
#include "content/songs/SongDataLoaderController.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/PlayLoadStages.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameUI.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/results/KezGameResult.h"
#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/AnimatorStateMachine.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/threads/BackgroundWork.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "misc/ads/AdsManager.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "modes/shooting/ShottingGameController.h"
#include "modes/versus/TwoDrummelGameController.h"
#include "modes/versus/TwoDrummelGameResult.h"
#include "online/backup/DataTransaction.h"
#include "online/clients/BackendSettings.h"
#include "online/clients/ServiceClientBase.h"
#include "platform/PlatformServices.h"
#include "progression/achievements/AchievementInstall.h"
#include "progression/achievements/AchievementServices.h"
#include "progression/challenges/ChallengeRoadMap.h"
#include "ui/toolkit/SceneController.h"

namespace app {

namespace {

// The road map's challenge of that id, or none.
game::ChallengePtr FindMapChallenge(const game::ChallengePtr& from, const std::string& id) {
  if (!from) return nullptr;
  if (from->id == id) return from;
  for (const auto& next : from->NextChallenges())
    if (auto found = FindMapChallenge(next, id)) return found;
  return nullptr;
}

game::KezGameResult* ShownResultScreen() {
  if (engine::SceneManager::GetActiveScene().name != game::SceneController::SCENE_GAME_RESULT) return nullptr;
  return engine::Object::FindObjectOfType<game::KezGameResult>(true);
}

// A versus play ends on its own result scene.
game::TwoDrummelGameResult* HeadlessVersusResult() {
  if (engine::SceneManager::GetActiveScene().name != game::SceneController::SCENE_TWO_DRUMMEL_GAME_RESULT)
    return nullptr;
  return engine::Object::FindObjectOfType<game::TwoDrummelGameResult>(true);
}

// Presses the active button of that name on a shown panel.
bool PressOn(const engine::Ref<engine::GameObject>& panel, const std::string& name) {
  engine::GameObject* p = panel.get();
  if (!p || !p->activeInHierarchy()) return false;
  for (engine::Button* b : engine::Object::FindObjectsOfType<engine::Button>()) {
    engine::GameObject* go = b->gameObject();
    if (go->name == name && go->activeInHierarchy() && go->transform()->parent() == p->transform()) return b->Press();
  }
  return false;
}

// A lost play goes on from the game-over screen and declines the revival,
// so it ends on the result screen. Returns what it did, if anything.
std::optional<std::string> DeclineRevival() {
  auto* ui = engine::Object::FindObjectOfType<game::GameUI>();
  if (!ui) return std::nullopt;
  if (PressOn(ui->gReplayScreen, "btnSkip") || PressOn(ui->gReplayAutoScreen, "btnSkip")) return "revival declined";
  if (PressOn(ui->gGameOver, "btnNext")) return "game over screen shown";
  return std::nullopt;
}

// The stored best score of the song the level controller plays, under the
// key its score recording uses.
int StoredSongHighScore(const game::LevelController& level, const std::string& songId) {
  return game::LevelProgress::GetHighScore(level.SongScoreMode(), level.EventIdText() + songId);
}

bool IsFileUnder(const std::string& root, const std::string& relative) {
  auto path = engine::SafePath::JoinRelative(root, relative);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

// The character test list's place of a character; -1 for one it does not hold.
int TestCharacterIndex(const std::string& id) {
  const game::CharacterConfig config = game::CharacterConfig::LoadShipped();
  for (size_t i = 0; i < config.characterData.size(); ++i)
    if (config.characterData[i].characterID == id) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<std::string> HeadlessPlay::MissingSongFile(const game::Song& song, game::Difficulty difficulty,
                                                         const std::string& assets) {
  const std::string plain = "maps/" + song.id + ".json";
  if (!engine::SafePath::IsSafeId(song.id)) return "its id is not a file name";
  // A song outside the build brings its stage and charts in its archive.
  if (!song.isIncludeInBuild) return std::nullopt;
  // The difficulty's own stage map comes first, the song's plain one stands in for it.
  const std::string suffix = game::LevelController::GetDifficultyText(difficulty);
  if (!IsFileUnder(assets, "maps/" + song.id + suffix + ".json") && !IsFileUnder(assets, plain))
    return "no stage map " + plain;
  const std::string chart = "Level/" + song.GetFileName() + suffix + ".json";
  if (!engine::SafePath::IsSafeId(song.GetFileName()) || !IsFileUnder(assets, chart)) return "no chart " + chart;
  return std::nullopt;
}

bool HeadlessPlay::CheckResultFile(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(path);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (fs::is_directory(file, ec)) {
    error = path + ": is a folder, not a result file";
  } else if (!fs::is_directory(folder, ec)) {
    error = path + ": no folder " + folder.string() + " for the result file";
  } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = path + ": cannot write in the folder " + folder.string();
  } else if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) {
    error = path + ": cannot write the result file";
  } else {
    return true;
  }
  return false;
}

HeadlessPlay::HeadlessPlay(RunOptions options) : options_(std::move(options)) {}

HeadlessPlay::~HeadlessPlay() { Stop(); }

bool HeadlessPlay::Start(std::string& error) {
  namespace fs = std::filesystem;
  std::optional<TouchScript> script;
  if (!options_.inputFile.empty()) {
    script = TouchScript::LoadFile(options_.inputFile, &error);
    if (!script) return false;
  }
  std::error_code ec;
  if (!options_.assets.empty()) {
    if (!fs::is_directory(options_.assets, ec)) {
      error = options_.assets + ": no such assets folder";
      return false;
    }
    engine::Application::set_streamingAssetsPath(options_.assets);
  }
  const std::string assets = engine::Application::streamingAssetsPath();
  if (!fs::is_directory(assets, ec)) {
    const char* env = std::getenv("RB_ASSETS");
    if (env && *env) error = std::string("RB_ASSETS=") + env + ": no such assets folder";
    else error = "no assets found (looked for " + assets + "); name the assets folder with --assets DIR";
    return false;
  }
  if (!options_.dataDir.empty()) {
    fs::create_directories(options_.dataDir, ec);
    if (!fs::is_directory(options_.dataDir, ec)) {
      error = options_.dataDir + ": cannot use this data folder";
      return false;
    }
    engine::Application::set_persistentDataPath(options_.dataDir);
  }
  // The result file is written after the play: a path that cannot take it fails before the play
  // (checked after the data folder is made, so a result inside it is fine).
  if (!options_.resultJson.empty() && !CheckResultFile(options_.resultJson, error)) return false;

  started_ = true;
  // --debug-mode: the game's debug mode is on for the whole run, its load included.
  debugModeBefore_ = game::PlayerDataStore::ThisRun().debugMode;
  game::PlayerDataStore::ThisRun().debugMode = debugModeBefore_ || options_.debugMode;
  // A player's run keeps no record of animator calls (tests' record).
  recordCallsBefore_ = engine::AnimatorStateMachine::recordCalls;
  engine::AnimatorStateMachine::recordCalls = false;
  previousSink_ = engine::Debug::SetSink([this](engine::LogLevel level, const std::string& text) {
    if ((level != engine::LogLevel::Info || options_.verbose) && onLog) onLog(level, text);
  });
  stageSubscription_ = game::PlayLoadStages::onStage.Add([this](const std::string& stage, float seconds) {
    if (!onStage) return;
    // Seconds since the load began, shown to the millisecond.
    char elapsed[48];
    std::snprintf(elapsed, sizeof elapsed, "%.3f s", static_cast<double>(seconds));
    onStage(stage + " (" + elapsed + ")");
  });

  platform::PlatformServices::Start(options_.platformArgs);
  RegisterGame();
  if (!options_.backend.empty() && !game::BackendSettings::Configure(options_.backend, error)) {
    error = "--backend: " + error;
    return false;
  }
  // Nobody is there to close the day's ad offer before an interstitial.
  game::AdsManager::OfferAccumulatedReward() = false;
  // A play straight from the command line skips the home screen that starts the preload.
  game::CustomObjectCacheManager::Instance().PreloadAll();
  WaitForPreload();
  // The level controller normally comes with the first scenes; a direct
  // play makes its own when none is there.
  if (!game::LevelController::ins) engine::GameObject::Create("LevelController")->AddComponent<game::LevelController>();
  game::LevelController* level = game::LevelController::ins;
  if (!options_.contentHost.empty()) WaitForCatalogue();
  // The play's random picks (which notes of a crowded row stay, say) start
  // from one seed, after the waits above: a play without a person is a
  // function of its inputs, however long the preload and catalogue took.
  if (!options_.livePlayer) engine::Random::InitState(kRandomSeed);
  if (!options_.challengeId.empty() && !SelectChallenge(error)) return false;
  const auto song = level ? level->GetSong(options_.song) : nullptr;
  if (!song) {
    // Only what would play: a catalogue entry without its files is no choice.
    std::string playable;
    if (level)
      for (const auto& s : level->listSong)
        if (s && !MissingSongFile(*s, options_.difficulty, assets)) playable += " " + s->id;
    // A catalogue that could not be had is the cause: it comes first.
    const game::SongDataLoaderController* loader = game::SongDataLoaderController::ins;
    const std::string cause =
        loader && !loader->songDataError.empty() && !options_.contentHost.empty()
            ? ": the song catalogue from " + game::GameConfig::SONG_DATA_URL + " failed: " + loader->songDataError
            : "";
    error = "unknown song '" + options_.song + "'" + cause + " " +
            (playable.empty() ? "(no song in " + assets + " has a stage map and a chart)" : "(songs:" + playable + ")");
    return false;
  }
  if (auto missing = MissingSongFile(*song, options_.difficulty, assets)) {
    error = "song '" + options_.song + "' cannot be played: " + *missing + " in " + assets;
    return false;
  }
  level->gameDifficultMode = options_.difficulty;
  level->tapAreaControlMode = options_.tapControl;
  if (!options_.characters.empty()) {
    level->currentCharacterIndex = TestCharacterIndex(options_.characters.front());
    if (level->currentCharacterIndex < 0) {
      // Refused before the first frame: a test of nobody would never end.
      std::string known;
      for (const game::CharacterData& c : game::CharacterConfig::LoadShipped().characterData)
        known += " " + c.characterID;
      error = "unknown character '" + options_.characters.front() + "' (characters:" + known + ")";
      return false;
    }
  }
  if (options_.music.empty()) level->StartGame(options_.mode, options_.song, false);
  level->gameDifficultMode = options_.difficulty;

  if (script) {
    engine::Input::set_touchSupported(true);
    auto* holder = engine::GameObject::Create("TouchScript");
    engine::Object::DontDestroyOnLoad(holder);
    holder->AddComponent<TouchScriptPlayer>()->script = std::move(*script);
  }
  game::GameConfig::AUTO_PLAY = options_.autoplay();
  const bool hops =
      options_.mode == game::GameMode::BouncewayFreePlay ||
      (options_.mode == game::GameMode::Challenge && options_.challengeMode == game::GameMode::BouncewayFreePlay);
  if (options_.autoplay() && hops) {
    engine::Input::set_touchSupported(true);
    auto* steer = engine::GameObject::Create("BouncewayAutoSteer");
    engine::Object::DontDestroyOnLoad(steer);
    steer->AddComponent<BouncewayAutoSteer>();
  }
  game::TwoDrummelGameController::autoPlaySide = options_.side;
  ApplySettingChoices();
  if (options_.bannerPixels) ShowBanner(*options_.bannerPixels);

  const std::string scene = game::LevelController::GetSceneGameName();
  if (!engine::SceneManager::IsRegistered(scene)) {
    error = "the game scene '" + scene + "' is not part of this build";
    return false;
  }
  if (!options_.music.empty()) return StartWithMusic(error);
  engine::SceneManager::LoadScene(scene);
  return true;
}

bool HeadlessPlay::SelectChallenge(std::string& error) {
  const auto map = engine::Resources::Load<game::ChallengeRoadMap>(game::AchievementInstall::kRoadMapPath);
  const game::ChallengePtr challenge = map ? FindMapChallenge(map->StartChallenge(), options_.challengeId) : nullptr;
  if (!challenge) {
    error = "no challenge '" + options_.challengeId + "' on the road map " + game::AchievementInstall::kRoadMapPath;
    return false;
  }
  game::ChallengeAchievementPtr goal;
  std::string tasks;
  for (const auto& task : challenge->ChallengeAchievements()) {
    tasks += " " + task->id;
    if (task->id == options_.challengeGoal) goal = task;
  }
  if (!goal) {
    error = "challenge '" + challenge->id + "' has no task '" + options_.challengeGoal + "' (tasks:" + tasks + ")";
    return false;
  }
  const std::vector<game::GameMode> kinds = goal->GameModes();
  const game::GameMode kind = options_.challengeMode.value_or(kinds.front());
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
    error =
        "task '" + goal->id + "' is not played in " + std::string(engine::EnumTable<game::GameMode>::ToString(kind));
    return false;
  }
  // What the task panel's PLAY sets up.
  challenge->SelectForPlay(goal);
  options_.song = goal->SongId();
  options_.difficulty = goal->DifficultMode();
  game::LevelController::ins->gameModeChallenge = kind;
  game::LevelController::ins->isSwapCharacter = false;
  return true;
}

bool HeadlessPlay::StartWithMusic(std::string& error) {
  // The custom-music screen's way in: the chart is the stored song's, the
  // music is loaded and analysed, then the screen starts the free play.
  game::SelectionStore::Get().SetValue("MAP-InUseCharacter", options_.song);
  auto* screen = engine::GameObject::Create("CustomMusic")->AddComponent<game::RhythmDataConverter>();
  screen->analyzer = screen->gameObject()->AddComponent<platform::RhythmAnalyzer>();
  screen->musicAddress = options_.music;
  screen->StartLoadData();
  using State = game::RhythmDataConverter::MusicState;
  // A web address loads on the transfer thread in real time; a minute at most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (screen->musicState == State::Loading && std::chrono::steady_clock::now() < deadline &&
         !engine::Application::isQuitting()) {
    engine::EngineLoop::RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (screen->musicState != State::Loaded) {
    error = "music '" + options_.music + "' could not be loaded (a file of the data folder " +
            engine::Application::persistentDataPath() + " or an http(s) address)";
    return false;
  }
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f s", static_cast<double>(screen->customClip->length()));
  if (onStage) onStage("music " + options_.music + " (" + seconds + ")");
  return true;
}

void HeadlessPlay::RunWhile(const std::function<bool()>& waiting) {
  // Downloads and file work run on the real clock: the frames wait for them
  // (each ends by its own time-out), then give what follows them a moment.
  constexpr int kSettleFrames = 300;
  int idle = 0;
  while (waiting() && idle < kSettleFrames && !engine::Application::isQuitting()) {
    engine::EngineLoop::RunFrame();
    if (engine::BackgroundWork::InFlight() > 0) {
      idle = 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      ++idle;
    }
  }
}

void HeadlessPlay::WaitForPreload() {
  // The loading screen stays until the chosen characters and looks are in.
  game::CustomObjectCacheManager& cache = game::CustomObjectCacheManager::Instance();
  RunWhile([&cache] { return cache.IsPreloading(); });
}

void HeadlessPlay::WaitForCatalogue() {
  ContentHost::Apply(options_.contentHost);
  game::SongDataLoaderController* loader = game::SongDataLoaderController::EnsureInstance();
  RunWhile([loader] { return loader && !loader->isDownloadedSongData; });
  if (onStage) onStage(std::string("song catalogue from ") + options_.contentHost);
}

void HeadlessPlay::ApplySettingChoices() {
  using game::StoredSettings;
  if (!options_.language.empty()) game::LanguageChoice::Store(game::LanguageChoice::IndexOf(options_.language));
  const std::string& where = options_.tapArea;
  if (where == "low" || where == "medium" || where == "high") {
    StoredSettings::SetTapAreaPositionSetting(where == "low" ? 0 : where == "medium" ? 1 : 2);
  } else if (!where.empty()) {
    StoredSettings::SetCustomTapAreaPosition(static_cast<float>(std::atoi(where.c_str())));
    StoredSettings::SetTapAreaPositionSetting(3);
  }
  if (!options_.noteSkin.empty()) {
    engine::Settings::SetString("NOTE-InUseCharacter", options_.noteSkin);
    engine::Settings::Save();
  }
}

namespace {
// A banner of a fixed height, always shown.
class FixedBanner : public game::IBannerArea {
 public:
  explicit FixedBanner(float pixels) : pixels_(pixels) {}
  float HeightPixels() const override { return pixels_; }
  bool IsShown() const override { return pixels_ > 0; }

 private:
  float pixels_;
};
}  // namespace

void HeadlessPlay::ShowBanner(int pixels) {
  banner_ = std::make_shared<FixedBanner>(static_cast<float>(pixels));
  game::PlayBannerArea::Installed() = banner_.get();
  // Drawn over everything at the bottom of the screen, as a banner advert is.
  engine::GameObject* strip = engine::GameObject::CreateUI("BannerStrip");
  engine::Object::DontDestroyOnLoad(strip);
  strip->AddComponent<engine::Canvas>()->sortingOrder = 30000;
  engine::GameObject* bar = engine::GameObject::CreateUI("Banner", strip->transform());
  auto* rect = static_cast<engine::RectTransform*>(bar->transform());
  rect->anchorMin = engine::Vector2(0, 0);
  rect->anchorMax = engine::Vector2(1, 0);
  rect->pivot = engine::Vector2(0.5f, 0);
  rect->sizeDelta = engine::Vector2(0, static_cast<float>(pixels));
  rect->anchoredPosition = engine::Vector2(0, 0);
  bar->AddComponent<engine::Image>()->color = engine::Color(0.93f, 0.93f, 0.9f, 1);
}

void HeadlessPlay::Step() { Step(engine::EngineLoop::frameStep()); }

void HeadlessPlay::Step(double seconds) {
  // The game's own settings may be re-read during the load; the choice here wins.
  game::GameConfig::AUTO_PLAY = options_.autoplay();
  engine::EngineLoop::RunFrame(seconds);
  ++frames_;
  if (game::GameController* gc = game::RunningPlay::Controller()) {
    maxCombo_ = std::max(maxCombo_, gc->playerPPSystem.maxCombo);
    // The play's own figures, as they stand when its scene goes.
    wrongPresses_ = gc->tally.wrongPressCount;
    if (auto* shooting = dynamic_cast<game::ShottingGameController*>(gc); shooting && shooting->currentGun) {
      const auto& gun = shooting->gunRecord;
      gunPlayed_ = true;
      gunShots_ = gun.shots;
      gunLoopShots_ = gun.loopShots;
      sightMinX_ = gun.minSightX;
      sightMaxX_ = gun.maxSightX;
    }
    perfectPercent_ = gc->GetPerfectPercent();
    if (gc->Health().healthBar) {
      health_ = gc->Health().healthBar->currentHealth();
      maxHealth_ = gc->Health().healthBar->maxHealth();
    }
    if (options_.verbose && judgementsOf_.get() != gc) WatchJudgements(*gc);
    if (!firstPlayingFrame_ && gc->isPlaying()) {
      firstPlayingFrame_ = frames_;
      if (onEvent) onEvent("playing from frame " + std::to_string(frames_));
    }
    if (declineRevival && gc->gameState == game::GameState::GAME_OVER)
      if (auto done = DeclineRevival(); done && onEvent) onEvent(*done);
    if (!firstMissFrame_ && gc->tally.missCount > 0) firstMissFrame_ = frames_;
  }
  // A challenge's goal broke: when, against the play's first miss.
  if (!options_.challengeId.empty() && !brokenFrame_)
    if (const game::DataTransaction* data = game::DataTransaction::Instance();
        data && data->gameResult == game::GameResult::CHALLENGE_BROKEN) {
      brokenFrame_ = frames_;
      if (onEvent)
        onEvent("goal broken at frame " + std::to_string(frames_) +
                (firstMissFrame_ ? ", " + std::to_string(frames_ - *firstMissFrame_) + " frames after the first miss"
                                 : std::string()));
    }
  if (readDialogue && !options_.livePlayer)
    if (auto read = DialogueReader::ReadLine(); read && onEvent) onEvent(*read);
}

void HeadlessPlay::WatchJudgements(game::GameController& gc) {
  judgementsOf_ = &gc;
  // One line a judged note, on the play's frame: two runs of the same inputs
  // can be compared note by note.
  gc.onTouchBox.Add(&gc, [this](game::BoxBase* box) {
    static const char* const kNames[] = {"perfect", "good", "cool", "bad"};
    char line[96];
    std::snprintf(line, sizeof line, "judgement: frame %d, note %.3f s lane %d: %s", frames_ + 1,
                  static_cast<double>(box->noteStartTime), box->lane, kNames[static_cast<int>(box->judgement) & 3]);
    engine::Debug::Log(line);
  });
  gc.onMissOrWrongTapBox.Add(&gc, [this](game::BoxBase*) {
    engine::Debug::Log("judgement: frame " + std::to_string(frames_ + 1) + ", miss");
  });
}

bool HeadlessPlay::isResultShown() const {
  if (game::TwoDrummelGameResult* versus = HeadlessVersusResult()) return versus->isResultShown;
  if (ChallengeResultLines()) return true;
  game::KezGameResult* screen = ShownResultScreen();
  return screen && screen->isResultShown;
}

std::optional<std::string> HeadlessPlay::PlayNotStarting() const {
  if (firstPlayingFrame_) return std::nullopt;
  const game::GameController* gc = game::RunningPlay::Controller();
  if (!gc || gc->LevelLoadError().empty()) return std::nullopt;
  return "the play of '" + options_.song + "' cannot start: " + gc->LevelLoadError();
}

bool HeadlessPlay::RunToResult(int frameLimit) {
  int counted = 0;
  while (counted < frameLimit && !engine::Application::isQuitting()) {
    const bool waiting = engine::BackgroundWork::InFlight() > 0;
    Step();
    if (isResultShown()) return true;
    if (auto reason = PlayNotStarting()) {
      failure_ = *reason;
      return false;
    }
    if (!waiting) ++counted;
    else std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return false;
}

void HeadlessPlay::SettleBackendCalls() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kBackendSettleSeconds);
  while (game::ServiceClientBase::ExchangesInFlight() > 0 && std::chrono::steady_clock::now() < end) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

PlayReport HeadlessPlay::Report() const {
  PlayReport r;
  if (const game::DataTransaction* data = game::DataTransaction::Instance())
    r = PlayReport::FromFinishedPlay(*data, maxCombo_);
  r.song = options_.song;
  r.difficulty = DifficultyName(options_.difficulty);
  r.autoplay = options_.autoplay();
  r.health = health_;
  r.maxHealth = maxHealth_;
  r.wrongPresses = wrongPresses_;
  r.perfectPercent = perfectPercent_;
  r.gun = gunPlayed_;
  r.gunShots = gunShots_;
  r.gunLoopShots = gunLoopShots_;
  r.sightMinX = sightMinX_;
  r.sightMaxX = sightMaxX_;
  if (const game::LevelController* level = game::LevelController::ins) {
    r.highScore = StoredSongHighScore(*level, options_.song);
    r.newHighScore = level->isNewHighScore;
  }
  r.playerCoin = game::LevelProgress::GetPlayerCoin();
  if (!options_.challengeId.empty()) {
    // A challenge play leaves its figures in its record only.
    if (const game::DataTransaction* data = game::DataTransaction::Instance(); data && data->matchRecorder) {
      const game::MatchRecorder& rec = *data->matchRecorder;
      r.perfect = rec.PerfectCount;
      r.good = rec.GoodCount;
      r.cool = rec.CoolCount;
      r.miss = rec.MissCount;
      r.accuracy = rec.Accuracy;
    }
    r.goal = options_.challengeId + ":" + options_.challengeGoal;
    r.goalPassed = game::ApplicationStorageRegistry::Instance().ChallengeProgress().HasGotOver(options_.challengeId,
                                                                                               options_.challengeGoal);
  }
  r.achievements = game::AchievementServices::CollectedThisRun();
  r.rewards = game::AchievementServices::RewardsHandedOver();
  return r;
}

std::vector<std::string> HeadlessPlay::ScreenLines() const {
  if (auto lines = ChallengeResultLines()) return *lines;
  if (game::KezGameResult* screen = ShownResultScreen()) return ResultScreenLines(*screen);
  if (game::TwoDrummelGameResult* versus = HeadlessVersusResult()) return ResultScreenLines(*versus);
  return {};
}

void HeadlessPlay::Stop() {
  if (!started_) return;
  started_ = false;
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  // Tear the objects down while every service they may call still exists.
  engine::EngineLoop::ResetEngine();
  game::GameConfig::AUTO_PLAY = false;
  game::TwoDrummelGameController::autoPlaySide = 1;
  engine::AnimatorStateMachine::recordCalls = recordCallsBefore_;
  engine::Input::set_touchSupported(false);
  engine::Debug::SetSink(previousSink_);
  game::PlayLoadStages::onStage.Remove(stageSubscription_);
}

}  // namespace app
