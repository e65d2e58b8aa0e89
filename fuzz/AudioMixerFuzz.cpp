// Mixer data files (".mixer": groups and exposed parameters) from the
// assets and mods. A file gives a mixer or an error; every group of a mixer
// hangs under the master and every parameter it exposes can be set.
#include "engine/audio/AudioMixer.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  std::string error;
  auto mixer = engine::AudioMixer::FromJson(text, "fuzz", &error);
  if (!mixer) {
    RB_FUZZ_CHECK(!error.empty());
    return 0;
  }
  RB_FUZZ_CHECK(error.empty());
  RB_FUZZ_CHECK(mixer->master() != nullptr);
  for (auto* group : mixer->FindMatchingGroups("")) (void)group->gain();
  // Parameters by the names the file gave them.
  if (auto doc = engine::Json::Parse(text)) {
    for (const engine::JsonNode& p : (*doc)["parameters"]) {
      if (!p["name"].IsString()) continue;
      const std::string name = p["name"].Value();
      float value = 0;
      RB_FUZZ_CHECK(mixer->HasParameter(name) && mixer->GetFloat(name, value));
      RB_FUZZ_CHECK(mixer->SetFloat(name, -80.0f) && mixer->ClearFloat(name));
    }
  }
  return 0;
}
