/*
 * Turns the raw bytes of a request into a file under the served folder, or into an error status.
 * HeadEnd is asked again as bytes arrive, ParseHead then checks the whole head and decodes its
 * path, and ResolveUnder maps that path to a real file. The path is checked as text first and
 * again on disk once links are followed, since neither check sees what the other does. No state is
 * kept between calls.
 */
#include "app/tools/ContentRequest.h"

#include <filesystem>

namespace content_server {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent escapes decoded; false for a broken escape.
bool Decode(std::string_view in, std::string& out) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out += in[i];
      continue;
    }
    // Both digits must be there: "%4" fails here, while "%41" gives 4 * 16 + 1 = 65, 'A'.
    if (i + 2 >= in.size()) return false;
    const int high = HexDigit(in[i + 1]), low = HexDigit(in[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

bool IsToken(std::string_view s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

}  // namespace

size_t HeadEnd(std::string_view received) {
  for (size_t i = 0; i < received.size(); ++i) {
    if (received[i] != '\n') continue;
    if (i + 1 < received.size() && received[i + 1] == '\n') return i + 2;
    if (i + 2 < received.size() && received[i + 1] == '\r' && received[i + 2] == '\n') return i + 3;
  }
  return 0;
}

RequestHead ParseHead(std::string_view head) {
  RequestHead r;
  // The server looks for the head's end before it tests the size, so a head that ends just past
  // the limit in its last read is refused here.
  if (head.size() > kMaxHeadBytes) {
    r.status = 431;
    return r;
  }
  size_t lineEnd = head.find('\n');
  if (lineEnd == std::string_view::npos) {
    r.status = 400;
    return r;
  }
  std::string_view line = head.substr(0, lineEnd);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t first = line.find(' ');
  const size_t last = line.rfind(' ');
  if (first == std::string_view::npos || first == last) {
    r.status = 400;
    return r;
  }
  const std::string_view method = line.substr(0, first);
  const std::string_view target = line.substr(first + 1, last - first - 1);
  const std::string_view version = line.substr(last + 1);
  if (!IsToken(method) || !IsToken(target) || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
    r.status = 400;
    return r;
  }
  // Every header line holds a name, a colon and printable text.
  for (size_t at = lineEnd + 1; at < head.size();) {
    size_t end = head.find('\n', at);
    if (end == std::string_view::npos) end = head.size();
    std::string_view header = head.substr(at, end - at);
    if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
    at = end + 1;
    if (header.empty()) break;
    // The name must be a token, so a space before the colon or a folded line starting with a blank
    // gives 400.
    const size_t colon = header.find(':');
    if (colon == 0 || colon == std::string_view::npos || !IsToken(header.substr(0, colon))) {
      r.status = 400;
      return r;
    }
    for (unsigned char c : header)
      if ((c < 0x20 && c != '\t') || c == 0x7f) {
        r.status = 400;
        return r;
      }
  }
  if (method != "GET" && method != "HEAD") {
    r.status = 405;
    return r;
  }
  // The query is cut before decoding, so an escaped "%3F" stays part of the file name.
  std::string_view raw = target.substr(0, target.find_first_of("?#"));
  std::string path;
  // Checked after decoding, so "%2e%2e" is seen as ".."; decoding runs once, so "%252e" stays the
  // text "%2e".
  if (!Decode(raw, path) || !IsSafeRequestPath(path)) {
    r.status = 404;
    return r;
  }
  r.method = std::string(method);
  r.path = std::move(path);
  return r;
}

bool IsSafeRequestPath(const std::string& path) {
  if (path.size() < 2 || path[0] != '/') return false;
  const std::string rest = path.substr(1);
  if (rest.back() == '/' || rest.find('\\') != std::string::npos) return false;
  // Unsigned, so UTF-8 bytes from 0x80 up pass instead of counting as negative.
  for (unsigned char c : rest)
    if (c < 0x20 || c == 0x7f) return false;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    const std::string part = rest.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ResolveUnder(const std::string& root, const std::string& path) {
  namespace fs = std::filesystem;
  if (root.empty() || !IsSafeRequestPath(path)) return "";
  // The path's leading slash is dropped below, as joining an absolute path would replace the root.
  std::error_code ec;
  // The real path, every link on the way followed: a link inside the folder
  // that points out of it names nothing here.
  const fs::path real = fs::canonical(fs::path(root) / path.substr(1), ec);
  if (ec || !fs::is_regular_file(real, ec)) return "";
  std::string text = real.string();
  // The closing slash matters: without it, root "/srv/a" would also match "/srv/ab/x".
  const std::string prefix = root.back() == '/' ? root : root + "/";
  if (text.compare(0, prefix.size(), prefix) != 0) return "";
  return text;
}

}  // namespace content_server
