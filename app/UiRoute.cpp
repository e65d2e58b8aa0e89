#include "app/UiRoute.h"

#include <filesystem>

#include "app/DialogueReader.h"
#include "app/Game.h"
#include "core/play/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/results/KezGameResult.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "online/backup/DataTransaction.h"
#include "platform/PlatformServices.h"
#include "progression/economy/PlayerDataStore.h"
#include "ui/localisation/LanguageChoice.h"
#include "ui/toolkit/SceneController.h"

namespace app {

namespace {
bool PathEndsWith(engine::GameObject* go, const std::vector<std::string>& path) {
  engine::Transform* t = go->transform();
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (!t || t->gameObject()->name != *it) return false;
    t = t->parent();
  }
  return true;
}

game::KezGameResult* ShownResult() {
  if (engine::SceneManager::GetActiveScene().name != game::SceneController::SCENE_GAME_RESULT) return nullptr;
  auto* screen = engine::Object::FindObjectOfType<game::KezGameResult>(true);
  return screen && screen->isResultShown ? screen : nullptr;
}
}  // namespace

UiRoute::UiRoute(RunOptions options, UiScript script) : options_(std::move(options)), script_(std::move(script)) {}

UiRoute::~UiRoute() {
  if (!started_) return;
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  engine::EngineLoop::ResetEngine();
  game::GameConfig::AUTO_PLAY = false;
  game::PlayerDataStore::debugMode = debugModeBefore_;
}

bool UiRoute::Start(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!options_.assets.empty()) {
    if (!fs::is_directory(options_.assets, ec)) {
      error = options_.assets + ": no such assets folder";
      return false;
    }
    engine::Application::set_streamingAssetsPath(options_.assets);
  }
  if (!options_.dataDir.empty()) {
    fs::create_directories(options_.dataDir, ec);
    engine::Application::set_persistentDataPath(options_.dataDir);
  }
  started_ = true;
  platform::PlatformServices::Start(options_.platformArgs);
  RegisterGame();
  if (!options_.language.empty()) game::LanguageChoice::Store(game::LanguageChoice::IndexOf(options_.language));
  debugModeBefore_ = game::PlayerDataStore::debugMode;
  game::PlayerDataStore::debugMode = debugModeBefore_ || options_.debugMode;
  if (!engine::SceneManager::IsRegistered(game::SceneController::SCENE_HOME)) {
    error = "the home scene is not part of this build";
    return false;
  }
  engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_HOME);
  Observe();
  return true;
}

engine::GameObject* UiRoute::FindTarget(const std::vector<std::string>& path) {
  if (path.empty()) return nullptr;
  for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
    if (t->gameObject()->activeInHierarchy() && t->gameObject()->name == path.back() &&
        PathEndsWith(t->gameObject(), path))
      return t->gameObject();
  return nullptr;
}

std::optional<engine::Vector2> UiRoute::ScreenCentre(engine::GameObject* go) {
  auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
  if (!rect) return std::nullopt;
  const engine::Rect box = engine::RectGeometry::WorldRect(rect);
  const engine::Vector3 centre(box.center().x, box.center().y, 0);
  const engine::Camera* cam = nullptr;
  if (auto* canvas = go->GetComponentInParent<engine::Canvas>(true); canvas && canvas->rootCanvas()) {
    engine::Canvas* root = canvas->rootCanvas();
    if (root->renderMode != engine::RenderMode::ScreenSpaceOverlay) cam = root->worldCamera.get();
  }
  return engine::RectTransformUtility::WorldToScreenPoint(cam, centre);
}

bool UiRoute::IsTappable(engine::GameObject* go, engine::Vector2 point) {
  auto hits = engine::EventSystem::RaycastAll(point);
  if (hits.empty()) return false;
  // The topmost thing under the point is the button or a part of it.
  for (engine::Transform* t = hits.front()->transform(); t; t = t->parent())
    if (t->gameObject() == go) return true;
  return false;
}

void UiRoute::Shoot(const std::string& what) {
  if (shoot) shoot(what);
}

