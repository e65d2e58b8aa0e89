#pragma once
// The description of a user-made character whose poses are animated GIFs:
// where each GIF comes from and how it sits, the health icons and colours,
// and the stage settings. Plain JSON, saved per character under the data
// folder at "characters/gif/<id>.json".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/resources/ICloudAsset.h"
#include "engine/image/Sprite.h"
#include "engine/math/Vector.h"

namespace game {

// One named pose; as a downloadable asset its id is its name and its address its url.
struct GifAnimation : public ICloudAsset {
  std::string name;
  std::string url;
  std::vector<uint8_t> bytes;  // the downloaded file at run time; never written
  float speed = 1;
  float scale = 1;
  float xOffset = 0;
  float yOffset = 0;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  std::string Id() const override { return name; }
  std::string CloudAssetUrl() const override { return url; }
  void SetCloudAssetUrl(const std::string& value) override { url = value; }
};

class CharacterGifData {
 public:
  std::string id;
  std::vector<GifAnimation> animations;
  std::vector<float> footPosition;
  std::string health_icon_url;
  std::string health_icon_die_url;
  bool is_hero = false;
  std::vector<int> healthbar_colors;
  std::vector<int> miss_colors;
  std::vector<float> camera_position;
  float sing_duration = 0;
  float scale = 0;
  float speed = 1;
  int danceEveryNumBeats = 2;

  // None (logged) for text that is not a JSON object; missing or mistyped
  // members keep their defaults.
  static std::shared_ptr<CharacterGifData> FromJson(const std::string& json);
  // Empties every animation's bytes, then the indented JSON text.
  std::string ToJson();
  // ToJson into the data folder's "characters/gif/<id>.json"; false (logged)
  // for an id that is not a plain name or a file that cannot be written.
  bool Save();
  // The saved description of an id; none when there is none (debug warning)
  // or the id is not a plain name.
  static std::shared_ptr<CharacterGifData> LoadSavedGifData(const std::string& characterId);
  static std::shared_ptr<CharacterGifData> LoadSaved(const std::string& characterId) {
    return LoadSavedGifData(characterId);
  }
  // Every GIF with an address is in the download cache and fresh.
  bool IsDownloaded() const;
  // Drops the cached download of every animation's GIF.
  void DeleteDownloadedFiles() const;
  static std::string SavedPath(const std::string& characterId);

  // (footPosition[0], footPosition[1], 0) with exactly two entries, else zero.
  engine::Vector3 FootPosition() const;
  // No animation named exactly "Sing0".
  bool isPartnerOnly() const;
  const GifAnimation* Find(const std::string& name) const;
};

}  // namespace game
