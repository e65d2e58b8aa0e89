#pragma once
// Shared fixture: a fresh engine with the loading overlays' templates and no
// outside hooks installed.
#include "engine/testing/EngineTest.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/sceneflow/SceneFlowServices.h"

namespace game {

class SceneFlowTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterLoadingTemplates();
    SetFrameStep(0.01);
  }
  void TearDown() override { EngineTest::TearDown(); }
};

}  // namespace game
