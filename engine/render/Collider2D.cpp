/*
 * Answers point and ray queries against 2D colliders, and turns overlaps and mouse clicks into
 * messages to their objects. Queries filter the registered colliders by layer and shape, then put
 * them in scene order. Step() runs on the fixed-step hook that the first enabled collider
 * installs; it compares this step's trigger pairs with those kept from the step before, and sends
 * exits and enters from the difference. The kept pairs and the collider under a mouse press are
 * shared state, which ResetContacts() clears.
 */
#include "engine/render/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/ScratchList.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/EngineLoop.h"

namespace engine {

namespace {
struct Contact {
  // Pairs outlive the step that found them, so they are held as Refs and tested before use: either
  // collider may be gone by the next step.
  Ref<Collider2D> a, b;
  std::pair<int, int> key;  // instance ids: never reused, so a dead pair cannot alias a new one
};
std::vector<Contact>& Contacts() {
  static std::vector<Contact> contacts;
  return contacts;
}
// The collider that took the last press, held until the button comes up so the release can be
// matched to it.
Ref<Collider2D>& MousePressed() {
  static Ref<Collider2D> pressed;
  return pressed;
}
}  // namespace

void Collider2D::OnEnable() {
  // The flag is never cleared, so the hooks go in once however often colliders are enabled. A
  // second install would run Step() twice per fixed step.
  static bool installed = false;
  if (installed) return;
  installed = true;
  EngineLoop::AddHook(FrameStage::FixedStep, [] { Physics2D::Step(); });
  EngineStatics::OnReset([] { Physics2D::ResetContacts(); });
}

namespace {
// Two circles compare centre distance with the sum of radii; any pair with a box compares
// axis-aligned bounds, also when the box is rotated. Comparisons are strict, so touching is no
// overlap: two circles of radius 1 with centres 2 apart give 4 < 4, which is false.
bool BoxesOverlap(const Bounds& a, bool circleA, const Bounds& b, bool circleB) {
  if (circleA && circleB) {
    float r = a.extents.x + b.extents.x;
    Vector2 d(a.center.x - b.center.x, a.center.y - b.center.y);
    return d.sqrMagnitude() < r * r;
  }
  return a.min().x < b.max().x && a.max().x > b.min().x && a.min().y < b.max().y && a.max().y > b.min().y;
}
}  // namespace

bool Collider2D::Overlaps(const Collider2D& o) const {
  return BoxesOverlap(bounds(), dynamic_cast<const CircleCollider2D*>(this) != nullptr, o.bounds(),
                      dynamic_cast<const CircleCollider2D*>(&o) != nullptr);
}

Bounds BoxCollider2D::bounds() const {
  const Transform* t = transform();
  Vector2 h = size * 0.5f;
  if (!t) return Bounds(Vector3(offset), Vector3(size));
  // Starts inside out, so that the first corner replaces both ends. A 1 x 1 box turned by 45
  // degrees ends up about 1.41 wide and tall.
  Vector3 lo(1e30f, 1e30f, 0), hi(-1e30f, -1e30f, 0);
  for (int k = 0; k < 4; ++k) {
    // The two low bits of k pick the corner: 0 is left-bottom, 1 right-bottom, 2 left-top, 3
    // right-top.
    Vector3 w = t->TransformPoint(Vector3(offset.x + ((k & 1) ? h.x : -h.x), offset.y + ((k & 2) ? h.y : -h.y), 0));
    lo = Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), 0);
    hi = Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), 0);
  }
  Vector3 c = (lo + hi) * 0.5f;
  // The corners were gathered with z = 0, so the depth is put back from the transform.
  c.z = t->position().z;
  return Bounds(c, Vector3(hi.x - lo.x, hi.y - lo.y, 0));
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
  const Transform* t = transform();
  // Taking the point into local space lets one axis-aligned test serve turned and scaled boxes.
  Vector3 local = t ? t->InverseTransformPoint(Vector3(p.x, p.y, t->position().z)) : Vector3(p);
  // A negative size covers the same area as a positive one, and the small margin keeps points on
  // the edge inside despite rounding.
  return std::fabs(local.x - offset.x) <= std::fabs(size.x) * 0.5f + 1e-6f &&
         std::fabs(local.y - offset.y) <= std::fabs(size.y) * 0.5f + 1e-6f;
}

