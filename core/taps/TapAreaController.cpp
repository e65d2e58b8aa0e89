/*
 * Turns a request and a lane into an animator trigger name, and manages the draw order, scale and
 * alpha of two sprite lists. Awake records each sprite's sorting order before anything here
 * changes it, and later offsets start from that record. Start looks up an animator if none is
 * assigned; until there is one, animation requests do nothing. The second component toggles two
 * button groups and is reached through a static pointer set in its Awake.
 */
#include "core/taps/TapAreaController.h"

#include <algorithm>
#include <array>

#include "base/config/GameConfig.h"
#include "engine/objects/Transform.h"

namespace game {

using namespace engine;

namespace {
// Lanes fold onto 0..3; a negative lane folds the same way instead of giving a negative digit.
int FoldLane(int lane) { return ((lane % 4) + 4) % 4; }
}  // namespace

// For example, kind "Miss" on lane 5 with noteUp gives "NoteUpMiss1", and lane -1 folds to 3.
std::string TapAreaController::TriggerName(const std::string& kind, int lane, bool noteUp) {
  return (noteUp ? "NoteUp" : "") + kind + std::to_string(FoldLane(lane));
}

void TapAreaController::Awake() {
  PrepareSortingOrderLayer();
  ApplyNoteScale();
}

void TapAreaController::Start() {
  if (!animator) animator = GetComponent<Animator>();
}

// Multiplies the current scale in place, so each further call compounds: a ratio of 0.5 applied
// twice leaves a quarter. The z scale is untouched.
void TapAreaController::ApplyNoteScale() {
  const float ratio = GameConfig::NOTE_SCALE_RATIO;
  for (auto* layer : {&sNotesLayer1, &sNotesLayer2})
    for (auto& r : *layer)
      if (r) {
        Vector3& s = r->transform()->localScale;
        s.x *= ratio;
        s.y *= ratio;
      }
}

void TapAreaController::Set(Request request, int lane, bool noteUp) {
  if (!animator) return;
  // Built once: every touch sets one, and an upward name is past the short-string size.
  static const auto kNames = [] {
    std::array<std::array<std::array<std::string, 4>, 2>, 4> names;
    // Must stay in the order of the Request enum, whose value is the first index into the table.
    const char* kinds[] = {"Touch", "Miss", "LongTouch", "EndLongTouch"};
    for (size_t k = 0; k < names.size(); ++k)
      for (int up = 0; up < 2; ++up)
        for (int l = 0; l < 4; ++l)
          names[k][static_cast<size_t>(up)][static_cast<size_t>(l)] = TriggerName(kinds[k], l, up != 0);
    return names;
  }();
  animator->SetTrigger(kNames[static_cast<size_t>(request)][noteUp ? 1 : 0][static_cast<size_t>(FoldLane(lane))]);
}

void TapAreaController::PlayTouchAnim(int lane, bool noteUp) { Set(Request::Touch, lane, noteUp); }
void TapAreaController::PlayMissAnim(int lane, bool noteUp) { Set(Request::Miss, lane, noteUp); }

void TapAreaController::StartLongTouchAnim(int lane, bool noteUp) {
  // Clears the lane's start and end triggers in both directions first, so one still pending does
  // not compete with the new request.
  ResetLongTouchTriggers(lane);
  Set(Request::LongTouch, lane, noteUp);
}

void TapAreaController::EndLongTouchAnim(int lane, bool noteUp) {
  ResetLongTouchTriggers(lane);
  Set(Request::EndLongTouch, lane, noteUp);
}

void TapAreaController::ResetLongTouchTriggers(int lane) {
  if (!animator) return;
  // Built once: every held note resets them twice.
  static const auto kNames = [] {
    std::array<std::array<std::string, 4>, 4> names;
    const char* kinds[] = {"LongTouch", "EndLongTouch", "NoteUpLongTouch", "NoteUpEndLongTouch"};
    for (size_t k = 0; k < names.size(); ++k)
      for (int l = 0; l < 4; ++l) names[k][static_cast<size_t>(l)] = kinds[k] + std::to_string(l);
    return names;
  }();
  const auto& params = animator->parameters();
  for (const auto& kind : kNames) {
    const std::string& name = kind[static_cast<size_t>(FoldLane(lane))];
    // Only triggers the animator declares are reset, so an animator without the NoteUp variants
    // works too.
    bool has = std::any_of(params.begin(), params.end(), [&](const auto& p) { return p.name == name; });
    if (has) animator->ResetTrigger(name);
  }
}

void TapAreaController::UpdateTransparent(float alpha) {
  for (auto* layer : {&sNotesLayer1, &sNotesLayer2})
    for (auto& r : *layer)
      if (r) r->color.a = alpha;
}

void TapAreaController::PrepareSortingOrderLayer() {
  auto record = [](const std::vector<Ref<SpriteRenderer>>& layer, std::vector<int32_t>& orders) {
    orders.clear();
    // An empty slot records 0 to keep indices in step with the layer; that 0 also takes part in
    // Lowest.
    for (auto& r : layer) orders.push_back(r ? r->sortingOrder : 0);
  };
  record(sNotesLayer1, sortingOrdersLayer1);
  record(sNotesLayer2, sortingOrdersLayer2);
}

int32_t TapAreaController::Lowest(const std::vector<int32_t>& orders) {
  // min_element on an empty list returns end, which must not be dereferenced.
  if (orders.empty()) return 0;
  return *std::min_element(orders.begin(), orders.end());
}

void TapAreaController::ApplyOffset(std::vector<Ref<SpriteRenderer>>& layer, const std::vector<int32_t>& orders,
                                    int32_t offset) {
  // Only renderers with a recorded order move.
  size_t n = std::min(layer.size(), orders.size());
  // Starts from the recorded order, not the current one, so calls do not add up: records 3 and 5
  // become 13 and 15 at offset 10, then 23 and 25 at offset 20.
  for (size_t i = 0; i < n; ++i)
    if (layer[i]) layer[i]->sortingOrder = offset + orders[i];
}

// Puts the whole layer on one order but leaves the record alone, so a later offset call brings
// back the sprites' relative order.
void TapAreaController::ChangeLayer1(int32_t order) {
  for (auto& r : sNotesLayer1)
    if (r) r->sortingOrder = order;
}

void TapAreaController::ChangeLayer2(int32_t order) {
  for (auto& r : sNotesLayer2)
    if (r) r->sortingOrder = order;
}

void TapAreaGroupButton::Awake() {
  ins = this;
  SetGroupLeftActive(false);
  SetGroupRightActive(false);
}

void TapAreaGroupButton::OnDestroy() {
  // Another instance's Awake may have taken over the pointer; only the current holder clears it.
  if (ins == this) ins = nullptr;
}

void TapAreaGroupButton::SetGroupLeftActive(bool show) {
  if (groupButtonLeft) groupButtonLeft->SetActive(show);
}

void TapAreaGroupButton::SetGroupRightActive(bool show) {
  if (groupButtonRight) groupButtonRight->SetActive(show);
}

}  // namespace game
