#pragma once
// Marks one of a level's start, end or lose animations. The play controller
// reads and writes the two flags; the marker itself never acts. The helpers
// below hold the rules the play controller's show, sequence and skip steps
// rest on, so every mode applies them the same way.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class InGameAnimationControl : public Behaviour {
 public:
  // The player may skip this animation (scene data; no code changes it).
  bool canIgnore = true;
  // Shown or skipped already: not shown again while set.
  bool isPlayed = false;

  InGameAnimationControl() = default;
  InGameAnimationControl(const InGameAnimationControl&) = default;

  // The object's marker, added with the defaults when missing; none for no object.
  static InGameAnimationControl* Ensure(GameObject* go);

  // The show step: false (show nothing) when already played, else marks the
  // object played and returns true so the caller shows it.
  static bool BeginShow(GameObject* go);

  // The skip step: visits the list in order, passes over played objects,
  // stops at the first unplayed one that cannot be skipped and marks every
  // unplayed object before it played. Returns the index it stopped at, or
  // the list size when every unplayed object was skippable.
  static size_t SkipUnplayed(const std::vector<Ref<GameObject>>& list);

  // The sequence step's choice for one object: true to show and wait for it,
  // false to hide it. Reads a missing marker as unplayed.
  static bool ShouldShowInSequence(GameObject* go);
};

}  // namespace game
