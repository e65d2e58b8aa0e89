#include "modes/food/FoodTableFit.h"

#include <algorithm>
#include <cmath>

#include "core/play/controller/PlayHealth.h"
#include "core/scoring/HealthBar.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
RectTransform* RectOf(const engine::Component* c) { return c ? dynamic_cast<RectTransform*>(c->transform()) : nullptr; }

// The box spanning both.
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  return Rect(x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0);
}

bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Sets the anchored position (and size) that was not already so, so a steady layout dirties nothing.
void Put(RectTransform& rect, Vector2 at, Vector2 size) {
  if (rect.anchoredPosition != at) rect.anchoredPosition = at;
  if (rect.sizeDelta != size) rect.sizeDelta = size;
}
}  // namespace

void FoodTableFit::RemapRefs(const engine::RefRemap& remap) {
  remap(under);
  remap(healthKeeper);
  remap(lines);
  remap(floor);
}

FoodTableFit::Piece FoodTableFit::Found(engine::Transform* t) {
  Piece piece;
  auto* rect = dynamic_cast<RectTransform*>(t);
  if (!rect) return piece;
  piece.rect = rect;
  auto* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>(true);
  piece.canvas = canvas ? canvas->rootCanvas() : nullptr;
  return piece;
}

const engine::Camera* FoodTableFit::DrawnBy(const Piece& piece) {
  const engine::Canvas* canvas = piece.canvas.get();
  if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
  return canvas->worldCamera.get();
}

std::optional<Rect> FoodTableFit::InRoom(const Piece& piece) const {
  const RectTransform* rect = piece.rect.get();
  const RectTransform* room = kept_.room.rect.get();
  // A piece not drawn takes no room: at the table the bar and its lines are away.
  if (!rect || !room || !rect->gameObject()->activeInHierarchy()) return std::nullopt;
  const Rect box = engine::RectGeometry::WorldRect(rect);
  Vector2 a, b;
  auto see = [&](float x, float y, Vector2& local) {
    const Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(DrawnBy(piece), Vector3(x, y, 0));
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(room, at, DrawnBy(kept_.room), local);
  };
  if (!see(box.xMin(), box.yMin(), a) || !see(box.xMax(), box.yMax(), b)) return std::nullopt;
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

std::optional<Vector2> FoodTableFit::FromRoom(const Piece& piece, Vector2 point) const {
  const RectTransform* rect = piece.rect.get();
  const RectTransform* room = kept_.room.rect.get();
  if (!rect || !room) return std::nullopt;
  const Vector3 world = engine::RectGeometry::TransformPoint(room, Vector3(point.x, point.y, 0));
  const Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(DrawnBy(kept_.room), world);
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, at, DrawnBy(piece), local))
    return std::nullopt;
  return local;
}

float FoodTableFit::StripFoot() const {
  const RectTransform* room = kept_.room.rect.get();
  const RectTransform* strip = kept_.strip.rect.get();
  const float top = room ? room->rect().yMax() : 0;
  if (!strip || !strip->gameObject()->activeInHierarchy()) return top;
  const std::optional<Rect> box = InRoom(kept_.strip);
  return box ? std::min(top, box->yMin()) : top;
}

float FoodTableFit::FloorFoot() const {
  const RectTransform* room = kept_.room.rect.get();
  const float foot = room ? room->rect().yMin() : 0;
  const std::optional<Rect> box = InRoom(kept_.ground);
  return box ? std::max(foot, box->yMin()) : foot;
}

std::optional<Rect> FoodTableFit::BarReach() const {
  std::optional<Rect> reach = InRoom(kept_.barRect);
  if (!reach) return reach;
  if (const std::optional<Rect> text = InRoom(kept_.text)) reach = Union(*reach, *text);
  // A face rides its handle along the slider: it reaches past either end of the run by its
  // offset from the handle, wherever the health stands now.
  const std::optional<Rect> run = InRoom(kept_.slider);
  const auto* slider = kept_.bar ? kept_.bar->iconSlider.get() : nullptr;
  const Piece handle = slider ? Piece{slider->handleRect, kept_.slider.canvas} : Piece{};
  const std::optional<Rect> held = InRoom(handle);
  for (const Piece& face : kept_.faces) {
    const std::optional<Rect> box = InRoom(face);
    if (!box) continue;
    reach = Union(*reach, *box);
    if (!run || !held) continue;
    const float from = box->xMin() - held->center().x, to = box->xMax() - held->center().x;
    reach = Union(*reach, Rect(run->xMin() + from, box->yMin(), to - from, box->height));
    reach = Union(*reach, Rect(run->xMax() + from, box->yMin(), to - from, box->height));
  }
  return reach;
}

