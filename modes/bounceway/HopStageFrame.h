#pragma once
// Where the hop play's stage camera looks. The track runs down the window's
// middle, so the singer standing left stands in the strip left of it and the
// one standing right in the strip right of it: the camera's scale makes the
// gap between them wider than the track and each no wider than its strip,
// as large as the strips and a share of the window's height allow, under
// the play's top band. A turn of the camera pans the stage a little toward
// the singer whose turn it is, never so far that either leaves its strip.
// The partner, which the map stands behind the pair, stands behind the
// player's singer in every window shape, a step back on its far side from
// the track, its head and shoulders over the singer's: it takes no room
// beside the track, so the singers stay as large as the strips let them be.
#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace game {

class Character;
class MapData;

struct HopStageView {
  float size = 0;  // the camera's orthographic size
  engine::Vector2 centre;
  // How far (world x) a turn moves the stage from rest: right for the left
  // singer, left for the right one.
  float turn = 0;
  // How far (world x) each singer moves out from its place on the map: the
  // left one left, the right one right (below 0: toward each other).
  float spread = 0;
  // Where the partner's picture stands with the stage at rest (world units,
  // as the pictures are given): behind its singer, within its columns, drawn
  // behind it; and its scale against the map's.
  engine::Rect partner;
  float partnerScale = 1;
};

// The two singers' pictures in world units with the stage at rest.
struct HopSingers {
  engine::Rect left, right;
  const Character* leftSinger = nullptr;
  const Character* rightSinger = nullptr;
  // The partner's picture, which stands on the `partnerLeft` side of its singer.
  std::optional<engine::Rect> partner = std::nullopt;
  bool partnerLeft = false;
  // Both pictures of `other` stand within these.
  bool Holds(const HopSingers& other) const;
  // These grown to hold `other` too.
  HopSingers With(const HopSingers& other) const;
};

class HopStageFrame {
 public:
  // Pixels kept free beside each singer and under the top band.
  static constexpr float kEdge = 8;
  // A chart's zoom of the stage up to this much keeps the singers inside.
  static constexpr float kZoomRoom = 1.1f;
  // At most this share of the window's height: the track below needs the rest.
  static constexpr float kMostOfHeight = 0.4f;
  // The share of a strip's width a turn's pan takes, from one side's turn to the other's.
  static constexpr float kTurnShare = 0.16f;
  // Behind its singer the partner stands this much of the singers' scale, a
  // step back, and shows this share of its height over its singer's head.
  static constexpr float kPartnerBack = 0.85f;
  static constexpr float kPartnerPeek = 0.3f;

  // The singers' pictures as they stand with the stage at rest (background:
  // where the stage stands now). None without two pictures.
  static std::optional<HopSingers> Gather(const MapData& map, engine::Vector3 background);
  // The view that shows the singers in a window of `pixels` beside a track
  // over the pixel columns [trackLeft, trackRight], their tops `topPixels`
  // under the window's top or lower. None for a window without a size.
  static std::optional<HopStageView> Fit(const HopSingers& singers, engine::Vector2 pixels, float topPixels,
                                         float trackLeft, float trackRight);
};

}  // namespace game
