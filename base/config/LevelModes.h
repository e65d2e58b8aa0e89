#pragma once
// The enumerations the level controller declares (reached as
// LevelController::GameMode etc.). Their names are part of stored keys.
#include "engine/reflect/EnumTable.h"

namespace game {

enum class GameMode : int {
  FreePlay = 0,
  StoryMode = 1,
  EventMode = 2,
  Challenge = 3,
  BouncewayFreePlay = 4,
  FreePlayShottingGame = 5,
  CharacterTest = 6,
  FreePlayNoteUp = 7,
  StoryModeNoteUp = 8,
  TwoDrummel = 9,
  Food = 10,
  CharacterTestV2 = 11,
  FreePlayLandscape = 12,
  FreePlayNoteUpLandscape = 13,
  PracticeFreePlay = 14,
};
// The names are part of stored keys; the descriptions are the readable names
// that condition texts show ("~mode~").
inline void DescribeEnum(engine::EnumBuilder<GameMode>& e) {
  e.Add(GameMode::FreePlay, "FreePlay", "Free Play");
  e.Add(GameMode::StoryMode, "StoryMode", "Story Mode");
  e.Add(GameMode::EventMode, "EventMode", "Event");
  e.Add(GameMode::Challenge, "Challenge", "Challenge");
  e.Add(GameMode::BouncewayFreePlay, "BouncewayFreePlay", "Bounceway");
  e.Add(GameMode::FreePlayShottingGame, "FreePlayShottingGame", "Shooting");
  e.Add(GameMode::CharacterTest, "CharacterTest", "Character Test");
  e.Add(GameMode::FreePlayNoteUp, "FreePlayNoteUp", "Note Up");
  e.Add(GameMode::StoryModeNoteUp, "StoryModeNoteUp", "Note Up Story");
  e.Add(GameMode::TwoDrummel, "TwoDrummel", "Two Drummel");
  e.Add(GameMode::Food, "Food", "Food");
  e.Add(GameMode::CharacterTestV2, "CharacterTestV2", "Character Test 2");
  e.Add(GameMode::FreePlayLandscape, "FreePlayLandscape", "Landscape Free Play");
  e.Add(GameMode::FreePlayNoteUpLandscape, "FreePlayNoteUpLandscape", "Landscape Note Up");
  e.Add(GameMode::PracticeFreePlay, "PracticeFreePlay", "Practice");
}

enum class Difficulty : int { easy = 0, normal = 1, hard = 2, hell = 3 };
RB_ENUM(Difficulty, easy, normal, hard, hell)

enum class NoteDirection : int { UP_TO_DOWN = 0, DOWN_TO_UP = 1 };
RB_ENUM(NoteDirection, UP_TO_DOWN, DOWN_TO_UP)

// The mode's name as stored keys write it; a value without a name gives its number.
// The two sideways modes.
inline bool IsLandscapeMode(GameMode mode) {
  return mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape;
}
inline std::string GameModeName(GameMode mode) { return engine::EnumTable<GameMode>::ToString(mode); }

}  // namespace game
