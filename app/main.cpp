// The game executable. Boots the engine headless on the virtual clock, loads
// the first registered scene and runs a number of frames.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"

namespace {

struct Options {
  std::string assets;
  std::string dataDir;
  int frames = 10;
  std::vector<std::string> platformArgs;  // handed to the platform services
};

// Options the platform services read for themselves.
bool IsPlatformOption(const std::string& a) {
  for (const char* prefix : {"--platform=", "--ads=", "--ads-delivery=", "--remote-config=", "--cloud-config="})
    if (a.rfind(prefix, 0) == 0) return true;
  return a == "--debug-console";
}

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: rhythmbattle [--assets DIR] [--data-dir DIR] [--frames N] [--help]\n"
               "  --assets DIR    installed assets folder\n"
               "  --data-dir DIR  user data folder\n"
               "  --frames N      frames to run headless (default 10)\n"
               "  --platform=local|fake, --ads=completed|skipped|failed|nofill, --remote-config=SRC,\n"
               "  --cloud-config=SRC, --debug-console: platform service options\n");
}

// Returns 0 to go on, 1 for a bad option, 2 after --help.
int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "rhythmbattle: %s needs a value\n", a.c_str());
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      PrintUsage(stdout);
      return 2;
    } else if (a == "--assets") {
      if (!value(o.assets)) return 1;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return 1;
    } else if (a == "--frames") {
      std::string n;
      if (!value(n)) return 1;
      char* end = nullptr;
      long v = std::strtol(n.c_str(), &end, 10);
      if (n.empty() || *end != '\0' || v < 0 || v > 100000000) {
        std::fprintf(stderr, "rhythmbattle: --frames needs a whole number from 0, got '%s'\n", n.c_str());
        return 1;
      }
      o.frames = static_cast<int>(v);
    } else if (IsPlatformOption(a)) {
      o.platformArgs.push_back(a);
    } else {
      std::fprintf(stderr, "rhythmbattle: unknown option '%s'\n", a.c_str());
      PrintUsage(stderr);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  int parsed = Parse(argc, argv, options);
  if (parsed == 2) return 0;
  if (parsed != 0) return 2;

  if (!options.assets.empty()) engine::Application::set_streamingAssetsPath(options.assets);
  if (!options.dataDir.empty()) engine::Application::set_persistentDataPath(options.dataDir);

  platform::PlatformServices::Start(options.platformArgs);
  app::RegisterGame();
  auto names = engine::SceneManager::RegisteredNames();
  const std::string first = names.front();
  engine::SceneManager::LoadSceneNow(first);
  // The game may quit on its own (Application::Quit); stop with it.
  for (int i = 0; i < options.frames && !engine::Application::isQuitting(); ++i) engine::EngineLoop::RunFrame();
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  std::printf("boot: scene %s, %d frames, %.3f s virtual\n", engine::SceneManager::GetActiveScene().name.c_str(),
              engine::Time::frameCount(), engine::Time::realtimeAsDouble());
  // Tear the objects down while every service they may call still exists.
  engine::EngineLoop::ResetEngine();
  return 0;
}
