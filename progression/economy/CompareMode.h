#pragma once
// How a condition compares a counted or measured value with its threshold
// (held in the condition filters' compareModes field).
#include "engine/reflect/EnumTable.h"

namespace game {

enum class CompareMode { EQUALS = 0, LESS_THAN = 1, MORE_THAN = 2 };
RB_ENUM(CompareMode, EQUALS, LESS_THAN, MORE_THAN)

}  // namespace game
