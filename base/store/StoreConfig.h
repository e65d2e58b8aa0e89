#pragma once
// Game configuration values that the player's stores read, by their setting
// names ("DEFAULT_PLAYER_COIN", "PP_RANKING_TABLE_KEY", ...). The game's
// configuration plugs its by-name readers in once at start; until then, and
// for any name a reader does not answer, the built-in defaults below apply.
// Read on every call, so a remote change takes effect at once.
#include <functional>
#include <optional>
#include <string>

namespace game {

class StoreConfig {
 public:
  using IntReader = std::function<std::optional<int>(const std::string& name)>;
  using TextReader = std::function<std::optional<std::string>(const std::string& name)>;

  static int Int(const std::string& name);
  static std::string Text(const std::string& name);

  static void SetReaders(IntReader ints, TextReader texts);

  // The built-in default of a setting (0 / empty for names not listed).
  static int DefaultInt(const std::string& name);
  static std::string DefaultText(const std::string& name);
};

}  // namespace game
