#pragma once
// The shadow copy of a stage character: sings the secondary notes the map
// hands it and is fully transparent whenever it is idle.
#include "core/stage/Character.h"

namespace game {

class SubCharacter : public Character {
 public:
  SubCharacter() = default;
  SubCharacter(const SubCharacter&) = default;
  // Takes every field of the character it copies.
  explicit SubCharacter(const Character& source) : Character(source) {}
  std::string TypeName() const override { return "SubCharacter"; }
  std::unique_ptr<engine::Component> Clone() const override { return engine::detail::TrackedCopy<SubCharacter>(*this); }

  // Follows the character: position, scale and tint (alpha from the copy's own colour asset).
  void CopyProperty(const Character& source);
  void Update() override;
  // Anchored on the highest order, so the copy lies below the order given.
  void SetSortingOrder(int order) override;
};

}  // namespace game
