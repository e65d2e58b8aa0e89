#pragma once
// A generated catalogue of 10,000 songs for the list benchmarks: names of
// three syllables, two singers, dates and weeks spread over the year.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/songs/Song.h"

namespace bench_songs {

constexpr int kSongs = 10000;

inline std::vector<std::shared_ptr<game::Song>> Catalogue() {
  static const char* const syllables[] = {"glo", "ra", "mi", "zen", "bea", "to", "nix", "pal", "vo", "ki"};
  std::vector<std::shared_ptr<game::Song>> songs;
  songs.reserve(kSongs);
  for (int i = 0; i < kSongs; ++i) {
    auto s = std::make_shared<game::Song>();
    s->id = "song-" + std::to_string(i);
    s->songName = std::string(syllables[i % 10]) + syllables[(i / 10) % 10] + " " + syllables[(i / 100) % 10];
    s->singer = i % 2 ? "Hero" : "Rival";
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/2026", i % 12 + 1, i % 28 + 1);
    s->createdDate = date;
    s->weekId = "week-" + std::to_string(i % 40);
    songs.push_back(s);
  }
  return songs;
}

// The floor the searches are read against: the names holding the text, as
// they are written (one field, no change of case).
inline size_t PlainSubstringFilter(const std::vector<std::shared_ptr<game::Song>>& songs, const std::string& text) {
  std::vector<std::shared_ptr<game::Song>> found;
  for (const auto& s : songs)
    if (s->songName.find(text) != std::string::npos) found.push_back(s);
  return found.size();
}

}  // namespace bench_songs
