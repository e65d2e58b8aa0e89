#pragma once
// "LSU": locked, selected, in use; each mark object must agree with its flag.
#include <gtest/gtest.h>

#include <string>

#include "ui/selection/CharacterSelectCell.h"

namespace game {

inline std::string CellMarks(const CharacterSelectCell* c) {
  EXPECT_EQ(c->gLock->activeSelf(), c->isLock);
  EXPECT_EQ(c->gSelect->activeSelf(), c->isSelect);
  EXPECT_EQ(c->gInUse->activeSelf(), c->isInUse);
  return std::string(c->isLock ? "L" : "-") + (c->isSelect ? "S" : "-") + (c->isInUse ? "U" : "-");
}

}  // namespace game
