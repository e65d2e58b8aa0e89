#pragma once
// One chart of the section format as a file record: song name, speed, voice
// flag, the two character names and the sections with their notes.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/notes/Note.h"
#include "engine/routines/AsyncOperation.h"

namespace game {

class ChartLoad;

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
  static std::shared_ptr<ChartLoad> Load(const std::string& path);
  // The same reading on a text at hand; ChartFileError when it is no chart.
  static ChartFileData Parse(std::string text);
};

class ChartFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The pending result of ChartFileData::Load. Routines can await it.
class ChartLoad : public engine::AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  bool failed() const { return done_ && !result_; }
  const std::string& error() const { return error_; }
  // None until done, and on failure.
  const std::optional<ChartFileData>& result() const { return result_; }
  // Runs once done, on the main thread (at once when done already).
  void Then(std::function<void(ChartLoad&)> fn);
  void Complete(std::optional<ChartFileData> value, std::string error);

 private:
  bool done_ = false;
  std::optional<ChartFileData> result_;
  std::string error_;
  std::vector<std::function<void(ChartLoad&)>> then_;
};

}  // namespace game