void UiRoute::Observe() {
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  if (scenes_.empty() || scenes_.back() != scene) {
    scenes_.push_back(scene);
    if (onLine) onLine("scene: " + scene);
    playFrames_ = 0;
  }
  if (game::GameController* gc = game::GameController::THIS.get()) {
    maxCombo_ = std::max(maxCombo_, gc->playerPPSystem.maxCombo);
    // The difficulty the play itself runs at, not what a screen set since.
    if (gc->isPlaying()) playDifficulty_ = DifficultyName(gc->playContext.difficulty());
    // The play's own screen, once it has been playing a while.
    if (gc->isPlaying() && ++playFrames_ == 240) Shoot(scene);
  }
  game::KezGameResult* result = ShownResult();
  if (result && !resultShown_) {
    PlayReport r;
    if (const game::DataTransaction* data = game::DataTransaction::Instance())
      r = PlayReport::FromFinishedPlay(*data, maxCombo_);
    r.autoplay = true;
    if (const game::LevelController* level = game::LevelController::ins) {
      if (auto song = level->GetCurrentSong()) r.song = song->id;
      r.difficulty = DifficultyName(level->gameDifficultMode);
    }
    if (!playDifficulty_.empty()) r.difficulty = playDifficulty_;
    playDifficulty_.clear();
    results_.push_back(r);
    maxCombo_ = 0;
    if (onLine) {
      for (const std::string& line : ResultScreenLines(*result)) onLine("screen: " + line);
      for (const std::string& line : r.SummaryLines()) onLine(line);
    }
  }
  resultShown_ = result != nullptr;
}

void UiRoute::Frame() {
  game::GameConfig::AUTO_PLAY = true;
  if (pump && !pump()) engine::Application::Quit();
  engine::EngineLoop::RunFrame(engine::EngineLoop::frameStep());
  // The story's dialogue is read as it comes, between the route's own taps.
  if (auto read = DialogueReader::ReadLine(); read && onLine) onLine(*read);
  Observe();
}

bool UiRoute::Run(std::string& error) {
  const auto& taps = script_.taps();
  double waitingSince = engine::Time::realtimeAsDouble();
  while (next_ < taps.size()) {
    if (engine::Application::isQuitting()) {
      error = "the game quit before the route's end";
      return false;
    }
    const UiTap& tap = taps[next_];
    const double now = engine::Time::realtimeAsDouble();
    if (pressedAt_) {
      engine::Input::Inject(engine::InputEvent::TouchUp(0, *pressedAt_));
      pressedAt_.reset();
      ++next_;
      waitingSince = now;
      Frame();
      continue;
    }
    // On a result screen the player reads the whole result before tapping on.
    const bool reading =
        engine::SceneManager::GetActiveScene().name == game::SceneController::SCENE_GAME_RESULT && !resultShown_;
    if (now >= tap.time && now >= waitingSince + (next_ > 0 ? kTapSettle : 0) && !reading) {
      engine::GameObject* target = FindTarget(tap.path);
      std::optional<engine::Vector2> point = target ? ScreenCentre(target) : std::nullopt;
      const bool tappable = point && IsTappable(target, *point);
      if (!tappable) tappableSince_.reset();
      else if (!tappableSince_) tappableSince_ = now;
      if (tappable && now - *tappableSince_ >= kReaction) {
        tappableSince_.reset();
        Shoot(scenes_.back() + "-" + tap.path.back());
        engine::Input::Inject(engine::InputEvent::TouchDown(0, *point));
        pressedAt_ = point;
      } else if (!tappable && now - std::max(waitingSince, tap.time) > kTapPatience) {
        error =
            "line " + std::to_string(tap.line) + ": no button " + tap.PathText() + " to tap on scene " + scenes_.back();
        return false;
      }
    }
    Frame();
  }
  const double end = engine::Time::realtimeAsDouble() + kSettleSeconds;
  while (engine::Time::realtimeAsDouble() < end && !engine::Application::isQuitting()) Frame();
  Shoot(scenes_.back());
  return true;
}

}  // namespace app
