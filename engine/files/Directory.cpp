/*
 * Wraps std::filesystem so that errors come back as false or as a shorter list instead of
 * exceptions. Both listing calls share one helper that filters entries by kind and by wildcard.
 */
#include "engine/files/Directory.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::vector<std::string> List(const std::string& dir, const std::string& pattern, bool wantDirs) {
  std::vector<std::string> out;
  if (dir.empty()) return out;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  // An error while stepping ends the loop, and the entries found so far are returned.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    // Links count as what they point to.
    bool isDir = it->is_directory(sec);
    if (sec || isDir != wantDirs) continue;
    if (!wantDirs && !it->is_regular_file(sec)) continue;
    std::string name = it->path().filename().string();
    if (Directory::MatchPattern(name, pattern)) out.push_back(it->path().string());
  }
  return out;
}
}  // namespace

bool Directory::Exists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Directory::CreateDirectory(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(path, ec);
  // Judged by the end result, so a folder that already existed also gives true.
  return Exists(path);
}

bool Directory::Delete(const std::string& path, bool recursive) {
  if (!Exists(path)) return false;
  std::error_code ec;
  if (recursive) {
    fs::remove_all(path, ec);
    return !ec && !Exists(path);
  }
  return fs::remove(path, ec) && !ec;
}

std::vector<std::string> Directory::GetFiles(const std::string& dir, const std::string& pattern) {
  return List(dir, pattern, false);
}

std::vector<std::string> Directory::GetDirectories(const std::string& dir, const std::string& pattern) {
  return List(dir, pattern, true);
}

bool Directory::MatchPattern(const std::string& name, const std::string& pattern) {
  // Iterative wildcard match with one back-track point.
  size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  // After a mismatch, the last star takes one more character and matching resumes behind it. For
  // "a.b.txt" against "*.txt", the first dot fails at "b", so the star grows to "a.b" and the rest
  // fits.
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Left-over pattern characters mean no match; an empty pattern fits only an empty name.
  return p == pattern.size();
}

}  // namespace engine
