#pragma once
// How a list of conditions combines: all of them, or any one.
#include "engine/reflect/EnumTable.h"

namespace game {

enum class ConditionMode : int { AND = 0, OR = 1 };
RB_ENUM(ConditionMode, AND, OR)

}  // namespace game
