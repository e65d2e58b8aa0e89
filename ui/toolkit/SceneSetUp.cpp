/*
 * Draws one random entry to show or to recolour with, and copies a draw order or the main camera
 * onto a component as the object starts or wakes; recolouring waits for a call to ChangeColor.
 */
#include "ui/toolkit/SceneSetUp.h"

#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void RadomParticles::Awake() {
  if (gos.empty()) {
    Debug::LogError("RadomParticles on " + gameObject()->name + ": gos is empty");
    return;
  }
  // Range must leave out its upper bound here: three entries need an index of 0, 1 or 2.
  const auto& chosen = gos[static_cast<size_t>(Random::Range(0, static_cast<int>(gos.size())))];
  // An empty slot can be drawn, and then nothing is shown; the objects not drawn keep the state
  // they had.
  if (chosen) chosen->SetActive(true);
}

void ChangeMaterialColor::ChangeColor() {
  if (colors.empty() || !targetMaterial) {
    Debug::LogError("ChangeMaterialColor on " + gameObject()->name + " needs a material and colours");
    return;
  }
  targetMaterial->SetColor("_Color", colors[static_cast<size_t>(Random::Range(0, static_cast<int>(colors.size())))]);
}

void AutoSetSortingOrderLayer::Start() {
  auto* renderer = gameObject()->GetComponent<MeshRenderer>();
  if (!renderer)
    throw std::runtime_error("AutoSetSortingOrderLayer on " + gameObject()->name + " has no mesh renderer");
  renderer->sortingOrder = sortingOrder;
}

void AutoSetMainCamera::Awake() {
  if (!videoPlayer) return;
  videoPlayer->targetCamera = Ref<Object>(Camera::main());
}

}  // namespace game
