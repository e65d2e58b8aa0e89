#pragma once
// The lane-hop mode's pieces the platform generator works with, in the
// least form it needs: the chart note, the platform, the ball and the
// mode's play controller with its note cursor.
#include <string>
#include <vector>

#include "core/play/controller/PlayMusicTimeSource.h"
#include "core/play/controller/PlayServices.h"
#include "core/timing/SongClock.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
using namespace engine;

// One chart note of the mode.
struct BouncewayNoteData {
  float noteTime = 0;  // seconds
  int noteLane = 0;    // arrow lane 0 to 3; negative: no platform
  float duration = 0;
  bool mustHitSection = true;
  bool isTaken = false;
};

// A platform of the track (and the back piece under it).
class Platform : public CopyableComponent<Platform, Behaviour> {
 public:
  std::string TypeName() const override { return "Platform"; }
  float timePlay = 0;
  int currentLane = 2;
  int noteID = -1;
  const BouncewayNoteData* noteData = nullptr;
  // The arrow icon of its note; none until a note gives it one.
  Ref<SpriteRenderer> icon;

  void Reset();
  void SetSprite(int id, std::shared_ptr<Sprite> sprite);
  void SetSpriteColor(Color color);
};

// The ball that hops from platform to platform.
class Player : public CopyableComponent<Player, Behaviour> {
 public:
  std::string TypeName() const override { return "Player"; }
  float SpeedMoving = 15.0f;  // depth units per second
};

// The mode's play controller as far as the track needs it: the song clock,
// the note template and the chart's notes, handed out once each.
class BouncewayGameController : public CopyableComponent<BouncewayGameController, Behaviour> {
 public:
  std::string TypeName() const override { return "BouncewayGameController"; }
  BouncewayGameController() = default;
  // A copy's clock runs over the copy's own music seam, not the original's.
  BouncewayGameController(const BouncewayGameController& other)
      : CopyableComponent(other),
        musicController(other.musicController),
        songStartTime(other.songStartTime),
        boxSquarePrefab(other.boxSquarePrefab),
        isMustHit(other.isMustHit),
        notes(other.notes),
        cursor_(other.cursor_) {}
  BouncewayGameController& operator=(const BouncewayGameController&) = delete;

  IPlayMusic* musicController = nullptr;
  // The play's clock over its music, as the base play controller has it; the
  // track is placed from it.
  PlayMusicTimeSource songTimeSource{musicController};
  SongClock songClock{songTimeSource};
  float songStartTime = 0;  // the current song's start
  Ref<GameObject> boxSquarePrefab;
  bool isMustHit = true;
  std::vector<BouncewayNoteData> notes;

  // The next note of the side not taken yet, now taken; none at the end.
  BouncewayNoteData* GetNextNote(bool mustHit);
  // The same without taking it.
  BouncewayNoteData* GetNextNoteTemp(bool mustHit);

 private:
  size_t cursor_ = 0;
};

}  // namespace game
