// What the game reads before and around its first backend call: the
// backend.json file, the registration's answer and the geolocation
// service's answer. A text is taken or refused, never a crash; a taken
// key is one a request header can carry, a taken address is http(s).
#include <string>

#include "engine/text/Uri.h"
#include "fuzz/FuzzEngine.h"
#include "online/clients/BackendIdentity.h"
#include "online/clients/BackendSettings.h"
#include "online/remote/GeoCountry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);

  game::BackendSettings settings;
  std::string error;
  if (game::BackendSettings::FromText(text, settings, error)) {
    // Schemes read in any case ("HTTP://" is an http address).
    RB_FUZZ_CHECK(settings.baseUrl.empty() || engine::UrlPolicy::IsWebUrl(settings.baseUrl));
  } else {
    RB_FUZZ_CHECK(!error.empty());
  }

  if (const auto key = game::BackendIdentity::KeyOfReply(text)) {
    RB_FUZZ_CHECK(!key->empty() && key->size() <= game::BackendIdentity::kMaxKeyBytes);
    for (char c : *key) RB_FUZZ_CHECK(c > ' ' && c < 0x7f);
  }

  std::string code = "stale";
  const bool success = game::GeoCountry::ReadReply(text, code);
  RB_FUZZ_CHECK(code.size() <= text.size());
  RB_FUZZ_CHECK(code != "stale");
  (void)success;
  return 0;
}
