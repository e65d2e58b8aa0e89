#include "modes/bounceway/HopStageFrame.h"

#include <algorithm>

#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using namespace engine;

namespace {

std::optional<Rect> Picture(const Character* c, Vector3 background) {
  const SpriteRenderer* r = c ? c->spriteRenderer.get() : nullptr;
  if (!r || !r->sprite) return std::nullopt;
  const Bounds b = r->bounds();
  return Rect(b.min().x - background.x, b.min().y - background.y, b.size().x, b.size().y);
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Holds(const Rect& a, const Rect& b) {
  constexpr float slack = 1e-4f;
  return b.xMin() >= a.xMin() - slack && b.xMax() <= a.xMax() + slack && b.yMin() >= a.yMin() - slack &&
         b.yMax() <= a.yMax() + slack;
}

}  // namespace

bool HopSingers::Holds(const HopSingers& other) const {
  return game::Holds(left, other.left) && game::Holds(right, other.right);
}

HopSingers HopSingers::With(const HopSingers& other) const {
  HopSingers both = other;
  both.left = Union(left, other.left);
  both.right = Union(right, other.right);
  return both;
}

std::optional<HopSingers> HopStageFrame::Gather(const MapData& map, Vector3 background) {
  const std::optional<Rect> my = Picture(map.myPlayer.get(), background);
  const std::optional<Rect> op = Picture(map.opPlayer.get(), background);
  if (!my || !op) return std::nullopt;
  const bool myLeft = my->center().x < op->center().x;
  HopSingers singers = myLeft ? HopSingers{*my, *op, map.myPlayer.get(), map.opPlayer.get()}
                              : HopSingers{*op, *my, map.opPlayer.get(), map.myPlayer.get()};
  const Character* pal = map.partnerPlayer.get();
  if (pal && pal != map.myPlayer.get() && pal != map.opPlayer.get()) {
    singers.partner = Picture(pal, background);
    singers.partnerLeft = myLeft;
  }
  return singers;
}

std::optional<HopStageView> HopStageFrame::Fit(const HopSingers& singers, Vector2 pixels, float topPixels,
                                               float trackLeft, float trackRight) {
  const float w = pixels.x, h = pixels.y, z = kZoomRoom, e = kEdge;
  const Rect &l = singers.left, &r = singers.right;
  const float y0 = std::min(l.yMin(), r.yMin()), y1 = std::max(l.yMax(), r.yMax());
  const float a = l.width, b = r.width, tall = y1 - y0;
  if (!(w > 2 * e) || !(h - topPixels > 2 * e) || !(a > 0) || !(b > 0) || !(tall > 0)) return std::nullopt;
  if (!(trackRight > trackLeft)) trackLeft = trackRight = w / 2;
  // A chart's zoom draws the stage larger about the window's middle: the
  // outer sides and the top stand in far enough that the zoom keeps them
  // inside; the inner sides it only takes further from the track.
  const float out = std::max(e, w / 2 - (w / 2 - e) / z);
  const float top = std::max(topPixels + e, h / 2 - (h / 2 - topPixels - e) / z);
  const float foot = h / 2 + (h / 2 - e) / z;
  const float leftRoom = trackLeft - e - out, rightRoom = w - out - trackRight - e;
  const std::optional<Rect>& pal = singers.partner;
  const bool hasPal = pal && pal->width > 0 && pal->height > 0;
  const bool palLeft = singers.partnerLeft;
  const Rect& palSinger = palLeft ? l : r;
  float pan = kTurnShare * std::max(0.0f, std::min(leftRoom, rightRoom));
  // Pixels a world unit takes: each singer and the pan inside its strip, the
  // pair no taller than its share of the window.
  auto scale = [&](float pan, float high, float leftNeeds, float rightNeeds) {
    return std::min(
        {kMostOfHeight * h / high, (foot - top) / high, (leftRoom - pan) / leftNeeds, (rightRoom - pan) / rightNeeds});
  };
  // Behind its singer, as the map stands it behind the pair: no wider than
  // its singer and its head over his, it takes no room across, only some height.
  const float backScale = hasPal ? std::min(kPartnerBack, palSinger.width / pal->width) : 0;
  const float backTall = backScale * (hasPal ? pal->height : 0);
  const float backGround = std::max(palSinger.yMin(), palSinger.yMax() - (1 - kPartnerPeek) * backTall);
  const float high = hasPal ? std::max(y1, backGround + backTall) - y0 : tall;
  float perUnit = scale(pan, high, a, b);
  if (!(perUnit > 0)) perUnit = scale(pan = 0, high, a, b);
  if (!(perUnit > 0)) return std::nullopt;
  // At rest each stands in the middle of its strip: the map's places are
  // moved apart (or together) to put them there.
  const float leftAt = (out + trackLeft - e - perUnit * a) / 2;
  const float rightAt = (trackRight + e + w - out - perUnit * b) / 2;
  HopStageView view;
  view.spread = ((rightAt - leftAt) / perUnit - (r.xMin() - l.xMin())) / 2;
  view.size = h / (2 * perUnit);
  view.centre = Vector2(l.xMin() - view.spread - (leftAt - w / 2) / perUnit, y0 + high - (h / 2 - top) / perUnit);
  view.turn = pan / (2 * perUnit);
  if (hasPal) {
    auto world = [&](float px) { return view.centre.x + (px - w / 2) / perUnit; };
    // On its singer's outer side, the far side from the track.
    const float x = palLeft ? world(leftAt) : world(rightAt) + b - backScale * pal->width;
    view.partner = Rect(x, backGround, backScale * pal->width, backTall);
    view.partnerScale = backScale;
  }
  return view;
}

}  // namespace game
