/*
 * Runs the sideways play on top of GameController, for falling and for rising notes. The makers
 * hang lane anchors for three control layouts under the play's root; FitScreen then keeps the
 * scene's camera sizes and fits the cameras to the window, which also yields the line's height and
 * the view's half-width. SetUpTapAreas picks the layout in use, spreads its lanes and sets the
 * rows' pictures on them. Touches are matched to those same lanes by GetLanePress, so lanes, touch
 * widths and pictures have to change together. The remaining overrides fit the stage, the camera's
 * focus, the banner and the way out to the wide screen.
 */
#include "modes/landscape/LandscapeGameController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/settings/StoredSettings.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/scene/PlayPictures.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/taps/OnTapSprite.h"
#include "core/taps/TapAreaController.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/video/VideoPlayer.h"
#include "misc/ads/BannerArea.h"
#include "modes/noteup/RisingNotePlay.h"
#include "ui/dialogs/Dialog.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {

namespace {

// The wide screen the scenes are laid out for, as a single-precision 16/9.
constexpr float kLandscapeAspect = 16.0f / 9.0f;
// These bounds apply before LANDSCAPE_CAMERA_ZOOM_OUT is multiplied in, so the size the camera
// ends up with may lie outside them.
constexpr float kMinMainSize = 3.5f;
constexpr float kMaxMainSize = 10.0f;
constexpr float kPlayerAreaAlpha = 155.0f / 255.0f;
constexpr float kOpponentAreaAlpha = 0.5f;
constexpr float kRevivalBannerSeconds = 0.5f;
constexpr float kResultDelay = 0.5f;
constexpr float kFocusSeconds = 0.5f;

// Lane x of each layout before the zoom-out spread: the player's lanes, then
// the opponent's. 1: the player right of the centre; 2: the player's lanes in
// pairs at the screen's edges, the opponent between; 3: the player's lanes on
// the centres of the quarters of a 16:9 view, the opponent's in the middle.
constexpr float kLandscapeLanes[3][2][4] = {
    {{2, 4, 6, 8}, {-8, -6, -4, -2}},
    {{-11, -9, 9, 11}, {-3, -1, 1, 3}},
    {{-10, -10.0f / 3, 10.0f / 3, 10}, {-1.8f, -0.6f, 0.6f, 1.8f}},
};

// Makes one anchor per x under a new parent; the index in the returned list is the lane number.
// Their y stays 0 until SelectLaneLayout lifts the chosen ones to the spawn row.
std::vector<Ref<Transform>> LandscapeLaneList(Transform* parent, const std::string& name, const float (&x)[4]) {
  GameObject* list = GameObject::Create(name, parent);
  std::vector<Ref<Transform>> lanes;
  for (int i = 0; i < 4; ++i) {
    Transform* lane = GameObject::Create("Lane" + std::to_string(i), list->transform())->transform();
    lane->localPosition = Vector3(x[i], 0, 0);
    lanes.emplace_back(lane);
  }
  return lanes;
}

// An empty reference counts as x = 0, so a missing lane puts its picture at the centre instead of
// failing.
float LandscapeWorldX(const Ref<Transform>& t) { return t ? t->position().x : 0.0f; }

}  // namespace

GameController* LandscapeGameController::AddTo(GameObject& root, const LevelController* /*level*/) {
  return Furnish(root.AddComponent<LandscapeGameController>(), SCENE_GAME_LANDSCAPE);
}

GameController* LandscapeGameController::AddRisingTo(GameObject& root, const LevelController* /*level*/) {
  LandscapeGameController* gc = root.AddComponent<RisingNotePlay<LandscapeGameController>>();
  gc->isNoteDownToUp = true;
  return Furnish(gc, SCENE_GAME_NOTE_UP_LANDSCAPE);
}

