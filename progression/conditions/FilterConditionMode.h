#pragma once
// How a multiple filter joins its children.
#include "engine/reflect/EnumTable.h"

namespace game {

enum class FilterConditionMode { AND = 0, OR = 1 };
RB_ENUM(FilterConditionMode, AND, OR)

}  // namespace game
