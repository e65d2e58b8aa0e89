// The game executable. With a display and nothing asked of it, the whole game
// in the window from its home screen, until the window closes. Asked for a
// song, plays it from boot to the result screen and prints what that screen
// shows: in a window on the real clock when a display is there (until the
// window closes), else headless on the virtual clock. With --frames alone it
// boots the first registered scene and runs that many frames.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/ContentHost.h"
#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "app/RunOptions.h"
#include "app/ScreenFonts.h"
#include "app/UiRoute.h"
#include "app/WindowPlay.h"
#include "app/WindowScene.h"
#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/stage/CharacterBenchScene.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSettings.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "misc/ads/BannerStrip.h"
#include "platform/PlatformServices.h"
#include "platform/desktop/DesktopAudioDevice.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopWindow.h"
#include "ui/toolkit/BackKey.h"

namespace {

// A route in the window draws one frame in this many (and every picture).
constexpr int kRoutePresentInterval = 6;

int Fail(const std::string& message) {
  std::fprintf(stderr, "rhythmbattle: %s\n", message.c_str());
  return 1;
}

// The bench shows only characters the assets hold; one it cannot find is
// refused before a window opens, naming those it can show.
std::string UnknownBenchCharacter(const app::RunOptions& options) {
  if (options.screen != "character-bench") return {};
  if (!options.assets.empty()) engine::Application::set_streamingAssetsPath(options.assets);
  const std::vector<std::string> known = game::CharacterBenchScene::Available();
  for (const std::string& id : options.characters) {
    if (std::find(known.begin(), known.end(), id) != known.end()) continue;
    std::string list;
    for (const std::string& k : known) list += " " + k;
    return "unknown character '" + id + "' (characters:" + list + ")";
  }
  return {};
}

// A headless run ends by keeping what it earned; when the settings cannot
// be written, it says so and fails.
int KeptOrFail() {
  if (engine::Settings::Save()) return 0;
  return Fail("what this run earned is not kept: " + engine::Settings::NotSavedReason());
}

int BootCheck(const app::RunOptions& options) {
  if (!options.assets.empty()) engine::Application::set_streamingAssetsPath(options.assets);
  if (!options.dataDir.empty()) engine::Application::set_persistentDataPath(options.dataDir);
  platform::PlatformServices::Start(options.platformArgs);
  app::RegisterGame();
  auto names = engine::SceneManager::RegisteredNames();
  engine::SceneManager::LoadSceneNow(names.front());
  // The game may quit on its own (Application::Quit); stop with it.
  for (int i = 0; i < *options.bootFrames && !engine::Application::isQuitting(); ++i) engine::EngineLoop::RunFrame();
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  std::printf("boot: scene %s, %d frames, %.3f s virtual\n", engine::SceneManager::GetActiveScene().name.c_str(),
              engine::Time::frameCount(), engine::Time::realtimeAsDouble());
  engine::EngineLoop::ResetEngine();
  return 0;
}

int Play(app::RunOptions options, std::unique_ptr<platform::DesktopWindow> window) {
  // In the window a person plays, unless the notes are to play themselves.
  options.livePlayer = window && !options.autoplayAsked && options.inputFile.empty();
  app::HeadlessPlay play(options);
  play.onStage = [](const std::string& stage) { std::printf("load: %s\n", stage.c_str()); };
  play.onEvent = [](const std::string& what) { std::printf("play: %s\n", what.c_str()); };
  play.onLog = [](engine::LogLevel level, const std::string& text) {
    const char* tag = level == engine::LogLevel::Error     ? "error"
                      : level == engine::LogLevel::Warning ? "warning"
                                                           : "log";
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
  };
  if (window) {
    app::WindowPlay::BindLaneKeys(window->input());
    engine::AudioSettings::SetDevice(platform::DesktopAudioDevice::OpenOrClockOnly({}));
  }
  std::string error;
  if (!play.Start(error)) return Fail(error);
  const std::string how = options.livePlayer   ? "keys, mouse and touch"
                          : options.autoplay() ? "auto play"
                                               : "input " + options.inputFile;
  std::printf("play: %s, %s, %s%s\n", play.options().song.c_str(),
              app::DifficultyName(play.options().difficulty).c_str(), how.c_str(),
              window ? (", window (" + window->rendererName() + ")").c_str() : "");
  // A mode of its own plays in its own scene.
  if (options.mode != game::GameMode::FreePlay)
    std::printf("play: mode %s in scene %s\n", game::GameModeName(options.mode).c_str(),
                game::LevelController::GetSceneGameName().c_str());
  std::fflush(stdout);
  auto report = [&]() -> bool {
    const app::PlayReport r = play.Report();
    for (const std::string& line : play.ScreenLines()) std::printf("screen: %s\n", line.c_str());
    for (const std::string& line : r.SummaryLines()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (!options.resultJson.empty()) {
      std::ofstream out(options.resultJson, std::ios::trunc);
      out << r.ToJson().dump(2) << "\n";
      out.close();
      if (!out) return false;
    }
    return true;
  };
  if (window) {
    bool written = true, shotSaved = false;
    app::WindowPlay::Settings settings;
    settings.fps = options.fps;
    settings.screenshot = options.screenshot;
    settings.screenshotFrame = options.bootFrames.value_or(0);
    if (!app::WindowPlay::Run(
            play, *window, settings, [&] { written = report(); }, error, &shotSaved))
      return Fail(error);
    play.Stop();
    if (!written) return Fail(options.resultJson + ": cannot write the result file");
    if (shotSaved) std::printf("screenshot: %s after frame %d\n", options.screenshot.c_str(), settings.screenshotFrame);
    return 0;
  }
  if (!play.RunToResult()) {
    if (!play.failure().empty()) return Fail(play.failure());
    return Fail("the play did not reach the result screen within " + std::to_string(play.frames()) + " frames");
  }
  play.SettleBackendCalls();
  if (!report()) return Fail(options.resultJson + ": cannot write the result file");
  return KeptOrFail();
}

// One screen alone in the window (--screen), no play; or, with no screen
// named, the whole game from its home screen until the window closes.
int ShowScreen(const app::RunOptions& options, platform::DesktopWindow& window) {
  if (!options.assets.empty()) engine::Application::set_streamingAssetsPath(options.assets);
  if (!options.dataDir.empty()) engine::Application::set_persistentDataPath(options.dataDir);
  platform::PlatformServices::Start(options.platformArgs);
  app::RegisterGame();
  if (!options.language.empty()) game::LanguageChoice::Store(game::LanguageChoice::IndexOf(options.language));
  // The song previews screen takes the host's catalogue, previews and all; the game its characters too.
  app::ContentHost::Apply(options.contentHost);
  // The delay screens read the output device's latency.
  engine::AudioSettings::SetDevice(platform::DesktopAudioDevice::OpenOrClockOnly({}));
  // The lanes' keys for the plays the screens lead to.
  app::WindowPlay::BindLaneKeys(window.input());
  const bool game = options.screen.empty();
  app::WindowScene::Settings settings;
  settings.name = game ? "home" : options.screen;
  settings.endOnEscape = !game;
  // The game says where the player is: each scene, and on the home screen
  // the intro and the ENTER once each shows.
  std::string scene;
  bool intro = false, enter = false;
  if (game)
    settings.afterFrame = [&] {
      const std::string now = engine::SceneManager::GetActiveScene().name;
      if (now != scene) {
        scene = now;
        intro = enter = false;
        std::printf("scene: %s\n", now.c_str());
      }
      auto shows = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go && go->activeInHierarchy();
      };
      if (!intro && shows("GameIntro")) {
        intro = true;
        std::printf("home: the intro\n");
      }
      engine::GameObject* button = engine::GameObject::Find("btnEnter");
      if (!enter && button && game::BackKey::Reachable(button)) {
        enter = true;
        std::printf("home: ENTER\n");
      }
      std::fflush(stdout);
    };
  settings.characters = options.characters;
  if (options.screen == "song-options") settings.song = options.song;
  settings.fps = options.fps;
  settings.screenshot = options.screenshot;
  settings.screenshotFrame = options.bootFrames.value_or(0);
  if (game) std::printf("game: window (%s)\n", window.rendererName().c_str());
  else std::printf("screen: %s, window (%s)\n", options.screen.c_str(), window.rendererName().c_str());
  std::fflush(stdout);
  std::string error;
  bool shotSaved = false;
  const bool ok = app::WindowScene::Run(window, settings, error, &shotSaved);
  // What the game keeps is saved as the window goes.
  engine::EngineLoop::ResetEngine();
  if (!ok) return Fail(error);
  if (shotSaved) std::printf("screenshot: %s after frame %d\n", options.screenshot.c_str(), settings.screenshotFrame);
  return 0;
}

// From the home screen (or --screen's) along a route of a player's steps,
// headless on the virtual clock or, for pictures, drawn into the window,
// where the clicks, text and keys go through the window's own events.
int FromHome(const app::RunOptions& asked, platform::DesktopWindow* window) {
  app::RunOptions options = asked;
  // A route buys, unlocks and moves through weeks as a player would: without
  // a data folder of the player's choosing it plays on fresh data of its
  // own, so it never spends the player's coins. Only the backup and the
  // restore are about the player's own data.
  struct DemoData {
    std::string dir;
    ~DemoData() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } demoData;
  if (options.dataDir.empty() && !options.backup && options.restoreId.empty()) {
    std::string folder = (std::filesystem::temp_directory_path() / "rhythmbattle-route-XXXXXX").string();
    if (!mkdtemp(folder.data())) return Fail("cannot make a data folder for the route");
    demoData.dir = options.dataDir = folder;
    std::printf("route: on a first launch's data in %s\n", folder.c_str());
  }
  std::string error;
  std::optional<app::UiScript> script;
  if (!options.uiScript.empty()) {
    script = app::UiScript::LoadFile(options.uiScript, &error);
    if (!script) return Fail(error);
  } else if (options.sceneMode == app::RunOptions::kWebGameMode) {
    script = app::UiScript::WebGameRoute();
  } else if (options.backup) {
    script = app::UiScript::BackupRoute();
  } else if (!options.restoreId.empty()) {
    script = app::UiScript::RestoreRoute(options.restoreId);
  } else {
    script = app::UiScript::DemoRoute();
  }
  if (!options.shotsDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.shotsDir, ec);
    if (!std::filesystem::is_directory(options.shotsDir, ec))
      return Fail(options.shotsDir + ": cannot make the folder for the pictures");
  }
  app::UiRoute route(options, std::move(*script));
  route.screenCheck = app::ScreenCheck(app::WindowFontsMeasure());
  route.screenCheck.overlays = [] {
    std::vector<const engine::GameObject*> drawn;
    for (game::BannerStripPicture* strip : engine::Object::FindObjectsOfType<game::BannerStripPicture>())
      if (const engine::GameObject* picture = strip->picture.get()) drawn.push_back(picture);
    return drawn;
  };
  route.screenCheck.otherLanguage = [] {
    return game::LanguageChoice::TranslationOn() && game::LanguageChoice::Code() != "en";
  };
  route.screenCheck.outsideNames = [] {
    std::vector<std::string> names;
    if (const game::LevelController* level = game::LevelController::ins)
      for (const auto& song : level->allSongs)
        if (song && !song->isIncludeInBuild)
          for (const std::string* name : {&song->songName, &song->singer, &song->modName}) names.push_back(*name);
    return names;
  };
  route.screenCheck.translation = [](const std::string& english) -> std::optional<std::string> {
    const game::TextTranslator* table = game::TextTranslator::Instance();
    if (!table) return std::nullopt;
    std::string theirs = table->GetText(english, game::LanguageChoice::Code());
    if (theirs.empty() || theirs == english) return std::nullopt;
    return theirs;
  };
  route.onLine = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  int shots = 0;
  if (window) {
    // The route's own clock runs as fast as it can; the pictures are what is looked at.
    window->set_presentInterval(kRoutePresentInterval);
    route.pump = [window] { return window->Pump(); };
    route.click = [](engine::Vector2 p, bool down) { platform::DesktopInput::QueueClick(p, down); };
    route.wheel = [](engine::Vector2 p, engine::Vector2 notches) { platform::DesktopInput::QueueWheel(p, notches); };
    route.move = [](engine::Vector2 p) { platform::DesktopInput::QueueMotion(p); };
    route.typeText = [](const std::string& text) { platform::DesktopInput::QueueText(text); };
    route.key = [](engine::KeyCode k, bool down) { platform::DesktopInput::QueueKey(k, down); };
    route.minimise = [](bool minimised) { platform::DesktopInput::QueueMinimised(minimised); };
    route.focus = [](bool focused) { platform::DesktopInput::QueueFocus(focused); };
    route.closeWindow = [] { platform::DesktopInput::QueueClose(); };
    route.resize = [window](int w, int h) {
      const auto [rw, rh] = app::ReadableWindowSize(w, h);
      window->Resize(rw, rh);
    };
    if (!options.shotsDir.empty())
      route.shoot = [&](const std::string& name) {
        window->CaptureNextFrame();
        engine::EngineLoop::RunFrame(engine::EngineLoop::frameStep());
        auto picture = window->lastCapture();
        char file[128];
        std::snprintf(file, sizeof file, "%02d-%s.png", ++shots, name.c_str());
        const std::string path = (std::filesystem::path(options.shotsDir) / file).string();
        std::string why;
        if (picture && platform::SavePng(*picture, path, &why)) std::printf("shot: %s\n", path.c_str());
        else std::fprintf(stderr, "rhythmbattle: %s: the picture could not be saved %s\n", path.c_str(), why.c_str());
      };
  }
  // Headless, the first screen is built at the size asked, as the window's is
  // at the window's: its pictures are painted for the pixels it stands at.
  if (!window && options.windowWidth > 0) engine::Screen::SetResolution(options.windowWidth, options.windowHeight);
  if (!route.Start(error)) return Fail(error);
  // Headless, the screens keep the size asked, as the window keeps its own,
  // and a turn the game asks for (a sideways play) turns it as it turns the
  // window: the play's lanes and touches then lie where it lays them out.
  if (!window && options.windowWidth > 0) {
    // A resize step changes the size the screens keep.
    auto kept = std::make_shared<std::pair<int, int>>(options.windowWidth, options.windowHeight);
    route.resize = [kept](int w, int h) {
      std::tie(w, h) = app::ReadableWindowSize(w, h);
      *kept = {w, h};
      engine::Screen::SetResolution(w, h);
      engine::Canvas::ForceUpdateCanvases();
    };
    route.pump = [kept, facing = engine::Screen::orientation(), turnedWide = false]() mutable {
      auto& [w, h] = *kept;
      if (const engine::ScreenOrientation o = engine::Screen::orientation(); o != facing) {
        facing = o;
        if (engine::Screen::TurnsFor(o, w, h, turnedWide)) std::swap(w, h);
      }
      if (engine::Screen::width() != w || engine::Screen::height() != h) {
        engine::Screen::SetResolution(w, h);
        engine::Canvas::ForceUpdateCanvases();
      }
      return true;
    };
  }
  if (window) window->Attach();
  const bool ok = route.Run(error);
  if (window) window->Detach();
  if (!ok) return Fail(error);
  return window ? 0 : KeptOrFail();
}

