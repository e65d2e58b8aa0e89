/*
 * Keeps a second character lined up with the one it copies: placement and tint come through
 * CopyProperty, draw order through SetSortingOrder, and Update hides it while it idles.
 */
#include "core/stage/SubCharacter.h"

#include <algorithm>

namespace game {

using namespace engine;

void SubCharacter::CopyProperty(const Character& source) {
  transform()->set_position(source.transform()->position());
  transform()->localScale = source.transform()->localScale;
  // Only red, green and blue are taken over, so this copy's alpha survives. SetColor runs even
  // when the source has no colour.
  if (color) {
    if (source.color) {
      color->r = source.color->r;
      color->g = source.color->g;
      color->b = source.color->b;
    }
    SetColor(color);
  }
}

void SubCharacter::Update() {
  Character::Update();
  // Tested after the base update, so it sees this frame's state. The name tests match prefixes:
  // "danceLeft-alt" hides the copy too.
  bool idle = IsIdleStateName(CurrentStateName());
  if (idle || curAnim.rfind("Idle", 0) == 0 || curAnim.rfind("danceLeft", 0) == 0 ||
      curAnim.rfind("danceRight", 0) == 0)
    SetAlpha(0);
}

void SubCharacter::SetSortingOrder(int order) {
  bool any = false;
  int highest = 0;
  for (auto& r : spriteRenderers)
    if (r) {
      // The first renderer sets the value outright, so all-negative orders work as well.
      highest = any ? std::max(highest, r->sortingOrder) : r->sortingOrder;
      any = true;
    }
  if (!any) return;
  // The spacing between the parts is kept: orders 3, 5, 4 with 10 given become 8, 10, 9.
  for (auto& r : spriteRenderers)
    if (r) r->sortingOrder = order + (r->sortingOrder - highest);
}

}  // namespace game
