#pragma once
// What chart preparation reads of the running game: the play session's
// difficulty, swap flag and mode, and the two note settings. Read from the
// session the chart was handed (none: no level) and the stored settings,
// unless a provider is installed (tests, tools).
#include <functional>

namespace game {

class PlaySession;

struct ChartPlayContext {
  // LevelController::Difficulty values.
  static constexpr int kEasy = 0, kNormal = 1, kHard = 2, kHell = 3;

  bool hasLevelController = false;
  int gameDifficultMode = kNormal;
  bool isSwapCharacter = false;
  bool isCharacterTestMode = false;      // gameMode is CharacterTest
  bool isIgnoreSubCharacter = false;     // IsIgnnoreSubCharacterInMap (Food mode)
  bool isCombineNote = true;             // stored "is_combine_note" > 0
  bool multiNoteHitEffectEnable = true;  // stored "multi_note_hit_effect" > 0

  static inline std::function<ChartPlayContext()> provider;
  static ChartPlayContext Current(const PlaySession* session);
  // The two stored note settings, default 1, on when above 0.
  static bool StoredCombineNote();
  static bool StoredMultiNoteHitEffect();
};

}  // namespace game
