// The game executable. Headless on the virtual clock: plays one song from
// boot to the result screen and prints what that screen shows, or with
// --frames boots the first registered scene and runs that many frames.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "app/RunOptions.h"
#include "engine/app/Application.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "rhythmbattle: %s\n", message.c_str());
  return 1;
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

int Play(const app::RunOptions& options) {
  app::HeadlessPlay play(options);
  play.onStage = [](const std::string& stage) { std::printf("load: %s\n", stage.c_str()); };
  play.onEvent = [](const std::string& what) { std::printf("play: %s\n", what.c_str()); };
  play.onLog = [](engine::LogLevel level, const std::string& text) {
    const char* tag = level == engine::LogLevel::Error ? "error" : level == engine::LogLevel::Warning ? "warning" : "log";
    std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
  };
  std::string error;
  if (!play.Start(error)) return Fail(error);
  std::printf("play: %s, %s, %s\n", options.song.c_str(), app::DifficultyName(options.difficulty).c_str(),
              options.autoplay() ? "auto play" : ("input " + options.inputFile).c_str());
  std::fflush(stdout);
  if (!play.RunToResult()) {
    return Fail("the play did not reach the result screen within " + std::to_string(play.frames()) + " frames");
  }
  const app::PlayReport report = play.Report();
  for (const std::string& line : play.ScreenLines()) std::printf("screen: %s\n", line.c_str());
  for (const std::string& line : report.SummaryLines()) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  if (!options.resultJson.empty()) {
    std::ofstream out(options.resultJson, std::ios::trunc);
    out << report.ToJson().dump(2) << "\n";
    out.close();
    if (!out) return Fail(options.resultJson + ": cannot write the result file");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::RunOptions options;
  std::string error;
  switch (app::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case app::ParseOutcome::Help: std::fputs(app::UsageText().c_str(), stdout); return 0;
    case app::ParseOutcome::Error:
      std::fprintf(stderr, "rhythmbattle: %s\n%s", error.c_str(), app::UsageText().c_str());
      return 2;
    case app::ParseOutcome::Run: break;
  }
  if (options.bootFrames) return BootCheck(options);
  return Play(options);
}