bool BoxCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                            Vector2& normal) const {
  // Slab test in the collider's own space; the ray parameter is the same in
  // both spaces because the mapping is affine.
  const Transform* t = transform();
  float z = t ? t->position().z : 0;
  Vector3 o = t ? t->InverseTransformPoint(Vector3(origin.x, origin.y, z)) : Vector3(origin);
  Vector3 e = t ? t->InverseTransformPoint(Vector3(origin.x + direction.x, origin.y + direction.y, z))
                : Vector3(origin + direction);
  Vector2 d(e.x - o.x, e.y - o.y);
  Vector2 lo = offset - Vector2(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
  Vector2 hi = offset + Vector2(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
  // The span of the ray that is still inside every slab tested so far. It starts at 0, so a ray
  // that begins inside the box hits at distance 0 with axis still -1 and a zero vector for the
  // normal.
  float tmin = 0, tmax = maxDistance;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 2; ++i) {
    float oi = i == 0 ? o.x : o.y, di = i == 0 ? d.x : d.y;
    float l = i == 0 ? lo.x : lo.y, h = i == 0 ? hi.x : hi.y;
    // A ray parallel to this pair of sides can't cross them: it misses if it starts outside them,
    // else they set no limit. This also avoids dividing by nearly zero.
    if (std::fabs(di) < 1e-12f) {
      if (oi < l || oi > h) return false;
      continue;
    }
    // For sides at -1 and 1, a start at -3 with di = 1 gives 2 and 4: it enters at 2 through the
    // low side, so the normal points to minus. A start at 3 with di = -1 gives 4 and 2; the swap
    // puts the entry first and turns the sign.
    float t1 = (l - oi) / di, t2 = (h - oi) / di;
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    // The box is entered at the latest of the slab entries, and that slab gives the normal.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    // Leaving one slab before entering the other, or entering beyond maxDistance, is a miss.
    if (tmin > tmax) return false;
  }
  distance = tmin;
  Vector3 n = axis == 0 ? Vector3(sign, 0, 0) : axis == 1 ? Vector3(0, sign, 0) : Vector3();
  if (t && axis >= 0) n = t->TransformDirection(n);
  normal = Vector2(n.x, n.y).normalized();
  return true;
}

Vector2 CircleCollider2D::WorldCenter() const {
  const Transform* t = transform();
  if (!t) return offset;
  Vector3 c = t->TransformPoint(Vector3(offset));
  return Vector2(c.x, c.y);
}

float CircleCollider2D::WorldRadius() const {
  const Transform* t = transform();
  if (!t) return radius;
  Vector3 s = t->lossyScale();
  // The larger axis wins, so the shape stays a circle under uneven scale: radius 0.5 under a scale
  // of (2, -3) gives 1.5.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Bounds CircleCollider2D::bounds() const {
  float r = WorldRadius();
  Vector2 c = WorldCenter();
  return Bounds(Vector3(c.x, c.y, transform() ? transform()->position().z : 0), Vector3(r * 2, r * 2, 0));
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
  float r = WorldRadius();
  return (p - WorldCenter()).sqrMagnitude() <= r * r + 1e-6f;
}

bool CircleCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                               Vector2& normal) const {
  // Solves for where the ray meets the circle, with the squared length of direction taken as 1, so
  // callers must pass a unit vector. From (-3, 0) along (1, 0) to a circle of radius 1 at the
  // origin, b = -3, cc = 8 and disc = 1, so t = 2.
  Vector2 c = WorldCenter();
  float r = WorldRadius();
  Vector2 m = origin - c;
  float b = Vector2::Dot(m, direction);
  float cc = m.sqrMagnitude() - r * r;
  // Starting inside or on the edge counts as a hit at once, with the normal facing back along the
  // ray.
  if (cc <= 0) {
    distance = 0;
    normal = (-direction).normalized();
    return true;
  }
  // The start is outside and the centre lies behind it, so the ray only moves away.
  if (b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  distance = t;
  normal = (origin + direction * t - c).normalized();
  return true;
}

namespace {
bool Eligible(const Collider2D* c, int mask) {
  // Masking with 31 keeps the shift within the bits of an int. A collider on layer 5 passes when
  // bit 5 of the mask is set.
  return c->isActiveAndEnabled() && ((mask >> (c->gameObject()->layer & 31)) & 1);
}

// The eligible colliders that `keep` takes, in scene order, as a walk of the
// scenes would find them: a query walks the colliders, not every object.
template <class Keep>
void ColliderSceneOrderInto(std::vector<Collider2D*>& out, int mask, Keep&& keep) {
  out.clear();
  struct Found {
    Collider2D* c;
    // Indexes into the shared places list rather than a pointer, because that list grows, and may
    // move, while colliders are collected.
    detail::PlaceSpan place;
  };
  ScratchList<Found> foundList;
  std::vector<Found>& found = *foundList;
  ScratchList<size_t> placeList;
  std::vector<size_t>& places = *placeList;
  for (Registered<Collider2D>* entry : Registered<Collider2D>::All()) {
    Collider2D* c = entry->Self();
    // Order matters: the object must be known to exist before Eligible reads its layer, and keep,
    // which does the geometry, runs only on what is left.
    if (!c->IsAlive() || !c->gameObject() || !c->gameObject()->activeInHierarchy() || !Eligible(c, mask) || !keep(c))
      continue;
    const size_t at = places.size();
    if (detail::ComponentPlaceInto(c, places)) found.push_back({c, {at, places.size() - at}});
  }
  std::sort(found.begin(), found.end(),
            [&](const Found& a, const Found& b) { return detail::PlaceBefore(places, a.place, b.place); });
  for (const Found& f : found) out.push_back(f.c);
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  OverlapPointAllInto(out, point, layerMask);
  return out;
}

void Physics2D::OverlapPointAllInto(std::vector<Collider2D*>& out, Vector2 point, int layerMask) {
  ColliderSceneOrderInto(out, layerMask, [&](Collider2D* c) { return c->OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  ScratchList<Collider2D*> all;
  OverlapPointAllInto(*all, point, layerMask);
  // The first in scene order, not the nearest or the topmost by depth.
  return all->empty() ? nullptr : all->front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  RaycastAllInto(hits, origin, direction, distance, layerMask);
  return hits;
}

void Physics2D::RaycastAllInto(std::vector<RaycastHit2D>& hits, Vector2 origin, Vector2 direction, float distance,
                               int layerMask) {
  hits.clear();
  // Infinity passes as an unlimited ray. The list is already cleared, so a rejected distance
  // leaves no old hits in it.
  if (std::isnan(distance) || distance < 0) return;
  // Unit length makes the ray parameter equal to world distance, which the circle's Raycast and
  // the hit point below both depend on.
  Vector2 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0) {
    // A ray without a direction meets what lies under its origin.
    ScratchList<Collider2D*> under;
    OverlapPointAllInto(*under, origin, layerMask);
    for (Collider2D* c : *under) {
      RaycastHit2D h;
      h.collider = c;
      h.point = origin;
      hits.push_back(h);
    }
    return;
  }
  // The first pass only filters; the second casts again for distance and normal once the colliders
  // are in scene order, so equal distances can keep that order.
  ScratchList<Collider2D*> met;
  ColliderSceneOrderInto(*met, layerMask, [&](Collider2D* c) {
    float d;
    Vector2 n;
    return c->Raycast(origin, dir, distance, d, n);
  });
  for (Collider2D* c : *met) {
    float d;
    Vector2 n;
    if (c->Raycast(origin, dir, distance, d, n)) {
      RaycastHit2D h;
      h.collider = c;
      h.distance = d;
      h.point = origin + dir * d;
      h.normal = n;
      // Nearest first, equal distances in scene order (a sort in place: a
      // stable sort would borrow a buffer from the heap).
      auto at =
          std::upper_bound(hits.begin(), hits.end(), d, [](float v, const RaycastHit2D& x) { return v < x.distance; });
      hits.insert(at, h);
    }
  }
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  ScratchList<RaycastHit2D> hits;
  RaycastAllInto(*hits, origin, direction, distance, layerMask);
  return hits->empty() ? RaycastHit2D{} : hits->front();
}

void Physics2D::ResetContacts() {
  Contacts().clear();
  // A press from before the reset must not be answered by a release after it.
  MousePressed() = nullptr;
}

void Physics2D::ProcessMouse() {
  bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  if (!down && !up) return;
  auto under = []() -> Collider2D* {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vector3 m = Input::mousePosition();
    Vector3 w = cam->ScreenToWorldPoint(Vector3(m.x, m.y, cam->nearClipPlane));
    Ray ray = cam->ScreenPointToRay(m);
    ScratchList<RaycastHit2D> hits;
    // When the ray runs straight along z its x and y are 0, and the query becomes a point test
    // under the mouse. Only layers that the camera draws and that take raycasts by default can be
    // hit.
    RaycastAllInto(*hits, Vector2(w.x, w.y), Vector2(ray.direction.x, ray.direction.y), Mathf::Infinity,
                   cam->cullingMask & DefaultRaycastLayers);
    return hits->empty() ? nullptr : hits->front().collider;
  };
  if (down) {
    MousePressed() = under();
    if (auto* c = MousePressed().get())
      c->gameObject()->SendMessage("OnMouseDown", {}, SendMessageOptions::DontRequireReceiver);
  }
  if (up) {
    Ref<Collider2D> pressed = MousePressed();
    // Cleared before any message goes out, so one press is answered by one release at most,
    // whatever the handlers do.
    MousePressed() = nullptr;
    if (!pressed) return;
    Ref<GameObject> go(pressed->gameObject());
    go->SendMessage("OnMouseUp", {}, SendMessageOptions::DontRequireReceiver);
    // The OnMouseUp handlers may have destroyed the object or the collider, so both are tested
    // again. The click counts only if the mouse is still over the collider that was pressed.
    if (go && pressed && under() == pressed.get())
      go->SendMessage("OnMouseUpAsButton", {}, SendMessageOptions::DontRequireReceiver);
  }
}

void Physics2D::Step() {
  struct Entry {
    Collider2D* c;
    Bounds b;
    bool circle;
  };
  // Borrowed lists: a step allocates nothing once they have grown.
  ScratchList<Collider2D*> all;
  ScratchList<Entry> liveList;
  std::vector<Entry>& live = *liveList;
  // Without a trigger no pair can count, so the sweep is skipped. The list of current pairs stays
  // empty, and the comparison further down still sends exits for pairs kept from before.
  bool anyTrigger = false;
  Object::FindObjectsOfTypeInto(*all, false);
  for (Collider2D* c : *all)
    if (c->isActiveAndEnabled()) {
      // Bounds and shape are read once here, so the pair loop repeats neither the transform work
      // nor the cast.
      live.push_back({c, c->bounds(), dynamic_cast<CircleCollider2D*>(c) != nullptr});
      anyTrigger = anyTrigger || c->isTrigger;
    }
  ScratchList<Contact> nowList;
  std::vector<Contact>& now = *nowList;
  if (anyTrigger) {
    // Sweep along x: only boxes whose x ranges meet are tested further. The
    // pairs found do not depend on the order of equal starts.
    std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) { return a.b.min().x < b.b.min().x; });
    for (size_t i = 0; i < live.size(); ++i) {
      float maxX = live[i].b.max().x;
      // Starts are sorted, so the first one at or past maxX ends the search for this entry. With x
      // ranges 0..2, 1..3 and 2..4, the first is tested against the second only, the second
      // against the third.
      for (size_t j = i + 1; j < live.size() && live[j].b.min().x < maxX; ++j) {
        Collider2D *a = live[i].c, *b = live[j].c;
        if (!a->isTrigger && !b->isTrigger) continue;
        if (!BoxesOverlap(live[i].b, live[i].circle, live[j].b, live[j].circle)) continue;
        // Colliders on one object are parts of the same body and send each other nothing.
        if (a->gameObject() == b->gameObject()) continue;
        // The same order inside a pair every step, so enter and exit pair up.
        if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
        now.push_back({a, b, {a->GetInstanceID(), b->GetInstanceID()}});
      }
    }
  }
  auto send = [](const Ref<Collider2D>& to, const Ref<Collider2D>& other, const char* message) {
    // A handler called earlier in the same step may have destroyed either side; the pair is then
    // dropped quietly.
    if (!to || !other || !to->gameObject()) return;
    to->gameObject()->SendMessage(message, Ref<Object>(other.get()), SendMessageOptions::DontRequireReceiver);
  };
  // Both lists sorted by key, so each look-up is a binary search.
  auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
  std::sort(now.begin(), now.end(), byKey);
  ScratchList<Contact> beforeList;
  std::vector<Contact>& before = *beforeList;
  before.swap(Contacts());
  // The new pairs are stored before any message is sent, and the loops below walk local lists. A
  // handler that calls ResetContacts() therefore can't disturb the loop, and its reset is not
  // overwritten afterwards.
  Contacts().assign(now.begin(), now.end());
  auto has = [&](const std::vector<Contact>& list, const Contact& c) {
    return std::binary_search(list.begin(), list.end(), c, byKey);
  };
  // Exits go out before enters, and each side of a pair hears about the other. A pair found in
  // both steps sends nothing.
  for (const auto& c : before)
    if (!has(now, c)) {
      send(c.a, c.b, "OnTriggerExit2D");
      send(c.b, c.a, "OnTriggerExit2D");
    }
  for (const auto& c : now)
    if (!has(before, c)) {
      send(c.a, c.b, "OnTriggerEnter2D");
      send(c.b, c.a, "OnTriggerEnter2D");
    }
}

}  // namespace engine
