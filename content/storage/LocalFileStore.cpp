/*
 * Reads, writes and deletes whole files, turning the engine's result flags into exceptions, logged
 * errors or callback answers. The direct calls finish before they return, while the byte transfers
 * hand out routines that poll a file task until it is done. Both kinds of write create the target
 * folder first.
 */
#include "content/storage/LocalFileStore.h"

#include <stdexcept>

#include "base/log/DebugLogger.h"
#include "engine/files/Directory.h"
#include "engine/files/FileTask.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"

namespace game {

namespace {

// Creates the folder with its parents when missing; `shown` is the path the
// log line names.
void EnsureFolder(const std::string& folder, const std::string& shown) {
  // An empty folder means the path had no directory part, so there is nothing to create.
  if (folder.empty() || engine::Directory::Exists(folder)) return;
  DebugLogger::LogInfo("Create directory: " + shown);
  if (!engine::Directory::CreateDirectory(folder)) throw std::runtime_error("Cannot create directory " + folder);
}

// Takes the path by value: a coroutine keeps its parameters across suspensions, and a reference
// could outlive the caller's string.
engine::Generator<engine::Bytes> ReadRoutine(std::string path) {
  auto task = engine::FileTasks::ReadAllBytesAsync(path);
  while (!task->isDone()) co_await engine::NextFrame();
  co_yield task->Get();  // throws the read error here
}

// Owns its path, bytes and callback for the same reason as ReadRoutine. Each way out reports once:
// an exception while preparing the folder or starting the task answers false and ends, and
// otherwise the finished task decides.
engine::Routine WriteRoutine(std::string path, engine::Bytes content, std::function<void(bool)> onWritten) {
  DebugLogger::LogInfo(path);
  const std::string folder = engine::Path::GetDirectoryName(path);
  std::shared_ptr<engine::FileTask<bool>> task;
  try {
    EnsureFolder(folder, folder);
    task = engine::FileTasks::WriteAllBytesAsync(path, std::move(content));
  } catch (const std::exception& e) {
    engine::Debug::LogError("Write failed: " + path + ": " + e.what());
    if (onWritten) onWritten(false);
    // Must end here, because the task is still null and the polling loop below would dereference
    // it.
    co_return;
  }
  while (!task->isDone()) co_await engine::FixedStep();
  // Success needs both a task that did not fail and a result of true; a missing result counts as
  // false.
  const bool written = !task->failed() && task->result().value_or(false);
  if (!written) engine::Debug::LogError("Write failed: " + path + ": " + task->error());
  if (onWritten) onWritten(written);
}

}  // namespace

bool LocalFileStore::FileExists(const std::string& path) { return engine::File::Exists(path); }

void LocalFileStore::DeleteFile(const std::string& path) {
  // Checked first so that a false from Delete means a real failure and not merely a missing file.
  if (!engine::File::Exists(path)) return;
  if (!engine::File::Delete(path)) throw std::runtime_error("Cannot delete file " + path);
}

void LocalFileStore::DeleteDirectory(const std::string& path) {
  if (!engine::Directory::Exists(path)) return;
  if (!engine::Directory::Delete(path, true)) throw std::runtime_error("Cannot delete directory " + path);
}

std::string LocalFileStore::ReadAllText(const std::string& path) {
  auto text = engine::File::ReadAllText(path);
  if (!text) throw std::runtime_error("Cannot read file " + path);
  return *text;
}

engine::Generator<engine::Bytes> LocalFileStore::ReadAllBytesAsync(const std::string& absoluteFilePath) {
  return ReadRoutine(absoluteFilePath);
}

std::string LocalFileStore::WriteAllText(const std::string& absoluteFilePath, const std::string& content) {
  try {
    DebugLogger::LogInfo(absoluteFilePath);
    // The full path is used to find the folder, so a relative path also gets one; the write and
    // the returned text keep the path as given.
    std::string full = engine::Path::GetFullPath(absoluteFilePath);
    EnsureFolder(engine::Path::GetDirectoryName(full), full);
    if (!engine::File::WriteAllText(absoluteFilePath, content)) {
      throw std::runtime_error("Cannot write file " + absoluteFilePath);
    }
    return absoluteFilePath;
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    // The empty text is the failure signal, so callers must compare the result and not wait for an
    // exception.
    return {};
  }
}

engine::Routine LocalFileStore::WriteAllBytesAsync(const std::string& absoluteFilePath, engine::Bytes content,
                                                   std::function<void(bool)> onWritten) {
  return WriteRoutine(absoluteFilePath, std::move(content), std::move(onWritten));
}

}  // namespace game
