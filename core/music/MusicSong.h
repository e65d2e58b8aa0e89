#pragma once
// What the music layer reads of a song record: its ids, play range and the
// vocal-track flag. The catalogue's song record fills one of these (or
// derives from it) when it hands a song to a play.
#include <string>

namespace game {

struct MusicSong {
  std::string id;
  std::string fileId;
  float startTime = 0;
  float endTime = 0;
  bool hasVocal = false;

  virtual ~MusicSong() = default;

  // fileId when set, else id.
  std::string GetFileKey() const { return fileId.empty() ? id : fileId; }
  std::string GetInstFileName() const { return GetFileKey() + (hasVocal ? "_Inst" : ""); }
  std::string GetVoiceFileName() const { return GetFileKey() + (hasVocal ? "_Voices" : ""); }
};

}  // namespace game
