#pragma once
// A file held open for reading and writing by one owner at a time. Opening
// creates it when missing; a second open (from this process or another) fails
// while the first is held. Writes start at the beginning and never shorten
// the file: bytes past the new content stay, as the platform's stream does.
#include <memory>
#include <optional>
#include <string>

#include "engine/files/File.h"

namespace engine {

class ExclusiveFile {
 public:
  // None when the file is held elsewhere or cannot be opened.
  static std::unique_ptr<ExclusiveFile> Open(const std::string& path);
  ~ExclusiveFile();
  ExclusiveFile(const ExclusiveFile&) = delete;
  ExclusiveFile& operator=(const ExclusiveFile&) = delete;

  std::optional<Bytes> ReadAll();
  // Writes from offset 0 and flushes; false on failure.
  bool Write(const Bytes& bytes);
  // The current length in bytes, or none on failure.
  std::optional<size_t> Length() const;
  const std::string& path() const { return path_; }

 private:
  ExclusiveFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace engine
