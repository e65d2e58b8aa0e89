#pragma once
// Game modes and difficulties as the stored keys name them. The stores take
// these small wrappers so that any enumeration with the game's numbering
// (the level controller's GameMode and DifficultMode) or a plain number can be
// passed without this folder depending on the level controller.
#include <string>
#include <type_traits>

namespace game {

struct GameModeValue {
  int value = 0;
  constexpr GameModeValue(int v) : value(v) {}  // NOLINT: implicit on purpose
  template <class E>
  requires std::is_enum_v<E>
  constexpr GameModeValue(E e) : value(static_cast<int>(e)) {}  // NOLINT
};

struct DifficultyValue {
  int value = 0;
  constexpr DifficultyValue(int v) : value(v) {}  // NOLINT
  template <class E>
  requires std::is_enum_v<E>
  constexpr DifficultyValue(E e) : value(static_cast<int>(e)) {}  // NOLINT
};

// Number of game modes (0 FreePlay .. 14 PracticeFreePlay).
inline constexpr int kGameModeCount = 15;

// The value's name as it appears in stored keys ("FreePlay", "StoryMode", ...);
// a number outside the enumeration gives its decimal text, as an enum name
// lookup of an undeclared value does.
std::string GameModeName(GameModeValue mode);
// "easy", "normal", "hard", "hell"; other numbers as decimal text.
std::string DifficultyName(DifficultyValue difficulty);

}  // namespace game