// Shared by both makers. The table of lists is indexed by layout and then side, player first, in
// the same order as kLandscapeLanes; changing one order without the other would give a side the
// wrong lanes.
GameController* LandscapeGameController::Furnish(LandscapeGameController* gc, const std::string& scene) {
  GameObject& root = *gc->gameObject();
  Transform* lists = GameObject::Create("LandscapeLanes", root.transform())->transform();
  std::vector<Ref<Transform>>* sets[3][2] = {{&gc->defaultBoxPos1_control1, &gc->defaultBoxPos2_control1},
                                             {&gc->defaultBoxPos1_control2, &gc->defaultBoxPos2_control2},
                                             {&gc->defaultBoxPos1_control3, &gc->defaultBoxPos2_control3}};
  for (int mode = 0; mode < 3; ++mode)
    for (int side = 0; side < 2; ++side)
      *sets[mode][side] = LandscapeLaneList(
          lists, "Control" + std::to_string(mode + 1) + (side ? "Opponent" : "Player"), kLandscapeLanes[mode][side]);
  // The opponent's lanes start as layout 1's, so they are filled even when no layout is chosen
  // later.
  gc->defaultBoxPos2 = gc->defaultBoxPos2_control1;
  // Layout 3's overlay: the four quarters, tinted apart.
  GameObject* zones = GameObject::Create("TapAreaControl3", root.transform());
  for (int i = 0; i < 4; ++i) {
    GameObject* zone = GameObject::Create("Zone" + std::to_string(i), zones->transform());
    auto* sprite = zone->AddComponent<SpriteRenderer>();
    sprite->sprite = PlayPictures::White();
    sprite->color = Color(1, 1, 1, i % 2 ? 0.10f : 0.05f);
    sprite->sortingOrder = -30;
  }
  // The overlay stays off until SelectLaneLayout finds layout 3 in use.
  zones->SetActive(false);
  gc->tapAreaControl3 = zones;
  // The scene turns the screen sideways; the fit at the load sees it.
  SceneController::SetScreenOrientation(scene);
  return gc;
}

// Gives 0 without a session, a value SelectLaneLayout and the banner rule both treat as no layout.
int LandscapeGameController::ControlMode() const { return session ? session->TapAreaControlMode() : 0; }

// ---------------------------------------------------------------- lanes and touches

int LandscapeGameController::GetLanePress(float x, int /*side*/) {
  // Layout 3 ignores the anchors and cuts the view into quarters. With a half-width of 12, x = -7
  // is lane 0 and x = 3 is lane 2; x = -6 meets the first two tests, and the earlier one makes it
  // lane 0.
  if (ControlMode() == 3) {
    const float w = viewHalfWidth;
    if (-w <= x && x <= -w / 2) return 0;
    if (-w / 2 <= x && x <= 0) return 1;
    if (0 <= x && x <= w / 2) return 2;
    if (w / 2 <= x && x <= w) return 3;
    return 0;  // beyond the view's edges
  }
  // In the other layouts a lane takes touches up to laneHitHalfWidth on either side of its anchor.
  // Where two lanes overlap the lower index wins, and a touch in a gap gives -1.
  for (size_t i = 0; i < defaulBoxPos.size(); ++i) {
    if (!defaulBoxPos[i]) continue;
    const float laneX = defaulBoxPos[i]->position().x;
    if (laneX - laneHitHalfWidth <= x && x <= laneX + laneHitHalfWidth) return static_cast<int>(i);
  }
  return -1;
}

bool LandscapeGameController::IsPressLine(float x, float y) {
  // Layouts 1 and 2 press on the line's half: the lower for falling notes, the upper for rising ones.
  const bool lineHalf = isNoteDownToUp ? y >= 0 : y <= 0;
  // In layout 3 GetLanePress does not return -1, so a touch at any height counts as a press.
  return (lineHalf || ControlMode() == 3) && GetLanePress(x) >= 0;
}

Vector3 LandscapeGameController::ProjectOnPerfectLine(Vector3 p) {
  // In layout 3 a touch may lie far from its lane's anchor, since the whole quarter counts; its x
  // is therefore moved to the anchor and its y to the line. The touch's own x is kept only when
  // the list has no such lane.
  if (ControlMode() != 3) return GameController::ProjectOnPerfectLine(p);
  const int lane = GetLanePress(p.x);
  const float x = lane >= 0 && lane < static_cast<int>(defaulBoxPos.size())
                      ? LandscapeWorldX(defaulBoxPos[static_cast<size_t>(lane)])
                      : p.x;
  return {x, tTapAreaPosition.y, p.z};
}

