#pragma once
// What every harness shares: a quiet headless engine on a scratch data folder
// and the shipped assets, reset between inputs so nothing one input leaves
// behind changes how the next one reads.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "engine/time/EngineLoop.h"

namespace fuzz {

// The shipped assets: $RB_ASSETS, else the source tree's folder.
inline std::string ShippedAssets() {
  const char* env = std::getenv("RB_ASSETS");
  return env && *env ? env : RB_SOURCE_ASSETS;
}

// A data folder of this process, emptied by Reset. In memory where the
// system has such a folder: readers that write (stores, caches, SQLite)
// would otherwise spend each input waiting on the disk.
inline const std::string& DataDir() {
  static const std::string dir = [] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
    return (base / ("rb-fuzz-" + std::to_string(::getpid()))).string();
  }();
  return dir;
}

// Fresh engine state for one input: no objects, in-memory settings, empty
// data folder, the shipped assets, seed-0 random numbers.
inline void Reset() {
  engine::EngineLoop::ResetEngine();
  engine::Application::ResetForTests();
  // Emptied rather than made anew: most inputs write nothing, and a fresh
  // folder per input costs more than the read it serves.
  std::error_code ec;
  std::filesystem::create_directories(DataDir(), ec);
  for (const auto& entry : std::filesystem::directory_iterator(DataDir(), ec)) std::filesystem::remove_all(entry, ec);
  engine::Application::set_persistentDataPath(DataDir());
  engine::Application::set_streamingAssetsPath(ShippedAssets());
  engine::Settings::UseInMemory();
  engine::Random::SetGenerator(nullptr);
  engine::Random::InitState(0);
  engine::Clock::Reset();
}

// Once per process: silences the log (a reader logs every rejected input)
// and leaves no data folder behind at exit.
inline void Start() {
  engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
  Reset();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
  });
}

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) { return std::vector<uint8_t>(data, data + size); }

// A broken promise of a reader: libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}
#define RB_FUZZ_CHECK(cond)           \
  do {                                \
    if (!(cond)) ::fuzz::Fail(#cond); \
  } while (0)

}  // namespace fuzz
