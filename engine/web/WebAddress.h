#pragma once
// Which addresses a request may reach. Network addresses: http and https only.
// Local files: "file://" paths and "jar:file://...!/assets/..." package
// addresses, and only inside the data folders, so an address taken from
// downloaded data cannot read arbitrary files.
#include <string>
#include <vector>

namespace engine {

struct WebAddress {
  enum class Kind { Network, LocalFile, Refused };
  Kind kind = Kind::Refused;
  std::string url;    // network address as given
  std::string path;   // local file path (canonical) for LocalFile
  std::string error;  // why it was refused

  static WebAddress Parse(const std::string& url);

  // Folders local addresses may read from: the user data folder, the
  // installed assets folder and the package's assets folder.
  static std::vector<std::string> LocalRoots();
  static bool IsUnderRoots(const std::string& path, std::string* canonical);
};

}  // namespace engine
