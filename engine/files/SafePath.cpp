/*
 * Checks names as text and joins them to a root only when they pass. A relative path is split at
 * either slash and each part must pass the same test as a single name, so both joins follow one
 * rule. A refused join is logged and gives nullopt, so callers must test the result before using
 * it.
 */
#include "engine/files/SafePath.h"

#include "engine/log/Debug.h"

namespace engine {

namespace {

// Shown in the log with control characters escaped, so a hostile name cannot
// forge log lines.
std::string Printable(std::string_view s) {
  std::string out;
  // Unsigned, so bytes from 0x80 up do not turn negative and count as control characters; at most
  // 200 bytes are shown.
  for (unsigned char c : s.substr(0, 200)) {
    if (c < 0x20 || c == 0x7F) {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void Refuse(std::string_view part) { Debug::LogWarning("Refused unsafe path part \"" + Printable(part) + "\""); }

std::string JoinText(const std::string& root, std::string_view part) {
  std::string out = root;
  if (!out.empty() && out.back() != '/') out += '/';
  out += part;
  return out;
}

}  // namespace

bool SafePath::IsSafeId(std::string_view id) {
  if (id.empty() || id == "." || id == "..") return false;
  for (char c : id)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

bool SafePath::IsSafeRelative(std::string_view relative) {
  if (relative.empty()) return false;
  size_t start = 0;
  for (;;) {
    size_t end = relative.find_first_of("/\\", start);
    std::string_view part = relative.substr(start, end == std::string_view::npos ? end : end - start);
    if (!IsSafeId(part)) return false;
    if (end == std::string_view::npos) return true;
    // After the slash in "a/", start equals the size, so the next part is empty and refused.
    start = end + 1;
  }
}

std::optional<std::string> SafePath::Join(const std::string& root, std::string_view id) {
  if (!IsSafeId(id)) {
    Refuse(id);
    return std::nullopt;
  }
  return JoinText(root, id);
}

std::optional<std::string> SafePath::JoinRelative(const std::string& root, std::string_view relative) {
  if (!IsSafeRelative(relative)) {
    Refuse(relative);
    return std::nullopt;
  }
  std::string rel(relative);
  for (char& c : rel)
    if (c == '\\') c = '/';
  return JoinText(root, rel);
}

}  // namespace engine