// The opponent falls back to the player's lanes while its own list is empty.
const std::vector<Ref<Transform>>& LandscapeGameController::GetDefaultBoxPos(bool /*rising*/, bool opponent) {
  return opponent && !defaultBoxPos2.empty() ? defaultBoxPos2 : defaulBoxPos;
}

// This and the three overrides below pass false whatever the caller asked for, so a touch here
// asks the core for first-row effects only.
void LandscapeGameController::PlayTouchAnim(int lane, bool /*secondRow*/) {
  GameController::PlayTouchAnim(lane, false);
}
void LandscapeGameController::PlayTouchAnimMiss(int lane, bool /*secondRow*/) {
  GameController::PlayTouchAnimMiss(lane, false);
}
void LandscapeGameController::StartLoopTouchAnim(int lane, bool /*secondRow*/) {
  GameController::StartLoopTouchAnim(lane, false);
}
void LandscapeGameController::StopLoopTouchAnime(int lane, bool /*secondRow*/) {
  GameController::StopLoopTouchAnime(lane, false);
}

// ---------------------------------------------------------------- screen

void LandscapeGameController::FitScreen() {
  Camera* main = Wiring().mainCamera.get();
  PlayCamera& camera = effectsLink.GetPlayCamera();
  // The rule holds a bare pointer to this controller, so the camera must not call it once the
  // controller is gone.
  camera.focusRule = [this](Character* c) { FocusCharacter(c); };
  if (MapData* map = StageMap()) camera.mapBaseScale = camera.mapZoom = map->transform()->localScale.x;
  if (main && main->aspect() > 0) {
    // The scene's own sizes are stored before FitCameras overwrites them. Refits start from these
    // stored values; starting from the fitted size would apply the aspect and the zoom-out again
    // on each resize.
    layoutCameraSize_ = main->orthographicSize;
    layoutMapCameraSize_ = Wiring().mapCamera ? Wiring().mapCamera->orthographicSize : 0.0f;
    FitCameras(layoutCameraSize_, layoutMapCameraSize_);
  } else {
    // Without a usable camera only the line's height is worked out, from mainCameraSize if there
    // is no camera at all.
    tapAreaPositionY = CalculateTapAreaPositionY();
  }
  ResetPlayState();
  // Comes after the fit because the map's sprites are placed against the line's height.
  UpdateMapLayers();
}

// Needs a main camera with a positive aspect, as it uses both unchecked; FitScreen and
// OnScreenResized test this first.
void LandscapeGameController::FitCameras(float layoutSize, float layoutMapSize) {
  Camera* main = Wiring().mainCamera.get();
  const float aspect = main->aspect();
  const float old = main->orthographicSize;
  fittedAspect_ = aspect;
  // Keeps the width of the 16:9 layout in view: a layout size of 5 becomes 6.67 at 4:3 and 4.44 at
  // 2:1, and both show a half-width of 8.89 before the zoom-out. Where the clamp takes hold, the
  // width gives way.
  main->orthographicSize = std::clamp(layoutSize * kLandscapeAspect / aspect, kMinMainSize, kMaxMainSize) *
                           GameConfig::LANDSCAPE_CAMERA_ZOOM_OUT;
  mainCameraSize = main->orthographicSize;
  if (Camera* map = Wiring().mapCamera.get()) {
    // Past 16:9 the stage keeps its 16:9 size: zooming in further would push
    // the singers' heads up under the play's top band.
    map->orthographicSize = layoutMapSize * kLandscapeAspect / std::min(aspect, kLandscapeAspect);
    // Zoom effects of the chart take this fit as their base.
    PlayCamera& camera = effectsLink.GetPlayCamera();
    camera.mapCameraBaseSize = camera.mapCameraSize = map->orthographicSize;
  }
  // Must follow the new orthographic size, from which the line's height is computed.
  tapAreaPositionY = CalculateTapAreaPositionY();
  OnSizeChange(old, mainCameraSize);
}

