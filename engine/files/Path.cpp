/*
 * Splits, joins and rewrites paths as plain text, with one shared search for the last separator
 * that accepts both slashes. The extension methods look at the file name alone, so a dot in a
 * folder name is not taken for an extension. The full path and temp folder lookups ask the
 * platform and fall back to a plain value when it reports an error.
 */
#include "engine/files/Path.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {
bool IsSep(char c) { return c == '/' || c == '\\'; }

// Counts from the size down to 1, so the unsigned index never wraps and empty text gives npos.
size_t LastSep(std::string_view p) {
  for (size_t i = p.size(); i > 0; --i)
    if (IsSep(p[i - 1])) return i - 1;
  return std::string_view::npos;
}
}  // namespace

std::string Path::Combine(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || IsPathRooted(b)) return std::string(b);
  std::string out(a);
  if (!IsSep(out.back())) out += '/';
  out += b;
  return out;
}

std::string Path::GetDirectoryName(std::string_view path) {
  size_t s = LastSep(path);
  if (s == std::string_view::npos) return "";
  if (s == 0) return "/";
  return std::string(path.substr(0, s));
}

std::string Path::GetFileName(std::string_view path) {
  size_t s = LastSep(path);
  return std::string(s == std::string_view::npos ? path : path.substr(s + 1));
}

std::string Path::GetExtension(std::string_view path) {
  std::string name = GetFileName(path);
  // The last dot counts: "a.tar.gz" gives ".gz".
  size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return "";
  return name.substr(dot);
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string Path::ChangeExtension(std::string_view path, std::string_view extension) {
  std::string p(path);
  std::string ext = GetExtension(path);
  // GetExtension gives "" for "c.", so its lone dot is dropped separately; otherwise "c." with
  // "txt" would become "c..txt".
  if (!ext.empty()) p.resize(p.size() - ext.size());
  else if (!p.empty() && p.back() == '.') p.pop_back();
  if (extension.empty()) return p;
  if (extension.front() != '.') p += '.';
  p += extension;
  return p;
}

std::string Path::GetFullPath(std::string_view path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(std::string(path)), ec);
  if (ec) p = std::filesystem::path(std::string(path));
  std::string out = p.lexically_normal().string();
  // Normalising keeps the trailing slash of "/a/b/"; it is cut here, but the root "/" stays.
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

bool Path::IsPathRooted(std::string_view path) { return !path.empty() && IsSep(path.front()); }

std::string Path::GetTempPath() {
  std::error_code ec;
  auto p = std::filesystem::temp_directory_path(ec);
  return ec ? std::string("/tmp") : p.string();
}

}  // namespace engine
