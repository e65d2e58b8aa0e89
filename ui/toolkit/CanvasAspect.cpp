#include "ui/toolkit/CanvasAspect.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {

namespace {
engine::Vector2 Turned(engine::Vector2 portrait, int width, int height) {
  const float shortSide = portrait.x < portrait.y ? portrait.x : portrait.y;
  const float longSide = portrait.x < portrait.y ? portrait.y : portrait.x;
  // A square window takes the turned reference: the tall layout would be cut at its top and foot.
  return width >= height ? engine::Vector2(longSide, shortSide) : engine::Vector2(shortSide, longSide);
}
// The scale at which a frame of that reference fits the window whole.
float FitScale(engine::Vector2 reference, int width, int height) {
  return std::min(static_cast<float>(width) / reference.x, static_cast<float>(height) / reference.y);
}
}  // namespace

engine::Vector2 ReferenceFollowsAspect::ReferenceFor(int width, int height) const {
  return NearSquareFor(width, height) ? nearSquare : Turned(portrait, width, height);
}

bool ReferenceFollowsAspect::NearSquareFor(int width, int height) const {
  if (nearSquare.x <= 0 || nearSquare.y <= 0 || width <= 0 || height <= 0) return false;
  return FitScale(nearSquare, width, height) > FitScale(Turned(portrait, width, height), width, height);
}

void ReferenceFollowsAspect::ApplyNarrowMatch(engine::CanvasScaler& scaler, int width, int height) {
  if (!givenMatch_) givenMatch_ = scaler.matchWidthOrHeight;
  const bool narrow =
      width > 0 && height > width && static_cast<float>(width) * portrait.y < static_cast<float>(height) * portrait.x;
  const float match = narrow ? 0.0f : *givenMatch_;
  if (scaler.matchWidthOrHeight == match) return;
  scaler.matchWidthOrHeight = match;
  engine::Canvas::ForceUpdateCanvases();
}

void ReferenceFollowsAspect::Apply() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  if (narrowFollowsWidth) ApplyNarrowMatch(*scaler, engine::Screen::width(), engine::Screen::height());
  const engine::Vector2 want = ReferenceFor(engine::Screen::width(), engine::Screen::height());
  if (scaler->referenceResolution.x == want.x && scaler->referenceResolution.y == want.y) return;
  scaler->referenceResolution = want;
  // The aspect's match is worked out again for the turned reference.
  if (auto* match = gameObject()->GetComponent<CanvasScaleMatchModifier>()) {
    match->ReferenceResolution = want;
    match->lastScreenWidth = 0;
  }
  // Sized for the new reference at once: a popup shown this frame reads its canvas's size.
  engine::Canvas::ForceUpdateCanvases();
}

float NearSquareKeepsWidth::ExtraHeight() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
  if (!squarer_ || !rect) return 0;
  const float extra = rect->rect().height - std::min(builtReference_.x, builtReference_.y);
  return extra > 0 ? extra : 0;
}