void LandscapeGameController::OnSizeChange(float oldSize, float newSize) {
  GameController::OnSizeChange(oldSize, newSize);
  // The wide fit leaves the stage's background at its own scale.
  if (Transform* bg = Wiring().background.get(); bg && cameraSizeRatio != 0) {
    // Divides out the ratio after the core's resize: at a ratio of 1.25 the background is
    // multiplied by 0.8. A ratio of 0 is skipped, as it cannot be divided by.
    bg->localScale = bg->localScale * (1.0f / cameraSizeRatio);
    effectsLink.GetPlayCamera().OnStageScaled(1.0f / cameraSizeRatio);  // and so its pan
  }
  // GetLanePress and the quarter overlay both use this half-width, so it is renewed before the
  // zones are placed. A size of 6 at 2:1 gives 12.
  if (Camera* main = Wiring().mainCamera.get()) viewHalfWidth = main->orthographicSize * main->aspect();
  PlaceQuarterZones();
}

// Does nothing while the aspect equals the one last fitted, or before FitScreen has stored a
// layout size.
void LandscapeGameController::OnScreenResized() {
  Camera* main = Wiring().mainCamera.get();
  // Turned upright on the way out: the play is over, its fit stays.
  if (!main || !(main->aspect() > 1) || main->aspect() == fittedAspect_ || !(layoutCameraSize_ > 0)) return;
  // Read before the refit, which may move the row; the difference afterwards tells
  // UpdateBoxPosition how far the line travelled.
  const float before = tTapArea ? tTapArea->position().y : 0.0f;
  FitCameras(layoutCameraSize_, layoutMapCameraSize_);
  if (tTapArea) UpdateBoxPosition(tTapArea->position().y - before);
}

void LandscapeGameController::PlaceQuarterZones() {
  GameObject* zones = tapAreaControl3.get();
  Camera* main = Wiring().mainCamera.get();
  if (!zones || !main) return;
  const float w = viewHalfWidth, h = main->orthographicSize;
  int i = 0;
  for (Transform* zone : zones->transform()->children()) {
    // Centres the zones on the same quarters GetLanePress tests: a half-width of 12 gives centres
    // at -9, -3, 3 and 9, each zone scaled to 6 across and to the view's full height.
    zone->localPosition = Vector3(-w + w / 4 + static_cast<float>(i) * w / 2, 0, 0);
    zone->localScale = Vector3(w / 2, 2 * h, 1);
    ++i;
  }
}

// More than a calculation: it also asks for the banner to be shown or hidden, so calling it has an
// effect on screen.
float LandscapeGameController::CalculateTapAreaPositionY() {
  Camera* main = Wiring().mainCamera.get();
  const float o = main ? main->orthographicSize : mainCameraSize;
  if (StoredSettings::TapAreaPositionSetting() == 0) {
    // With this setting at 0 IsBannerAllowedInLandscape is false, so the call hides the banner,
    // and a falling-note line can stand at its offset from the view's foot.
    HideBannerForLandscape();
    return isNoteDownToUp ? RisingLineY(o) : GameConfig::LANDSCAPE_LINE_POS_Y_OFFSET - o;
  }
  PlayScreenServices::Ads().showBannerView(false);
  // Rising notes are hit high up: the banner at the bottom leaves their line alone.
  if (isNoteDownToUp) return RisingLineY(o);
  IBannerArea& banner = PlayBannerArea::Current();
  const float safeHeight = Screen::safeArea().height;
  // Without a banner on show there is no strip to clear and the line takes its fixed height; the
  // same return keeps a zero safe height out of the division below.
  if (!banner.IsShown() || !(safeHeight > 0)) return GameConfig::LANDSCAPE_LINE_POS_Y;
  // A window turned for the play draws the banner's strip at its new width
  // by the banner's shape, taller than the view measured upright: the line
  // stands over what is drawn.
  const float drawn = static_cast<float>(Screen::width()) * BannerArea::HeightDevideWidth();
  const float height = std::max(banner.HeightPixels(), drawn);
  // Turns pixels into world units above the view's foot at -o. A strip of 108 pixels in a safe
  // height of 1080 with o = 5 gives 1 - 5 = -4, and the offset is added to that.
  return height / safeHeight * 2 * o - o + GameConfig::LANDSCAPE_LINE_POS_Y_OFFSET;
}

