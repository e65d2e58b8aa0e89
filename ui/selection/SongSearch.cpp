/*
 * Keeps a lowered copy of each song's fields and scans them in order, so Find knows just the songs
 * of the latest Index call.
 */
#include "ui/selection/SongSearch.h"

#include "engine/text/Str.h"

namespace game {
using namespace engine;

void SongSearch::Index(const std::vector<std::shared_ptr<Song>>& songs) {
  entries_.clear();
  entries_.reserve(songs.size());
  for (const auto& song : songs)
    if (song)
      entries_.push_back({song, Str::ToLower(song->songName), Str::ToLower(song->singer), Str::ToLower(song->id)});
}

std::vector<std::shared_ptr<Song>> SongSearch::Find(const std::string& text) const {
  // Lowered like the entries, so "NEON" becomes "neon" and matches the id "neon-stride".
  const std::string query = Str::ToLower(text);
  std::vector<std::shared_ptr<Song>> found;
  for (const Entry& e : entries_)
    if (query.empty() || e.name.find(query) != std::string::npos || e.singer.find(query) != std::string::npos ||
        e.id.find(query) != std::string::npos)
      found.push_back(e.song);
  return found;
}

}  // namespace game
