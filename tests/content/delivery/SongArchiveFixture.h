#pragma once
// Song archives for the delivery tests, written with the engine's archive
// writer: stage maps ("maps/<name>.json") naming a chart, a clip and a
// background packed beside them, and the tempo of each map to tell them apart.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioFile.h"
#include "engine/image/Texture2D.h"

namespace game::archive_test {

// A short chart in the compact format: four notes on the player's side.
inline std::string TinyChart() {
  return R"({"c1":0,"e1":4,"bpm":120,"speed_offset":0,"g1":[{"segment_name":"a","b1":0.5,"end_time":3.0,"o1":[[)"
         R"({"h1":0,"f1":false,"b1":0.5,"n1":0.0,"midi":60},{"h1":1,"f1":false,"b1":1.0,"n1":0.0,"midi":62},)"
         R"({"h1":2,"f1":false,"b1":1.5,"n1":0.0,"midi":64},{"h1":3,"f1":false,"b1":2.0,"n1":0.0,"midi":65}]]}]})";
}

inline std::vector<uint8_t> ToneWav(float seconds = 0.25f) {
  const int rate = 22050;
  std::vector<float> pcm(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
  return engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, pcm, 1, rate);
}

// Maps by object name with their tempo; every map plays the archive's one
// chart and clip. `characters` names built-in character files to place.
inline engine::AssetArchiveWriter SongArchive(const std::string& id, const std::map<std::string, int>& maps,
                                              const std::vector<std::string>& characters = {}) {
  engine::AssetArchiveWriter w;
  w.name = id;
  for (const auto& [name, bpm] : maps) {
    std::string people;
    for (const std::string& c : characters)
      people += std::string(people.empty() ? "" : ",") + R"({"name": ")" + c + R"(", "resource": "characters/)" + c +
                "/" + c + R"("})";
    w.AddText("maps/" + name + ".json", R"({"name": ")" + name + R"(", "bpm": )" + std::to_string(bpm) +
                                            R"(, "noteDatas": ["Level/)" + id + R"("], "musicInst": "MusicData/)" + id +
                                            R"(", "background": "stages/)" + id + R"(/background", "characters": [)" +
                                            people + "]}");
  }
  w.AddText("Level/" + id + ".json", TinyChart());
  w.Add("MusicData/" + id + ".wav", "audio", ToneWav());
  engine::Texture2D picture(4, 2);
  w.AddTexture("stages/" + id + "/background.png", picture);
  return w;
}

}  // namespace game::archive_test
