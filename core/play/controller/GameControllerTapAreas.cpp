// The play controller's tap areas: built from the chosen note skin, the map
// or the scene's default, coloured with the skin's lane colours, placed at
// the stored height clear of a bottom banner, moved when that changes, and
// swapped by stage animations.
#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/NoteThemeData.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/controller/StageWidthShare.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/taps/LaneStrip.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "online/stores/ProfileStorage.h"

namespace game {

namespace {
constexpr float kTransparentAlpha = 155.0f / 255.0f;

bool IsAbsent(const Ref<GameObject>& go) { return !go.get(); }

// Every child of the old tap area that is not one of its lane targets: the map's decoration.
// The lanes' strips are the row's own look: they stay with it when the new
// row brings strips of its own, so no lane shows two.
void MoveDecoration(Transform* from, Transform* to) {
  auto* row = from->GetComponent<TapAreaController>();
  if (!row) return;
  std::vector<Transform*> targets;
  for (auto* layer : {&row->sNotesLayer1, &row->sNotesLayer2})
    for (auto& r : *layer)
      if (r) targets.push_back(r->transform());
  const bool ownStrips = !to->gameObject()->GetComponentsInChildren<LaneStrip>(true).empty();
  std::vector<Transform*> children = from->children();
  for (Transform* child : children) {
    if (std::find(targets.begin(), targets.end(), child) != targets.end()) continue;
    if (ownStrips && child->GetComponent<LaneStrip>()) continue;
    child->SetParent(to, false);
  }
}

NoteThemeData* SkinOf(GameObject* go) { return go ? go->GetComponent<NoteThemeData>() : nullptr; }
}  // namespace

Transform* GameController_PlaceCopy(GameController& gc, GameObject* templ, float y) {
  if (!templ) return nullptr;
  GameObject* copy = Object::Instantiate(templ, gc.transform());
  copy->transform()->set_position(Vector3(0, y, 0));
  copy->transform()->localRotation = Quaternion::identity();
  return copy->transform();
}

// The second row is a copy of the same template as the first: its own name tells the two apart.
constexpr const char* kSecondTapAreaName = "SecondTapArea";

Transform* GameController_PlaceSecondCopy(GameController& gc, GameObject* templ, float y) {
  Transform* copy = GameController_PlaceCopy(gc, templ, y);
  if (copy) copy->gameObject()->name = kSecondTapAreaName;
  return copy;
}

Routine GameController::SetUpTapAreas() {
  MapData* map = mapData.get();
  const bool skinChosen = SelectedNoteResource::Instance().IsCustom();
  auto applyMapDefaults = [this, map] {
    if (!map) return;
    if (IsAbsent(map->tapArea)) map->tapArea = wiring.gDefaultTapArea;
    if (IsAbsent(map->perfectArea)) map->perfectArea = map->tapArea;
    if (map->shortNote) boxSquarePrefab = map->shortNote;
    if (map->longNote) boxSquareLongPrefab = map->longNote;
  };
  auto adopt = [this](Transform* t) {
    t->SetParent(transform(), true);
    t->localScale = Vector3::one();
  };
  tTapArea2 = Ref<Transform>();
  if (skinChosen) {
    NoteThemeData* skin = SkinOf(CustomObjectCacheManager::Instance().noteTheme.get());
    if (!skin) {
      LoadRoutine load = SelectedNoteResource::Instance().GetInUseNote();
      while (load.MoveNext()) {
        if (load.HasValue()) {
          if (const LoadSuccessResult* result = AsSuccess(load.Value()))
            if (NoteThemeData* found = SkinOf(result->TemplateObject())) skin = found;
          continue;
        }
        Wait step = load.Current();
        co_await step;
      }
    }
    if (!skin) {
      Debug::LogError(
          "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
          "CharacterSelectCell->characterModel");
      applyMapDefaults();
      tTapArea =
          GameController_PlaceCopy(*this, map ? map->tapArea.get() : wiring.gDefaultTapArea.get(), tapAreaPositionY);
      if (HasSecondTapArea())
        tTapArea2 = GameController_PlaceSecondCopy(*this, map ? map->perfectArea.get() : wiring.gDefaultTapArea.get(),
                                                   perfectLinePositionY);
    } else {
      Transform* main = nullptr;
      GameObject* mapTap = map ? map->tapArea.get() : nullptr;
      if (!mapTap) {
        main = GameController_PlaceCopy(*this, skin->tapArea.get(), tapAreaPositionY);
      } else {
        const bool isTemplate = mapTap->transform()->parent() == nullptr;
        Transform* taken = isTemplate ? GameController_PlaceCopy(*this, mapTap, tapAreaPositionY) : mapTap->transform();
        if (taken->GetComponent<TapAreaController>()) {
          main = GameController_PlaceCopy(*this, skin->tapArea.get(), tapAreaPositionY);
          if (main) MoveDecoration(taken, main);
          Object::DestroyImmediate(taken->gameObject());
        } else {
          main = taken;  // a map tap area without lane targets keeps its own look
        }
      }
      if (map) {
        if (IsAbsent(map->tapArea)) map->tapArea = skin->tapArea;
        map->perfectArea = map->tapArea;
        map->shortNote = skin->shortNote;
        map->longNote = skin->longNote;
      }
      boxSquarePrefab = skin->shortNote;
      boxSquareLongPrefab = skin->longNote;
      if (main) adopt(main);
      tTapArea = main;
      if (main && HasSecondTapArea())
        tTapArea2 = GameController_PlaceSecondCopy(*this, main->gameObject(), perfectLinePositionY);
    }
    // The skin's lane colours, also when the skin itself could not be found.
    const std::string skinId = SelectedNoteResource::Instance().id();
    std::array<Color, 4> colors;
    for (size_t i = 0; i < colors.size(); ++i)
      colors[i] = PlayerDataStore::GetNoteColor(skinId + "_" + std::to_string(i));
    for (const Ref<GameObject>& templ : {boxSquarePrefab, boxSquareLongPrefab})
      if (BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr) box->customColors = colors;
    for (Transform* t : {tTapArea.get(), tTapArea2.get()}) {
      TapAreaController* row = t ? t->GetComponent<TapAreaController>() : nullptr;
      if (!row) continue;
      // Only the first four lane targets take a colour.
      for (size_t i = 0; i < row->sNotesLayer1.size() && i < 4; ++i)
        if (SpriteRenderer* r = row->sNotesLayer1[i].get()) {
          const Color c = colors[i];
          r->color = Color(c.r, c.g, c.b, r->color.a);
        }
    }
  } else {
    applyMapDefaults();
    GameObject* tap = map ? map->tapArea.get() : wiring.gDefaultTapArea.get();
    if (tap && tap->transform()->parent()) {
      adopt(tap->transform());
      tTapArea = tap->transform();
    } else {
      tTapArea = GameController_PlaceCopy(*this, tap, tapAreaPositionY);
    }
    if (HasSecondTapArea()) {
      GameObject* perfect = map ? map->perfectArea.get() : wiring.gDefaultTapArea.get();
      if (perfect && perfect->transform()->parent() && perfect != tap) {
        adopt(perfect->transform());
        perfect->transform()->set_position(Vector3(0, perfectLinePositionY, 0));
        tTapArea2 = perfect->transform();
      } else {
        tTapArea2 = GameController_PlaceSecondCopy(*this, perfect, perfectLinePositionY);
      }
    }
  }

  // Finish: shown only once the play has started; the beat ticker animates them.
  auto refresh = [](Transform* t, std::vector<Ref<ImageAnimate>>& effects, Ref<TapAreaController>& controller) {
    effects.clear();
    controller = Ref<TapAreaController>();
    if (!t) return;
    for (ImageAnimate* a : t->GetComponentsInChildren<ImageAnimate>(true)) effects.emplace_back(a);
    if (t->GetComponent<Animator>()) controller = Ref<TapAreaController>(t->GetComponent<TapAreaController>());
  };
  if (Transform* t = tTapArea.get()) {
    t->gameObject()->SetActive(isGameStarted);
    refresh(t, listTouchEffect, tapAreaController);
    if (BPMTick* ticker = songClock.beats.get()) ticker->Add(t->gameObject());
  }
  if (HasSecondTapArea()) {
    if (Transform* t = tTapArea2.get()) {
      refresh(t, listNoteTargetEffect, tapAreaController2);
      t->gameObject()->SetActive(isGameStarted);
      if (BPMTick* ticker = songClock.beats.get()) ticker->Add(t->gameObject());
    }
  }
  if (auto* scene = dynamic_cast<SceneFeedback*>(wiring.feedback)) {
    scene->tapAreaController = tapAreaController;
    scene->tapAreaController2 = tapAreaController2;
    scene->listTouchEffect = listTouchEffect;
    scene->listNoteTargetEffect = listNoteTargetEffect;
  }
  SetTapAreaTransparent();
  ResetTapAreaLayers();
  FitLaneStrips(tTapArea ? tTapArea->localPosition.y : 0, tTapArea2 ? tTapArea2->localPosition.y : 0);
  UseTapAreaAsPerfectArea();
  if (tTapArea) tTapAreaPosition = tTapArea->position();
  if (tTapArea2) tTapArea2Position = tTapArea2->position();
  co_return;
}

void GameController::ChangeTapArea(GameObject* templ) {
  Transform* old = tTapArea.get();
  if (!templ || !old) return;
  GameObject* copy = Object::Instantiate(templ, old->parent());
  MoveDecoration(old, copy->transform());
  copy->transform()->set_position(old->position());
  copy->transform()->localScale = templ->transform()->localScale;
  if (BPMTick* ticker = songClock.beats.get()) ticker->Remove(old->gameObject());
  Object::DestroyImmediate(old->gameObject());
  tTapArea = copy->transform();
  auto refresh = [](Transform* t, std::vector<Ref<ImageAnimate>>& effects, Ref<TapAreaController>& controller) {
    effects.clear();
    for (ImageAnimate* a : t->GetComponentsInChildren<ImageAnimate>(true)) effects.emplace_back(a);
    controller = t->GetComponent<Animator>() ? Ref<TapAreaController>(t->GetComponent<TapAreaController>())
                                             : Ref<TapAreaController>();
  };
  refresh(copy->transform(), listTouchEffect, tapAreaController);
  if (BPMTick* ticker = songClock.beats.get()) ticker->Add(copy);
  copy->SetActive(true);
  if (HasSecondTapArea())
    if (Transform* old2 = tTapArea2.get()) {
      GameObject* copy2 = Object::Instantiate(templ, old2->parent());
      copy2->name = kSecondTapAreaName;
      copy2->transform()->set_position(old2->position());
      copy2->transform()->localScale = templ->transform()->localScale;
      if (BPMTick* ticker = songClock.beats.get()) ticker->Remove(old2->gameObject());
      Object::Destroy(old2->gameObject());  // its decoration goes with it
      tTapArea2 = copy2->transform();
      refresh(copy2->transform(), listNoteTargetEffect, tapAreaController2);
      if (BPMTick* ticker = songClock.beats.get()) ticker->Add(copy2);
      copy2->SetActive(true);
    }
  if (auto* scene = dynamic_cast<SceneFeedback*>(wiring.feedback)) {
    scene->tapAreaController = tapAreaController;
    scene->tapAreaController2 = tapAreaController2;
    scene->listTouchEffect = listTouchEffect;
    scene->listNoteTargetEffect = listNoteTargetEffect;
  }
  SetTapAreaTransparent();
  ResetTapAreaLayers();
  FitLaneStrips(tTapArea->localPosition.y, tTapArea2 ? tTapArea2->localPosition.y : 0);
  tTapAreaPosition = copy->transform()->position();
}

void GameController::SetTapAreaTransparent() {
  const float alpha = StoredSettings::TapAreaTransparentEnabled() ? kTransparentAlpha : 1.0f;
  for (Transform* t : {tTapArea.get(), tTapArea2.get()})
    if (TapAreaController* row = t ? t->GetComponent<TapAreaController>() : nullptr) row->UpdateTransparent(alpha);
}

void GameController::ResetTapAreaLayers() {
  for (Transform* t : {tTapArea.get(), tTapArea2.get()})
    if (t) SetLayerRecursively(t->gameObject(), "Default", nullptr);
}

void GameController::AlignLaneAnchorDepth(Transform* anchor) {
  if (!anchor || !tTapArea) return;
  Vector3 p = anchor->position();
  p.z = tTapArea->position().z;
  anchor->set_position(p);
}

float GameController::CalculateTapAreaPositionY() {
  const bool fromBelow = IsHasNoteDownToUp();
  const float y = fromBelow ? GameConfig::LINE_POS_Y : CustomTapLineY(StoredSettings::TapAreaPosition());
  laidOutTapLineY_ = y;
  IBannerArea& banner = PlayBannerArea::Current();
  if (fromBelow || StoredSettings::TapAreaPositionSetting() != 0 || !banner.IsShown()) return y;
  const float safeHeight = Screen::safeArea().height;
  const float size = wiring.mainCamera ? wiring.mainCamera->orthographicSize : mainCameraSize;
  if (!(safeHeight > 0)) return y;
  // The banner's top edge in world units, and the low line's distance above it.
  const float limit = banner.HeightPixels() / safeHeight * 2 * size - size + GameConfig::LINE_POS_Y_OFFSET_LOW;
  // The line is placed at y times the fit's ratio: the limit is given in the
  // same layout units, or a screen taller than 9:16 would push it into the banner.
  const float ratio = cameraSizeRatio > 0 ? cameraSizeRatio : 1.0f;
  return std::max(y, limit / ratio);
}

float GameController::CustomTapLineY(float stored) {
  // The stored setting takes the view to grow as 9:16 over the window's
  // aspect; a wide window's camera stops at its least size, and the row
  // would stand higher than the height the player set, under the top strip
  // in a short one. The fit's own ratio puts it at that height.
  Camera* main = wiring.mainCamera.get();
  if (StoredSettings::TapAreaPositionSetting() != 3 || !StoredSettings::HasCustomTapAreaPosition() || !main ||
      !(fitLayoutSize_ > 0) || !(main->orthographicSize > 0))
    return stored;
  const float world = main->ScreenToWorldPoint(Vector3(0, StoredSettings::CustomTapAreaPosition(), 0)).y;
  return std::trunc(world * fitLayoutSize_ / main->orthographicSize * 100.0f) / 100.0f;
}

float GameController::TapLineShiftFromLayout() {
  const Transform* tap = tTapArea.get();
  if (!tap) return 0;
  const Transform* parent = tap->parent();
  return tap->position().y - (parent ? parent->TransformPoint(Vector3(0, laidOutTapLineY_, 0)).y : laidOutTapLineY_);
}

void GameController::UpdateTapAreaPosition(float duration) {
  Transform* tap = tTapArea.get();
  if (!tap) return;
  Tweens::Kill(TweenId(tap));
  Ref<GameController> self(this);
  auto done = [self] {
    GameController* gc = self.get();
    if (!gc || !gc->tTapArea) return;
    gc->tTapAreaPosition = gc->tTapArea->position();
    if (gc->tTapArea2) gc->tTapArea2Position = gc->tTapArea2->position();
    if (gc->speed.boxSpeed > 0) gc->UpdateTimeMoving();
  };
  float y = tapAreaPositionY * cameraSizeRatio, y2 = perfectLinePositionY * cameraSizeRatio;
  KeepRowsClearOfDisplay(y, y2);
  FitLaneStrips(y, y2);
  // The hit text moves with the row (where the row is going, not where a
  // slide has it now), so it stays over the lanes clear of the arrows.
  const Transform* parent = tap->parent();
  tapRowLift_ =
      parent ? parent->TransformPoint(Vector3(0, y, 0)).y - parent->TransformPoint(Vector3(0, tapAreaPositionY, 0)).y
             : y - tapAreaPositionY;
  FitHitTextToLanes();
  if (duration <= 0) {
    tap->localPosition.y = y;
    done();
  } else {
    Tweens::LocalMoveY(tap, y, duration)->SetId(TweenId(tap))->OnComplete(done);
  }
  for (const Ref<Transform>& anchor : defaulBoxPos) AlignLaneAnchorDepth(anchor.get());
  if (HasSecondTapArea())
    if (Transform* second = tTapArea2.get()) {
      Tweens::Kill(TweenId(second));
      if (duration <= 0) {
        second->localPosition.y = y2;
        tTapArea2Position = second->position();
      } else {
        Tweens::LocalMoveY(second, y2, duration)->SetId(TweenId(tap))->OnComplete([self] {
          if (GameController* gc = self.get(); gc && gc->tTapArea2) gc->tTapArea2Position = gc->tTapArea2->position();
        });
      }
    }
}

namespace {
// World units between the arrows' tips and the display.
constexpr float kRowClearance = 0.05f;

// How far a row's arrows reach above its line (or under it), in world units.
float ArrowsReach(const Transform& row, const TapAreaController& arrows, bool above) {
  float reach = 0;
  for (const Ref<SpriteRenderer>& target : arrows.sNotesLayer1) {
    if (!target) continue;
    const Bounds b = target->bounds();
    reach = std::max(reach, above ? b.max().y - row.position().y : row.position().y - b.min().y);
  }
  return reach;
}

float LocalY(const Transform& row, float worldY) {
  const Transform* parent = row.parent();
  return parent ? parent->InverseTransformPoint(Vector3(0, worldY, 0)).y : worldY;
}
}  // namespace

void GameController::KeepRowsClearOfDisplay(float& mainY, float& secondY) {
  if (Transform* tap = tTapArea.get(); tap && tapAreaController && std::isfinite(tapRowRoom_.bottom)) {
    const float lowest = tapRowRoom_.bottom + ArrowsReach(*tap, *tapAreaController, false) + kRowClearance;
    mainY = std::max(mainY, LocalY(*tap, lowest));
    // A custom height may set the row high: its arrows keep under the top strip too.
    if (std::isfinite(tapRowRoom_.top)) {
      const float highest = tapRowRoom_.top - ArrowsReach(*tap, *tapAreaController, true) - kRowClearance;
      mainY = std::min(mainY, LocalY(*tap, highest));
    }
  }
  Transform* second = tTapArea2.get();
  if (HasSecondTapArea() && second && tapAreaController2 && std::isfinite(tapRowRoom_.top)) {
    const float highest = tapRowRoom_.top - ArrowsReach(*second, *tapAreaController2, true) - kRowClearance;
    secondY = std::min(secondY, LocalY(*second, highest));
  }
}

void GameController::FitLaneStrips(float mainY, float secondY) {
  // The rows stand at their 9:16 share of the view; a wider window's shorter
  // view keeps the strips' laid-out length, which reaches past its edges.
  const float grow = std::max(1.0f, cameraSizeRatio);
  Camera* main = wiring.mainCamera.get();
  for (auto [row, y] : {std::pair{tTapArea.get(), mainY}, std::pair{tTapArea2.get(), secondY}}) {
    if (!row) continue;
    if (!main) {
      LaneStrip::FitRow(row, grow);
      continue;
    }
    // A row set high (HIGH, a custom height) ends its strips short of the screen's
    // edge: they reach it from where the row is going, not where a slide has it.
    const float shift = (row->parent() ? row->parent()->TransformPoint(Vector3(0, y, 0)).y : y) - row->position().y;
    const float eye = main->transform()->position().y, size = main->orthographicSize;
    LaneStrip::FitRow(row, grow, eye - size - shift, eye + size - shift);
  }
}

void GameController::OnBannerSizeChanged() {
  const float old = tapAreaPositionY;
  const IPlayScreens::TapRowRoom oldRoom = tapRowRoom_;
  tapAreaPositionY = CalculateTapAreaPositionY();
  // The display's foot rises and falls with the banner: the rows keep clear
  // of where it stands now, not of where it stood at the fit.
  MeasureTapRowRoom();
  if (tapAreaPositionY == old && tapRowRoom_.bottom == oldRoom.bottom && tapRowRoom_.top == oldRoom.top) return;
  SettleTapRows();
  const float before = JudgedLineY();
  UpdateTapAreaPosition(0);
  // The notes on screen keep their distance to the line they are judged at.
  UpdateBoxPosition(JudgedLineY() - before);
}

void GameController::SettleTapRows() {
  // The rows sliding in at the start are where they are going for the notes,
  // which were laid out against that: the slide ends before they move again.
  if (Transform* tap = tTapArea.get()) Tweens::Complete(TweenId(tap));
}

float GameController::JudgedLineY() {
  // Rising notes travel to the second row; the first row is where they start.
  Transform* line = GetPerfectArea(isNoteDownToUp);
  return line ? line->position().y : 0.0f;
}

void GameController::OnScreenResized() {
  Camera* main = wiring.mainCamera.get();
  const float aspect = main ? main->aspect() : 0.0f;
  if (!main || !(aspect > 0) || aspect == lastFitAspect_) return;  // no size: keep the fit
  if (!(lastFitAspect_ > 0)) {
    // The load had no size to fit to: this is the first fit.
    const float before = JudgedLineY();
    FitSizes(true);
    UpdateBoxPosition(JudgedLineY() - before);
    return;
  }
  const float old = main->orthographicSize;
  // The size the scene was laid out with, fitted again to the new aspect.
  const float layout = cameraSizeRatio != 0 ? mainCameraSize / cameraSizeRatio : mainCameraSize;
  main->orthographicSize = std::clamp(layout * 0.5625f / aspect, 3.5f, 10.0f);
  mainCameraSize = main->orthographicSize;
  const float step = lastFitAspect_ / aspect;
  const float stageStep = StageWidthShare(aspect) / StageWidthShare(lastFitAspect_);
  PlayCamera& camera = effectsLink.GetPlayCamera();
  if (wiring.mapCamera) {
    ScaleMapCamera(step);
    camera.mapCameraBaseSize *= step;
    camera.mapCameraSize *= step;
  }
  lastFitAspect_ = aspect;
  const float rel = old != 0 ? mainCameraSize / old : 1.0f;
  cameraSizeRatio = layout != 0 ? mainCameraSize / layout : 1.0f;
  for (Transform* t : {wiring.bottom1Transform.get(), wiring.topTransform.get()})
    if (t) t->localPosition = t->localPosition * rel;
  if (wiring.topTransform) topPosition = wiring.topTransform->position();
  if (wiring.bottom1Transform) bottom1Position = wiring.bottom1Transform->position();
  if (Transform* bg = wiring.background.get()) {
    bg->localScale = bg->localScale * (rel * stageStep);
    if (MapData* map = mapData.get())
      GrowStagePicture(map->transform(), MapViewTop(), StageWidthShare(aspect), stagePicture_);
    effectsLink.GetPlayCamera().OnStageScaled(rel * stageStep);
  }
  FitHitTextToLanes();
  SettleTapRows();
  const float before = JudgedLineY();
  tapAreaPositionY = CalculateTapAreaPositionY();
  MeasureTapRowRoom();
  UpdateTapAreaPosition(0);
  // The notes on screen keep their distance to the line they are judged at.
  UpdateBoxPosition(JudgedLineY() - before);
}

}  // namespace game