float LandscapeGameController::RisingLineY(float orthographicSize) const {
  // Scales the line with the camera so it keeps its share of the view's height: a layout size of 5
  // fitted to 7.5 raises it by half. Until a layout size is stored the factor is 1.
  const float fit = layoutCameraSize_ > 0 ? orthographicSize / layoutCameraSize_ : 1.0f;
  return GameConfig::PERFECT_LINE_POS_Y * fit;
}

void LandscapeGameController::UpdateTapAreaPosition(float duration) {
  // The wide fit gives the line in world units of the fitted camera already:
  // both rows stand on it as it is, not scaled by the fit's ratio once more.
  Ref<LandscapeGameController> self(this);
  auto place = [&](Transform* area, bool player) {
    if (!area) return;
    // Ends the row's earlier move first, so that two tweens do not pull it to different heights.
    Tweens::Kill(TweenId(area));
    // Captures by value, since a tween calls it after this method has returned, and goes through a
    // Ref because the controller may be gone by then. It copies the row's final position into the
    // field that ProjectOnPerfectLine reads.
    auto done = [self, player] {
      LandscapeGameController* gc = self.get();
      if (!gc) return;
      if (player && gc->tTapArea) {
        gc->tTapAreaPosition = gc->tTapArea->position();
        if (gc->speed.boxSpeed > 0) gc->UpdateTimeMoving();
      }
      if (!player && gc->tTapArea2) gc->tTapArea2Position = gc->tTapArea2->position();
    };
    // A zero or negative duration places the row at once and runs the same closing step directly.
    if (duration <= 0) {
      area->localPosition.y = tapAreaPositionY;
      done();
    } else {
      Tweens::LocalMoveY(area, tapAreaPositionY, duration)->SetId(TweenId(area))->OnComplete(done);
    }
  };
  place(tTapArea.get(), true);
  place(tTapArea2.get(), false);
  for (const Ref<Transform>& anchor : defaulBoxPos) AlignLaneAnchorDepth(anchor.get());
}

bool LandscapeGameController::IsBannerAllowedInLandscape() const {
  // Layout 1, and having no layout, never allow the banner; layouts 2 and 3 each have their own
  // switch in GameConfig.
  if (StoredSettings::TapAreaPositionSetting() == 0) return false;
  const int mode = ControlMode();
  return (mode == 2 && GameConfig::ENABLE_BANNER_IN_LANDSCAPE_CONTROL_2 > 0) ||
         (mode == 3 && GameConfig::ENABLE_BANNER_IN_LANDSCAPE_CONTROL_3 > 0);
}

void LandscapeGameController::HideBannerForLandscape() {
  PlayScreenServices::Ads().hideBannerView(!IsBannerAllowedInLandscape());
}

void LandscapeGameController::SetTapAreaTransparent() {
  // The opponent's row is set half transparent with its second picture layer off. The player's row
  // keeps that layer, at about 0.61 opacity or at full, by the stored setting.
  if (TapAreaController* second = tTapArea2 ? tTapArea2->GetComponent<TapAreaController>() : nullptr) {
    second->UpdateTransparent(kOpponentAreaAlpha);
    for (Ref<SpriteRenderer>& r : second->sNotesLayer2)
      if (r) r->gameObject()->SetActive(false);
  }
  if (TapAreaController* first = tTapArea ? tTapArea->GetComponent<TapAreaController>() : nullptr) {
    first->UpdateTransparent(StoredSettings::TapAreaTransparentEnabled() ? kPlayerAreaAlpha : 1.0f);
    for (Ref<SpriteRenderer>& r : first->sNotesLayer2)
      if (r) r->gameObject()->SetActive(true);
  }
}

// ---------------------------------------------------------------- tap areas and lanes

