#pragma once
// Path, file and address helpers: the address of packaged data, file
// addresses of cached copies, whole-tree copies and moves, and a check that a
// web address answers.
#include <functional>
#include <string>
#include <vector>

namespace game {

class FileUtils {
 public:
  // "jar:file://" + data path + "!/assets/" + relativePath, joined as they stand.
  static std::string GetStreamingAssetUrl(const std::string& relativePath);
  // The path itself when it begins with "file" or "jar:file", else "file://" + path.
  static std::string ToFileUrl(const std::string& path);

  // A file is left out when any fragment occurs in its full path (exact,
  // case-sensitive); no list leaves nothing out. A missing source is logged
  // and ends the call quietly; every other failure throws std::runtime_error,
  // with the work already done left in place.
  // Copies the tree, replacing existing files; returns the copied source paths
  // (top folder first, then each sub-folder depth first).
  static std::vector<std::string> CopyDirectory(const std::string& source, const std::string& destination,
                                                const std::vector<std::string>* exclusions = nullptr);
  // Moves every file into the same layout; an existing target throws.
  static void MoveDirectory(const std::string& source, const std::string& destination,
                            const std::vector<std::string>* exclusions = nullptr);
  static void CopyFile(const std::string& source, const std::string& destination);
  static void MoveFile(const std::string& source, const std::string& destination);
  // The first path naming a file (not a folder); "" when none does.
  static std::string FindFirstExistingFile(const std::vector<std::string>& paths);

  // Header-only request with a 1200 ms time-out. The answer arrives later on
  // the main thread, so the frame never blocks: true for any HTTP response
  // below 400; a web error (no connection, time-out, error status) is logged
  // as address + " doesn't exist: " + message and answers false. An address
  // that is not http or https throws std::invalid_argument.
  static void UrlExists(const std::string& url, std::function<void(bool)> onResult);
  // The same with the default time-out and no log line; the callback runs
  // exactly once.
  static void CheckUrlExists(const std::string& url, std::function<void(bool)> callback);
};

}  // namespace game