void NearSquareKeepsWidth::Apply() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == width_ && h == height_ && tallKeepsHeight == keptHeight_) return;
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  width_ = w;
  height_ = h;
  keptHeight_ = tallKeepsHeight;
  engine::Camera* cam = engine::Camera::main();
  if (!built_) {
    builtReference_ = scaler->referenceResolution;
    builtMatch_ = scaler->matchWidthOrHeight;
    builtOrtho_ = cam ? cam->orthographicSize : 0;
    builtCameraY_ = cam ? cam->transform()->position().y : 0;
    built_ = true;
  }
  const long across = static_cast<long>(w) * 9, down = static_cast<long>(h) * 16;
  const bool squarer = w >= h && across < down;  // square too, as the reference turns
  // Wider than 16:9 the mean would shrink the frame's height under the window's: the height leads.
  const bool wider = across > down;
  squarer_ = squarer;
  const float shortSide = std::min(builtReference_.x, builtReference_.y);
  const float longSide = std::max(builtReference_.x, builtReference_.y);
  scaler->referenceResolution = squarer || wider ? engine::Vector2(longSide, shortSide) : builtReference_;
  const bool tallButWider = tallKeepsHeight && w<h&& static_cast<long>(w) * 16> static_cast<long>(h) * 9;
  // A tall window narrower than 9:16 would cut the frame's sides under the mean: the width leads.
  const bool narrower = w < h && static_cast<long>(w) * 16 < static_cast<long>(h) * 9;
  scaler->matchWidthOrHeight = squarer || narrower ? 0 : wider || tallButWider ? 1 : builtMatch_;
  // Taller than the frame by the window's shape, the world shows as much more;
  // narrower, above its foot, as the pieces laid out from the foot stand.
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  if (cam && builtOrtho_ > 0) {
    cam->orthographicSize = squarer    ? builtOrtho_ * (16.0f * fh) / (9.0f * fw)
                            : narrower ? builtOrtho_ * (9.0f * fh) / (16.0f * fw)
                                       : builtOrtho_;
    engine::Vector3 at = cam->transform()->position();
    at.y = builtCameraY_ + (narrower ? cam->orthographicSize - builtOrtho_ : 0);
    cam->transform()->set_position(at);
  }
  engine::Canvas::ForceUpdateCanvases();
}

void NarrowFollowsWidth::Apply() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == width_ && h == height_) return;
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  width_ = w;
  height_ = h;
  if (!built_) {
    builtMatch_ = scaler->matchWidthOrHeight;
    built_ = true;
  }
  const bool narrower = w < h && static_cast<long>(w) * 16 < static_cast<long>(h) * 9;
  scaler->matchWidthOrHeight = narrower ? 0 : builtMatch_;
  engine::Canvas::ForceUpdateCanvases();
}

}  // namespace game

namespace game {

void WideFrame::Apply() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
  if (!parent) return;
  const engine::Vector2 size = parent->rect().size();
  const int wide = WideFor(engine::Screen::width(), engine::Screen::height()) ? 1 : 0;
  const bool changed = wide != wide_ || size.x != parentSize_.x || size.y != parentSize_.y;
  const bool turned = wide != wide_;
  if (changed) {
    parentSize_ = size;
    float k = wide == 1 && size.y > wideHeight ? size.y / wideHeight : 1;
    // Nearer square than it is laid out for, the frame keeps its width and grows taller instead.
    // (A 16:9 window's float noise is no narrowing.)
    const float width = wideWidth > 0 ? wideWidth : wideHeight * 16 / 9 - 0.5f;
    if (k > 1 && size.x / k < width) k = size.x > width ? size.x / width : 1;
    if (wide == 1 && shrinkToWidth && size.x / k < width) k = size.x / width;
    if (wide == 0 && tallHeight > 0 && size.y < tallHeight) k = size.y / tallHeight;
    if (wide == 0 && tallWidth > 0 && size.x > tallWidth && size.x > size.y) k = size.x / tallWidth;
    if (wide == 0 && tallLeastHeight > 0 && size.x > size.y && size.y / k < tallLeastHeight)
      k = size.y / tallLeastHeight;
    engine::RectGeometry::CoverScaled(rect, size, k, engine::Vector2(0.5f, 0.5f));
    wide_ = wide;
    // The pieces stand at the middle of the new height in the same frame, whichever of the two looks first.
    if (centreWhenTaller)
      if (auto* places = GetComponent<ShapeRects>()) places->Refit();
  }
  // A panel on a dock of its own fits again when the dock's room changes (a banner comes or goes).
  for (Fitted& f : fitted_)
    if (changed || RoomOf(f) != f.room) Put(f);
  if (turned && onShape) onShape(wide == 1);
}

bool WideFrame::WideFor(int width, int height) const {
  if (width < height || (width == height && !squareIsWide)) return false;
  return tallBelowAspect <= 0 || static_cast<float>(width) >= tallBelowAspect * static_cast<float>(height);
}

