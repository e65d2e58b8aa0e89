// What the operators' configuration adds to a start: the two loads of the
// whole key table a start makes (at creation, from the texts the last run
// kept, and once the service is ready), with no bundle and with a bundle of
// 2 MB ("MULTI_CONFIG": every key of the table among many other members).
// The goal stands beside the figure (goal_added_ms; one missed is named on
// stderr).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "online/remote/RemoteConfig.h"
#include "online/remote/RemoteConfigKeys.h"
#include "platform/PlatformServices.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace {

constexpr double kGoalAddedMs = 20;
constexpr size_t kBundleBytes = 2u << 20;

// Every key of the table with a value in its range, then members no row reads, up to the size.
std::string Bundle() {
  nlohmann::json bundle = nlohmann::json::object();
  for (const game::RemoteConfigKey& row : game::RemoteConfigKeys::Table()) {
    const std::optional<game::RemoteRange> range = game::RemoteConfigKeys::RangeOf(row.field);
    if (range) bundle[row.Key()] = std::to_string(static_cast<int>(range->min));
  }
  std::string text = bundle.dump();
  text.pop_back();
  for (int i = 0; text.size() < kBundleBytes; ++i)
    text += ",\"extra" + std::to_string(i) + "\":\"" + std::string(90, 'a' + static_cast<char>(i % 26)) + "\"";
  text += "}";
  return text;
}

// One start's loads, in seconds: the stored texts at creation, then the service's.
double Start(const std::string& bundle) {
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  if (!bundle.empty()) engine::Settings::SetString(game::RemoteConfig::kStoredPrefix + "MULTI_CONFIG", bundle);
  auto service = std::make_unique<platform::FakeRemoteConfigService>();
  platform::FakeRemoteConfigService& s = *service;
  platform::PlatformServices::Install(std::move(service));
  if (!bundle.empty()) s.values["MULTI_CONFIG"] = bundle;
  const auto began = std::chrono::steady_clock::now();
  game::RemoteConfig::EnsureInstance();
  s.ready = true;
  engine::EngineLoop::RunFrame();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (!game::RemoteConfig::ins || !game::RemoteConfig::ins->isLoad) std::fprintf(stderr, "bench: no second load\n");
  return seconds;
}

void BM_StartRemoteConfigWithABundleOf2MB(benchmark::State& state) {
  const std::string bundle = Bundle();
  double plain = 0, bundled = 0;
  for (auto _ : state) {
    plain += Start("");
    bundled += Start(bundle);
  }
  const double n = static_cast<double>(state.iterations());
  const double addedMs = (bundled - plain) / n * 1000;
  state.counters["plain_ms"] = plain / n * 1000;
  state.counters["bundle_ms"] = bundled / n * 1000;
  state.counters["added_ms"] = addedMs;
  state.counters["goal_added_ms"] = kGoalAddedMs;
  state.counters["bundle_bytes"] = static_cast<double>(bundle.size());
  if (addedMs > kGoalAddedMs)
    std::fprintf(stderr, "bench_remote_config: a 2 MB bundle adds %.1f ms to a start, past its goal %.0f ms\n", addedMs,
                 kGoalAddedMs);
  engine::EngineLoop::ResetEngine();
}
BENCHMARK(BM_StartRemoteConfigWithABundleOf2MB)->Unit(benchmark::kMillisecond);

}  // namespace
