#pragma once
// Whole files on the device, by absolute path (callers join their paths under
// the persistent data folder themselves). The byte transfers run on the
// engine's file worker and never hold up a frame.
#include <functional>
#include <string>

#include "engine/files/File.h"
#include "engine/routines/Routine.h"

namespace game {

class IFileStore {
 public:
  virtual ~IFileStore() = default;
  // False for folders, missing files and malformed paths.
  virtual bool FileExists(const std::string& path) = 0;
  // Does nothing when no file is there; throws when one cannot be removed.
  virtual void DeleteFile(const std::string& path) = 0;
  // The whole tree; nothing when the folder is missing.
  virtual void DeleteDirectory(const std::string& path) = 0;
  // Throws std::runtime_error for a missing or unreadable file.
  virtual std::string ReadAllText(const std::string& path) = 0;
  // Steps until the bytes are read, then yields them once as its value (which
  // stays readable after the end). A failed read throws from the step that
  // sees it.
  virtual engine::Generator<engine::Bytes> ReadAllBytesAsync(const std::string& absoluteFilePath) = 0;
  // Creates missing folders and writes the text; the path on success, the
  // empty text (with the error logged) on failure.
  virtual std::string WriteAllText(const std::string& absoluteFilePath, const std::string& content) = 0;
  // Creates missing folders and writes the bytes, polling once per fixed step.
  // The old file is replaced only once the new one is complete. `onWritten`
  // (when given) learns the outcome as the routine ends; a failure is also
  // logged and never raised.
  virtual engine::Routine WriteAllBytesAsync(const std::string& absoluteFilePath, engine::Bytes content,
                                             std::function<void(bool written)> onWritten = {}) = 0;
};

class LocalFileStore : public IFileStore {
 public:
  bool FileExists(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  void DeleteDirectory(const std::string& path) override;
  std::string ReadAllText(const std::string& path) override;
  engine::Generator<engine::Bytes> ReadAllBytesAsync(const std::string& absoluteFilePath) override;
  std::string WriteAllText(const std::string& absoluteFilePath, const std::string& content) override;
  engine::Routine WriteAllBytesAsync(const std::string& absoluteFilePath, engine::Bytes content,
                                     std::function<void(bool written)> onWritten = {}) override;
};

}  // namespace game
