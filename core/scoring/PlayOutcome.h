#pragma once
// How a finished play came out: its rating grade and its result.
#include "engine/reflect/EnumTable.h"

namespace game {

enum class RatingLevel : int { None = 0, Bad = 1, Good = 2, Great = 3, Excellent = 4, Perfect = 5, PerfectGold = 6 };
RB_ENUM(RatingLevel, None, Bad, Good, Great, Excellent, Perfect, PerfectGold)

enum class GameResult : int { WIN = 0, LOSE = 1, CHALLENGE_BROKEN = 2 };
RB_ENUM(GameResult, WIN, LOSE, CHALLENGE_BROKEN)
using GameResultKind = GameResult;

}  // namespace game
