/*
 * Builds the song list on Awake: the manager loads the songs, clones the cell prefab under the
 * content holder for each and hands the song over, upon which the cell reloads its stars and
 * redraws.
 */
#include "content/songs/SongHolder.h"

#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"

namespace game {

using namespace engine;

void SongHolder::SetSong(std::shared_ptr<SongBounceway> s) {
  song = std::move(s);
  UpdateInfo();
}

void SongHolder::UpdateInfo() {
  if (!song) return;
  song->LoadStars();
  // With 2 stars earned, i = 0 and 1 take activeStars and i = 2 takes inactiveStars; an unset
  // image is skipped.
  for (int i = 0; i < 3; ++i)
    if (Image* star = stars[static_cast<size_t>(i)].get()) star->color = i < song->stars ? activeStars : inactiveStars;
  if (Text* label = songName.get()) label->text = song->name;
}

void SongManager::Awake() {
  // Comes before LoadAll so that the loader is in place when the songs are read.
  SongBounceway::RegisterResourceLoader();
  songs = Resources::LoadAll<SongBounceway>("Songs");
  if (!songHolderPrefab) return;
  for (const auto& s : songs) {
    GameObject* cell = Object::Instantiate(songHolderPrefab.get(), contentHolder.get());
    if (auto* holder = cell->GetComponent<SongHolder>()) holder->SetSong(s);
  }
}

}  // namespace game
