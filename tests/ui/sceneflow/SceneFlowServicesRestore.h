#pragma once
// The scene flow's service slots as a test found them (the game's wiring, or
// empty), put back when it ends, so a double one test installs never answers
// the next. A fixture keeps one as a member.
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/testing/SlotRestore.h"

namespace game::testing {

class SceneFlowServicesRestore {
 private:
  engine::SlotRestore keep_{
      SceneFlowServices::ads,           SceneFlowServices::downloader,       SceneFlowServices::popup,
      SceneFlowServices::translateKey,  SceneFlowServices::translateContent, SceneFlowServices::fontForLanguage,
      SceneFlowServices::playSfx,       SceneFlowServices::playClip,         SceneFlowServices::showToast,
      SceneFlowServices::applySettings, SceneFlowServices::showToastWithin};
};

}  // namespace game::testing
