#pragma once
// Folder operations; failures come back as values.
#include <string>
#include <vector>

namespace engine {

class Directory {
 public:
  static bool Exists(const std::string& path);
  // Creates the folder and its parents; true when it exists afterwards.
  static bool CreateDirectory(const std::string& path);
  // Without recursive, only an empty folder is removed.
  static bool Delete(const std::string& path, bool recursive = false);
  // Full paths of the files directly in dir whose names match the pattern
  // ("*" any run, "?" one character), in file-system order.
  static std::vector<std::string> GetFiles(const std::string& dir, const std::string& pattern = "*");
  static std::vector<std::string> GetDirectories(const std::string& dir, const std::string& pattern = "*");
  // True when name matches the "*"/"?" pattern.
  static bool MatchPattern(const std::string& name, const std::string& pattern);
};

}  // namespace engine
