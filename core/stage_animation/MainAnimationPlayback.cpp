// Frame playback and play control of the atlas animation player.
#include <cmath>
#include <set>

#include "base/log/DebugLogger.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/text/MathText.h"

namespace game {

using namespace engine;

// Turns the tables round, from frames by record to records by frame, so a tick looks up one key
// instead of searching every record. Cues hold addresses of records, sprites and colours, so they
// must be built again after any of these is replaced. Records with an empty spriteByFrame, such as
// layers and masks, get no cues.
void MainAnimation::BuildCues() {
  cuesByFrame_.clear();
  for (auto& [name, record] : LayerStateObjDICT) {
    LayerStateObj* r = record.get();
    if (r->spriteByFrame.empty()) continue;
    std::set<int> frames;
    for (const auto& e : r->spriteByFrame) frames.insert(e.first);
    for (const auto& e : r->depthByFrame) frames.insert(e.first);
    for (const auto& e : r->colorByFrame) frames.insert(e.first);
    for (int frame : frames) {
      Cue cue;
      cue.record = r;
      if (auto s = r->spriteByFrame.find(frame); s != r->spriteByFrame.end()) {
        // An unknown sprite name leaves cue.sprite null, and the renderer then keeps the sprite it
        // had.
        auto entry = SpriteDICT.find(s->second);
        if (entry != SpriteDICT.end()) cue.sprite = &entry->second;
      }
      if (auto d = r->depthByFrame.find(frame); d != r->depthByFrame.end()) {
        cue.hasDepth = true;
        cue.depth = d->second;
      }
      if (auto c = r->colorByFrame.find(frame); c != r->colorByFrame.end()) cue.color = c->second.get();
      if (cue.sprite || cue.hasDepth || cue.color) cuesByFrame_[frame].push_back(cue);
    }
  }
}

// Applies currentFrame first and then moves on by one frame per call, however much time has
// passed. A renderer without a cue on this frame keeps its last state.
void MainAnimation::UpdateTimeline(float time) {
  (void)time;
  const int F = currentFrame;
  if (auto at = cuesByFrame_.find(F); at != cuesByFrame_.end()) {
    const bool log = PlayerDataStore::ThisRun().debugMode;
    for (const Cue& cue : at->second) {
      SpriteRenderer* renderer = cue.record->spriteRenderer.get();
      if (!renderer) continue;
      if (cue.sprite) {
        renderer->sprite = cue.sprite->sprite;
        if (cue.sprite->isRotated) {
          // Rotated regions show flipped both ways; nothing clears the flips.
          renderer->flipX = true;
          renderer->flipY = true;
          if (log) DebugLogger::LogInfo("Rotated " + cue.record->objName + " " + cue.sprite->spriteName);
        }
      }
      if (cue.hasDepth) {
        // Smaller depths get higher orders: depth 1 becomes -1 and depth 4 becomes -4.
        renderer->sortingOrder = -cue.depth;
        if (log) DebugLogger::LogInfo("Sorting Order " + cue.record->objName + " " + std::to_string(cue.depth));
      }
      if (cue.color && log)
        DebugLogger::LogInfo("Color " + cue.record->objName + " " + MathText::ToString(cue.color->colorMultiplier) +
                             " " + MathText::ToString(cue.color->colorOffset));
    }
  }
  const std::int64_t next = static_cast<std::int64_t>(currentFrame) + 1;
  const int duration = MainTimeline.TimelineDuration;
  // next is 64 bits wide, so adding one to the largest int does not overflow. With a duration of
  // 24, frame 23 is followed by 0; a duration of 0 allows no modulo, so the count just runs on.
  currentFrame = static_cast<int>(duration == 0 ? (next > INT32_MAX ? INT32_MIN : next) : next % duration);
  if (currentFrame > endFrame) currentFrame = startFrame;
}

void MainAnimation::PlayAnimation(const std::string& state) {
  if (auto* animator = GetComponent<Animator>()) {
    HideAllSceneObjects();
    animator->Play(state);
    return;
  }
  PlayAnimationInChild(state);
}

void MainAnimation::PlayAnimationInChild(const std::string& state) {
  if (auto* player = GetComponentInChildren<MainAnimation>()) player->HideAllSceneObjects();
  if (auto* animator = GetComponentInChildren<Animator>()) animator->Play(state);
}

void MainAnimation::HideAllSceneObjects() {
  spritesHidden_ = true;
  for (auto& [name, record] : LayerStateObjDICT)
    if (!record->spriteByFrame.empty() && record->spriteRenderer) record->spriteRenderer->set_enabled(false);
}

void MainAnimation::PlayAnimation(const std::string& clip, GameObject* object) {
  (void)object;
  ApplyMainScaling();
  PlaySceneObject(mainSceneObject->objName, clip);
  currentFrame = startFrame;
}

void MainAnimation::PlaySceneObject(const std::string& name, const std::string& clip) {
  (void)clip;
  // Visits the records below `name`; child names are always longer than
  // their parent's, so the walk ends. Nothing is started on them.
  std::vector<const LayerStateObj*> pending;
  if (const auto* found = LayerStateObjDICT.Find(name)) pending.push_back(found->get());
  while (!pending.empty()) {
    const LayerStateObj* record = pending.back();
    pending.pop_back();
    // Pushed in reverse, so the stack hands the children back in their listed order. Names without
    // a record are passed over.
    for (auto it = record->childNames.rbegin(); it != record->childNames.rend(); ++it)
      if (const auto* child = LayerStateObjDICT.Find(*it); child && child->get() != record)
        pending.push_back(child->get());
  }
}

Vector3 MainAnimation::GetScaling() const { return mainDecomposedMat.Scaling; }

// Multiplies into the scale already there, so each call applies the factors again.
void MainAnimation::ApplyMainScaling() {
  const Vector3 s = mainDecomposedMat.Scaling;
  // NaN equals nothing, so it would slip past the comparison with 1 below and spread into
  // localScale.
  if (std::isnan(s.x) || std::isnan(s.y) || std::isnan(s.z)) return;
  if (s.x == 1 && s.y == 1 && s.z == 1) return;
  if (!mainSceneObject->sceneObject) return;
  Transform* t = mainSceneObject->sceneObject->transform();
  Vector3 scale = t->localScale;
  // A zero factor leaves its axis alone, where multiplying would flatten the object: factors (2,
  // 0, 1) turn a scale of (1, 1, 1) into (2, 1, 1).
  if (s.x != 0) scale.x *= s.x;
  if (s.y != 0) scale.y *= s.y;
  if (s.z != 0) scale.z *= s.z;
  t->localScale = scale;
}

}  // namespace game
