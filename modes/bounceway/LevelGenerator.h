#pragma once
// The platforms of the lane-hop mode: a short row of them ahead of the ball,
// one per chart note, each at the depth the ball reaches a little after its
// note is due, in a lane chosen from the note's arrow and the time since the
// note before. A landing recycles the oldest platform and builds one at the
// far end. Every object comes from a pool and goes back to it.
#include <array>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "modes/bounceway/BouncewayConfig.h"
#include "modes/bounceway/BouncewayPieces.h"
#include "modes/bounceway/Player.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {

class BouncewayGameController;

class LevelGenerator : public CopyableComponent<LevelGenerator, Behaviour> {
 public:
  std::string TypeName() const override { return "LevelGenerator"; }

  static constexpr int LANE_0 = 0, LANE_1 = 1, LANE_2 = 2, LANE_3 = 3, LANE_4 = 4;
  static constexpr int kRejectionLimit = 50;
  static constexpr float kEmptyChartSpacing = 30;
  static constexpr float kNoFollowingNoteGap = 9999;
  static constexpr float kVisibleDistance = 80;

  int platformsPassed = 0;
  int platformsDrawn = 7;
  Ref<Player> player;
  Ref<Pool> platformPool, movingPlatformPool, platformBackPool;
  Ref<BouncewayGameController> gameController;
  int drawnCount = 0;
  float lastPlatformZ = 0;
  float lastPlatformTime = 0;
  std::vector<Ref<GameObject>> platforms;
  std::vector<Ref<GameObject>> platformBacks;
  DNBChangeLaneConfig laneChangeConfig;
  std::array<float, 5> lanePositions{-4, -2, 0, 2, 4};
  float movingChance = 0;

  void Start() override { SelectLaneChangeConfig(); }
  void FixedUpdate() override;

  void SelectLaneChangeConfig();
  void Init();
  // The new target platform after a landing (entry 1 of the row afterwards);
  // none when the row is too short to advance.
  Transform* GetNextPlatform();
  Transform* GetSpecificPlatform(int index) const;
  Transform* GetSpecificPlatformBack(int index) const;
  void Reposition(GameObject* platform);
  bool IsPlatformMoving(float gapAfter, float gapBefore);
  bool IsProbabilityMovingNote(float roll);
  int ChooseLane(GameObject* previous, GameObject* next);

 private:
  void ReturnPlatform(GameObject* platform);
  void ReturnBack(GameObject* back);
  void Dress(Platform* platform, const BouncewayNoteData* note);
  void Append(GameObject* platform);
};

}  // namespace game
