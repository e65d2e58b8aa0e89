#pragma once
// The scene flow's common popup for tests: it keeps whether the dimmed
// background is up. Doubles that record what is shown derive from it.
#include "base/sceneflow/SceneFlowServices.h"

namespace game::test {

class PopupDouble : public ICommonPopup {
 public:
  bool background = true;
  void SetBGEnable(bool enable) override { background = enable; }
};

}  // namespace game::test