void LandscapeGameController::SelectLaneLayout() {
  const int mode = ControlMode();
  // Any other mode leaves the present lanes as they are.
  if (mode < 1 || mode > 3) return;
  std::vector<Ref<Transform>>* lists[3][2] = {{&defaultBoxPos1_control1, &defaultBoxPos2_control1},
                                              {&defaultBoxPos1_control2, &defaultBoxPos2_control2},
                                              {&defaultBoxPos1_control3, &defaultBoxPos2_control3}};
  // The layouts' lanes start the notes at the scene's spawn row.
  const float spawnY = !defaulBoxPos.empty() && defaulBoxPos[0] ? defaulBoxPos[0]->localPosition.y : 0.0f;
  // The spawn height is taken from the current first lane, so it has to be read before the lists
  // are replaced below. Only y changes here.
  for (auto* list : lists[mode - 1])
    for (Ref<Transform>& lane : *list)
      if (lane) lane->set_position(Vector3(lane->position().x, spawnY, lane->position().z));
  // The lists copy references, not lanes: moving a lane through defaulBoxPos also moves it for the
  // layout's own list.
  defaulBoxPos = *lists[mode - 1][0];
  defaultBoxPos2 = *lists[mode - 1][1];
  if (GameObject* zones = tapAreaControl3.get()) zones->SetActive(mode == 3);
}

Routine LandscapeGameController::SetUpTapAreas() {
  // The layout is chosen before the core's setup and spread after it, so the core runs with this
  // layout's lanes already in place.
  SelectLaneLayout();
  {
    Routine core = GameController::SetUpTapAreas();
    co_await std::move(core);
  }
  if (Transform* second = tTapArea2.get()) second->set_position(Vector3(0, tapAreaPositionY, 0));
  // Touch widths grow by the same factor as the lanes below. At a zoom-out of 1.5, lanes at 2 and
  // 4 go to 3 and 6, and the reach around each grows by half as well.
  laneHitHalfWidth = GameConfig::LANDSCAPE_CAMERA_ZOOM_OUT * kLaneHitHalfWidth;
  for (auto* list : {&defaulBoxPos, &defaultBoxPos2})
    for (Ref<Transform>& lane : *list)
      if (lane) {
        const Vector3 p = lane->position();
        // Multiplies x in place, so each lane should pass through here once; another pass would
        // spread it further.
        lane->set_position(Vector3(p.x * GameConfig::LANDSCAPE_CAMERA_ZOOM_OUT, p.y, p.z));
      }
  // Has to come last, as the pictures copy the lanes' final x.
  AlignTapAreaSprites();
}

// Moves a row's pictures sideways onto its lanes, leaving y and z alone. It returns false when the
// area or its TapAreaController is missing; a picture with no matching lane goes to x = 0.
bool LandscapeGameController::AlignRow(Transform* area, const std::vector<Ref<Transform>>& lanes) {
  auto* row = area ? area->GetComponent<TapAreaController>() : nullptr;
  if (!row) return false;
  auto laneX = [&](size_t i) { return i < lanes.size() ? LandscapeWorldX(lanes[i]) : 0.0f; };
  auto moveTo = [](Transform* t, float x) {
    const Vector3 p = t->position();
    t->set_position(Vector3(x, p.y, p.z));
  };
  for (size_t i = 0; i < row->sNotesLayer1.size(); ++i)
    if (SpriteRenderer* r = row->sNotesLayer1[i].get()) moveTo(r->transform(), laneX(i));
  // The second layer may hold more than four pictures; they repeat over the four lanes, so picture
  // 5 stands on lane 1.
  for (size_t i = 0; i < row->sNotesLayer2.size(); ++i)
    if (SpriteRenderer* r = row->sNotesLayer2[i].get()) moveTo(r->transform(), laneX(i % 4));
  // The lane strips under the targets go with them, in lane order.
  size_t strip = 0;
  for (Transform* child : area->children())
    if (child->gameObject()->name == "strip") moveTo(child, laneX(strip++));
  return true;
}

void LandscapeGameController::AlignTapAreaSprites() {
  // Both rows are aligned before either result is tested, so a failure in the first does not leave
  // the second out of place.
  const bool first = AlignRow(tTapArea.get(), defaulBoxPos);
  const bool second = AlignRow(tTapArea2.get(), defaultBoxPos2);
  if (!first || !second) DebugLogger::LogError(kMissingTapAreaController);
}

void LandscapeGameController::ChangeTapArea(GameObject* tapAreaTemplate) {
  GameController::ChangeTapArea(tapAreaTemplate);
  // After the swap the opponent's row takes the height of the player's, and the pictures are set
  // on the lanes anew.
  if (tTapArea2) tTapArea2->set_position(Vector3(0, tTapArea ? tTapArea->position().y : tapAreaPositionY, 0));
  AlignTapAreaSprites();
}

