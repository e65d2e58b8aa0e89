#include "app/UiRoute.h"

#include "app/ContentHost.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/BouncewayAutoSteer.h"
#include "app/DialogueReader.h"
#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "app/NetworkSwitch.h"
#include "app/PlayTouches.h"
#include "app/TouchScriptPlayer.h"
#include "app/WindowScene.h"
#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "core/play/session/RunningPlay.h"
#include "core/results/KezGameResult.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/image/ScreenCapture.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflect/EnumTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/text/Str.h"
#include "engine/threads/BackgroundWork.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/food/FoodGameResult.h"
#include "modes/versus/TwoDrummelGameController.h"
#include "modes/versus/TwoDrummelGameResult.h"
#include "modes/webgame/Html5Game.h"
#include "online/ads/banners/LoopBannerListScreen.h"
#include "online/backup/DataTransaction.h"
#include "online/clients/BackendSettings.h"
#include "online/play/MatchRecorder.h"
#include "platform/PlatformServices.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/popups/ToastManager.h"
#include "ui/toolkit/SceneController.h"

namespace app {

namespace {

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

// "rival|pal" names either: a step that holds whoever of them stands there
// (the opponent a food plate's song seats); a name that is the whole text matches too.
bool NameMatches(const std::string& name, const std::string& wanted) {
  if (name == wanted) return true;
  for (size_t from = 0;;) {
    const size_t bar = wanted.find('|', from);
    if (bar == std::string::npos) return from > 0 && wanted.compare(from, std::string::npos, name) == 0;
    if (wanted.compare(from, bar - from, name) == 0) return true;
    from = bar + 1;
  }
}

bool PathEndsWith(engine::GameObject* go, const std::vector<std::string>& path) {
  engine::Transform* t = go->transform();
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (!t || !NameMatches(t->gameObject()->name, *it)) return false;
    t = t->parent();
  }
  return true;
}

game::KezGameResult* ShownResult() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name;
  if (scene != game::SceneController::SCENE_GAME_RESULT && scene != game::SceneController::SCENE_FOOD_GAME_RESULT)
    return nullptr;
  auto* screen = engine::Object::FindObjectOfType<game::KezGameResult>(true);
  return screen && screen->isResultShown ? screen : nullptr;
}

// A food run's figures as its panel shows them: the dishes with the best
// the panel stored, the score with the higher of it and the stored best.
void FillFoodRun(PlayReport& r) {
  r.food = true;
  const game::LevelController* level = game::LevelController::ins;
  r.score = level ? level->currentScore : 0;
  const game::DataTransaction* data = game::DataTransaction::Instance();
  r.dishes = data ? data->totalDisk : 0;
  r.bestDishes = game::PlayerDataStore::GetHighScore(game::GameMode::Food, game::KezGameResultFood::kDiskKey);
  r.highScore =
      std::max(r.score, game::PlayerDataStore::GetHighScore(game::GameMode::Food, game::KezGameResultFood::kScoreKey));
  // The panel's NEW BEST badge follows the last plate's own song, not the run: the run names no new best.
  r.newHighScore = false;
}

game::TwoDrummelGameResult* RouteVersusResult() {
  if (engine::SceneManager::GetActiveScene().name != game::SceneController::SCENE_TWO_DRUMMEL_GAME_RESULT)
    return nullptr;
  auto* screen = engine::Object::FindObjectOfType<game::TwoDrummelGameResult>(true);
  return screen && screen->isResultShown ? screen : nullptr;
}
}  // namespace

UiRoute::UiRoute(RunOptions options, UiScript script) : options_(std::move(options)), script_(std::move(script)) {
  // A finger of its own: the play's touches hold the lanes' fingers.
  click = [](engine::Vector2 p, bool down) {
    engine::Input::Inject(down ? engine::InputEvent::TouchDown(kTapFinger, p)
                               : engine::InputEvent::TouchUp(kTapFinger, p));
  };
  wheel = [](engine::Vector2 p, engine::Vector2 notches) {
    engine::Input::Inject(engine::InputEvent::Scroll(notches, p));
  };
  move = [](engine::Vector2 p) { engine::Input::Inject(engine::InputEvent::TouchMove(kTapFinger, p)); };
  typeText = [](const std::string& text) { engine::Input::Inject(engine::InputEvent::Text(text)); };
  key = [](engine::KeyCode k, bool down) {
    engine::Input::Inject(down ? engine::InputEvent::KeyDown(k) : engine::InputEvent::KeyUp(k));
  };
}

UiRoute::~UiRoute() {
  if (!started_) return;
  engine::SceneManager::sceneLoaded.Remove(sceneLoaded_);
  // An auto play the route asked for ends with the route.
  if (game::GameController* gc = game::RunningPlay::Controller()) gc->StopAutoPlay();
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  engine::EngineLoop::ResetEngine();
  game::TwoDrummelGameController::autoPlaySide = 1;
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
  // A play scene's controller is met before its first frame starts the load, so an auto play is asked in time.
  sceneLoaded_ = engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { FollowPlay(); });
  platform::PlatformServices::Start(options_.platformArgs);
  RegisterGame();
  if (!options_.backend.empty() && !game::BackendSettings::Configure(options_.backend, error)) {
    error = "--backend: " + error;
    return false;
  }
  if (!options_.language.empty()) game::LanguageChoice::Store(game::LanguageChoice::IndexOf(options_.language));
  // The catalogue, and the songs outside the build, come from the host asked for.
  ContentHost::Apply(options_.contentHost);
  game::LoopBannerListScreen::autoPick = options_.webGame;
  debugModeBefore_ = game::PlayerDataStore::ThisRun().debugMode;
  game::PlayerDataStore::ThisRun().debugMode = debugModeBefore_ || options_.debugMode;
  game::TwoDrummelGameController::autoPlaySide = options_.side;
  // A scripted run picks as a headless play does: the same script, the same run.
  engine::Random::InitState(HeadlessPlay::kRandomSeed);
  std::string scene = game::SceneController::SCENE_HOME;
  if (!options_.screen.empty()) {
    scene = WindowScene::SceneFor(options_.screen);
    if (!options_.characters.empty()) game::CharacterBenchScene::characters = options_.characters;
    game::SongOptionScenes::songId = options_.screen == "song-options" ? options_.song : "";
    game::SceneFlowServices::ApplySettings();
  }
  if (options_.screen.empty() && !options_.fromHome && options_.mode != game::GameMode::FreePlay) {
    // --mode: the route starts in that mode's play scene.
    game::LevelController& level = game::LevelController::Ensure();
    level.gameMode = options_.mode;
    level.currentScore = 0;
    level.numRevival = 0;
    scene = game::LevelController::GetSceneGameName();
  }
  if (scene.empty() || !engine::SceneManager::IsRegistered(scene)) {
    error = "the scene " + (scene.empty() ? options_.screen : scene) + " is not part of this build";
    return false;
  }
  engine::SceneManager::LoadSceneNow(scene);
  Observe();
  return true;
}

namespace {
// Every object at the end of that path, scene order; active ones only unless asked.
std::vector<engine::GameObject*> FindAll(const std::vector<std::string>& path, bool includeInactive) {
  std::vector<engine::GameObject*> found;
  if (path.empty()) return found;
  for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(includeInactive)) {
    engine::GameObject* go = t->gameObject();
    if ((includeInactive || go->activeInHierarchy()) && NameMatches(go->name, path.back()) && PathEndsWith(go, path))
      found.push_back(go);
  }
  return found;
}

// "Popup/Panel": an object by its parent's name and its own.
std::string ShortPath(engine::GameObject* go) {
  engine::GameObject* parent = go->ParentObject();
  return parent ? parent->name + "/" + go->name : go->name;
}

