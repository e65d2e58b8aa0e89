#pragma once
// The scene's lose sequence behind the controller's narrow sequence seam.
#include <functional>

#include "core/play/controller/PlayServices.h"
#include "core/play/ui/PreGameOverController.h"

namespace game {

class PreGameOverLink : public IPreGameOverSequence {
 public:
  // The scene's sequence, or none when the scene has no lose sequence.
  static IPreGameOverSequence* Scene() {
    static PreGameOverLink link;
    return PreGameOverController::Instance.get() ? &link : nullptr;
  }
  void PreGameOver(std::function<void()> onFinished) override {
    if (PreGameOverController* c = PreGameOverController::Instance.get()) c->PreGameOver(std::move(onFinished));
    else if (onFinished) onFinished();
  }
};

}  // namespace game
