/*
 * Builds and recycles the row of platforms the ball hops along. Init empties the row and fills it
 * from the controller's notes; each later call of GetNextPlatform drops the oldest entry and tries
 * to add one at the far end. A new platform passes through Dress, which gives it its note and
 * arrow, then gets its time, then goes through Reposition, which picks lane and depth, and last
 * through Append. The platforms and their backs are parallel lists, so one index means the same
 * place in both. FixedUpdate only shows or hides what stands in the row.
 */
#include "modes/bounceway/LevelGenerator.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/notes/box/BoxBase.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "modes/bounceway/BouncewayGameController.h"

namespace game {

namespace {
// An index into lanePositions, used when a platform has no predecessor; with the default positions
// it is x = 0.
constexpr int kStartLane = 2;
const Vector3 kBackScale(4.5f, 1, 1);
constexpr float kBackHeight = -0.2f;

Platform* PlatformOf(GameObject* go) { return go ? go->GetComponent<Platform>() : nullptr; }
}  // namespace

// Ranges include exp_from and exclude exp_to, so a value on a border belongs to the upper range,
// and the first match wins. Experience outside the table gets the fixed thresholds at the end.
void LevelGenerator::SelectLaneChangeConfig() {
  const int exp = PlayerDataStore::GetPlayerExp();
  for (const DNBChangeLaneConfig& c : BouncewayConfig::LANE_CHANGE_CONFIGS) {
    if (c.exp_from <= exp && exp < c.exp_to) {
      laneChangeConfig = c;
      return;
    }
  }
  laneChangeConfig = DNBChangeLaneConfig{0, 0, 1.5f, 0.9f, 0.4f, 0.2f};
}

void LevelGenerator::ReturnPlatform(GameObject* platform) {
  if (!platform) return;
  // The tag on the object decides the pool, as the row itself doesn't record which pool an entry
  // came from.
  Pool* pool = platform->CompareTag("Moving") ? movingPlatformPool.get() : platformPool.get();
  if (pool) pool->ReturnItem(platform, false);
  else platform->SetActive(false);
}

void LevelGenerator::ReturnBack(GameObject* back) {
  if (!back) return;
  if (Platform* p = PlatformOf(back)) p->Reset();
  if (Pool* pool = platformBackPool.get()) pool->ReturnItem(back, false);
  else back->SetActive(false);
}

void LevelGenerator::Dress(Platform* platform, const BouncewayNoteData* note) {
  // A pooled platform comes back with its last note's arrow: it must not steer this lane.
  platform->noteID = -1;
  if (SpriteRenderer* picture = platform->sprite.get()) picture->sprite = nullptr;
  if (note) {
    BouncewayGameController* gc = gameController.get();
    GameObject* templ = gc ? gc->ShortNoteTemplate() : nullptr;
    BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr;
    // Ids four apart share an arrow: 2 and 6 both give index 2. The callers let no note with a
    // negative id through.
    const size_t index = static_cast<size_t>(note->noteId % 4);
    // The note skin's arrows when it has them, else the platform's own.
    if (box && index < box->iconSpriteList.size() && box->iconSpriteList[index])
      platform->SetSprite(note->noteId, box->iconSpriteList[index]);
    else platform->SetSprite(note->noteId);
    if (box) platform->SetSpriteColor(box->customColor);
  }
  platform->noteData = note;
}

void LevelGenerator::Append(GameObject* platform) {
  platforms.emplace_back(platform);
  ++drawnCount;
  ++platformsPassed;
  // An entry is added even when the pool gives no back. Skipping it would shift the later backs
  // against their platforms.
  GameObject* back = platformBackPool ? platformBackPool->GetItem() : nullptr;
  if (back) {
    back->transform()->localScale = kBackScale;
    back->transform()->set_position(Vector3(0, kBackHeight, platform->transform()->position().z));
  }
  platformBacks.emplace_back(back);
}

void LevelGenerator::Init() {
  drawnCount = 0;
  for (const Ref<GameObject>& p : platforms) ReturnPlatform(p.get());
  for (const Ref<GameObject>& b : platformBacks) ReturnBack(b.get());
  platforms.clear();
  platformBacks.clear();
  BouncewayGameController* gc = gameController.get();
  // Counts rejections over the whole build, not per platform. A missing note counts too, so a
  // chart that has run out ends the loop with a shorter row.
  int rejected = 0;
  while (drawnCount < platformsDrawn) {
    const BouncewayNoteData* note = nullptr;
    float time = 0;
    if (drawnCount == 0) {
      // The first platform is the starting place: it carries no note and skips the gap test, so a
      // lastPlatformTime left from an earlier run cannot reject it.
      time = gc ? gc->songStartTime : 0.0f;
    } else {
      note = gc ? gc->GetNextNote(gc->isMustHit) : nullptr;
      if (!note || note->noteId < 0 || note->startTime - lastPlatformTime < BouncewayConfig::MIN_NOTE_GAP) {
        if (++rejected >= kRejectionLimit) return;
        continue;
      }
      time = note->startTime;
    }
    GameObject* go = platformPool ? platformPool->GetItem() : nullptr;
    Platform* platform = PlatformOf(go);
    if (!platform) return;  // the scene gave no platform template
    Dress(platform, note);
    platform->timePlay = time;
    // Has to come before Append: Reposition takes the last entry of the row as the predecessor,
    // which would otherwise be this platform itself.
    Reposition(go);
    Append(go);
  }
}

Transform* LevelGenerator::GetNextPlatform() {
  if (!platforms.empty()) {
    ReturnPlatform(platforms.front().get());
    platforms.erase(platforms.begin());
  }
  if (!platformBacks.empty()) {
    ReturnBack(platformBacks.front().get());
    platformBacks.erase(platformBacks.begin());
  }
  BouncewayGameController* gc = gameController.get();
  const BouncewayNoteData* note = nullptr;
  // Passes over notes that have no valid id or follow the last platform too closely. The end of
  // the chart also leaves the loop, with no note, and yields a filler platform kEmptyChartSpacing
  // after the last one.
  while (gc) {
    note = gc->GetNextNote(gc->isMustHit);
    if (!note || (note->startTime - lastPlatformTime >= BouncewayConfig::MIN_NOTE_GAP && note->noteId >= 0)) break;
  }
  const float time = note ? note->startTime : lastPlatformTime + kEmptyChartSpacing;
  const BouncewayNoteData* following = gc ? gc->GetNextNoteTemp(gc->isMustHit) : nullptr;
  const float gapAfter = following ? following->startTime - time : kNoFollowingNoteGap;
  // Measured here because Reposition overwrites lastPlatformTime with the new platform's time.
  const float gapBefore = time - lastPlatformTime;
  Pool* pool = IsPlatformMoving(gapAfter, gapBefore) ? movingPlatformPool.get() : platformPool.get();
  GameObject* go = pool ? pool->GetItem() : nullptr;
  if (Platform* platform = PlatformOf(go)) {
    Dress(platform, note);
    if (Animator* a = go->GetComponent<Animator>()) a->SetTrigger("Spawn");
    platform->timePlay = time;
    Reposition(go);
    Append(go);
  }
  // The one after the platform just landed on; a row built short gives what it has.
  if (platforms.size() > 1) return platforms[1] ? platforms[1]->transform() : nullptr;
  return platforms.empty() || !platforms.back() ? nullptr : platforms.back()->transform();
}

Transform* LevelGenerator::GetSpecificPlatform(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= platforms.size() || !platforms[static_cast<size_t>(index)])
    return nullptr;
  return platforms[static_cast<size_t>(index)]->transform();
}

