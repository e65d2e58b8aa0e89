#include "platform/remoteconfig/ConfigSource.h"

#include <filesystem>

#include "engine/files/File.h"
#include "engine/files/SafePath.h"

namespace platform {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
  if (!engine::File::Exists(path)) return std::nullopt;
  return engine::File::ReadAllText(path);  // a byte-order mark from an editor is dropped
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

  // An absolute path is the operator's own choice (command line); a relative
  // one stays inside the data or assets folder.
  if (std::filesystem::path(source).is_absolute()) {
    if (auto text = ReadFile(source)) return onDone(text, "");
    return onDone(std::nullopt, "cannot read " + source);
  }
  if (!engine::SafePath::IsSafeRelative(source)) return onDone(std::nullopt, "unsupported path: " + source);
  for (const std::string& root : {dataFolder, assetsFolder}) {
    if (root.empty()) continue;
    auto path = engine::SafePath::JoinRelative(root, source);
    if (!path) continue;
    if (auto text = ReadFile(*path)) return onDone(text, "");
  }
  onDone(std::nullopt, "cannot read " + source);
}

}  // namespace platform
