#pragma once
// Absolute URIs, data escaping and query parsing.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Uri {
 public:
  std::string scheme;  // lower case, without ':'
  std::string userInfo;
  std::string host;          // lower case; IPv6 hosts keep their brackets
  int port = -1;             // the scheme's default when none is written; -1 if unknown
  std::string absolutePath;  // escaped, dot segments removed, "/" at least for hierarchical schemes
  std::string query;         // with its leading '?', or empty
  std::string fragment;      // with its leading '#', or empty
  std::string originalString;

  // Absolute URIs only; failure is an empty result, never an exception.
  static std::optional<Uri> TryParse(std::string_view text);

  bool IsDefaultPort() const;
  std::string PathAndQuery() const { return absolutePath + query; }
  std::string AbsoluteUri() const;
  std::string ToString() const { return AbsoluteUri(); }

  // Every byte but A-Z a-z 0-9 - . _ ~ as %XX with upper-case hex (UTF-8 bytes).
  static std::string EscapeDataString(std::string_view text);
  // Decodes %XX; malformed escapes stay as written; '+' stays '+'.
  static std::string UnescapeDataString(std::string_view text);
  // "a=1&b=x+y" -> ordered pairs, percent escapes and '+' decoded; a leading '?' is skipped.
  static std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);

  static int DefaultPort(std::string_view scheme);
};

struct UrlPolicy {
  // True only for absolute http or https addresses with a host.
  static bool IsWebUrl(std::string_view url);
};

}  // namespace engine