std::string At(engine::Vector2 p) {
  return "at (" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
         std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

double RealSecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

bool IsUnder(engine::GameObject* go, engine::GameObject* ancestor) {
  for (engine::GameObject* o = go; o; o = o->ParentObject())
    if (o == ancestor) return true;
  return false;
}

// A drawn object of the play field (a lucky star, say) under the main
// camera: where a finger would touch it. None for what is not drawn.
std::optional<engine::Vector2> FieldScreenPoint(engine::GameObject* go) {
  // A picture shown, or a collider taking taps (a tap sprite drawn by its parts).
  auto* picture = go->GetComponent<engine::SpriteRenderer>();
  auto* collider = go->GetComponent<engine::Collider2D>();
  const engine::Camera* cam = engine::Camera::main();
  const bool shown = (picture && picture->enabled()) || (collider && collider->enabled());
  if (!shown || !cam) return std::nullopt;
  const engine::Vector3 at = cam->WorldToScreenPoint(go->transform()->position());
  return engine::Vector2(at.x, at.y);
}

// What a finger pressed on this one object at its centre would miss; empty
// when it lands, with what it lands on. A drag asks no more of it.
std::string WhyNotReached(engine::GameObject* go, const std::string& name, engine::Vector2* landing,
                          engine::GameObject** landsOn) {
  const std::optional<engine::Vector2> point = UiRoute::ScreenCentre(go);
  if (!point) {
    // A field object takes the touch itself: the play decides what it does.
    const std::optional<engine::Vector2> field = FieldScreenPoint(go);
    if (!field) return name + " has no place on the screen";
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (field->x < 0 || field->y < 0 || field->x > w || field->y > h)
      return name + " " + At(*field) + " is off the screen";
    if (landing) *landing = *field;
    return {};
  }
  const std::string at = name + " " + At(*point);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  if (point->x < 0 || point->y < 0 || point->x > w || point->y > h) return at + " is off the screen";
  const auto hits = engine::EventSystem::RaycastAll(*point);
  if (hits.empty()) return at + " takes no clicks";
  engine::GameObject* top = hits.front();
  // The top of the point is the object, a part of it, or what it is a part of.
  if (!IsUnder(top, go) && !IsUnder(go, top)) return at + " is covered by " + ShortPath(top);
  if (landing) *landing = *point;
  if (landsOn) *landsOn = top;
  return {};
}

// What a tap on this one object at its centre would miss; empty when it lands.
std::string WhyNot(engine::GameObject* go, const std::string& name, engine::Vector2* landing) {
  engine::Vector2 point;
  engine::GameObject* top = nullptr;
  if (std::string why = WhyNotReached(go, name, &point, &top); !why.empty() || !top) {
    if (why.empty() && landing) *landing = point;  // a field object: the play decides
    return why;
  }
  const std::string at = name + " " + At(point);
  engine::GameObject* target = engine::EventSystem::PressTarget(top);
  if (!target) return at + " takes no clicks";
  bool disabled = false, listening = false;
  target->ForEachComponent([&](engine::Component* c) {
    auto* behaviour = dynamic_cast<engine::Behaviour*>(c);
    if (behaviour && !behaviour->isActiveAndEnabled()) return;
    if (auto* selectable = dynamic_cast<engine::Selectable*>(c); selectable && !selectable->IsInteractable())
      disabled = true;
    if (auto* button = dynamic_cast<engine::Button*>(c)) listening = listening || button->HasListener();
    else if (dynamic_cast<engine::IPointerClickHandler*>(c) || dynamic_cast<engine::IPointerDownHandler*>(c))
      listening = true;
  });
  if (disabled) return at + " is disabled";
  if (!listening) return at + " has no listener";
  // Only a moment after a tap there that took its button away.
  if (engine::EventSystem::DropsPressAt(point)) return at + " would take a press as a double tap's second";
  if (landing) *landing = point;
  return {};
}

// The text an object shows: a field's text, its own label's, else the first shown label under it.
std::optional<std::string> ShownText(engine::GameObject* go) {
  if (auto* field = go->GetComponent<engine::InputField>()) return field->text();
  if (auto* text = go->GetComponent<engine::Text>()) return text->text;
  if (auto* text = go->GetComponentInChildren<engine::Text>(false)) return text->text;
  return std::nullopt;
}

// The label's plain text as its rect's width wraps it, each paragraph
// filled word by word (one line a paragraph when it overflows); its
// shortest line's width over its longest, 1 for a single line. None for a
// rect with no width. The label keeps its text.
std::optional<double> ShortestLineShare(engine::TextLabel& label) {
  const float room = label.rectTransform()->rect().width;
  if (room <= 0) return std::nullopt;
  const std::string kept = label.text;
  const bool rich = label.richText;
  const std::string plain = label.PlainText();
  label.richText = false;
  auto width = [&label](const std::string& line) {
    label.text = line;
    return label.preferredWidth();
  };
  const bool wraps = label.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
  std::vector<float> lines;
  for (const std::string& paragraph : engine::Str::Split(plain, '\n')) {
    std::string line;
    for (const std::string& word : engine::Str::Split(paragraph, ' ')) {
      const std::string longer = line.empty() ? word : line + " " + word;
      if (wraps && !line.empty() && width(longer) > room) {
        lines.push_back(width(line));
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(width(line));
  }
  label.text = kept;
  label.richText = rich;
  const auto [shortest, longest] = std::minmax_element(lines.begin(), lines.end());
  return *longest > 0 ? static_cast<double>(*shortest / *longest) : 1.0;
}

// The first shown label under an object that has more than blanks to show; none without one.
engine::TextLabel* FirstShownLabel(engine::GameObject* go) {
  for (engine::TextLabel* each : go->GetComponentsInChildren<engine::TextLabel>(false))
    if (each->isActiveAndEnabled() && each->PlainText().find_first_not_of(" \n\t") != std::string::npos) return each;
  return nullptr;
}
}  // namespace

engine::GameObject* UiRoute::FindTarget(const std::vector<std::string>& path) {
  auto found = FindAll(path, false);
  return found.empty() ? nullptr : found.front();
}

std::optional<engine::Rect> UiRoute::ScreenBox(engine::GameObject* go) {
  auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
  if (!rect) return std::nullopt;
  return engine::RectTransformUtility::ScreenRect(rect);
}

namespace {
// The camera that draws the object's layer: the main one when it does, else
// the frontmost (the stage behind the play has a camera of its own).
const engine::Camera* DrawingCamera(const engine::GameObject* go) {
  const int bit = 1 << go->layer;
  engine::Camera* main = engine::Camera::main();
  if (main && (main->cullingMask & bit)) return main;
  const engine::Camera* front = nullptr;
  for (engine::Camera* c : engine::Camera::allCameras())
    if ((c->cullingMask & bit) && (!front || c->depth > front->depth)) front = c;
  return front ? front : main;
}
}  // namespace

std::optional<engine::Rect> UiRoute::DrawnBox(engine::GameObject* go) {
  if (auto box = ScreenBox(go)) return box;
  auto* picture = go->GetComponent<engine::SpriteRenderer>();
  const engine::Camera* cam = DrawingCamera(go);
  if (!cam) return std::nullopt;
  const auto onScreen = [cam](const engine::Bounds& world) {
    const engine::Vector3 a = cam->WorldToScreenPoint(world.min());
    const engine::Vector3 b = cam->WorldToScreenPoint(world.max());
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return engine::Rect(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
  };
  if (!picture) {
    // A skeleton's figure draws as one mesh: the box of its shown parts.
    auto* mesh = go->GetComponent<engine::MeshRenderer>();
    if (!mesh || !mesh->enabled()) return std::nullopt;
    return onScreen(mesh->bounds());
  }
  if (!picture->enabled() || !picture->sprite) return std::nullopt;
  const engine::Rect whole = onScreen(picture->bounds());
  if (picture->maskInteraction != engine::SpriteMaskInteraction::VisibleInsideMask) return whole;
  // Drawn only within the masks the same camera draws: what of it they let through.
  std::optional<engine::Rect> shown;
  for (engine::SpriteMask* mask : engine::Object::FindObjectsOfType<engine::SpriteMask>()) {
    if (!mask->isVisible() || !mask->sprite || (cam->cullingMask & (1 << mask->gameObject()->layer)) == 0) continue;
    const engine::Rect m = onScreen(mask->bounds());
    const float x0 = std::max(whole.xMin(), m.xMin()), x1 = std::min(whole.xMax(), m.xMax());
    const float y0 = std::max(whole.yMin(), m.yMin()), y1 = std::min(whole.yMax(), m.yMax());
    if (x1 <= x0 || y1 <= y0) continue;
    if (shown) {
      const float u0 = std::min(shown->xMin(), x0), v0 = std::min(shown->yMin(), y0);
      shown = engine::Rect(u0, v0, std::max(shown->xMax(), x1) - u0, std::max(shown->yMax(), y1) - v0);
    } else {
      shown = engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
  }
  return shown;
}

std::optional<double> UiRoute::PictureStretch(engine::GameObject* go) {
  std::optional<double> most;
  // The screen pixels a picture's edge spans, over the texture pixels it was given.
  auto edge = [&](const engine::Camera& cam, engine::Vector3 a, engine::Vector3 b, float texels) {
    if (texels <= 0) return;
    const engine::Vector3 d = cam.WorldToScreenPoint(b) - cam.WorldToScreenPoint(a);
    const double spans = std::hypot(d.x, d.y) / texels;
    if (!most || spans > *most) most = spans;
  };
  for (engine::SpriteRenderer* r : go->GetComponentsInChildren<engine::SpriteRenderer>()) {
    const engine::Camera* cam = DrawingCamera(r->gameObject());
    if (!r->isVisible() || !r->sprite || !r->sprite->texture() || !cam) continue;
    const engine::Bounds b = r->sprite->bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    const engine::Transform* t = r->transform();
    const engine::Vector3 corner = t->TransformPoint(lo);
    edge(*cam, corner, t->TransformPoint(engine::Vector3(hi.x, lo.y, 0)), r->sprite->rect().width);
    edge(*cam, corner, t->TransformPoint(engine::Vector3(lo.x, hi.y, 0)), r->sprite->rect().height);
  }
  for (engine::MeshRenderer* m : go->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Camera* cam = DrawingCamera(m->gameObject());
    if (!m->isVisible() || !m->texture || !cam) continue;
    const engine::Transform* t = m->transform();
    for (const engine::MeshQuad& q : m->quads) {
      // Corners: bottom-left, bottom-right, top-left, top-right.
      const engine::Vector3 corner = t->TransformPoint(q.corners[0]);
      edge(*cam, corner, t->TransformPoint(q.corners[1]), q.uv.width);
      edge(*cam, corner, t->TransformPoint(q.corners[2]), q.uv.height);
    }
  }
  // Canvas pictures fill their rectangle, or the part of it that keeps their
  // shape; a sliced one keeps its rim at its own size, so only plain ones count.
  auto spans = [&](const engine::Rect& box, float w, float h, bool keepShape) {
    if (w <= 0 || h <= 0) return;
    const double across = box.width / w, up = box.height / h;
    const double found = keepShape ? std::min(across, up) : std::max(across, up);
    if (!most || found > *most) most = found;
  };
  for (engine::Image* image : go->GetComponentsInChildren<engine::Image>()) {
    const auto sprite = image->activeSprite();
    if (!image->isActiveAndEnabled() || !sprite || !sprite->texture() || image->type == engine::ImageType::Sliced ||
        image->type == engine::ImageType::Tiled)
      continue;
    if (const auto box = ScreenBox(image->gameObject()))
      spans(*box, sprite->rect().width, sprite->rect().height, image->preserveAspect);
  }
  for (engine::RawImage* raw : go->GetComponentsInChildren<engine::RawImage>()) {
    if (!raw->isActiveAndEnabled() || !raw->texture) continue;
    if (const auto box = ScreenBox(raw->gameObject()))
      spans(*box, static_cast<float>(raw->texture->width()) * raw->uvRect.width,
            static_cast<float>(raw->texture->height()) * raw->uvRect.height, false);
  }
  return most;
}

std::optional<double> UiRoute::CornerClearance(engine::GameObject* go) {
  auto* image = go->GetComponent<engine::Image>();
  if (!image || !image->isActiveAndEnabled()) return std::nullopt;
  const auto box = ScreenBox(go);
  if (!box) return std::nullopt;
  const std::shared_ptr<engine::Sprite> sprite = image->activeSprite();
  const engine::Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
  const engine::Rect texels = sprite ? sprite->rect() : engine::Rect();
  if (!texture || texels.width < 1) return 0.0;
  // Clear where the tint leaves less than half of a texel showing.
  const auto x0 = static_cast<int>(texels.x), y = static_cast<int>(texels.y);
  const auto across = static_cast<int>(texels.width);
  int clear = 0;
  while (clear < across && texture->GetPixel32(x0 + clear, y).a * image->color.a < 127.5f) ++clear;
  return clear * static_cast<double>(box->width) / texels.width;
}

std::optional<engine::Rect> UiRoute::ShownBox(engine::GameObject* go) {
  if (engine::CanvasGroup::EffectiveAlpha(go) <= 0.01f) return std::nullopt;
  auto box = DrawnBox(go);
  // A scroll view's content shows only through its viewport, as the window draws it.
  for (engine::GameObject* up = go->ParentObject(); box && up; up = up->ParentObject()) {
    auto* scroll = up->GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->enabled() || !scroll->content) continue;
    engine::GameObject* viewport = scroll->viewport ? scroll->viewport->gameObject() : up;
    if (!IsUnder(go, viewport)) continue;
    const auto view = ScreenBox(viewport);
    if (!view) continue;
    const float x0 = std::max(box->xMin(), view->xMin()), x1 = std::min(box->xMax(), view->xMax());
    const float y0 = std::max(box->yMin(), view->yMin()), y1 = std::min(box->yMax(), view->yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    box = engine::Rect(x0, y0, x1 - x0, y1 - y0);
  }
  return box;
}

std::optional<engine::Vector2> UiRoute::ScreenCentre(engine::GameObject* go) {
  const auto box = ScreenBox(go);
  if (!box) return std::nullopt;
  return box->center();
}

bool UiRoute::IsTappable(engine::GameObject* go, engine::Vector2 point) {
  const auto hits = engine::EventSystem::RaycastAll(point);
  if (hits.empty() || (!IsUnder(hits.front(), go) && !IsUnder(go, hits.front()))) return false;
  engine::GameObject* target = engine::EventSystem::PressTarget(hits.front());
  if (!target) return false;
  bool disabled = false;  // a card that takes taps a moment after it shows, say
  target->ForEachComponent([&](engine::Component* c) {
    auto* selectable = dynamic_cast<engine::Selectable*>(c);
    if (selectable && selectable->isActiveAndEnabled() && !selectable->IsInteractable()) disabled = true;
  });
  return !disabled && !engine::EventSystem::DropsPressAt(point);
}

std::string UiRoute::WhyNotTappable(const std::vector<std::string>& path, engine::Vector2* point) {
  const std::string name = PathText(path);
  const auto found = FindAll(path, false);
  if (found.empty()) {
    if (!FindAll(path, true).empty()) return name + " is hidden";
    return "no " + name + " to tap on scene " + engine::SceneManager::GetActiveScene().name;
  }
  // Of several alike (one per row, say) the first that can be tapped.
  std::string first;
  for (engine::GameObject* go : found) {
    std::string why = WhyNot(go, name, point);
    if (why.empty()) return why;
    if (first.empty()) first = why;
  }
  return first;
}

std::string UiRoute::WhyNotDraggable(const std::vector<std::string>& path, engine::Vector2* point) {
  const std::string name = PathText(path);
  const auto found = FindAll(path, false);
  if (found.empty()) {
    if (!FindAll(path, true).empty()) return name + " is hidden";
    return "no " + name + " to drag on scene " + engine::SceneManager::GetActiveScene().name;
  }
  std::string first;
  for (engine::GameObject* go : found) {
    std::string why = WhyNotReached(go, name, point, nullptr);
    if (why.empty()) return why;
    if (first.empty()) first = why;
  }
  return first;
}

std::string UiRoute::WhyNotExpected(const UiStep& step) {
  const std::string name = PathText(step.path);
  const auto found = FindAll(step.path, false);
  if (step.kind == UiStep::Kind::Absent) {
    if (found.empty()) return {};
    const auto at = ScreenCentre(found.front());
    return name + (at ? " " + At(*at) : "") + " is on screen";
  }
  if (found.empty()) {
    if (!FindAll(step.path, true).empty()) return name + " is hidden";
    return "no " + name + " on scene " + engine::SceneManager::GetActiveScene().name;
  }
  if (!step.hasText) return {};
  std::string first;
  for (engine::GameObject* go : found) {
    const auto shown = ShownText(go);
    // A text the game breaks over lines (a toast's) reads as its words, and
    // a no-break space (a name kept whole, French "!") as the space it shows.
    std::string read = engine::Str::Replace(shown.value_or(""), "\xC2\xA0", " ");
    std::replace(read.begin(), read.end(), '\n', ' ');
    if (shown && (*shown == step.text || read == step.text)) return {};
    if (first.empty())
      first = shown ? name + " reads \"" + *shown + "\", not \"" + step.text + "\"" : name + " shows no text";
  }
  return first;
}

std::optional<double> UiRoute::FirstNumber(const std::string& shown) {
  // Read as the player sees it: without the rich text's tags ("<color=#0A09AB>000</color>120").
  std::string text;
  for (size_t i = 0; i < shown.size(); ++i) {
    const size_t close = shown[i] == '<' ? shown.find('>', i) : std::string::npos;
    if (close != std::string::npos) i = close;
    else text += shown[i];
  }
  auto digit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
  size_t at = 0;
  while (at < text.size() && !digit(at)) ++at;
  if (at == text.size()) return std::nullopt;
  const bool negative = at > 0 && text[at - 1] == '-';
  std::string kept;
  for (size_t i = at; i < text.size(); ++i) {
    if (digit(i)) kept += text[i];
    else if (text[i] == ',' && digit(i + 1) && kept.find('.') == std::string::npos) continue;  // thousands
    else if (text[i] == '.' && digit(i + 1) && kept.find('.') == std::string::npos) kept += '.';
    else break;
  }
  const double value = std::strtod(kept.c_str(), nullptr);
  return negative ? -value : value;
}

namespace {
std::string NumberText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// "is 120, not >= 150"; empty when it holds.
std::string Against(double found, const UiStep& step, const std::string& is = "is") {
  if (Holds(found, step.op, step.number)) return {};
  return " " + is + " " + NumberText(found) + ", not " + OpText(step.op) + " " + NumberText(step.number);
}
}  // namespace

std::optional<double> UiRoute::PaintedShare(engine::GameObject* go, const engine::Texture2D& frame,
                                            std::string* where) {
  auto* image = go->GetComponent<engine::Image>();
  auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
  if (!image || !rect || !image->isActiveAndEnabled() || image->type != engine::ImageType::Simple ||
      image->preserveAspect)
    return std::nullopt;
  const std::shared_ptr<engine::Sprite> sprite = image->activeSprite();
  const engine::Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
  // What shows through a translucent picture is not the picture's to answer for.
  if (!texture || image->color.a < 0.99f || engine::CanvasGroup::EffectiveAlpha(go) < 0.99f) return std::nullopt;
  const engine::Camera* cam = nullptr;
  if (auto* canvas = go->GetComponentInParent<engine::Canvas>(true); canvas && canvas->rootCanvas()) {
    const engine::Canvas* root = canvas->rootCanvas();
    if (root->renderMode != engine::RenderMode::ScreenSpaceOverlay) cam = root->worldCamera.get();
  }
  // The rectangle's own corners on the screen: a turn swaps them.
  const engine::Rect r = rect->rect();
  auto onScreen = [&](float x, float y) {
    return engine::RectTransformUtility::WorldToScreenPoint(
        cam, engine::RectGeometry::TransformPoint(rect, engine::Vector3(x, y, 0)));
  };
  const engine::Vector2 origin = onScreen(r.xMin(), r.yMin());
  const engine::Vector2 across = onScreen(r.xMax(), r.yMin()) - origin, up = onScreen(r.xMin(), r.yMax()) - origin;
  const float x0 = std::min({origin.x, origin.x + across.x, origin.x + up.x, origin.x + across.x + up.x});
  const float x1 = std::max({origin.x, origin.x + across.x, origin.x + up.x, origin.x + across.x + up.x});
  const float y0 = std::min({origin.y, origin.y + across.y, origin.y + up.y, origin.y + across.y + up.y});
  const float y1 = std::max({origin.y, origin.y + across.y, origin.y + up.y, origin.y + across.y + up.y});
  const engine::Rect texels = sprite->rect();
  const int tx0 = static_cast<int>(texels.x), ty0 = static_cast<int>(texels.y);
  const int tw = static_cast<int>(texels.width), th = static_cast<int>(texels.height);
  if (tw < 1 || th < 1 || x1 - x0 < 1 || y1 - y0 < 1) return std::nullopt;
  // Far enough out that the drawn pixel's filter reads no texel of another colour.
  const float perTexel =
      std::min(std::hypot(across.x, across.y) / texels.width, std::hypot(up.x, up.y) / texels.height);
  const int reach = static_cast<int>(std::ceil(1.0f / std::clamp(perTexel, 0.05f, 1.0f))) + 1;
  auto close = [](engine::Color32 a, engine::Color32 b, int by) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
  };
  struct Part {
    int looked = 0, shown = 0;
  };
  Part columns[10], rows[10];
  const int stepX = std::max(1, tw / 240), stepY = std::max(1, th / 120);
  for (int ty = reach; ty < th - reach; ty += stepY) {
    for (int tx = reach; tx < tw - reach; tx += stepX) {
      const engine::Color32 c = texture->GetPixel32(tx0 + tx, ty0 + ty);
      if (c.a < 250) continue;
      bool even = true;
      for (int dy = -reach; dy <= reach && even; dy += reach)
        for (int dx = -reach; dx <= reach && even; dx += reach) {
          const engine::Color32 n = texture->GetPixel32(tx0 + tx + dx, ty0 + ty + dy);
          even = n.a >= 250 && close(n, c, 12);
        }
      if (!even) continue;
      const engine::Vector2 at = origin + across * ((tx + 0.5f) / texels.width) + up * ((ty + 0.5f) / texels.height);
      const int px = static_cast<int>(std::floor(at.x)), py = static_cast<int>(std::floor(at.y));
      const auto tint = [](uint8_t v, float by) {
        return static_cast<uint8_t>(std::lround(v * std::clamp(by, 0.0f, 1.0f)));
      };
      const engine::Color32 wanted(tint(c.r, image->color.r), tint(c.g, image->color.g), tint(c.b, image->color.b),
                                   255);
      const bool shown = px >= 0 && py >= 0 && px < frame.width() && py < frame.height() &&
                         close(frame.GetPixel32(px, py), wanted, 24);
      Part& column = columns[std::clamp(static_cast<int>((at.x - x0) / (x1 - x0) * 10), 0, 9)];
      Part& row = rows[9 - std::clamp(static_cast<int>((at.y - y0) / (y1 - y0) * 10), 0, 9)];
      for (Part* p : {&column, &row}) {
        ++p->looked;
        p->shown += shown ? 1 : 0;
      }
    }
  }
  std::optional<double> least;
  for (int down = 0; down < 2; ++down)
    for (int i = 0; i < 10; ++i) {
      const Part& p = down ? rows[i] : columns[i];
      if (p.looked < 8) continue;
      const double share = static_cast<double>(p.shown) / p.looked;
      if (least && share >= *least) continue;
      least = share;
      if (where) *where = "tenth " + std::to_string(i + 1) + (down ? " down from the top" : " across from the left");
    }
  return least;
}

std::string UiRoute::WhyNotPainted(const UiStep& step, const engine::Texture2D* frame) {
  if (!frame) return {};
  engine::GameObject* go = FindTarget(step.path);
  if (!go) {
    const std::string name = PathText(step.path);
    if (!FindAll(step.path, true).empty()) return name + " is hidden";
    return "no " + name + " on scene " + engine::SceneManager::GetActiveScene().name;
  }
  std::string where;
  const auto found = PaintedShare(go, *frame, &where);
  if (!found) return PathText(step.path) + " shows no plain opaque picture";
  // Hundredths, as a share is quoted.
  const std::string why = Against(std::round(*found * 100) / 100, step);
  return why.empty() ? why
                     : "the share of " + PathText(step.path) + "'s picture the window shows in its " + where + why;
}

std::string UiRoute::WhyNotOutcome(const UiStep& step, const ScreenCheck* check) {
  auto missing = [](const std::vector<std::string>& path) -> std::string {
    const std::string name = PathText(path);
    if (!FindAll(path, true).empty()) return name + " is hidden";
    return "no " + name + " on scene " + engine::SceneManager::GetActiveScene().name;
  };
  // The rectangles of a step's two objects as the screen shows them, or why one cannot be measured.
  auto boxes = [&](const UiStep& pair, const std::string& what, engine::Rect& a, engine::Rect& b) -> std::string {
    engine::GameObject* first = FindTarget(pair.path);
    engine::GameObject* second = FindTarget(pair.other);
    if (!first) return missing(pair.path);
    if (!second) return missing(pair.other);
    const auto x = DrawnBox(first), y = DrawnBox(second);
    if (!x || !y) return "no rectangle to measure " + what + PathText(pair.other);
    a = *x;
    b = *y;
    return {};
  };
  switch (step.kind) {
    case UiStep::Kind::Gap: {
      engine::Rect a, b;
      if (auto why = boxes(step, "between " + PathText(step.path) + " and ", a, b); !why.empty()) return why;
      // Whole pixels, as a picture of the screen shows it; the screen's y grows upwards.
      const std::string why = Against(std::round(step.down ? a.yMin() - b.yMax() : b.xMin() - a.xMax()), step);
      return why.empty() ? why
                         : std::string(step.down ? "the gap down from " : "the gap from ") + PathText(step.path) +
                               " to " + PathText(step.other) + why;
    }
    case UiStep::Kind::TypeSize: {
      const auto found = FindAll(step.path, false);
      if (found.empty()) return missing(step.path);
      // The type as drawn: its size in its rect's units times the pixels a unit takes on the screen.
      const ScreenCheck evenAdvance;
      const ScreenCheck& measured = check ? *check : evenAdvance;
      double smallest = 0;
      std::string which;
      for (engine::GameObject* go : found)
        for (engine::TextLabel* label : go->GetComponentsInChildren<engine::TextLabel>(false)) {
          if (!label->isActiveAndEnabled() || label->EffectiveAlpha() <= 0.01f) continue;
          if (label->PlainText().find_first_not_of(" \n\t") == std::string::npos) continue;
          const auto box = ScreenBox(label->gameObject());
          const float local = label->rectTransform()->rect().height;
          if (!box || local <= 0) continue;
          const float pixelsPerUnit = box->height / local;
          const double px =
              static_cast<double>(measured.DrawnTypeSize(*label, pixelsPerUnit, box->width, box->height)) *
              pixelsPerUnit;
          if (which.empty() || px < smallest) {
            smallest = px;
            which = label->gameObject()->name;
          }
        }
      if (which.empty()) return PathText(step.path) + " shows no text";
      // Tenths of a pixel: the scale's float noise is no fault.
      const std::string why = Against(std::round(smallest * 10) / 10, step);
      return why.empty() ? why : "the smallest type under " + PathText(step.path) + " (" + which + ")" + why;
    }
    case UiStep::Kind::LineShare: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      engine::TextLabel* label = FirstShownLabel(go);
      if (!label) return PathText(step.path) + " shows no text";
      const auto share = ShortestLineShare(*label);
      if (!share) return PathText(step.path) + "'s text has no width to wrap in";
      // Hundredths: a share is quoted so.
      const std::string why = Against(std::round(*share * 100) / 100, step);
      return why.empty() ? why : "the shortest line of " + PathText(step.path) + "'s text against its longest" + why;
    }
    case UiStep::Kind::Room: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      engine::TextLabel* label = FirstShownLabel(go);
      if (!label) return PathText(step.path) + " shows no text";
      const auto box = ScreenBox(label->gameObject());
      const float local = label->rectTransform()->rect().width;
      if (!box || local <= 0) return "no rectangle to measure of " + PathText(step.path);
      // The widest line as drawn, placed in its rect as the label aligns it.
      const float width = label->preferredWidth() * box->width / local;
      float left = box->center().x - width / 2;
      switch (label->alignment) {
        case engine::TextAnchor::UpperLeft:
        case engine::TextAnchor::MiddleLeft:
        case engine::TextAnchor::LowerLeft: left = box->xMin(); break;
        case engine::TextAnchor::UpperRight:
        case engine::TextAnchor::MiddleRight:
        case engine::TextAnchor::LowerRight: left = box->xMax() - width; break;
        default: break;
      }
      // The object named, else the button it labels, else what it stands on, else its own rect.
      engine::Transform* on = label->transform()->parent();
      if (!step.other.empty()) {
        engine::GameObject* named = FindTarget(step.other);
        if (!named) return missing(step.other);
        on = named->transform();
      } else {
        for (engine::Transform* t = label->transform(); t; t = t->parent())
          if (t->gameObject()->GetComponent<engine::Button>()) {
            on = t;
            break;
          }
      }
      engine::Rect holder = *box;
      std::string holderName = label->gameObject()->name;
      if (const auto face = on ? ScreenBox(on->gameObject()) : std::nullopt) {
        holder = *face;
        holderName = on->gameObject()->name;
      }
      const float room = std::min(left - holder.xMin(), holder.xMax() - (left + width));
      // Whole pixels, as a picture of the screen shows it.
      const std::string why = Against(std::round(room), step);
      return why.empty() ? why : "the room beside " + PathText(step.path) + "'s text in " + holderName + why;
    }
    case UiStep::Kind::Contrast: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      // Its first text, else its own picture (an icon on a button's face): its tint over its sprite's middle.
      engine::Graphic* shown = FirstShownLabel(go);
      std::optional<engine::Color> ink;
      if (shown) {
        ink = shown->color;
      } else if (auto* icon = go->GetComponent<engine::Image>(); icon && icon->isActiveAndEnabled()) {
        shown = icon;
        ink = ScreenCheck::FaceColour(*icon);
      }
      if (!shown) return PathText(step.path) + " shows no text";
      if (!ink) return PathText(step.path) + "'s picture draws nothing in its middle to measure";
      const char* what = dynamic_cast<engine::TextLabel*>(shown) ? "text" : "picture";
      const auto at = ScreenBox(shown->gameObject());
      if (!at) return "no rectangle to measure of " + PathText(step.path);
      // What is drawn behind it: a sibling before it under its middle, else its parent, up the tree.
      auto face = [&](engine::Transform* t) -> std::optional<engine::Color> {
        auto colour = [](engine::GameObject* o) -> std::optional<engine::Color> {
          auto* image = o->GetComponent<engine::Image>();
          if (!image || !image->isActiveAndEnabled()) return std::nullopt;
          return ScreenCheck::FaceColour(*image);
        };
        for (; t && t->parent(); t = t->parent()) {
          engine::Transform* parent = t->parent();
          for (int i = t->GetSiblingIndex(); i-- > 0;) {
            engine::GameObject* sibling = parent->GetChild(i)->gameObject();
            const auto box = sibling->activeInHierarchy() ? ScreenBox(sibling) : std::nullopt;
            if (box && box->Contains(at->center()))
              if (auto c = colour(sibling)) return c;
          }
          if (auto c = colour(parent->gameObject())) return c;
        }
        return std::nullopt;
      };
      const auto under = face(shown->transform());
      if (!under) return "nothing drawn behind " + PathText(step.path) + "'s " + what + " to measure against";
      // Tenths, as a contrast is quoted.
      const std::string why = Against(std::round(ScreenCheck::Contrast(*ink, *under) * 10) / 10, step);
      return why.empty() ? why : "the contrast of " + PathText(step.path) + "'s " + what + " on its face" + why;
    }
    case UiStep::Kind::Shadow: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      engine::TextLabel* label = FirstShownLabel(go);
      if (!label) return PathText(step.path) + " shows no text";
      const auto box = ScreenBox(label->gameObject());
      const float local = label->rectTransform()->rect().height;
      if (!box || local <= 0) return "no rectangle to measure of " + PathText(step.path);
      // As the window draws it: the offset in the label's units times the pixels a unit takes.
      double offset = 0;
      label->gameObject()->ForEachComponent([&](engine::Component* c) {
        auto* shadow = dynamic_cast<engine::Shadow*>(c);
        if (!shadow || !shadow->enabled() || shadow->effectColor.a <= 0.01f) return;
        const float units = std::max(std::fabs(shadow->effectDistance.x), std::fabs(shadow->effectDistance.y));
        offset = std::max(offset, static_cast<double>(units * box->height / local));
      });
      // Tenths of a pixel: the scale's float noise is no fault.
      const std::string why = Against(std::round(offset * 10) / 10, step);
      return why.empty() ? why : "the shadow of " + PathText(step.path) + "'s text" + why;
    }
    case UiStep::Kind::Inside: {
      engine::Rect a, b;
      if (auto why = boxes(step, "of " + PathText(step.path) + " in ", a, b); !why.empty()) return why;
      if (step.drawn) {
        const auto shown = ShownBox(FindTarget(step.path));
        if (!shown) return "nothing of " + PathText(step.path) + " is drawn";
        a = *shown;
      }
      constexpr float kRounding = 1.5f;
      const float left = b.xMin() - a.xMin(), right = a.xMax() - b.xMax();
      const float below = b.yMin() - a.yMin(), above = a.yMax() - b.yMax();
      std::string out;
      auto side = [&](float by, const char* where) {
        if (by > kRounding) out += (out.empty() ? "" : ", ") + NumberText(std::round(by)) + " px " + where;
      };
      side(left, "past its left");
      side(right, "past its right");
      side(below, "under its bottom");
      side(above, "over its top");
      if (!out.empty()) return PathText(step.path) + " stands outside " + PathText(step.other) + " (" + out + ")";
      // Inside, but maybe too near a side: the room wanted is whole pixels, as a picture shows it.
      auto near = [&](float by, const char* where) {
        if (step.number > 0 && std::round(-by) < step.number)
          out += (out.empty() ? "" : ", ") + NumberText(std::round(-by)) + " px from its " + where;
      };
      near(left, "left");
      near(right, "right");
      near(below, "bottom");
      near(above, "top");
      return out.empty() ? out
                         : PathText(step.path) + " stands too near the sides of " + PathText(step.other) + " (" + out +
                               ", not " + NumberText(step.number) + " or more)";
    }
    case UiStep::Kind::Covers: {
      engine::GameObject* cover = FindTarget(step.path);
      engine::GameObject* hidden = FindTarget(step.other);
      if (!cover) return missing(step.path);
      if (!hidden) return missing(step.other);
      auto* picture = cover->GetComponent<engine::Image>();
      if (!picture || !picture->isActiveAndEnabled()) return PathText(step.path) + " shows no picture";
      const std::string why = ScreenCheck::WhyNotCovered(*picture, *hidden);
      return why.empty() ? why : PathText(step.path) + " does not hide " + PathText(step.other) + ": " + why;
    }
    case UiStep::Kind::Picture: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      // A skeleton's figure shows the atlas regions its slots draw.
      if (auto* pose = go->GetComponent<engine::SkeletonAnimation>()) {
        auto* mesh = go->GetComponent<engine::MeshRenderer>();
        if (!mesh || !mesh->enabled() || !go->activeInHierarchy())
          return PathText(step.path) + "'s figure draws nothing";
        const engine::Skeleton& skeleton = pose->skeleton;
        std::string shown;
        for (size_t i = 0; skeleton.data && i < skeleton.data->slots.size(); ++i) {
          engine::Vector2 quad[4];
          const std::string& region = skeleton.data->slots[i].attachment.region;
          const float alpha = (i < skeleton.slotColors.size() ? skeleton.slotColors[i].a : 1) * skeleton.color.a;
          if (!skeleton.SlotQuad(static_cast<int>(i), quad) || alpha <= 0 || !pose->atlas || !pose->atlas->Find(region))
            continue;
          if (region == step.text) return {};
          if (shown.find(" " + region + ",") == std::string::npos) shown += " " + region + ",";
        }
        if (!shown.empty()) shown.pop_back();
        return PathText(step.path) + "'s figure shows" + (shown.empty() ? std::string(" no part") : shown) + ", not " +
               step.text;
      }
      // "none": the object draws nothing, not even a plate without a sprite.
      if (step.text == "none") {
        auto* image = go->GetComponent<engine::Image>();
        auto* renderer = go->GetComponent<engine::SpriteRenderer>();
        const bool drawn = go->activeInHierarchy() && ((image && image->enabled() && image->color.a > 0) ||
                                                       (renderer && renderer->enabled() && renderer->color.a > 0));
        if (!drawn) return {};
        const std::shared_ptr<engine::Sprite> shown =
            image ? (image->overrideSprite ? image->overrideSprite : image->sprite) : renderer->sprite;
        return PathText(step.path) + " shows " +
               (shown ? "the picture " + shown->name : std::string("a plate without a sprite")) + ", not none";
      }
      std::shared_ptr<engine::Sprite> sprite;
      if (auto* image = go->GetComponent<engine::Image>()) {
        sprite = image->overrideSprite ? image->overrideSprite : image->sprite;
      } else if (auto* renderer = go->GetComponent<engine::SpriteRenderer>()) {
        sprite = renderer->sprite;
      } else {
        return PathText(step.path) + " shows no picture";
      }
      const std::string found = sprite ? sprite->name : std::string();
      if (found == step.text) return {};
      // A frame cut from a sheet (a stage character's) is known by its sheet's file too.
      const std::string sheet = sprite && sprite->texture() ? sprite->texture()->name : std::string();
      if (!sheet.empty() && sheet == step.text) return {};
      const std::string of = sheet.empty() || sheet == found ? std::string() : " of " + sheet;
      return PathText(step.path) + " shows " +
             (found.empty() ? std::string("no picture") : "the picture " + found + of) + ", not " + step.text;
    }
    case UiStep::Kind::Box: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      const auto box = DrawnBox(go);
      if (!box) return "no rectangle to measure of " + PathText(step.path);
      const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
      float found = 0;
      switch (step.measure) {
        case UiStep::Measure::Left: found = box->xMin(); break;
        case UiStep::Measure::Right: found = w - box->xMax(); break;
        case UiStep::Measure::Top: found = h - box->yMax(); break;
        case UiStep::Measure::Bottom: found = box->yMin(); break;
        case UiStep::Measure::Width: found = box->width; break;
        case UiStep::Measure::Height: found = box->height; break;
      }
      // Whole pixels, as a picture of the screen shows it.
      const std::string why = Against(std::round(found), step);
      return why.empty() ? why : "the " + std::string(MeasureText(step.measure)) + " of " + PathText(step.path) + why;
    }
    case UiStep::Kind::Stretch: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      const auto found = PictureStretch(go);
      if (!found) return PathText(step.path) + " draws no picture";
      // Tenths, as a scale is quoted.
      const std::string why = Against(std::round(*found * 10) / 10, step);
      return why.empty() ? why : "the stretch of " + PathText(step.path) + "'s pictures" + why;
    }
    case UiStep::Kind::Corner: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      const auto found = CornerClearance(go);
      if (!found) return PathText(step.path) + " shows no picture";
      // Whole pixels, as a picture of the screen shows it.
      const std::string why = Against(std::round(*found), step);
      return why.empty() ? why : "the clear corner of " + PathText(step.path) + "'s picture" + why;
    }
    case UiStep::Kind::OnNote: {
      engine::GameObject* go = FindTarget(step.path);
      if (!go) return missing(step.path);
      game::GameController* play = game::RunningPlay::Controller();
      if (!play) return "no play runs for " + PathText(step.path) + " to stand on a note of";
      const engine::Camera* cam = DrawingCamera(go);
      if (!cam) return "no camera draws " + PathText(step.path);
      const engine::Vector3 at = cam->WorldToScreenPoint(go->transform()->position());
      // A note head drawn under the object's point: in its lane, and no more than
      // a head's height off it down the screen (a hint stops a note near the
      // line, not on it); a hidden head (the play creates some notes undrawn)
      // does not count.
      bool drawn = false;
      std::string hidden;
      play->ForEachLiveBox([&](game::BoxBase* box) {
        engine::SpriteRenderer* head = box->icon.get();
        if (drawn || !head || !head->gameObject()->activeInHierarchy()) return;
        const engine::Vector3 a = cam->WorldToScreenPoint(head->bounds().min());
        const engine::Vector3 b = cam->WorldToScreenPoint(head->bounds().max());
        const float height = std::abs(b.y - a.y);
        if (at.x < std::min(a.x, b.x) || at.x > std::max(a.x, b.x) || at.y < std::min(a.y, b.y) - height ||
            at.y > std::max(a.y, b.y) + height)
          return;
        if (DrawnBox(head->gameObject())) drawn = true;
        else hidden = box->isOpponent ? "the rival's note there is not drawn" : "the note there is not drawn";
      });
      if (drawn) return {};
      return PathText(step.path) + " stands on no drawn note (" + (hidden.empty() ? "none there" : hidden) + ")";
    }
    case UiStep::Kind::ExpectNumber: {
      const std::string name = PathText(step.path);
      const auto found = FindAll(step.path, false);
      if (found.empty()) return missing(step.path);
      std::string first;
      for (engine::GameObject* go : found) {
        const auto shown = ShownText(go);
        const auto number = shown ? FirstNumber(*shown) : std::nullopt;
        if (number && Holds(*number, step.op, step.number)) return {};
        if (!first.empty()) continue;
        if (!shown) first = name + " shows no text";
        else if (!number) first = name + " reads \"" + *shown + "\", no number";
        else first = name + " reads \"" + *shown + "\"," + Against(*number, step, "that is");
      }
      return first;
    }
    case UiStep::Kind::Count: {
      const size_t shown = FindAll(step.path, false).size();
      const std::string why = Against(static_cast<double>(shown), step, "are");
      return why.empty() ? why : PathText(step.path) + " on screen" + why;
    }
    case UiStep::Kind::Coins: {
      const std::string why = Against(game::PlayerDataStore::GetPlayerCoin(), step, "are");
      return why.empty() ? why : "coins" + why;
    }
    case UiStep::Kind::Best: {
      game::GameMode mode = game::GameMode::FreePlay;
      if (!step.mode.empty()) {
        const auto named = engine::EnumTable<game::GameMode>::Parse(step.mode);
        if (!named) return "no mode " + step.mode + " to read a best of";
        mode = *named;
      }
      const std::string why = Against(game::PlayerDataStore::GetHighScore(mode, step.text), step);
      return why.empty() ? why : "the best of " + step.text + why;
    }
    case UiStep::Kind::Stored: {
      const std::string& key = step.text;
      const engine::SettingKind kind = engine::Settings::KindOf(key);
      if (kind == engine::SettingKind::None) return "stored " + key + " is not set";
      std::string shown;
      if (kind == engine::SettingKind::String) shown = engine::Settings::GetString(key);
      else if (kind == engine::SettingKind::Int) shown = std::to_string(engine::Settings::GetInt(key));
      else shown = NumberText(static_cast<double>(engine::Settings::GetFloat(key)));
      if (!step.hasNumber) {
        const bool same = shown == step.value;
        if (same == (step.op == UiStep::Op::Eq)) return {};
        return "stored " + key + " is \"" + shown + "\", not " + OpText(step.op) + " " + step.value;
      }
      const auto number =
          kind == engine::SettingKind::String
              ? FirstNumber(shown)
              : std::optional<double>(kind == engine::SettingKind::Int ? engine::Settings::GetInt(key)
                                                                       : engine::Settings::GetFloat(key));
      if (!number || (kind == engine::SettingKind::String && NumberText(*number) != shown))
        return "stored " + key + " is \"" + shown + "\", not a number";
      const std::string why = Against(*number, step);
      return why.empty() ? why : "stored " + key + why;
    }
    case UiStep::Kind::Achievement: {
      const bool collected = game::ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected(step.text);
      if (collected == step.collected) return {};
      return "achievement " + step.text + (collected ? " is collected" : " is not collected");
    }
    default: return {};
  }
}

