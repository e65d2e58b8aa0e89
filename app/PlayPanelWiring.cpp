/*
 * Connects the play panels' endLoading slot to the scene flow's overlay, which is looked up at
 * each call, so installing may come before any overlay exists.
 */
#include "app/PlayPanelWiring.h"

#include "core/play/revive/PlayPanelServices.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace app {

void EndPlayLoadingOverlay(float seconds) {
  if (game::AlphaLoading* overlay = game::AlphaLoading::instance.get()) overlay->EndLoading(seconds);
}

void InstallPlayPanelWiring() {
  using game::PlayPanelServices;
  if (!PlayPanelServices::endLoading) PlayPanelServices::endLoading = EndPlayLoadingOverlay;
}

}  // namespace app
