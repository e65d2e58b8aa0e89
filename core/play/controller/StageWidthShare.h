#pragma once
#include <algorithm>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// What of the main camera's fit ratio the play's stage takes at a window's
// aspect: all of it at 9:16 and wider; narrower, the share that keeps the
// stage's width in the window, where the height scale would leave the
// singers at its sides past the edges.
inline float StageWidthShare(float aspect) { return aspect > 0 ? std::min(1.0f, aspect / 0.5625f) : 1.0f; }

// The stage's picture as its map lays it out, in its parent's units: the
// fit grows it from here at each window shape, not from its last growth, so
// a window turned wide and tall again finds it as a fresh start does.
struct StagePictureRest {
  engine::Ref<engine::Transform> picture;
  engine::Vector3 scale, position;
  float top = 0, foot = 0;  // the picture's drawn edges
  float placedY = 0;        // where the last fit put it: the parallax moves it on from there
};

// The stage keeping its width leaves the view taller than the stage's
// picture, so the picture grows (viewTop: the world y of the map camera's
// top edge at zoom 1, the cameras and the stage already fitted). Its foot
// keeps its share of the view's height, over the lanes; its top keeps the
// room under the view's top that 9:16 leaves it as the width measures it,
// which is where the play's top strip, laid out by the width, ends: at its
// share of the height it would leave a band of bare sky under the strip.
inline void GrowStagePicture(engine::Transform* map, float viewTop, float share, StagePictureRest& rest) {
  engine::Transform* picture = map ? map->Find("background") : nullptr;
  if (!picture || !(share > 0)) return;
  auto* drawn = picture->GetComponent<engine::SpriteRenderer>();
  engine::Transform* parent = picture->parent();
  const bool measured = drawn && drawn->sprite;
  if (rest.picture.get() != picture) {
    rest.picture = engine::Ref<engine::Transform>(picture);
    rest.scale = picture->localScale, rest.position = picture->localPosition;
    rest.placedY = rest.position.y;
    if (measured) {
      const engine::Bounds b = drawn->bounds();
      rest.top = parent->InverseTransformPoint(engine::Vector3(0, b.max().y, 0)).y;
      rest.foot = parent->InverseTransformPoint(engine::Vector3(0, b.min().y, 0)).y;
    }
  }
  const float moved = picture->localPosition.y - rest.placedY;
  float grow = 1.0f / share, y = rest.position.y;
  if (measured && share < 1 && rest.top > rest.foot) {
    // In the stage's units the view's top rises by the share's inverse as the
    // window narrows; the room under it stays.
    const float view = parent->InverseTransformPoint(engine::Vector3(0, viewTop, 0)).y;
    const float top = rest.top + view * (1 - share), foot = rest.foot / share;
    grow = (top - foot) / (rest.top - rest.foot);
    // Grown about its pivot, which stands off its middle by its own share.
    y = (top + foot) / 2 + (rest.position.y - (rest.top + rest.foot) / 2) * grow;
  }
  picture->localScale = rest.scale * grow;
  rest.placedY = y;
  picture->localPosition = engine::Vector3(picture->localPosition.x, y + moved, picture->localPosition.z);
}

}  // namespace game