HealthBar* FoodTableFit::BarInUse() const {
  if (!health || (healthKeeper.IsSet() && !healthKeeper.IsAlive())) return nullptr;
  return health->healthBarWidget.get();
}

void FoodTableFit::Find(RectTransform& room, HealthBar* bar) {
  ++searches_;
  kept_.found = true;
  kept_.moves = engine::Transform::treeMoves();
  kept_.room = Found(&room);
  kept_.strip = Found(under.get());
  kept_.ground = Found(floor.get());
  if (kept_.lines.rect.get() != lines.get()) kept_.linesPose = Pose();
  kept_.lines = Found(lines.get());
  kept_.linesParent = Found(lines ? lines->parent() : nullptr);
  // A bar swapped in takes the place of the one before it: the place that one was built at holds.
  kept_.bar = bar;
  kept_.barRect = Found(RectOf(bar));
  kept_.barParent = Found(kept_.barRect.rect ? kept_.barRect.rect->parent() : nullptr);
  kept_.text = Found(RectOf(bar ? bar->txtHealth.get() : nullptr));
  kept_.slider = Found(RectOf(bar ? bar->iconSlider.get() : nullptr));
  kept_.faces = {Found(RectOf(bar ? bar->myIcon.get() : nullptr)), Found(RectOf(bar ? bar->opIcon.get() : nullptr))};
  kept_.screenW = -1;  // laid out again
}

void FoodTableFit::PutBack() {
  // A bar swapped in keeps its own size; the lines are made as wide as the column.
  auto back = [](const Piece& piece, Pose& pose, bool sized) {
    RectTransform* rect = piece.rect.get();
    if (!rect) return;
    if (!pose.known) pose = Pose{rect->anchoredPosition, rect->sizeDelta, true};
    else Put(*rect, pose.at, sized ? pose.size : rect->sizeDelta);
  };
  back(kept_.barRect, kept_.barPose, false);
  back(kept_.lines, kept_.linesPose, true);
}

void FoodTableFit::Fit() {
  auto* table = dynamic_cast<RectTransform*>(transform());
  auto* room = table ? dynamic_cast<RectTransform*>(table->parent()) : nullptr;
  if (!room) return;
  HealthBar* bar = BarInUse();
  if (!kept_.found || kept_.moves != engine::Transform::treeMoves() || kept_.room.rect.get() != room ||
      bar != kept_.bar.get() || kept_.strip.rect.get() != under.get() || kept_.lines.rect.get() != lines.get() ||
      kept_.ground.rect.get() != floor.get()) {
    PutBack();
    Find(*room, bar);
  }
  const Rect barBox = InRoom(kept_.barRect).value_or(Rect());
  const bool linesShown = InRoom(kept_.lines).has_value();
  if (kept_.linesShown == linesShown && kept_.screenW == engine::Screen::width() &&
      kept_.screenH == engine::Screen::height() && kept_.roomSize == room->rect().size() &&
      kept_.stripFoot == StripFoot() && kept_.floorFoot == FloorFoot() && Same(kept_.barBox, barBox))
    return;
  Layout(*table, *room);
  kept_.screenW = engine::Screen::width();
  kept_.screenH = engine::Screen::height();
  kept_.roomSize = room->rect().size();
  kept_.stripFoot = StripFoot();
  kept_.floorFoot = FloorFoot();
  kept_.barBox = InRoom(kept_.barRect).value_or(Rect());
  kept_.linesShown = linesShown;
}

