#pragma once
// The copy-and-paste text the player shares with other programs. The window
// puts the desktop's own clipboard behind it while it is up; without a
// window the text stays inside the game, so a copy can still be pasted back.
#include <functional>
#include <string>

namespace engine {

class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);

  // Installed by the window for as long as it is open.
  struct System {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
  };
  static inline System system;
};

}  // namespace engine
