#pragma once
// Finds songs by a typed text: the text, in lower case, within a song's name,
// singer or id, each in lower case. The lowered names are made once, when the
// list is given, not again at every key the player types.
#include <memory>
#include <string>
#include <vector>

#include "content/songs/Song.h"

namespace game {

class SongSearch {
 public:
  void Index(const std::vector<std::shared_ptr<Song>>& songs);
  // The songs found, in list order; all of them for an empty text.
  std::vector<std::shared_ptr<Song>> Find(const std::string& text) const;

 private:
  struct Entry {
    std::shared_ptr<Song> song;
    std::string name, singer, id;
  };
  std::vector<Entry> entries_;
};

}  // namespace game
