#include "modes/noteup/DTUGameController.h"

#include <algorithm>
#include <cmath>

#include "core/play/config/GameConfig.h"
#include "core/play/controller/TouchJudge.h"
#include "core/taps/TapAreaController.h"
#include "engine/objects/Transform.h"

namespace game {

namespace {
// Half a note's drawn height, and its reach from its head down to its tail.
float DTUHalfBox() { return GameConfig::DEFAULT_BOX_SIZE * 0.5f; }
float DTUTailReach(const BoxBase* box) { return std::max(DTUHalfBox(), box->sizeY - DTUHalfBox()); }

// Touch order: priority first, then the note nearest the line (the highest);
// equal heights go by id, so the order never depends on the pools' order.
bool DTUTouchedFirst(BoxBase* a, BoxBase* b) {
  if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
  const float ya = a->transform()->localPosition.y, yb = b->transform()->localPosition.y;
  if (ya != yb) return ya > yb;
  return a->boxID < b->boxID;
}
}  // namespace

GameController* DTUGameController::AddTo(engine::GameObject& root, const LevelController* /*level*/) {
  auto* controller = root.AddComponent<DTUGameController>();
  controller->isNoteDownToUp = true;
  return controller;
}

float DTUGameController::Tolerance() const { return GameConfig::OFFSET_BOX_TOUCHED * GetTouchRangeScale(); }

bool DTUGameController::IsBoxPassTouchArea(BoxBase* box) {
  return box->boxPosition.y - DTUTailReach(box) - Tolerance() > LineY();
}

void DTUGameController::RelayoutBoxes() {
  GameController::RelayoutBoxes();
  if (Transform* c = boxsContainer.get()) {
    // Up the screen by the scrolled distance (the motion knows the notes rise).
    c->localPosition = Vector3(0, static_cast<float>(containerMotion.LocalY()), 0);
    boxContainerPosition = c->position();
  }
}

bool DTUGameController::IsBoxOverLine(BoxBase* box, float offset) { return box->boxPosition.y >= LineY() + offset; }

void DTUGameController::FindBoxesAtTouch(Vector3 point, bool held, bool continuing, std::vector<BoxBase*>& found) {
  // Only the touch's lane counts: it is tested as if on the perfect line.
  const Vector3 p(point.x, LineY(), point.z);
  found.clear();
  auto scan = [&](SceneObjectPool& pool, bool longPool, bool loose) {
    for (size_t i = 0; i < pool.usedItems.size(); ++i) {
      BoxBase* b = LiveBox(pool, i);
      if (!b || b->ignoreTouch) continue;
      const bool reached = loose ? !b->isMustTouchExactly && IsBoxNearTouch(p, b, longPool, false)
                                 : IsBoxUnderTouch(p, b, longPool, continuing);
      if (reached) found.push_back(b);
    }
  };
  auto pass = [&](bool loose) {
    if (!held) {
      scan(boxSquarePool, false, loose);
      // Special notes count as short ones, whatever their kind.
      for (auto& [key, pool] : specialBoxPoolHash) scan(*pool, false, loose);
    }
    scan(boxSquareLongPool, true, loose);
  };
  pass(false);
  if (!continuing && found.empty()) pass(true);
  std::sort(found.begin(), found.end(), DTUTouchedFirst);
}

bool DTUGameController::isTriggerExitBottom1(BoxBase* box) {
  Transform* marker = bottom1Transform.get();
  return marker && marker->localPosition.y <= box->boxPosition.y - box->sizeY;
}

void DTUGameController::MoveBoxes() {
  // Rises while a timed speed change eases too: each easing step places it anew.
  if (!boxsContainer) return;
  containerMotion.Place();
  boxContainerPosition = boxsContainer->position();
}

void DTUGameController::ResetTapAreaLayers() {
  GameController::ResetTapAreaLayers();
  Transform* lower = tTapArea.get();
  TapAreaController* row = lower ? lower->GetComponent<TapAreaController>() : nullptr;
  if (!row) return;
  row->PrepareSortingOrderLayer();
  row->ChangeSortingOrderLayer1ByOffset(kLowerTapAreaOrder1 - row->SortingOrderLayer1());
  row->ChangeSortingOrderLayer2ByOffset(kLowerTapAreaOrder2 - row->SortingOrderLayer2());
}

bool DTUGameController::IsBoxUnderTouch(Vector3 point, BoxBase* box, bool longPool, bool continuing) {
  if (longPool && continuing && box->isTouched) return false;
  const Vector3 at = box->boxPosition;
  if (point.x < at.x - BoxBase::SIZE_X || point.x > at.x + BoxBase::SIZE_X) return false;
  // A rising note's tail hangs below its head.
  if (point.y > at.y + DTUHalfBox() || point.y < at.y - DTUTailReach(box)) return false;
  if (box->isOpponent) return false;
  return longPool || !box->isTouched;
}

bool DTUGameController::IsBoxNearTouch(Vector3 point, BoxBase* box, bool longPool, bool continuing) {
  const Vector3 at = box->boxPosition;
  const float sideReach = BoxBase::SIZE_X + BoxBase::EXTRA_X;
  if (point.x < at.x - sideReach || point.x > at.x + sideReach) return false;
  const float tol = Tolerance();
  if (point.y > at.y + tol) return false;
  // Below the tail the tolerance applies to short notes only.
  const float below = box->IsLongNote() ? 0.0f : tol;
  if (point.y < at.y - below - DTUTailReach(box)) return false;
  if (box->isOpponent) return false;
  return (longPool && continuing) || !box->isTouched;
}

TextScoreBonusEffect::RatingState DTUGameController::JudgeBox(BoxBase* box) {
  return TouchJudge::Judge(std::fabs(box->boxPosition.y - LineY()), GetTouchRangeScale());
}

Routine DTUGameController::GoToHomeRoutine() {
  co_await Seconds(GameConfig::ANIM_TIME);
  // Always the mode selection, whatever the mode.
  LoadAfterAdvert(SCENE_MODE_SELECT);
}

bool DTUGameController::isTriggerPerfect(BoxBase* box) {
  if (LineY() > box->boxPosition.y) return false;
  OnBoxTriggerPrefectLine(box);
  return true;
}

}  // namespace game