void LandscapeGameController::UpdateMapLayers() {
  GameController::UpdateMapLayers();
  MapData* map = StageMap();
  if (!map) return;
  for (Dialog* dialog : map->GetComponentsInChildren<Dialog>(true)) {
    Transform* t = dialog->transform();
    if (dialog->GetComponent<FitLeftPointToScreen>()) t->localScale = t->localScale * 1.5f;
    const Vector3 p = t->position();
    t->set_position(Vector3(p.x, 0, p.z));
  }
  for (VideoPlayer* video : map->GetComponentsInChildren<VideoPlayer>(true))
    SetLayerRecursively(video->gameObject(), "LuckyStar", nullptr);
  const float tapY = tTapArea ? tTapArea->position().y : tapAreaPositionY;
  for (OnTapSprite* sprite : map->GetComponentsInChildren<OnTapSprite>()) {
    auto* box = sprite->GetComponent<BoxCollider2D>();
    if (!box) continue;
    Transform* t = sprite->transform();
    const Vector3 p = t->position();
    const float half = box->size.y * 0.5f;
    if (isNoteDownToUp) {
      // The line stands high up: its sprites keep the gap below it.
      const float top = p.y + half + box->offset.y;
      if (top >= tapY - kTapSpriteLift)
        t->set_position(Vector3(p.x, tapY - kTapSpriteLift - half - box->offset.y, p.z));
      continue;
    }
    // Mirrors the rising case: a sprite whose box reaches down to the line is raised until its
    // foot clears it by the lift. With a line at -4, a lift of 0.5 and a box 2 high without
    // offset, a sprite at -3 moves to -2.5, its foot at -3.5.
    const float bottom = p.y - half + box->offset.y;
    if (bottom <= tapY + kTapSpriteLift)
      t->set_position(Vector3(p.x, half + tapY - box->offset.y + kTapSpriteLift, p.z));
  }
  std::vector<TextAnimation*> texts = map->GetComponentsInChildren<TextAnimation>(true);
  // Stays infinite when no text has a label, which the check below uses to leave the texts alone.
  float lowest = std::numeric_limits<float>::infinity();
  for (TextAnimation* text : texts)
    if (Text* label = text->textUI.get()) lowest = std::min(lowest, label->transform()->localPosition.y);
  if (texts.empty() || !std::isfinite(lowest)) return;
  for (TextAnimation* text : texts)
    if (text->textUI) {
      Transform* t = text->transform();
      // Shifts each text by the same amount, so their spacing holds: one at the lowest y lands on
      // kTextLineBottom, one 2 higher lands 2 above it.
      t->localPosition.y = t->localPosition.y - lowest + kTextLineBottom;
    }
}

void LandscapeGameController::OnLevelLoaded() {
  // The core goes first; the lift and growth are applied on top of the values standing after it,
  // and then handed to the feedback.
  GameController::OnLevelLoaded();
  // Hit texts over the arrows, and grown: the stage stands small here, and at
  // its scale the rating's letters drew under a pixel each.
  textScoreBonusEffectPosition.y += kScoreTextLift;
  textScoreBonusEffectScale = Vector3(textScoreBonusEffectScale.x * kHitTextGrowth,
                                      textScoreBonusEffectScale.y * kHitTextGrowth, textScoreBonusEffectScale.z);
  if (Wiring().feedback && StageMap())
    Wiring().feedback->PlaceHitTexts(StageMap()->transform(), textScoreBonusEffectPosition, textScoreBonusEffectScale);
  // Held notes always show their long-touch effect here.
  if (auto* scene = dynamic_cast<SceneFeedback*>(Wiring().feedback)) scene->isTouchEffectRepeatingEnable = true;
}

// Replaces the core's opening zoom with a wait of one frame, leaving the fitted camera size as it
// is.
Routine LandscapeGameController::PlayStartZoom() { co_await NextFrame(); }