void UiRoute::Shoot(const std::string& what) {
  CheckScreen();
  if (shoot) shoot(what);
}

void UiRoute::CheckScreen() {
  checkDueAt_ = -1;
  // A scene loads at a frame's end: until it has run a frame (its docks laid
  // out above the banner, its first screen open) nobody has seen it drawn.
  for (int i = 0; i < 3 && engine::SceneManager::GetActiveScene().handle != sceneOfLastFrame_; ++i) Frame();
  for (ScreenCheck::Finding& f : screenCheck.Look()) {
    const bool known = std::any_of(faults_.begin(), faults_.end(),
                                   [&](const ScreenCheck::Finding& k) { return k.path == f.path && k.rule == f.rule; });
    if (known) continue;
    if (onLine) onLine("screen check: " + f.Text());
    faults_.push_back(std::move(f));
  }
}

bool UiRoute::Playing() const {
  const game::GameController* gc = game::RunningPlay::Controller();
  return gc && gc->isPlaying();
}

void UiRoute::Observe() {
  FollowPlay();
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  if (scenes_.empty() || scenes_.back() != scene) {
    scenes_.push_back(scene);
    if (onLine) onLine("scene: " + scene);
    playFrames_ = 0;
    checkDueAt_ = engine::Time::realtimeAsDouble() + kTapSettle;
  }
  if (game::GameController* gc = game::RunningPlay::Controller()) {
    maxCombo_ = std::max(maxCombo_, gc->playerPPSystem.maxCombo);
    // The difficulty the play itself runs at, not what a screen set since.
    if (gc->isPlaying()) playDifficulty_ = DifficultyName(gc->Session()->difficulty());
    // The play's own screen, once it has been playing a while.
    if (gc->isPlaying() && ++playFrames_ == 240) Shoot(scene);
  }
  // A question or notice in the common popup, said once as it comes up.
  if (engine::Time::frameCount() % kPopupCheckFrames == 0) {
    const auto* popup = engine::Object::FindObjectOfType<game::CommonPopup>();
    std::string shown;
    if (popup && popup->isShown())
      shown = (popup->titleText ? popup->titleText->text : "") + " | " +
              (popup->messageText ? popup->messageText->text : "");
    if (!shown.empty() && shown != popupShown_ && onLine) onLine("popup: " + shown);
    popupShown_ = shown;
    // A toast, said once as it comes up.
    auto* toast = engine::Object::FindObjectOfType<game::Toast>();
    const std::string said = toast && toast->isActiveAndEnabled() ? toast->infoText : "";
    if (!said.empty() && said != toastShown_ && onLine) onLine("toast: " + said);
    toastShown_ = said;
  }
  game::TwoDrummelGameResult* versus = RouteVersusResult();
  if (versus && !versusShown_) {
    PlayReport r;
    if (const game::DataTransaction* data = game::DataTransaction::Instance())
      r = PlayReport::FromFinishedPlay(*data, maxCombo_);
    r.autoplay = playAuto_;
    r.playerCoin = game::LevelProgress::GetPlayerCoin();
    maxCombo_ = 0;
    results_.push_back(r);
    if (onLine) {
      for (const std::string& line : ResultScreenLines(*versus)) onLine("screen: " + line);
      for (const std::string& line : r.SummaryLines()) onLine(line);
    }
  }
  versusShown_ = versus != nullptr;
  // The challenge result: its panel's lines and the play's figures, once.
  const auto challengeLines = ChallengeResultLines();
  if (challengeLines && !challengeResultShown_) {
    PlayReport r;
    if (const game::DataTransaction* data = game::DataTransaction::Instance()) {
      r = PlayReport::FromFinishedPlay(*data, maxCombo_);
      // A challenge play leaves its figures in its record only.
      if (const game::MatchRecorder* rec = data->matchRecorder.get()) {
        r.perfect = rec->PerfectCount;
        r.good = rec->GoodCount;
        r.cool = rec->CoolCount;
        r.miss = rec->MissCount;
        r.accuracy = rec->Accuracy;
      }
    }
    r.autoplay = playAuto_;
    r.playerCoin = game::LevelProgress::GetPlayerCoin();
    maxCombo_ = 0;
    results_.push_back(r);
    if (onLine) {
      for (const std::string& line : *challengeLines) onLine("screen: " + line);
      for (const std::string& line : r.SummaryLines()) onLine(line);
    }
  }
  challengeResultShown_ = challengeLines.has_value();
  game::KezGameResult* result = ShownResult();
  if (result && !resultShown_) {
    PlayReport r;
    if (const game::DataTransaction* data = game::DataTransaction::Instance())
      r = PlayReport::FromFinishedPlay(*data, maxCombo_);
    r.autoplay = playAuto_;
    if (const game::LevelController* level = game::LevelController::ins) {
      if (auto song = level->GetCurrentSong()) {
        r.song = song->id;
        r.highScore = game::LevelProgress::GetHighScore(level->SongScoreMode(), level->EventIdText() + r.song);
      }
      r.newHighScore = level->isNewHighScore;
      r.difficulty = DifficultyName(level->gameDifficultMode);
    }
    if (dynamic_cast<game::KezGameResultFood*>(result)) FillFoodRun(r);
    r.playerCoin = game::LevelProgress::GetPlayerCoin();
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

void UiRoute::TakeNextInput(game::GameController& gc) {
  // The next play takes what the script asked for; the one after, touches again.
  playInput_ = nextInput_;
  playTouches_ = std::move(nextTouches_);
  nextInput_ = PlayInput::Chart;
  nextTouches_ = TouchScript{};
  playAuto_ = playInput_ == PlayInput::Auto;
  // Each play picks from a seed of its own (its number on the route): its
  // lucky stars never follow how long the screens before it took.
  engine::Random::InitState(HeadlessPlay::kRandomSeed + ++plays_);
  // What the auto-play skill does, before the play loads (its notes are laid out for it).
  if (playAuto_) gc.AutoPlay();
}

void UiRoute::FollowPlay() {
  game::GameController* gc = game::RunningPlay::Controller();
  if (gc != followed_.get()) {
    followed_ = gc;
    playerGiven_ = false;
    songEnded_ = false;
    if (player_) engine::Object::Destroy(player_.get());
    player_ = nullptr;
    if (!gc) return;
    TakeNextInput(*gc);
  }
  if (!gc) return;
  // A controller that plays one song after another (the food table) ends each before the
  // next starts, on the same chart object: each is a play of its own.
  if (playerGiven_ && (!gc->GameStarted() || (gc->Chart() != playedChart_.get() && gc->isPlaying()))) {
    playerGiven_ = false;
    songEnded_ = true;
    if (player_) engine::Object::Destroy(player_.get());
    player_ = nullptr;
  }
  if (playerGiven_) return;
  const bool halted = gc->gameState == game::GameState::PAUSE_TUTORIAL;
  if (!gc->isPlaying() && !halted) return;
  // The next song takes what the script asked for by the time it starts.
  if (songEnded_) {
    songEnded_ = false;
    TakeNextInput(*gc);
  }
  playerGiven_ = true;
  playedChart_ = gc->Chart();
  auto* holder = engine::GameObject::Create("RoutePlayer");
  engine::Object::DontDestroyOnLoad(holder);
  player_ = holder;
  if (playAuto_) {
    if (onLine) onLine("play: auto play");
    return;
  }
  // The hop play is steered, not tapped: a finger slides the ball onto each platform.
  if (playInput_ == PlayInput::Chart && dynamic_cast<game::BouncewayGameController*>(gc)) {
    holder->AddComponent<BouncewayAutoSteer>();
    if (onLine) onLine("play: a finger steering");
    return;
  }
  std::optional<TouchScript> touches;
  if (playInput_ == PlayInput::File) touches = std::move(playTouches_);
  else touches = TouchesForPlay(*gc, options_.side);
  if (!touches) return;
  if (onLine) onLine("play: " + std::to_string(touches->touches().size()) + " touches");
  holder->AddComponent<TouchScriptPlayer>()->script = std::move(*touches);
}

void UiRoute::Frame() {
  if (pump && !pump()) engine::Application::Quit();
  sceneOfLastFrame_ = engine::SceneManager::GetActiveScene().handle;
  engine::EngineLoop::RunFrame(engine::EngineLoop::frameStep());
  // The story's dialogue is read as it comes, between the route's own taps;
  // a question is the route's to answer.
  if (auto read = DialogueReader::ReadLine(false); read && onLine) onLine(*read);
  Observe();
  if (checkDueAt_ >= 0 && engine::Time::realtimeAsDouble() >= checkDueAt_) CheckScreen();
}

void UiRoute::RunFor(double seconds) {
  const double end = engine::Time::realtimeAsDouble() + seconds;
  while (engine::Time::realtimeAsDouble() < end && !engine::Application::isQuitting()) Frame();
}

// On a result screen the player reads the whole result before tapping or dragging on.
bool UiRoute::ReadingResult() const {
  return engine::SceneManager::GetActiveScene().name == game::SceneController::SCENE_GAME_RESULT && !resultShown_;
}

bool UiRoute::Tap(const UiStep& step, std::string& error, bool* tapped, double patience) {
  if (tapped) *tapped = false;
  const double settled = lastTapAt_ < 0 ? 0 : lastTapAt_ + kTapSettle;
  RoutePatience waited(kTapPatience, kRealPatience);
  // Out of a play, and of those the seconds the screen could be read.
  PopupWait idle(patience, kRealPatience), lookedFor(patience, kRealPatience);
  const bool playingBefore = Playing();
  double tappableSince = -1;  // when the button last became tappable; below 0: it is not
  std::string why = "the screen is still changing";
  for (;;) {
    if (engine::Application::isQuitting()) {
      error = "line " + std::to_string(step.line) + ": the game quit before the tap on " + step.PathText();
      return false;
    }
    const double now = engine::Time::realtimeAsDouble();
    const bool reading = ReadingResult();
    if (now >= settled && !reading) {
      engine::Vector2 point;
      why = WhyNotTappable(step.path, &point);
      if (!why.empty()) {
        tappableSince = -1;
      } else if (tappableSince < 0) {
        tappableSince = now;
      } else if (now - tappableSince >= kReaction) {
        Shoot(scenes_.back() + "-" + step.path.back());
        const double pressedAt = engine::Time::realtimeAsDouble();
        click(point, true);
        Frame();
        click(point, false);
        Frame();
        if (step.twice) {
          // The impatient finger lands again where it was, on whatever the first tap left there.
          while (engine::Time::realtimeAsDouble() < pressedAt + kDoubleTapGap && !engine::Application::isQuitting())
            Frame();
          click(point, true);
          Frame();
          click(point, false);
          Frame();
        }
        lastTapAt_ = engine::Time::realtimeAsDouble();
        checkDueAt_ = lastTapAt_ + kTapSettle;
        if (tapped) *tapped = true;
        return true;
      }
    }
    // A popup that may not come: none within a moment (a tap*'s run counts
    // from when the screen can be read), or a play that starts meanwhile, and
    // the route goes on.
    const bool playStarted = !step.repeat && !playingBefore && Playing();
    if (step.ifShown && tappableSince < 0 && ((step.repeat ? lookedFor : idle).Over() || playStarted)) return true;
    if (waited.RunOut()) {
      error = "line " + std::to_string(step.line) + ": " + why;
      Shoot(scenes_.back() + "-failed");
      return false;
    }
    const RoutePatience::Frame frame = CountedFrame(waited);
    idle.Count(frame);
    // A popup's moment starts once the screen can be read.
    lookedFor.Count(frame, now >= settled && !reading);
  }
}

bool UiRoute::Expect(const UiStep& step, std::string& error) {
  if (step.atOnce) {
    const std::string why = WhyNotExpected(step);
    if (why.empty()) return true;
    error = "line " + std::to_string(step.line) + ": " + why;
    Shoot(scenes_.back() + "-failed");
    return false;
  }
  return WaitUntilHolds(step, error, [](const UiStep& s) { return WhyNotExpected(s); });
}

bool UiRoute::WaitCentreOnScreen(const UiStep& step, std::string& error) {
  // Never on the screen the last tap is leaving.
  const double settled = lastTapAt_ < 0 ? 0 : lastTapAt_ + kTapSettle;
  while (engine::Time::realtimeAsDouble() < settled && !engine::Application::isQuitting()) Frame();
  UiStep shown = step;
  shown.kind = UiStep::Kind::Expect;
  auto onScreen = [](const UiStep& s) -> std::string {
    if (std::string why = WhyNotExpected(s); !why.empty()) return why;
    const auto at = ScreenCentre(FindTarget(s.path));
    const auto w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (!at || at->x < 0 || at->y < 0 || at->x > w || at->y > h) return s.PathText() + " has its centre off the screen";
    return {};
  };
  return WaitUntilHolds(shown, error, onScreen);
}

bool UiRoute::Wheel(const UiStep& step, std::string& error) {
  if (!WaitCentreOnScreen(step, error)) return false;
  // Down the page is the wheel turned towards the player.
  wheel(*ScreenCentre(FindTarget(step.path)), engine::Vector2(0, static_cast<float>(-step.number)));
  Frame();
  checkDueAt_ = engine::Time::realtimeAsDouble() + kTapSettle;
  return true;
}

bool UiRoute::WaitDraggable(const UiStep& step, std::string& error, engine::Vector2& from) {
  // As a tap waits: past the screen the last tap is leaving and a result
  // being read, the row uncovered (a board's loading cover gone) for the
  // player's reaction.
  const double settled = lastTapAt_ < 0 ? 0 : lastTapAt_ + kTapSettle;
  RoutePatience waited(kTapPatience, kRealPatience);
  double reachedSince = -1;
  std::string why = "the screen is still changing";
  for (;;) {
    if (engine::Application::isQuitting()) {
      error = "line " + std::to_string(step.line) + ": the game quit before the drag on " + step.PathText();
      return false;
    }
    const double now = engine::Time::realtimeAsDouble();
    if (now >= settled && !ReadingResult()) {
      why = WhyNotDraggable(step.path, &from);
      if (!why.empty()) reachedSince = -1;
      else if (reachedSince < 0) reachedSince = now;
      else if (now - reachedSince >= kReaction) return true;
    }
    if (waited.RunOut()) {
      error = "line " + std::to_string(step.line) + ": " + why;
      Shoot(scenes_.back() + "-failed");
      return false;
    }
    CountedFrame(waited);
  }
}

bool UiRoute::Drag(const UiStep& step, std::string& error) {
  engine::Vector2 from;
  if (!WaitDraggable(step, error, from)) return false;
  // A finger's swipe: pressed at the centre, slid over a few frames (a fling at this pace), let go where it ends.
  const engine::Vector2 by(static_cast<float>(step.dx), static_cast<float>(-step.dy));
  constexpr int kSlideFrames = 8;
  click(from, true);
  Frame();
  for (int i = 1; i <= kSlideFrames; ++i) {
    move(from + by * (static_cast<float>(i) / kSlideFrames));
    Frame();
  }
  click(from + by, false);
  Frame();
  checkDueAt_ = engine::Time::realtimeAsDouble() + kTapSettle;
  return true;
}

bool UiRoute::CheckOutcome(const UiStep& step, std::string& error) {
  if (step.kind == UiStep::Kind::Music) {
    // Playing is a position that moves on between two looks.
    std::optional<double> heard;
    return WaitUntilHolds(step, error, [&heard](const UiStep& s) { return WhyNotMusic(s, heard); });
  }
  if (step.kind == UiStep::Kind::Sound) {
    auto whyNot = [this](const UiStep& s) { return WhyNotSound(s, soundsStarted_, soundMark_); };
    const std::string why = step.atOnce ? whyNot(step) : std::string();
    const bool held = step.atOnce ? why.empty() : WaitUntilHolds(step, error, whyNot);
    if (!why.empty()) {
      error = "line " + std::to_string(step.line) + ": " + why;
      Shoot(scenes_.back() + "-failed");
    }
    // A started step looks afresh at what starts after it.
    if (step.started) soundsStarted_.clear();
    return held;
  }
  if (step.kind == UiStep::Kind::Painted) {
    // The window's next frame, once: a picture drawn wrong stays wrong, and a
    // wait would let the next speaker's box pass for this one.
    auto frame = std::make_shared<std::optional<std::shared_ptr<engine::Texture2D>>>();
    engine::ScreenCapture::RequestNextFrame([frame](std::shared_ptr<engine::Texture2D> f) { *frame = std::move(f); });
    for (int i = 0; i < kFrameWait && !frame->has_value() && !engine::Application::isQuitting(); ++i) Frame();
    const std::string why = WhyNotPainted(step, frame->value_or(nullptr).get());
    if (why.empty()) return true;
    error = "line " + std::to_string(step.line) + ": " + why;
    Shoot(scenes_.back() + "-failed");
    return false;
  }
  if (step.atOnce) {
    const std::string why = WhyNotOutcome(step, &screenCheck);
    if (why.empty()) return true;
    error = "line " + std::to_string(step.line) + ": " + why;
    Shoot(scenes_.back() + "-failed");
    return false;
  }
  return WaitUntilHolds(step, error, [this](const UiStep& s) { return WhyNotOutcome(s, &screenCheck); });
}

std::string UiRoute::WhyNotMusic(const UiStep& step, std::optional<double>& heard) {
  game::AudioManager2* audio = game::AudioManager2::Existing();
  engine::AudioSource* music = audio ? audio->bgmSource.get() : nullptr;
  const bool sounding = music && music->clip() && music->isPlaying();
  const std::optional<double> before = std::exchange(heard, sounding ? std::optional(music->time()) : std::nullopt);
  auto at = [](double seconds) { return NumberText(std::round(seconds * 100) / 100) + " s"; };
  if (!step.collected) return sounding ? "the music plays, at " + at(music->time()) : std::string();
  if (!music || !music->clip()) return "no music is set";
  if (!sounding) return "the music is paused at " + at(music->time());
  if (!before || *before == *heard) return "the music stands at " + at(*heard);
  return {};
}

std::string UiRoute::WhyNotSound(const UiStep& step, std::vector<engine::AudioSource::Sounding>& started,
                                 uint64_t& mark) {
  for (auto& s : engine::AudioSource::StartedSince(mark)) started.push_back(std::move(s));
  const auto& heard = step.started ? started : engine::AudioSource::SoundingNow();
  auto fits = [&step](const engine::AudioSource::Sounding& s) {
    return s.volume > 0 && (step.text == "*" || s.clip == step.text);
  };
  const bool found = std::any_of(heard.begin(), heard.end(), fits);
  if (found == step.collected) return {};
  // A run of the same clip at one volume (a dialogue's typing blips) is named once with its count.
  std::string list;
  for (size_t i = 0, n = 1; i < heard.size(); i += n) {
    for (n = 1; i + n < heard.size() && heard[i + n].clip == heard[i].clip && heard[i + n].volume == heard[i].volume;)
      ++n;
    list += (list.empty() ? "" : ", ") + heard[i].clip + " (volume " +
            NumberText(std::round(heard[i].volume * 100) / 100) + ")" + (n > 1 ? " x" + std::to_string(n) : "");
  }
  const std::string what = step.started ? "started" : "sounding";
  return step.text + (found ? " is " : " is not ") + (step.started ? "started" : "playing") + "; " + what + ": " +
         (list.empty() ? "nothing" : list);
}

bool UiRoute::WaitUntilHolds(const UiStep& step, std::string& error,
                             const std::function<std::string(const UiStep&)>& whyNot) {
  RoutePatience waited(kExpectPatience, kRealPatience);
  std::string kept;
  for (;;) {
    const std::string met = whyNot(step);
    if (met.empty()) return true;
    const std::string why = kept = KeptReason(kept, met);
    if (waited.RunOut() || engine::Application::isQuitting()) {
      error = "line " + std::to_string(step.line) + ": " + why;
      Shoot(scenes_.back() + "-failed");
      return false;
    }
    CountedFrame(waited);
  }
}

std::string UiRoute::KeptReason(const std::string& kept, const std::string& met) {
  const bool absent = (met.rfind("no ", 0) == 0 && met.find(" on scene ") != std::string::npos) ||
                      met.find(" is hidden") != std::string::npos;
  return absent && !kept.empty() ? kept : met;
}

std::string UiRoute::GameState() {
  const game::GameController* gc = game::RunningPlay::Controller();
  return engine::SceneManager::GetActiveScene().name + " " +
         (gc ? std::to_string(static_cast<int>(gc->gameState)) : std::string("-"));
}

RoutePatience::Frame UiRoute::CountedFrame(RoutePatience& patience) {
  RoutePatience::Frame counted;
  counted.playing = Playing();
  const double from = engine::Time::realtimeAsDouble();
  Frame();
  counted.workInFlight = engine::BackgroundWork::InFlight() > 0;
  counted.virtualSeconds = engine::Time::realtimeAsDouble() - from;
  counted.state = GameState();
  patience.Count(counted);
  return counted;
}

bool UiRoute::SwitchNetwork(const UiStep& step, std::string& error) {
  const std::string way = step.up ? "network up" : "network down";
  const char* folder = std::getenv(NetworkSwitch::kFolderVariable);
  if (!folder || !*folder) {
    error = "line " + std::to_string(step.line) + ": " + way +
            " needs the journey runner (rb_journey), which holds the hosts";
    return false;
  }
  const int number = ++networkSwitches_;
  if (!NetworkSwitch::WriteAsk(folder, {number, step.up})) {
    error = "line " + std::to_string(step.line) + ": cannot ask for " + way + " in " + folder;
    return false;
  }
  // The game runs on meanwhile, as it does while a player's line drops.
  const auto from = std::chrono::steady_clock::now();
  for (;;) {
    const auto answer = NetworkSwitch::ReadAnswer(folder);
    if (answer && answer->number == number) {
      if (!answer->why.empty()) {
        error = "line " + std::to_string(step.line) + ": " + way + ": " + answer->why;
        return false;
      }
      break;
    }
    if (RealSecondsSince(from) > kNetworkSwitchSeconds || engine::Application::isQuitting()) {
      error = "line " + std::to_string(step.line) + ": the journey runner did not answer " + way;
      return false;
    }
    Frame();
    // A frame's real time each: a headless clock would run ahead, and what the drop
    // shows at once (a toast) would be gone before the next step looks.
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  onLine(way);
  Frame();
  return true;
}

bool UiRoute::Run(std::string& error) {
  const auto& steps = script_.steps();
  for (next_ = 0; next_ < steps.size(); ++next_) {
    const UiStep& step = steps[next_];
    while (engine::Time::realtimeAsDouble() < step.time && !engine::Application::isQuitting()) Frame();
    if (engine::Application::isQuitting()) {
      error = "line " + std::to_string(step.line) + ": the game quit before the route's end";
      return false;
    }
    switch (step.kind) {
      case UiStep::Kind::Tap: {
        if (!step.repeat) {
          if (!Tap(step, error)) return false;
          break;
        }
        // tap*: one popup after another for as long as they come; the first
        // may wait for what holds it back (an achievement's notification).
        bool tapped = true;
        for (int times = 0; tapped && times < kMaxRepeats; ++times)
          if (!Tap(step, error, &tapped, times == 0 ? kFirstOfRunPatience : kIfShownPatience)) return false;
        break;
      }
      case UiStep::Kind::Expect:
      case UiStep::Kind::Absent:
        if (!Expect(step, error)) return false;
        break;
      case UiStep::Kind::Wheel:
        if (!Wheel(step, error)) return false;
        break;
      case UiStep::Kind::Drag:
        if (!Drag(step, error)) return false;
        break;
      case UiStep::Kind::Type:
        typeText(step.text);
        Frame();
        break;
      case UiStep::Kind::Key:
        for (engine::KeyCode held : step.held) key(held, true);
        key(step.key, true);
        Frame();
        key(step.key, false);
        for (auto held = step.held.rbegin(); held != step.held.rend(); ++held) key(*held, false);
        Frame();
        break;
      case UiStep::Kind::Wait: RunFor(step.seconds); break;
      case UiStep::Kind::Shot: Shoot(step.text); break;
      case UiStep::Kind::Page:
        if (!game::Html5Game::NavigateCurrent(step.text)) {
          error = "line " + std::to_string(step.line) + ": no web page is open to go to " + step.text;
          return false;
        }
        onLine("page: " + step.text);
        Frame();
        break;
      case UiStep::Kind::Touches: {
        std::string why;
        auto touches = TouchScript::LoadFile(step.text, &why);
        if (!touches) {
          error = "line " + std::to_string(step.line) + ": " + why;
          return false;
        }
        nextInput_ = PlayInput::File;
        nextTouches_ = std::move(*touches);
        break;
      }
      case UiStep::Kind::AutoPlay: nextInput_ = PlayInput::Auto; break;
      case UiStep::Kind::Background:
        // As a player switching to another app and back.
        onLine("background");
        engine::EngineLoop::RaiseApplicationPause(true);
        Frame();
        engine::EngineLoop::RaiseApplicationPause(false);
        Frame();
        break;
      case UiStep::Kind::Hidden: {
        // Away as long as asked: frames keep being offered, as the window's
        // loop offers them, for the game to run or to stand still.
        onLine("hidden: " + SecondsText(step.seconds));
        if (minimise) minimise(true);
        else engine::EngineLoop::RaiseApplicationPause(true);
        const int frames = static_cast<int>(std::ceil(step.seconds / engine::EngineLoop::frameStep() - 1e-9));
        for (int i = 0; i <= frames && !engine::Application::isQuitting(); ++i) Frame();
        if (minimise) minimise(false);
        else engine::EngineLoop::RaiseApplicationPause(false);
        Frame();
        break;
      }
      case UiStep::Kind::Close:
        // The last step: the game ends now, with no settling frames that
        // would let a spin or a count run out first.
        onLine("close");
        if (closeWindow) {
          closeWindow();
          Frame();
        }
        if (!engine::Application::isQuitting()) engine::Application::Quit();
        return ScreenCheckPassed(error);
      case UiStep::Kind::Unfocused:
        onLine("unfocused: " + SecondsText(step.seconds));
        if (focus) focus(false);
        else engine::EngineLoop::RaiseApplicationFocus(false);
        Frame();
        RunFor(step.seconds);
        if (focus) focus(true);
        else engine::EngineLoop::RaiseApplicationFocus(true);
        Frame();
        break;
      case UiStep::Kind::Network:
        if (!SwitchNetwork(step, error)) return false;
        break;
      case UiStep::Kind::Resize:
        onLine("resize: " + std::to_string(step.width) + "x" + std::to_string(step.height));
        if (resize) {
          resize(step.width, step.height);
        } else {
          engine::Screen::SetResolution(step.width, step.height);
          engine::Canvas::ForceUpdateCanvases();
        }
        // A few frames, so what lays itself out late has followed the new shape.
        for (int i = 0; i < 3; ++i) Frame();
        break;
      case UiStep::Kind::ExpectNumber:
      case UiStep::Kind::Count:
      case UiStep::Kind::Gap:
      case UiStep::Kind::TypeSize:
      case UiStep::Kind::LineShare:
      case UiStep::Kind::Room:
      case UiStep::Kind::Contrast:
      case UiStep::Kind::Shadow:
      case UiStep::Kind::Inside:
      case UiStep::Kind::Covers:
      case UiStep::Kind::Box:
      case UiStep::Kind::Stretch:
      case UiStep::Kind::Picture:
      case UiStep::Kind::Corner:
      case UiStep::Kind::Painted:
      case UiStep::Kind::OnNote:
      case UiStep::Kind::Stored:
      case UiStep::Kind::Coins:
      case UiStep::Kind::Best:
      case UiStep::Kind::Achievement:
      case UiStep::Kind::Music:
      case UiStep::Kind::Sound:
        if (!CheckOutcome(step, error)) return false;
        break;
    }
  }
  RunFor(kSettleSeconds);
  Shoot(scenes_.back());
  return ScreenCheckPassed(error);
}

bool UiRoute::ScreenCheckPassed(std::string& error) const {
  if (options_.screenCheck && !faults_.empty()) {
    error = "the screen check found " + std::to_string(faults_.size()) + " fault" + (faults_.size() == 1 ? "" : "s") +
            ", the first: " + faults_.front().Text();
    return false;
  }
  return true;
}

}  // namespace app
