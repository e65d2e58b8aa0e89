#pragma once
// Path text helpers. Pure text except GetFullPath; "/" is the separator and
// "\\" is accepted on reading.
#include <string>
#include <string_view>

namespace engine {

class Path {
 public:
  // Joins with one separator where needed; a rooted later part starts over.
  static std::string Combine(std::string_view a, std::string_view b);
  template <class... More>
  static std::string Combine(std::string_view a, std::string_view b, std::string_view c, More&&... more) {
    return Combine(Combine(a, b), c, std::forward<More>(more)...);
  }
  // "a/b/c.txt" -> "a/b"; "c.txt" -> ""; "/c.txt" -> "/".
  static std::string GetDirectoryName(std::string_view path);
  static std::string GetFileName(std::string_view path);
  static std::string GetFileNameWithoutExtension(std::string_view path);
  // With the dot (".txt"); "" when there is none.
  static std::string GetExtension(std::string_view path);
  static bool HasExtension(std::string_view path) { return !GetExtension(path).empty(); }
  static std::string ChangeExtension(std::string_view path, std::string_view extension);
  // Absolute and normalised ("a/../b" -> "<cwd>/b").
  static std::string GetFullPath(std::string_view path);
  static bool IsPathRooted(std::string_view path);
  static std::string GetTempPath();
  static constexpr char DirectorySeparatorChar = '/';
};

}  // namespace engine
