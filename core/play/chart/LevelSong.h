#pragma once
// The record a section chart's text is read into by field names: the song
// header and its sections.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notes/Note.h"

namespace engine {
class JsonView;
}

namespace game {

class Level {
 public:
  // Made, copied and torn down out of line, so the batches that pass a chart
  // around do not each build its dozen optional texts.
  Level();
  Level(const Level&);
  Level(Level&&) noexcept;
  Level& operator=(const Level&);
  Level& operator=(Level&&) noexcept;
  ~Level();
  std::optional<std::string> player1;
  std::optional<std::string> partnerVersion;
  std::optional<std::string> partner;
  std::vector<Note> notes;
  std::optional<std::string> player2;
  std::optional<std::string> player3;
  std::optional<std::string> player4;
  std::optional<std::string> splashSkin;
  std::string song;
  std::optional<std::string> needsVoices;
  std::optional<std::string> arrowSkin;
  std::optional<std::string> stage;
  std::optional<std::string> validScore;
  float bpm = 0;
  float speed = 0;
};

class LevelSong {
 public:
  Level song;
};

// Reads the record from a parsed chart; none when the root is not an object.
// Keys without a field are ignored, missing keys and values of another kind
// keep the defaults.
std::optional<LevelSong> ReadLevelSong(const engine::JsonView& root);
// The same a member or a section at a time, for a chart read in parts: a
// section's record, and the song member `key` of value `value` (its
// sections aside).
Note ReadLevelSection(const engine::JsonView& section);
void ReadLevelSongMember(Level& song, std::string_view key, const engine::JsonView& value);

}  // namespace game
