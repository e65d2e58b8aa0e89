/*
 * Moves the hub's lower pieces up into an empty strip slot and back down when a strip shows.
 * TakeUnder measures the open layout and keeps the pieces' names and the distance; LateUpdate
 * applies that distance as a relative shift, so TakeUnder belongs to a moment when the pieces
 * stand open.
 */
#include "ui/home/HubStripRoom.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {
// Top-anchored pieces: their top edge, from the menu's top.
float TopOf(const RectTransform& r) { return r.anchoredPosition.y + r.sizeDelta.y * (1 - r.pivot.y); }
float FootOf(const RectTransform& r) { return r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y; }
}  // namespace

void HubStripRoom::TakeUnder(GameObject* slot) {
  auto* strip = slot ? dynamic_cast<RectTransform*>(slot->transform()) : nullptr;
  if (!strip) return;
  under.clear();
  float highest = FootOf(*strip);
  bool any = false;
  Transform* menu = transform();
  for (int i = 0; i < menu->childCount(); ++i) {
    auto* piece = dynamic_cast<RectTransform*>(menu->GetChild(i));
    if (!piece || piece == strip || piece->anchorMin.y != 1 || piece->anchorMax.y != 1) continue;
    if (TopOf(*piece) > FootOf(*strip)) continue;
    under.push_back(piece->gameObject()->name);
    highest = any ? std::max(highest, TopOf(*piece)) : TopOf(*piece);
    any = true;
  }
  // With the strip's top at -250 and the highest piece's top at -370, room is 120. With no piece
  // under it, room is 0 and LateUpdate moves nothing.
  room = any ? TopOf(*strip) - highest : 0;
}

void HubStripRoom::LateUpdate() {
  ShapeRects* shape = places.get();
  if (!shape || room <= 0) return;
  const bool shown = (eventStrip && eventStrip->activeSelf()) || (bannerStrip && bannerStrip->activeSelf());
  // Equal values mean closed_ is out of date: a strip shows over closed pieces, or none shows over
  // open ones. Otherwise the shift would be added again each frame.
  if (shown != closed_) return;
  closed_ = !shown;
  const float by = closed_ ? room : -room;
  for (const std::string& name : under) {
    if (shape->ShiftTall(name, Vector2(0, by), Vector2(0, 0))) continue;
    // A piece with no wide place of its own stands in its tall one in every shape.
    if (auto* piece = dynamic_cast<RectTransform*>(transform()->Find(name)))
      piece->anchoredPosition = piece->anchoredPosition + Vector2(0, by);
  }
}

void HubStripRoom::RemapRefs(const RefRemap& remap) {
  remap(eventStrip);
  remap(bannerStrip);
  remap(places);
}

}  // namespace game