float WideFrame::ExtraHeight() const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
  if (!centreWhenTaller || wide_ != 1 || !rect) return 0;
  // Over the height it takes in a 16:9 window, the shape its wide places are laid out for.
  const float designed = std::max(wideHeight, wideWidth * 9 / 16);
  const float extra = rect->rect().height - designed;
  return extra > 0 ? extra : 0;
}

engine::Vector2 WideFrame::RoomOf(const Fitted& f) const {
  engine::RectTransform* r = f.panel.get();
  auto* holder = r ? dynamic_cast<engine::RectTransform*>(r->parent()) : nullptr;
  return holder ? holder->rect().size() : engine::Vector2(0, 0);
}

void WideFrame::Put(Fitted& f) const {
  engine::RectTransform* r = f.panel.get();
  if (!r) return;
  // The room of what holds the panel: this frame, or a dock in it.
  f.room = RoomOf(f);
  const engine::Vector2 size = f.room;
  const bool shrinks =
      wide_ == 1 || fitsTall || (fitsNearSquare && NearSquareFor(engine::Screen::width(), engine::Screen::height()));
  const float s = shrinks && size.y < f.height && size.y > 0 ? size.y / f.height : 1;
  r->anchorMin = f.anchorMin;
  r->anchorMax = f.anchorMax;
  r->pivot = f.pivot;
  r->anchoredPosition = f.at;
  r->sizeDelta = f.size;
  // Grown by the scale's inverse about its centre, it covers its holder still.
  if (s < 1) r->sizeDelta = engine::Vector2(f.size.x + size.x * (1 / s - 1), f.size.y + size.y * (1 / s - 1));
  r->localScale = engine::Vector3(s, s, 1);
}

void WideFrame::Fit(engine::GameObject* panel, float height) {
  auto* r = panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
  if (!r || height <= 0) return;
  fitted_.push_back({r, r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta, height});
  if (wide_ == 1) Put(fitted_.back());
}

void WideFrame::RemapRefs(const engine::RefRemap& remap) {
  for (Fitted& f : fitted_) remap(f.panel);
}

}  // namespace game

