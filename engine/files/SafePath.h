#pragma once
// Paths built from outside input (song ids, chart names, URL parts, archive
// entries). Join keeps the result inside the root; every refusal is logged and
// comes back as none.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SafePath {
 public:
  // A single name: not empty, not "." or "..", no "/" or "\\", no NUL.
  static bool IsSafeId(std::string_view id);
  // root + "/" + id, for an id that IsSafeId accepts.
  static std::optional<std::string> Join(const std::string& root, std::string_view id);
  // root + "/" + relative, where relative may hold sub-folders ("a/b.json")
  // but no "..", ".", empty parts or leading separator.
  static std::optional<std::string> JoinRelative(const std::string& root, std::string_view relative);
  // The same check without a root.
  static bool IsSafeRelative(std::string_view relative);
};

}  // namespace engine
