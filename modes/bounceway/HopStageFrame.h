#pragma once
// Where the hop play's stage camera looks. The camera's turn to a singer
// brings that singer's inner side and feet to the stage's origin, so the
// two singers stand in a rectangle known from the map; the camera shows that
// rectangle whole under the play's top band, as large as the window's width
// and a share of its height allow, whatever the window's shape.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace game {

class Character;
class MapData;

struct HopStageView {
  float size = 0;  // the camera's orthographic size
  engine::Vector2 centre;
};

class HopStageFrame {
 public:
  // Pixels kept free beside the rectangle and under the top band.
  static constexpr float kEdge = 8;
  // A chart's zoom of the stage up to this much keeps the rectangle inside.
  static constexpr float kZoomRoom = 1.1f;
  // At most this share of the window's height: the track below needs the rest.
  static constexpr float kMostOfHeight = 0.4f;

  // The point of `character` that a turn to it brings to the origin: its
  // focus mark, else its side facing `other` at its feet.
  static engine::Vector3 FocusPoint(const Character& character, const Character* other);
  // The world rectangle the two singers' pictures take in every place the
  // camera's turns leave them: turned to either, to the partner by the
  // chart, or the background at rest (background: where it stands now).
  // None without a picture to frame.
  static std::optional<engine::Rect> Gather(const MapData& map, engine::Vector3 background);
  // The view that shows `frame` whole in a window of `pixels`, its top
  // `topPixels` under the window's top. None for a window without a size.
  static std::optional<HopStageView> Fit(engine::Rect frame, engine::Vector2 pixels, float topPixels);
};

}  // namespace game