void LandscapeGameController::FocusCharacter(Character* character) {
  PlayCamera& camera = effectsLink.GetPlayCamera();
  // While isFocusObject is set, a request to focus a character is dropped.
  if (camera.isFocusObject) return;
  camera.focusedCharacter = Ref<Character>(character);
  camera.timeSinceFocusChange = 0;
  Transform* bg = camera.background ? camera.background->transform() : nullptr;
  if (!bg) return;
  Tweens::Kill(TweenId(bg));
  // With no character, or with the focus locked, the background glides back to the origin.
  Vector2 target(0, 0);
  if (character && !camera.isFocusLocked) {
    MapData* map = camera.mapData.get();
    Character* my = map ? map->myPlayer.get() : nullptr;
    Character* op = map ? map->opPlayer.get() : nullptr;
    const float cx = character->GetCenterPosition().x;
    // The side that faces the other main character.
    const bool innerLeft = (character == my && op && cx > op->GetCenterPosition().x) ||
                           (character == op && my && cx > my->GetCenterPosition().x);
    // Aims at the side facing the other main character: with the player at 3 and the opponent at
    // -3, the player's left point and the opponent's right one. Other characters get their right
    // point, and a focus transform overrides all of this.
    Vector3 aim = innerLeft ? character->GetLeftPosition() : character->GetRightPosition();
    aim.y = character->GetCenterPosition().y;
    if (Transform* anchor = character->GetFocusTransform()) aim = anchor->position();
    const Vector3 at = bg->position();
    // Moves the background by minus the aim, so an aim carried along with it ends at the origin.
    // From (1, 0) with an aim at (4, 2) the target is (-3, -2), a shift of (-4, -2).
    target = Vector2(at.x - aim.x, at.y - aim.y);
  }
  Tweens::MoveX(bg, target.x, kFocusSeconds);
  Tweens::MoveY(bg, target.y, kFocusSeconds);
}

// ---------------------------------------------------------------- banner and leaving

void LandscapeGameController::OnStartAnimationsFinished() {
  GameController::OnStartAnimationsFinished();
  // Applies the landscape banner rule after the core's step, so the rule has the last word;
  // ResumeGame does the same.
  HideBannerForLandscape();
}

void LandscapeGameController::ResumeGame() {
  GameController::ResumeGame();
  HideBannerForLandscape();
}

void LandscapeGameController::Revival(bool halfHealth) {
  PlayScreenServices::Ads().showBannerView(false);
  GameController::Revival(halfHealth);
  Ref<LandscapeGameController> self(this);
  // The reference is passed as a parameter because a coroutine keeps its parameters in its own
  // frame, while a capture would vanish with the temporary lambda. The check after the wait covers
  // a controller destroyed within that half second.
  StartCoroutine([](Ref<LandscapeGameController> gc) -> Routine {
    co_await Seconds(kRevivalBannerSeconds);
    if (LandscapeGameController* c = gc.get()) c->HideBannerForLandscape();
  }(self));
}

void LandscapeGameController::ShowGameOver() {
  GameController::ShowGameOver();
  // Hidden whatever the banner rule says, over the core's showing.
  PlayScreenServices::Ads().hideBannerView(true);
}

void LandscapeGameController::GoToHome() {
  PlayPanelServices::StopBGM();
  PlayScreenServices::Ads().showBannerView(false);
  StartCoroutine(GoToHomeRoutine());
}

Routine LandscapeGameController::GoToHomeRoutine() {
  // Turned before the core's routine starts; once the window is no wider than tall,
  // OnScreenResized stops refitting.
  SceneController::SetScreenOrientation(SCENE_MODE_SELECT);
  Routine core = GameController::GoToHomeRoutine();
  co_await std::move(core);
}

void LandscapeGameController::GoToResultScreen(GameResult result) { StartCoroutine(GoToResultRoutine(result)); }

Routine LandscapeGameController::GoToResultRoutine(GameResult result) {
  SceneController::SetScreenOrientation(SCENE_GAME_RESULT);
  if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
  // The result is saved before the pause and the scene change, so it does not depend on this
  // coroutine reaching its end.
  SaveGameResult(result);
  co_await Seconds(kResultDelay);
  LoadOutcomeScene(SCENE_GAME_RESULT);
}

void LandscapeGameController::OnDestroy() {
  GameController::OnDestroy();
  // The play may have hidden the banner, so it is asked for again on the way out.
  PlayScreenServices::Ads().showBannerView(false);
}

}  // namespace game
