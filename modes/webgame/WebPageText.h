#pragma once
// What the desktop's stand-in for the web view can show of a downloaded
// page: its title and its readable text, with tags, scripts and styles left
// out and the common character references read. Both are bounded.
#include <cstddef>
#include <string>

namespace game {

struct WebPageText {
  static constexpr size_t kMaxTitle = 80;
  static constexpr size_t kMaxBody = 400;
  std::string title;
  std::string body;

  static WebPageText Read(const std::string& html);
};

}  // namespace game
