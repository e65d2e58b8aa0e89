#pragma once
// Songs the player imported (rb_import_beatmap): their records in
// "imported-songs.json" of the data folder, each addressing its song archive
// the way a downloaded song does. They come after the built-in songs.
#include <memory>
#include <string>
#include <vector>

namespace game {

class Song;

class ImportedSongs {
 public:
  static inline const std::string FileName = "imported-songs.json";

  // The records of the data folder's catalogue, never claiming to be built
  // in; none when there is no catalogue, and none (logged) when it does not read.
  static std::vector<std::shared_ptr<Song>> Load();
  // The list followed by the imported songs whose ids it does not hold yet.
  static std::vector<std::shared_ptr<Song>> After(const std::vector<std::shared_ptr<Song>>& builtIn);
};

}  // namespace game
