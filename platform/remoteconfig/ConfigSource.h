#pragma once
// Where configuration text comes from: a JSON file (data folder first, then the
// installed assets) or an http/https address. Other schemes are refused.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Fetches a URL and calls back (on the main thread) with the body, or nullopt and a reason.
using HttpGet = std::function<void(const std::string& url,
                                   std::function<void(std::optional<std::string> body, std::string error)>)>;

class ConfigSource {
 public:
  using Callback = std::function<void(std::optional<std::string> body, std::string error)>;

  ConfigSource() = default;
  ConfigSource(std::string source, std::string dataFolder, std::string assetsFolder, HttpGet http = {})
      : source(std::move(source)),
        dataFolder(std::move(dataFolder)),
        assetsFolder(std::move(assetsFolder)),
        http(std::move(http)) {}

  // Calls back once, synchronously for files, when the transport answers for URLs.
  void Load(Callback onDone) const;

  static bool IsWebUrl(const std::string& text);

  std::string source;
  std::string dataFolder;
  std::string assetsFolder;
  HttpGet http;
};

}  // namespace platform
