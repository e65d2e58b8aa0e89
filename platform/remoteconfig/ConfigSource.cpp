#include "platform/remoteconfig/ConfigSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

bool ConfigSource::IsWebUrl(const std::string& text) {
  return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

void ConfigSource::Load(Callback onDone) const {
  if (!onDone) return;
  if (source.empty()) return onDone(std::nullopt, "no configuration source");
  if (IsWebUrl(source)) {
    if (!http) return onDone(std::nullopt, "no web transport");
    return http(source, onDone);
  }
  if (source.find("://") != std::string::npos || source.rfind("file:", 0) == 0)
    return onDone(std::nullopt, "unsupported address: " + source);

  std::filesystem::path path(source);
  if (path.is_absolute()) {
    if (auto text = ReadFile(path)) return onDone(text, "");
    return onDone(std::nullopt, "cannot read " + source);
  }
  for (const auto& part : path)
    if (part == "..") return onDone(std::nullopt, "unsupported path: " + source);
  for (const std::string& root : {dataFolder, assetsFolder}) {
    if (root.empty()) continue;
    if (auto text = ReadFile(std::filesystem::path(root) / path)) return onDone(text, "");
  }
  onDone(std::nullopt, "cannot read " + source);
}

}  // namespace platform