Transform* LevelGenerator::GetSpecificPlatformBack(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= platformBacks.size() || !platformBacks[static_cast<size_t>(index)])
    return nullptr;
  return platformBacks[static_cast<size_t>(index)]->transform();
}

void LevelGenerator::Reposition(GameObject* go) {
  Platform* platform = PlatformOf(go);
  if (!platform) return;
  GameObject* previous = platforms.empty() ? nullptr : platforms.back().get();
  platform->currentLane = ChooseLane(previous, go);
  const float x = lanePositions[static_cast<size_t>(platform->currentLane)];
  BouncewayGameController* gc = gameController.get();
  const float now = gc ? static_cast<float>(gc->songClock.Now()) : 0.0f;
  Player* ball = player.get();
  const float speed = ball ? ball->SpeedMoving : 0.0f;
  const float ballZ = ball ? ball->transform()->position().z : 0.0f;
  // The depth the ball reaches at the platform's time plus the offset if it keeps its speed. With
  // time 12, now 10, speed 20, the ball at 100 and no offset, that is 2 * 20 + 100 = 140. A later
  // change of speed does not move platforms already placed.
  const float z = (platform->timePlay - now + BouncewayConfig::GetPlatformTimeOffset()) * speed + ballZ;
  lastPlatformZ = z;
  lastPlatformTime = platform->timePlay;
  go->transform()->set_position(Vector3(x, go->transform()->position().y, z));
}

