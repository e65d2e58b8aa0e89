// The game's reading of its remote configuration: a reply body, as the
// service delivers it and as the last run stored it, through both loads of
// every key onto the settings. Not a JSON object, the text is the value of
// the keys whose texts are read specially. Nothing throws, and no number
// setting is left unusable or outside its range.
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "fuzz/FuzzEngine.h"
#include "online/remote/RemoteConfig.h"
#include "online/remote/RemoteConfigKeys.h"
#include "platform/PlatformServices.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace {
const char* kSpecialKeys[] = {"MULTI_CONFIG", "LLRCFM", "maColor", "MAXHEL", "DBSPEED", "LCOINBRBA", "ADJLATIMED"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  std::map<std::string, std::string> values;
  auto doc = engine::Json::ParseDocument(text);
  if (doc && doc->is_object()) values = platform::FlattenConfig(*doc);
  else
    for (const char* key : kSpecialKeys) values[key] = text;

  for (const auto& [key, value] : values) engine::Settings::SetString(key, value);
  auto service = std::make_unique<platform::FakeRemoteConfigService>();
  service->values = values;
  service->ready = true;
  platform::PlatformServices::Install(std::move(service));
  engine::SystemInfo::deviceModel = "hero-phone";

  game::RemoteConfig* config = game::RemoteConfig::EnsureInstance();
  RB_FUZZ_CHECK(config != nullptr);
  engine::EngineLoop::RunFrame();
  RB_FUZZ_CHECK(config->isLoad);
  // Every number within its range, whatever came.
  for (const game::RemoteConfigKey& row : game::RemoteConfigKeys::Table()) {
    const std::optional<game::RemoteRange> range = game::RemoteConfigKeys::RangeOf(row.field);
    if (row.kind == game::RemoteConfigKind::Int)
      RB_FUZZ_CHECK(range && range->Holds(*game::GameConfig::GetInt(row.field)));
    if (row.kind != game::RemoteConfigKind::Float && row.kind != game::RemoteConfigKind::LatencyByDevice) continue;
    RB_FUZZ_CHECK(std::isfinite(*game::GameConfig::GetFloat(row.field)));
    RB_FUZZ_CHECK(range && range->Holds(*game::GameConfig::GetFloat(row.field)));
  }
  const std::optional<game::RemoteRange> rates = game::RemoteConfigKeys::RangeOf("LIST_COIN_BOOST_RATE_BY_ADS");
  for (float rate : game::GameConfig::LIST_COIN_BOOST_RATE_BY_ADS)
    RB_FUZZ_CHECK(std::isfinite(rate) && rates && rates->Holds(rate));
  RB_FUZZ_CHECK(!game::GameConfig::LIST_COIN_BOOST_RATE_BY_ADS.empty());
  return 0;
}
