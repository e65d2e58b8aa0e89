/*
 * Turns elapsed time into whole animation steps and, for each step, has the player show its frame
 * and then poses the player's records for that same frame. Fractions of a step are carried between
 * updates, so the animation keeps its rate when the display runs at another. The player must be
 * initialised first: Start does that, and Update does nothing until it has succeeded.
 */
#include "core/stage_animation/AtlasFrameDriver.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace game {

using namespace engine;

void AtlasFrameDriver::Start() {
  if (player && !player->isInitialised()) player->Init();
}

void AtlasFrameDriver::Update() {
  if (!player || !player->isInitialised()) return;
  const float rate = framesPerSecond > 0 ? framesPerSecond : player->framerate;
  // Written as a negation so that a NaN rate is refused too.
  if (!(rate > 0) || !std::isfinite(rate)) return;
  // At 24 frames per second and updates of 1/60 s this adds 0.4 each time: the third update
  // reaches 1.2, runs one step and keeps 0.2.
  pending_ += static_cast<double>(Time::deltaTime()) * rate;
  int steps = static_cast<int>(std::floor(pending_));
  if (steps <= 0) return;
  // The whole backlog is taken off before the cap, so steps beyond the cap are dropped, not
  // replayed later.
  pending_ -= steps;
  if (steps > kMaxStepsPerFrame) steps = kMaxStepsPerFrame;
  for (int i = 0; i < steps; ++i) {
    // Read before the player advances, so the pose belongs to the frame this step shows.
    const int frame = player->currentFrame;
    player->UpdateTimeline(Time::deltaTime());
    if (poseRecords && !player->spritesHidden()) PoseRecords(frame);
    ++framesShown_;
  }
}

void AtlasFrameDriver::PoseRecords(int frame) {
  if (!player) return;
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  for (auto& [name, record] : player->LayerStateObjDICT) {
    if (record.get() == player->mainSceneObject.get() || !record->sceneObject) continue;
    Transform* t = record->sceneObject->transform();
    auto pose = record->transformByFrame.find(frame);
    const bool sprite = !record->spriteKind.empty();
    if (pose != record->transformByFrame.end() && pose->second) {
      const decomposedMat& d = *pose->second;
      Vector3 at = d.Position;
      if (sprite && record->spriteRenderer && record->spriteRenderer->sprite) {
        // Sprite positions name the top-left corner; the cut sprites turn about their centre.
        const Rect& r = record->spriteRenderer->sprite->rect();
        at.x += r.width / 2;
        at.y += r.height / 2;
      }
      // Animation pixels run down the screen; the world runs up.
      t->localPosition = Vector3(at.x / ppu, -at.y / ppu, 0);
      // Turning the y axis over reverses the sense of rotation, hence the minus sign.
      t->localRotation = Quaternion::Euler(0, 0, -d.Rotation.z * Mathf::Rad2Deg);
      t->localScale = Vector3(d.Scaling.x, d.Scaling.y, 1);
    }
    if (SpriteRenderer* renderer = record->spriteRenderer.get()) {
      // A record without a sprite at this frame is hidden; one without a transform keeps its last
      // placement.
      renderer->set_enabled(record->spriteByFrame.count(frame) > 0);
      auto c = record->colorByFrame.find(frame);
      if (c != record->colorByFrame.end() && c->second) {
        const Color& m = c->second->colorMultiplier;
        const Color& o = c->second->colorOffset;
        renderer->color = Color(Mathf::Clamp01(m.r + o.r), Mathf::Clamp01(m.g + o.g), Mathf::Clamp01(m.b + o.b),
                                Mathf::Clamp01(m.a + o.a));
      } else {
        renderer->color = Color::white();
      }
    }
  }
}

}  // namespace game
