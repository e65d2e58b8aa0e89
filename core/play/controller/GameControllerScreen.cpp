// The play controller's screen fit: cameras, play field and map layers.
#include <algorithm>

#include "base/log/DebugLogger.h"
#include "base/settings/StoredSettings.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/StageWidthShare.h"
#include "core/taps/WorldObjectPositionController.h"
#include "engine/objects/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/text/Number.h"
#include "engine/video/VideoPlayer.h"

namespace game {

namespace {
// The aspect the play scenes are laid out for (9:16).
constexpr float kLayoutAspect = 0.5625f;
constexpr float kMinMainSize = 3.5f;
constexpr float kMaxMainSize = 10.0f;

bool Skipped(const Transform* t, const std::vector<Transform*>* skip) {
  return (skip && std::find(skip->begin(), skip->end(), t) != skip->end()) || t->gameObject()->CompareTag("LayerSkip");
}

void SetBelow(Transform* t, int layer, const std::vector<Transform*>* skip) {
  for (Transform* child : t->children()) {
    if (!Skipped(child, skip)) child->gameObject()->layer = layer;
    SetBelow(child, layer, skip);
  }
}

void AddTree(Transform* t, std::vector<Transform*>& out) {
  out.push_back(t);
  for (Transform* child : t->children()) AddTree(child, out);
}
}  // namespace

void GameController::FitScreen() {
  if (MapData* map = mapData.get()) {
    PlayCamera& camera = effectsLink.GetPlayCamera();
    camera.mapBaseScale = camera.mapZoom = map->transform()->localScale.x;
  }
  // Without a camera or a size yet only the sizes wait (a later resize fits
  // them); the play state and the map's layers are set up all the same.
  if (!FitSizes(false)) tapAreaPositionY = CalculateTapAreaPositionY();
  ResetPlayState();
  UpdateMapLayers();
}

bool GameController::FitSizes(bool playing) {
  Camera* main = wiring.mainCamera.get();
  const float aspect = main ? main->aspect() : 0.0f;
  if (!main || !(aspect > 0)) return false;
  const float old = main->orthographicSize;
  if (!(lastFitAspect_ > 0)) fitLayoutSize_ = old;
  lastFitAspect_ = aspect;
  main->orthographicSize = std::clamp(old * kLayoutAspect / aspect, kMinMainSize, kMaxMainSize);
  mainCameraSize = main->orthographicSize;
  if (Camera* map = wiring.mapCamera.get()) {
    ScaleMapCamera(kLayoutAspect / aspect);
    PlayCamera& camera = effectsLink.GetPlayCamera();
    if (playing) {
      // The chart's zoom may have moved the camera off its base size meanwhile.
      camera.mapCameraBaseSize *= kLayoutAspect / aspect;
      camera.mapCameraSize *= kLayoutAspect / aspect;
    } else {
      camera.mapCameraBaseSize = camera.mapCameraSize = map->orthographicSize;
    }
  }
  tapAreaPositionY = CalculateTapAreaPositionY();
  OnSizeChange(old, mainCameraSize);
  return true;
}

void GameController::OnSizeChange(float oldSize, float newSize) {
  DebugLogger::LogInfo("onSizeChange " + Number::ToString(oldSize) + " -> " + Number::ToString(newSize));
  cameraSizeRatio = oldSize != 0 ? newSize / oldSize : 1.0f;
  for (Transform* t : {wiring.bottom1Transform.get(), wiring.topTransform.get()})
    if (t) t->localPosition = t->localPosition * cameraSizeRatio;
  if (wiring.topTransform) topPosition = wiring.topTransform->position();
  if (wiring.bottom1Transform) bottom1Position = wiring.bottom1Transform->position();
  MeasureTapRowRoom();
  UpdateTapAreaPosition(0);
  if (Transform* bg = wiring.background.get()) {
    // A window narrower than 9:16 sees the stage at its width, not at the
    // height scale: the singers at its sides would stand past the edges.
    Camera* main = wiring.mainCamera.get();
    const float share = StageWidthShare(main ? main->aspect() : kLayoutAspect);
    const float stage = cameraSizeRatio * share;
    bg->localScale = bg->localScale * stage;
    if (MapData* map = mapData.get()) GrowStagePicture(map->transform(), MapViewTop(), share, stagePicture_);
    // A first fit mid-play (the load had no size) finds the stage panned.
    effectsLink.GetPlayCamera().OnStageScaled(stage);
  }
  FitHitTextToLanes();
}

void GameController::MeasureTapRowRoom() {
  tapRowRoom_ = {};
  // In a wider window the display scales by the mean of the window's sides
  // while the camera keeps at least its least size: the arrows, the strip
  // along the top and the health bar at the foot all stand taller on the
  // screen, and the layout's lines can put the arrows' tips under the strip
  // or the bar's faces. A player's custom height may stand there on any
  // shape; the layout's own lines stand clear on its shape.
  Camera* main = wiring.mainCamera.get();
  if (!main || !wiring.gameUI) return;
  if (!(main->aspect() > kLayoutAspect + 1e-3f) && StoredSettings::TapAreaPositionSetting() != 3) return;
  tapRowRoom_ = wiring.gameUI->RoomForTapRows();
}

void GameController::FitHitTextToLanes() {
  MapData* map = mapData.get();
  GameObject* hit = wiring.defaultTextScoreBonusEffect.get();
  if (!map || !hit || map->textScoreBonusEffect.get() != hit || !(cameraSizeRatio > 0)) return;
  const Vector3 scale = hit->transform()->localScale;
  textScoreBonusEffectScale = Vector3(scale.x / cameraSizeRatio, scale.y / cameraSizeRatio, scale.z);
  if (wiring.feedback)
    wiring.feedback->PlaceHitTexts(map->transform(), textScoreBonusEffectPosition + Vector3(0, tapRowLift_, 0),
                                   textScoreBonusEffectScale);
}

float GameController::MapViewTop() {
  Camera* map = wiring.mapCamera.get();
  return map ? map->transform()->position().y + effectsLink.GetPlayCamera().mapCameraBaseSize : 0.0f;
}

void GameController::ScaleMapCamera(float ratio) {
  Camera* map = wiring.mapCamera.get();
  if (!map) return;
  // The pan a zoom-in makes is measured again at the new size.
  effectsLink.GetPlayCamera().DropZoomPan();
  map->orthographicSize *= ratio;
  // About the stage's origin, where the focus keeps the stage, not about the
  // camera's own place: an off-centre camera would leave the stage drifting
  // off the top of the view as the view shrinks.
  map->transform()->localPosition = map->transform()->localPosition * ratio;
}

void GameController::UpdateMapSize() {
  MapData* map = mapData.get();
  if (!map) return;
  const float z = GetMapZoomSetting(songID) * effectsLink.GetPlayCamera().mapBaseScale;
  map->transform()->localScale = Vector3(z, z, 1);
}

void GameController::UpdateMapLayers() {
  MapData* map = mapData.get();
  if (!map) return;
  UpdateMapSize();
  std::vector<Transform*> skip;
  if (Animator* gameOver = map->animCustomGameOver.get()) AddTree(gameOver->transform(), skip);
  for (VideoPlayer* video : map->GetComponentsInChildren<VideoPlayer>(true))
    if (video->renderMode != VideoRenderMode::MaterialOverride) AddTree(video->transform(), skip);
  if (GameObject* intro = map->introAsset.get()) AddTree(intro->transform(), skip);
  SetLayerRecursively(map->gameObject(), "Map", &skip);
  for (WorldObjectPositionController* c : map->GetComponentsInChildren<WorldObjectPositionController>(true))
    c->OnUpdatePosition();
}

void GameController::SetLayerRecursively(GameObject* object, const std::string& layerName,
                                         const std::vector<Transform*>* skip) {
  if (!object || Skipped(object->transform(), skip)) return;
  const int layer = LayerMask::NameToLayer(layerName);
  if (layer < 0) return;  // the scene defines no such layer
  object->layer = layer;
  SetBelow(object->transform(), layer, skip);
}

}  // namespace game