// The window for this run, or none for a headless one (saying why when a
// window was asked for).
std::unique_ptr<platform::DesktopWindow> OpenWindow(const app::RunOptions& options, std::string& error) {
  using Display = app::RunOptions::Display;
  if (options.display == Display::Headless) return nullptr;
  const bool wanted = options.display == Display::Window || !options.screenshot.empty() || !options.screen.empty();
  std::string why;
  if (!wanted && !platform::DesktopWindow::DisplayAvailable(&why)) return nullptr;
  platform::DesktopWindow::Options w;
  // Pictures taken for a check come from the renderer that draws the same everywhere.
  w.softwareRenderer = !options.screenshot.empty();
  if (options.windowWidth > 0) {
    w.width = options.windowWidth;
    w.height = options.windowHeight;
  }
  w.minShortSide = app::kSmallestWindowShortSide;
  w.minLongSide = app::kSmallestWindowLongSide;
  auto window = platform::DesktopWindow::Open(w, &why);
  if (!window) error = why;
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit fails like one on a full disk, rather than ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // Said once, whatever fails to save afterwards; a window also shows it.
  engine::Settings::SetNotSavedHandler([](const std::string& reason) {
    std::fprintf(stderr, "rhythmbattle: nothing will be saved: %s\n", reason.c_str());
  });
  app::RunOptions options;
  std::string error;
  app::MeasureLabelsInWindowFonts();
  switch (app::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case app::ParseOutcome::Help: std::fputs(app::UsageText().c_str(), stdout); return 0;
    case app::ParseOutcome::Error:
      std::fprintf(stderr, "rhythmbattle: %s\n%s", error.c_str(), app::UsageText().c_str());
      return 2;
    case app::ParseOutcome::Run: break;
  }
  if (const std::string grown = app::GrowToReadableWindow(options); !grown.empty())
    std::fprintf(stderr, "rhythmbattle: %s\n", grown.c_str());
  // Asked for on the command line, the log lines show whatever level the environment quiets to.
  if (options.verbose) engine::Debug::SetMinimumLevel(engine::LogLevel::Info);
  if (const std::string unknown = UnknownBenchCharacter(options); !unknown.empty()) return Fail(unknown);
  if (options.bootFrames && options.screenshot.empty()) return BootCheck(options);
  std::string why;
  // A route is headless unless its pictures are wanted.
  app::RunOptions windowAsk = options;
  if (options.route() && options.shotsDir.empty() && options.display == app::RunOptions::Display::Auto) {
    windowAsk.display = app::RunOptions::Display::Headless;
    windowAsk.screen.clear();
  }
  if (!options.shotsDir.empty()) windowAsk.screenshot = "shots";
  auto window = OpenWindow(windowAsk, why);
  if (!window && !why.empty()) {
    if (!options.screenshot.empty()) return Fail("no window for --screenshot: " + why);
    if (!options.screen.empty() && !options.route()) return Fail("no window for --screen: " + why);
    if (!options.shotsDir.empty()) return Fail("no window for --shots: " + why);
    std::fprintf(stderr, "rhythmbattle: %s; playing headless\n", why.c_str());
  }
  if (options.route()) return FromHome(options, window.get());
  if (!options.screen.empty() || (window && options.wholeGame())) return ShowScreen(options, *window);
  return Play(options, std::move(window));
}
