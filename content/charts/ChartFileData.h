#pragma once
// One chart of the section format as a file record: song name, speed, voice
// flag, the two character names and the sections with their notes.
#include <memory>
#include <string>
#include <vector>

#include "core/notes/Note.h"
#include "engine/files/FileTask.h"

namespace game {

class ChartFileData {
 public:
  std::string song;
  float speed = 0;
  bool needsVoices = false;
  std::string player2;
  std::string player1;
  std::vector<Note> notes;

  // Reads a chart file without blocking the caller; the record is built on
  // the main thread once the bytes are in. Fails with "File not found" for a
  // missing file and with the reader's error for a text that is not a chart.
  static std::shared_ptr<engine::FileTask<ChartFileData>> Load(const std::string& path);
  // The same reading on a text at hand.
  static ChartFileData Parse(std::string text);
};

// Raised by ChartFileData::Parse.
class ChartFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