void FoodTableFit::Layout(RectTransform& table, RectTransform& room) {
  PutBack();
  kept_.beside = false;
  const Vector2 size = table.sizeDelta, whole = room.rect().size();
  if (!(size.x > 0 && size.y > 0 && whole.x > 0 && whole.y > 0)) return;
  const Rect inRoom = room.rect();
  // Measured from the room's centre, where the table is anchored.
  const Vector2 mid = inRoom.center();
  const float marginX = whole.x * edge, marginY = whole.y * edge;
  const float left = -whole.x / 2 + marginX, right = -left;
  const float top = std::min(whole.y / 2, StripFoot() - mid.y) - marginY;
  const bool wide = whole.x > whole.y;
  float scale = 1, bottom = -whole.y / 2 + marginY;
  float from = left, to = right;  // the table's free room across
  if (wide) {
    // Along the foot: over the bar, its faces and the lines as built, smaller than built if need be.
    float cut = 0;
    for (const Piece* piece : {&kept_.barRect, &kept_.text, &kept_.faces[0], &kept_.faces[1], &kept_.lines})
      if (const std::optional<Rect> box = InRoom(*piece)) cut = std::max(cut, box->yMax() - inRoom.yMin());
    const float floorCut = FloorFoot() - inRoom.yMin();
    const float footBottom = -whole.y / 2 + std::max(cut, floorCut) + marginY;
    const float footFits = std::min((right - left) / size.x, (top - footBottom) / size.y);
    const float footScale = cut > 0 ? footFits : std::max(1.0f, footFits);
    // Beside: the bar and its lines in a column at the left, the table over the floor to its right.
    const std::optional<Rect> reach = BarReach();
    const float column = reach ? reach->width : 0;
    const float besideBottom = -whole.y / 2 + floorCut + marginY;
    const float besideFrom = left + column + marginX;
    const float besideFits = std::min((right - besideFrom) / size.x, (top - besideBottom) / size.y);
    if (reach && besideFits > 0 && besideFits > footScale) {
      kept_.beside = true;
      scale = besideFits;
      bottom = besideBottom;
      from = besideFrom;
      const float shift = left + mid.x - reach->xMin();
      if (RectTransform* rect = kept_.barRect.rect.get()) {
        const std::optional<Vector2> a = FromRoom(kept_.barParent, reach->center());
        const std::optional<Vector2> b = FromRoom(kept_.barParent, reach->center() + Vector2(shift, 0));
        if (a && b) Put(*rect, kept_.barPose.at + Vector2(b->x - a->x, 0), rect->sizeDelta);
      }
      // The lines span the column, at the height they were built at.
      RectTransform* text = kept_.lines.rect.get();
      const RectTransform* holder = kept_.linesParent.rect.get();
      const std::optional<Rect> box = InRoom(kept_.lines);
      if (text && holder && box) {
        const std::optional<Vector2> a = FromRoom(kept_.linesParent, Vector2(reach->xMin() + shift, box->center().y));
        const std::optional<Vector2> b = FromRoom(kept_.linesParent, Vector2(reach->xMax() + shift, box->center().y));
        if (a && b) {
          const Rect span = holder->rect();
          const float lo = a->x - (span.xMin() + span.width * text->anchorMin.x);
          const float hi = b->x - (span.xMin() + span.width * text->anchorMax.x);
          const float across = hi - lo;
          Put(*text, Vector2(lo + across * text->pivot.x, kept_.linesPose.at.y),
              Vector2(across, kept_.linesPose.size.y));
        }
      }
    } else {
      // Grown, or smaller than built when the foot's pieces want their strip.
      if (!(footFits > 0)) return;
      scale = footScale;
      bottom = footBottom;
    }
  }
  const Vector2 half = size * (scale / 2);
  // The tall place holds while it is free, and gives way as the table grows; the foot wins.
  // Beside the column, the table stands in the middle of the room left to it.
  const float x = kept_.beside ? (from + to) / 2 : std::max(from + half.x, std::min(offset.x, to - half.x));
  const Vector2 at(x, std::max(bottom + half.y, std::min(offset.y, top - half.y)));
  if (table.localScale.x != scale || table.localScale.y != scale) table.localScale = Vector3(scale, scale, 1);
  if (table.anchoredPosition != at) table.anchoredPosition = at;
}

}  // namespace game