int LevelGenerator::ChooseLane(GameObject* previousGo, GameObject* nextGo) {
  Platform* previous = PlatformOf(previousGo);
  Platform* next = PlatformOf(nextGo);
  if (!previous || !next) return kStartLane;
  const int a = previous->noteID, b = next->noteID;
  // Equal ids and the pair 1 and 2 keep the lane. Otherwise a lower id than the previous one leads
  // left and a higher one right.
  if (a == b || (a == 1 && b == 2) || (a == 2 && b == 1)) return previous->currentLane;
  const float gap = next->timePlay - previous->timePlay;
  int step = 1;
  if (gap >= laneChangeConfig.time_change_4_lane) step = Random::Range(3, 5);
  else if (gap >= laneChangeConfig.time_change_3_lane) step = Random::Range(2, 4);
  else if (gap >= laneChangeConfig.time_change_2_lane) step = 2;
  const int lane = b < a ? previous->currentLane - step : previous->currentLane + step;
  // A step past the edge stops in the outer lane: from lane 1, two to the left would be -1 and
  // becomes 0. Reposition indexes lanePositions with the result, so it must stay within 0 to 4.
  return std::clamp(lane, LANE_0, LANE_4);
}

bool LevelGenerator::IsPlatformMoving(float gapAfter, float gapBefore) {
  const int roll = Random::Range(0, 100);
  if (gapAfter < BouncewayConfig::MOVING_MIN_TIME_TO_NEXT || gapBefore < BouncewayConfig::MOVING_MIN_TIME_FROM_PREVIOUS)
    return false;
  // Asked only once both gaps are long enough, since asking changes the chance. Auto play is
  // tested afterwards, so there the chance still moves on while the platform stays an ordinary
  // one.
  if (!IsProbabilityMovingNote(static_cast<float>(roll))) return false;
  return !GameConfig::AUTO_PLAY;
}

// The chance grows by one step with each miss and falls back to one step after a hit, so long runs
// without a moving platform get ever less likely. It starts at 0, where only a roll of 0 hits, and
// Init does not reset it.
bool LevelGenerator::IsProbabilityMovingNote(float roll) {
  if (roll <= movingChance) {
    movingChance = static_cast<float>(BouncewayConfig::MOVING_CHANCE_STEP);
    return true;
  }
  movingChance += static_cast<float>(BouncewayConfig::MOVING_CHANCE_STEP);
  return false;
}

void LevelGenerator::FixedUpdate() {
  Player* ball = player.get();
  const float ballZ = ball ? ball->transform()->position().z : 0.0f;
  for (const Ref<GameObject>& p : platforms)
    if (GameObject* go = p.get()) {
      // Only the distance ahead counts: with the ball at 100, a platform at 179 shows and one at
      // 180 does not. Those behind the ball stay shown until they are recycled.
      const bool visible = go->transform()->position().z - ballZ < kVisibleDistance;
      if (go->activeSelf() != visible) go->SetActive(visible);
    }
}

}  // namespace game
