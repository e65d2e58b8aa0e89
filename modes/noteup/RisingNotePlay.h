#pragma once
// The rising notes' steps over a play controller: the notes rise from below
// the screen to the perfect line, and every step that depends on the
// direction of travel (scrolling, reaching, passing and leaving the line,
// finding a touched note, grading a hit, the touch effect's facing) is
// mirrored. The perfect line is the controller's own `GetPerfectAreaPosition`:
// the upper tap area of the down-to-up play, the player's row of the
// sideways play. The controller under it keeps everything else.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/TouchJudge.h"
#include "engine/objects/Transform.h"

namespace game {

template <class Play>
class RisingNotePlay : public Play {
  static_assert(std::is_base_of_v<GameController, Play>, "rising notes run over a play controller");

 public:
  bool GetTouchEffectDirection(BoxBase* box) override { return box->isNoteDownToUp; }

  bool IsBoxPassTouchArea(BoxBase* box) override { return box->boxPosition.y - TailReach(box) - Tolerance() > LineY(); }

  void RelayoutBoxes() override {
    Play::RelayoutBoxes();
    if (Transform* c = this->Wiring().boxsContainer.get()) {
      // Up the screen by the scrolled distance (the motion knows the notes rise).
      c->localPosition = Vector3(0, static_cast<float>(this->containerMotion.LocalY()), 0);
      this->boxContainerPosition = c->position();
    }
  }

  bool IsBoxOverLine(BoxBase* box, float offset) override { return box->boxPosition.y >= LineY() + offset; }

  using Play::FindBoxesAtTouch;
  void FindBoxesAtTouch(Vector3 point, bool held, bool continuing, std::vector<BoxBase*>& found) override {
    // Only the touch's lane counts: it is tested as if on the perfect line.
    const Vector3 p(point.x, LineY(), point.z);
    found.clear();
    auto scan = [&](SceneObjectPool& pool, bool longPool, bool loose) {
      for (size_t i = 0; i < pool.usedItems.size(); ++i) {
        BoxBase* b = GameController::LiveBox(pool, i);
        if (!b || b->ignoreTouch) continue;
        const bool reached = loose ? !b->isMustTouchExactly && this->IsBoxNearTouch(p, b, longPool, false)
                                   : this->IsBoxUnderTouch(p, b, longPool, continuing);
        if (reached) found.push_back(b);
      }
    };
    auto pass = [&](bool loose) {
      if (!held) {
        scan(this->boxes.boxSquarePool, false, loose);
        // Special notes count as short ones, whatever their kind.
        for (auto& [key, pool] : this->boxes.specialBoxPoolHash) scan(*pool, false, loose);
      }
      scan(this->boxes.boxSquareLongPool, true, loose);
    };
    pass(false);
    if (!continuing && found.empty()) pass(true);
    std::sort(found.begin(), found.end(), TouchedFirst);
  }

  bool isTriggerExitBottom1(BoxBase* box) override {
    Transform* marker = this->Wiring().bottom1Transform.get();
    return marker && marker->localPosition.y <= box->boxPosition.y - box->sizeY;
  }

  void MoveBoxes() override {
    // Rises while a timed speed change eases too: each easing step places it anew.
    if (!this->Wiring().boxsContainer) return;
    this->containerMotion.Place();
    this->boxContainerPosition = this->Wiring().boxsContainer->position();
  }

  bool IsBoxUnderTouch(Vector3 point, BoxBase* box, bool longPool, bool continuing) override {
    if (longPool && continuing && box->isTouched) return false;
    const Vector3 at = box->boxPosition;
    if (point.x < at.x - BoxBase::SIZE_X || point.x > at.x + BoxBase::SIZE_X) return false;
    // A rising note's tail hangs below its head.
    if (point.y > at.y + HalfBox() || point.y < at.y - TailReach(box)) return false;
    if (box->isOpponent) return false;
    return longPool || !box->isTouched;
  }

  bool IsBoxNearTouch(Vector3 point, BoxBase* box, bool longPool, bool continuing) override {
    const Vector3 at = box->boxPosition;
    const float sideReach = BoxBase::SIZE_X + BoxBase::EXTRA_X;
    if (point.x < at.x - sideReach || point.x > at.x + sideReach) return false;
    const float tol = Tolerance();
    if (point.y > at.y + tol) return false;
    // Below the tail the tolerance applies to short notes only.
    const float below = box->IsLongNote() ? 0.0f : tol;
    if (point.y < at.y - below - TailReach(box)) return false;
    if (box->isOpponent) return false;
    return (longPool && continuing) || !box->isTouched;
  }

  TextScoreBonusEffect::RatingState JudgeBox(BoxBase* box) override {
    return TouchJudge::Judge(std::fabs(box->boxPosition.y - LineY()), this->GetTouchRangeScale());
  }

  bool isTriggerPerfect(BoxBase* box) override {
    if (LineY() > box->boxPosition.y) return false;
    this->OnBoxTriggerPrefectLine(box);
    return true;
  }

 protected:
  // The perfect line's height.
  float LineY() { return this->GetPerfectAreaPosition(true).y; }
  // The hit tolerance at the current speed.
  float Tolerance() const { return GameConfig::OFFSET_BOX_TOUCHED * this->GetTouchRangeScale(); }

 private:
  // Half a note's drawn height, and its reach from its head down to its tail.
  static float HalfBox() { return GameConfig::DEFAULT_BOX_SIZE * 0.5f; }
  static float TailReach(const BoxBase* box) { return std::max(HalfBox(), box->sizeY - HalfBox()); }
  // Touch order: priority first, then the note nearest the line (the highest);
  // equal heights go by id, so the order never depends on the pools' order.
  static bool TouchedFirst(BoxBase* a, BoxBase* b) {
    if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
    const float ya = a->transform()->localPosition.y, yb = b->transform()->localPosition.y;
    if (ya != yb) return ya > yb;
    return a->boxID < b->boxID;
  }
};

}  // namespace game
