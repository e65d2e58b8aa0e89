/*
 * Reads the songs of one play mode from JSON and hands out their music and saved stars. The
 * registered loader reads the file, Read parses it, and only then is the asset named after the
 * file; LoadStars builds its settings key from that name, so it belongs after the naming.
 */
#include "content/songs/SongBounceway.h"

#include "engine/files/SafePath.h"
#include "engine/json/JsonRecords.h"
#include "engine/settings/Settings.h"

namespace game {

std::shared_ptr<engine::AudioClip> SongBounceway::song() {
  // A load that gives nothing leaves clip_ null, so the next call tries again.
  if (!clip_ && !songClip.empty() && engine::SafePath::IsSafeRelative(songClip))
    clip_ = engine::Resources::Load<engine::AudioClip>(songClip);
  return clip_;
}

void SongBounceway::LoadStars() { stars = engine::Settings::GetInt(StarsKey(name), 0); }

std::shared_ptr<SongBounceway> SongBounceway::Read(const std::string& text) {
  auto asset = engine::CreateInstance<SongBounceway>();
  auto doc = engine::Json::Parse(text);
  if (!doc || !engine::Json::FromJsonOverwrite(*doc, *asset)) return nullptr;
  return asset;
}

void SongBounceway::RegisterResourceLoader() {
  // Standing: the songs stay readable through a reset of the other loaders.
  engine::Resources::RegisterStandingLoader<SongBounceway>(
      "lane-hop songs", {".json"}, [](const std::string& file) -> std::shared_ptr<SongBounceway> {
        auto text = engine::File::ReadAllText(file);
        if (!text) return nullptr;
        auto asset = Read(*text);
        if (!asset) {
          engine::Debug::LogError("Lane-hop song \"" + file + "\" does not read");
          return nullptr;
        }
        asset->name = engine::Path::GetFileNameWithoutExtension(file);
        return asset;
      });
}

}  // namespace game
