/*
 * Takes absolute URLs apart into scheme, user info, host, port, path, query and fragment, puts
 * them together again, and percent-escapes and unescapes text. TryParse cuts off the scheme, then
 * the authority up to the first '/', '?' or '#', then the fragment and the query from what
 * remains. The order matters, since each cut keeps characters of another part from being taken for
 * delimiters. Query and fragment keep their leading '?' and '#', so AbsoluteUri can simply join
 * the pieces.
 */
#include "engine/text/Uri.h"

#include "engine/text/Str.h"

namespace engine {

namespace {
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendEscaped(std::string& out, unsigned char c) {
  static const char* hex = "0123456789ABCDEF";
  out += '%';
  out += hex[c >> 4];
  out += hex[c & 15];
}

// Makes one pass, so "%2541" gives "%41" and is not decoded again, and a '%' without two hex
// digits stays as it is. plusIsSpace is set for queries; "%2B" still gives '+' there.
std::string Decode(std::string_view s, bool plusIsSpace) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else if (plusIsSpace && s[i] == '+') {
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

// Characters a path may carry unescaped.
bool PathChar(unsigned char c) {
  return IsUnreserved(c) || c == '/' || c == ':' || c == '@' || c == '!' || c == '$' || c == '&' || c == '\'' ||
         c == '(' || c == ')' || c == '*' || c == '+' || c == ',' || c == ';' || c == '=';
}

std::string EscapePart(std::string_view s, bool allowQuestion) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    // An escape already present is kept, so escaping twice changes nothing more: "a b%20c%"
    // becomes "a%20b%20c%25".
    if (c == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) out += '%';
    else if (PathChar(c) || (allowQuestion && (c == '?' || c == '#'))) out += static_cast<char>(c);
    else AppendEscaped(out, c);
  }
  return out;
}

// path must start with '/', which makes the first part of the split empty. "/a/b/../c" gives
// "/a/c", and a ".." at the root is dropped.
std::string RemoveDotSegments(std::string_view path) {
  std::vector<std::string> out;
  auto parts = Str::Split(path, '/');
  for (size_t i = 1; i < parts.size(); ++i) {  // parts[0] is before the leading '/'
    const std::string& p = parts[i];
    bool last = i + 1 == parts.size();
    if (p == ".") {
      if (last) out.emplace_back();
    } else if (p == "..") {
      if (!out.empty()) out.pop_back();
      // The empty part keeps the closing slash when a dot segment comes last: "/a/b/.." becomes
      // "/a/".
      if (last) out.emplace_back();
    } else {
      out.push_back(p);
    }
  }
  std::string result(1, '/');
  return result.append(Str::Join("/", out));
}
}  // namespace

std::string Uri::EscapeDataString(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (IsUnreserved(c)) out += static_cast<char>(c);
    else AppendEscaped(out, c);
  }
  return out;
}

std::string Uri::UnescapeDataString(std::string_view text) { return Decode(text, false); }

std::vector<std::pair<std::string, std::string>> Uri::ParseQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (!query.empty() && query[0] == '?') query.remove_prefix(1);
  // Splits before decoding, so an escaped '&' or '=' inside a value stays part of it. "a=1&b&a=2"
  // gives three pairs in order, b with an empty value; repeated names are kept.
  for (const std::string& part : Str::Split(query, '&', SplitOptions::RemoveEmptyEntries)) {
    size_t eq = part.find('=');
    if (eq == std::string::npos) pairs.emplace_back(Decode(part, true), "");
    else
      pairs.emplace_back(Decode(std::string_view(part).substr(0, eq), true),
                         Decode(std::string_view(part).substr(eq + 1), true));
  }
  return pairs;
}

int Uri::DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return -1;
}

// With a scheme DefaultPort doesn't know, both sides are -1 when the text gave no port, which
// counts as default.
bool Uri::IsDefaultPort() const { return port == DefaultPort(scheme); }

std::string Uri::AbsoluteUri() const {
  std::string out = scheme + "://";
  if (!userInfo.empty()) out += userInfo + "@";
  out += host;
  if (!IsDefaultPort() && port >= 0) out.append(":").append(std::to_string(port));
  return out + absolutePath + query + fragment;
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
  std::string trimmed = Str::Trim(text);
  std::string_view s = trimmed;
  size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  for (size_t i = 0; i < colon; ++i) {
    char c = s[i];
    bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!(alpha || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))) return std::nullopt;
  }
  Uri u;
  u.originalString = std::string(text);
  u.scheme = Str::ToLower(s.substr(0, colon));
  std::string_view rest = s.substr(colon + 1);
  if (rest.substr(0, 2) != "//") return std::nullopt;  // only hierarchical, absolute forms
  rest.remove_prefix(2);
  size_t authEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authEnd);
  rest = authEnd == std::string_view::npos ? std::string_view() : rest.substr(authEnd);
  // The last '@' ends the user info, so an earlier one stays in it.
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
    u.userInfo = std::string(authority.substr(0, at));
    authority.remove_prefix(at + 1);
  }
  std::string_view hostPart = authority, portPart;
  // A bracketed IPv6 address has colons of its own, so the port is sought only after the ']':
  // "[::1]:8080" gives host "[::1]", brackets kept, and port 8080.
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    hostPart = authority.substr(0, close + 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return std::nullopt;
      portPart = after.substr(1);
      if (portPart.empty()) return std::nullopt;
    }
  } else if (size_t pc = authority.rfind(':'); pc != std::string_view::npos) {
    hostPart = authority.substr(0, pc);
    portPart = authority.substr(pc + 1);
    if (portPart.empty()) return std::nullopt;
  }
  for (char c : hostPart) {
    auto uc = static_cast<unsigned char>(c);
    if (uc <= 0x20 || c == '<' || c == '>' || c == '"' || c == '\\' || c == '^' || c == '`' || c == '{' || c == '|' ||
        c == '}' || c == '%')
      return std::nullopt;
  }
  u.host = Str::ToLower(hostPart);
  if (u.host.empty() && u.scheme != "file") return std::nullopt;
  u.port = DefaultPort(u.scheme);
  if (!portPart.empty()) {
    int p = 0;
    for (char c : portPart) {
      if (c < '0' || c > '9') return std::nullopt;
      p = p * 10 + (c - '0');
      // Tested at each digit so p can't overflow however long the port text is.
      if (p > 65535) return std::nullopt;
    }
    u.port = p;
  }
  // The fragment comes off first because it may hold a '?' that doesn't start a query, as in
  // "/a#b?c".
  size_t frag = rest.find('#');
  if (frag != std::string_view::npos) {
    u.fragment = EscapePart(rest.substr(frag), true);
    rest = rest.substr(0, frag);
  }
  size_t q = rest.find('?');
  if (q != std::string_view::npos) {
    u.query = EscapePart(rest.substr(q), true);
    rest = rest.substr(0, q);
  }
  if (rest.empty()) u.absolutePath.assign(1, '/');
  else u.absolutePath = RemoveDotSegments(EscapePart(rest, false));
  return u;
}

bool UrlPolicy::IsWebUrl(std::string_view url) {
  auto u = Uri::TryParse(url);
  return u && (u->scheme == "http" || u->scheme == "https") && !u->host.empty();
}

}  // namespace engine
