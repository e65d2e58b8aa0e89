/*
 * Checks that the handler takes the stored best score when it is made, which is why the engine is
 * reset before the second look, and that SaveData writes a changed score back.
 */
#include "modes/bounceway/SavingHandler.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class SavingHandlerTest : public engine::EngineTest {};

TEST_F(SavingHandlerTest, AMadeHandlerHoldsTheStoredBestOrNothing) {
  EXPECT_EQ(SavingHandler::Instance()->bestScore, 0);
  engine::EngineLoop::ResetEngine();
  engine::Settings::SetInt("bestScore", 125);
  SavingHandler* handler = SavingHandler::Instance();
  EXPECT_EQ(handler->bestScore, 125);
  handler->bestScore = 140;
  handler->SaveData();
  EXPECT_EQ(engine::Settings::GetInt("bestScore"), 140);
}

}  // namespace
}  // namespace game