namespace game {

float WorldPerCanvasUnit(engine::GameObject* onCanvas) {
  const engine::Camera* cam = engine::Camera::main();
  auto* rect = onCanvas ? dynamic_cast<engine::RectTransform*>(onCanvas->transform()) : nullptr;
  const int pixels = engine::Screen::height();
  const float units = rect ? rect->rect().width : 0;
  if (!cam || units <= 0 || pixels <= 0) return 0;
  // A screen-space canvas's world is the screen's pixels: its pieces' scale over it is in their world rect.
  const float pixelsPerUnit = engine::RectGeometry::WorldRect(rect).width / units;
  return 2 * cam->orthographicSize * pixelsPerUnit / static_cast<float>(pixels);
}

ShapeRects* PlaceWhenWide(engine::GameObject* panel, const std::vector<WideSpot>& spots, float wideHeight,
                          std::function<void(bool wide)> also) {
  panel->AddComponent<WideFrame>()->wideHeight = wideHeight;
  auto* places = panel->AddComponent<ShapeRects>();
  places->onShape = std::move(also);
  places->Add(spots);
  return places;
}

void ShapeRects::Put(Entry entry) {
  // A piece placed again keeps one entry, so its tall place stays the one it was built at.
  for (Entry& e : entries_)
    if (e.path == entry.path && (!e.path.empty() || e.rect.get() == entry.rect.get())) {
      if (entry.wide) e.wide = entry.wide;
      if (entry.nearSquare) e.nearSquare = entry.nearSquare;
      shape_ = -1;
      return;
    }
  entries_.push_back(std::move(entry));
  shape_ = -1;  // laid out again at the next frame's end
}

void ShapeRects::Add(engine::GameObject* go, const Place& wide) {
  auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
  if (!rect) return;
  Put({"", engine::Ref<engine::RectTransform>(rect), wide, std::nullopt, std::nullopt});
}

void ShapeRects::Add(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
  Add(go, Place{at, size, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
}

void ShapeRects::Add(const std::string& path, const Place& wide) { Put({path, {}, wide, std::nullopt, std::nullopt}); }

void ShapeRects::AddNearSquare(const std::string& path, const Place& nearSquare) {
  Put({path, {}, std::nullopt, nearSquare, std::nullopt});
}

bool ShapeRects::ShiftTall(const std::string& path, engine::Vector2 by, engine::Vector2 grow) {
  for (Entry& e : entries_) {
    if (e.path != path) continue;
    // Not laid out yet, the piece stands in its tall place as built.
    engine::RectTransform* r = RectOf(e);
    if (!e.tall && r)
      e.tall = Pose{r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta, r->localScale.x};
    if (!e.tall) return false;
    e.tall->at = e.tall->at + by;
    e.tall->size = e.tall->size + grow;
    shape_ = -1;
    Apply();
    return true;
  }
  return false;
}

void ShapeRects::Add(const std::vector<WideSpot>& spots) {
  for (const WideSpot& spot : spots) {
    Place wide{spot.at, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    if (spot.size.x != 0 || spot.size.y != 0) wide.size = spot.size;
    Add(spot.path, wide);
  }
}

void ShapeRects::RemapRefs(const engine::RefRemap& remap) {
  // Handles live in the list's own storage, which a copy does not fix by itself.
  for (Entry& e : entries_) remap(e.rect);
  // A copy stands on a canvas of its own: it looks for it again.
  squarer_ = engine::Ref<NearSquareKeepsWidth>();
  aspect_ = engine::Ref<ReferenceFollowsAspect>();
  squarerSought_ = false;
}

engine::RectTransform* ShapeRects::RectOf(const Entry& e) const {
  if (e.path.empty()) return e.rect.get();
  return dynamic_cast<engine::RectTransform*>(transform()->Find(e.path));
}

void ShapeRects::Apply() {
  const WideFrame* frame = GetComponent<WideFrame>();
  const int across = engine::Screen::width(), down = engine::Screen::height();
  // The canvas that keeps its width may be this piece's or one it stands in.
  if (!frame && !squarerSought_) {
    squarer_ = engine::Ref<NearSquareKeepsWidth>(GetComponentInParent<NearSquareKeepsWidth>());
    aspect_ = engine::Ref<ReferenceFollowsAspect>(GetComponentInParent<ReferenceFollowsAspect>());
    squarerSought_ = true;
  }
  const NearSquareKeepsWidth* squarer = frame ? nullptr : squarer_.get();
  const ReferenceFollowsAspect* aspect = frame ? nullptr : aspect_.get();
  const bool ownSquare = aspect && aspect->NearSquareFor(across, down);
  const bool wide = frame ? frame->WideFor(across, down) : across >= down && !ownSquare;
  const int shape = wide ? 1 : (frame && frame->NearSquareFor(across, down)) || ownSquare ? 2 : 0;
  const float extra = !wide ? 0 : frame ? frame->ExtraHeight() : squarer ? squarer->ExtraHeight() : 0;
  if (shape == shape_ && extra == extra_) return;
  // Near square is still the tall layout to what `onShape` lays out.
  const bool turned = shape_ == -1 || (shape_ == 1) != wide;
  shape_ = shape;
  extra_ = extra;
  for (Entry& e : entries_) {
    engine::RectTransform* r = RectOf(e);
    if (!r) continue;
    if (!e.tall)
      e.tall = Pose{r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta, r->localScale.x};
    const Pose& tall = *e.tall;
    const Place* to = shape == 1 && e.wide ? &*e.wide : shape == 2 && e.nearSquare ? &*e.nearSquare : nullptr;
    // A field either place sets is set from the place taken, or back from the tall pose.
    auto take = [&](auto Place::*field, auto& into, const auto& built) {
      if (!(e.wide && (*e.wide).*field) && !(e.nearSquare && (*e.nearSquare).*field)) return false;
      into = to && to->*field ? *(to->*field) : built;
      return true;
    };
    r->anchoredPosition = to ? to->at : tall.at;
    r->sizeDelta = to && to->size ? *to->size : tall.size;
    take(&Place::anchorMin, r->anchorMin, tall.anchorMin);
    take(&Place::anchorMax, r->anchorMax, tall.anchorMax);
    take(&Place::pivot, r->pivot, tall.pivot);
    float k = 1;
    if (take(&Place::scale, k, tall.scale)) r->localScale = engine::Vector3(k, k, 1);
    // Where a frame `wideHeight` tall at the taller frame's middle has this anchor.
    if (wide && r->anchorMin.y == r->anchorMax.y) r->anchoredPosition.y += (0.5f - r->anchorMin.y) * extra;
  }
  if (spread) {
    spreadUp_ = 0;
    const float by = wide && extra > 0 ? SpreadApart() : 1;
    if (spread->onSpread) spread->onSpread(by, spreadUp_);
  }
  if (turned && onShape) onShape(wide);
}

float ShapeRects::SpreadApart() {
  const auto* frame = dynamic_cast<const engine::RectTransform*>(transform());
  if (!frame) return 1;
  // Each piece anchored at a height, its centre and height against its parent's middle.
  struct Piece {
    engine::RectTransform* rect;
    float centre, height;
    bool grows;
  };
  std::vector<Piece> pieces;
  for (const Entry& e : entries_) {
    engine::RectTransform* r = RectOf(e);
    auto* parent = r ? dynamic_cast<engine::RectTransform*>(r->parent()) : nullptr;
    if (!parent || r->anchorMin.y != r->anchorMax.y) continue;
    const float h = r->sizeDelta.y;
    const float centre =
        (r->anchorMin.y - 0.5f) * parent->rect().height + r->anchoredPosition.y + (0.5f - r->pivot.y) * h;
    const bool grows =
        !e.path.empty() && std::find(spread->growing.begin(), spread->growing.end(), e.path) != spread->growing.end();
    pieces.push_back({r, centre, h, grows});
  }
  // As far apart as the room lets them go, and moved up or down as a whole
  // to stand in it: each edge stands at `up + moves * by + fixed`, a piece's
  // centre moving out by the factor, a growing one's edges too.
  struct Edge {
    float moves, fixed;
  };
  std::vector<Edge> tops, feet;  // the feet measured downwards
  for (const Piece& p : pieces) {
    const float edge = p.height / 2;
    tops.push_back({p.centre + (p.grows ? edge : 0), p.grows ? 0 : edge});
    feet.push_back({-p.centre + (p.grows ? edge : 0), p.grows ? 0 : edge});
  }
  const float half = frame->rect().height / 2;
  const float room = 2 * half - spread->head - spread->foot;
  // Every top over every foot within the room.
  float by = std::numeric_limits<float>::max();
  for (const Edge& t : tops)
    for (const Edge& f : feet)
      if (t.moves + f.moves > 0) by = std::min(by, (room - t.fixed - f.fixed) / (t.moves + f.moves));
  if (pieces.empty() || by <= 1) return 1;
  float highest = std::numeric_limits<float>::lowest(), lowest = std::numeric_limits<float>::lowest();
  for (const Edge& t : tops) highest = std::max(highest, t.moves * by + t.fixed);
  for (const Edge& f : feet) lowest = std::max(lowest, f.moves * by + f.fixed);
  // Midway between as high and as low as the room lets the pieces stand.
  const float up = ((half - spread->head - highest) + (spread->foot - half + lowest)) / 2;
  for (const Piece& p : pieces) {
    const float height = p.grows ? p.height * by : p.height;
    p.rect->anchoredPosition.y += p.centre * (by - 1) + up - (0.5f - p.rect->pivot.y) * (height - p.height);
    p.rect->sizeDelta.y = height;
  }
  spreadUp_ = up;
  return by;
}

}  // namespace game
