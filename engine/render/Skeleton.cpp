/*
 * Reads skeletons and atlases from JSON and poses the bones. Parse validates the whole document
 * and resolves names to indices, giving null and an error text at the first problem it rejects. A
 * Skeleton starts in the setup pose; Apply then overwrites the local values an animation keys,
 * UpdateWorldTransform turns local values into world matrices, and SlotQuad reads those matrices.
 * They must run in that order each time the pose changes, since Apply leaves the matrices as they
 * were.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

using Doc = nlohmann::json;

// Optional fields are lenient: a key that is missing, not a number or not finite gives the
// fallback instead of failing the parse.
float Number(const Doc& j, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

std::string Text(const Doc& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Carries the error target and limits through one parse. The key count runs across all timelines
// of the document, so maxKeys caps their sum and not each list.
struct Reader {
  std::string* error;
  const SkeletonLimits& limits;
  size_t keys = 0;
  bool Fail(const std::string& why) {
    // The caller may pass no error string; the false result still stops the parse.
    if (error) *error = why;
    return false;
  }
  // Keys of `width` values after the time, sorted by time.
  bool ReadKeys(const Doc& list, int width, std::vector<TimelineKey>& out, const std::string& where) {
    if (!list.is_array()) return Fail(where + ": keys are not a list");
    for (const Doc& k : list) {
      // Each key is a flat list with the time first, so width 2 expects three numbers: time, x, y.
      if (!k.is_array() || k.size() != static_cast<size_t>(width) + 1)
        return Fail(where + ": a key has the wrong size");
      TimelineKey key;
      for (int i = 0; i <= width; ++i) {
        if (!k[static_cast<size_t>(i)].is_number()) return Fail(where + ": a key is not numbers");
        const double v = k[static_cast<size_t>(i)].get<double>();
        if (!std::isfinite(v)) return Fail(where + ": a key is not finite");
        (i == 0 ? key.time : key.v[i - 1]) = static_cast<float>(v);
      }
      if (++keys > limits.maxKeys) return Fail("too many keys");
      out.push_back(key);
    }
    // Sample searches by time and needs sorted keys. The stable sort keeps keys of equal time in
    // document order, which decides the value at a sudden jump.
    std::stable_sort(out.begin(), out.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
    return true;
  }
};

// Linear between the keys around t; the first or last key outside them.
void Sample(const std::vector<TimelineKey>& keys, float t, int width, float* out) {
  // With no keys, out is left untouched, so callers fill it first with the value that should hold
  // then.
  if (keys.empty()) return;
  if (t <= keys.front().time) {
    std::copy(keys.front().v, keys.front().v + width, out);
    return;
  }
  if (t >= keys.back().time) {
    std::copy(keys.back().v, keys.back().v + width, out);
    return;
  }
  // Finds the first key strictly later than t; the two returns above ensure there is one, with
  // another before it. For keys at times 0, 1, 1, 2 and t = 1, this picks the last key, and a is
  // the second of the equal pair, so the later one wins.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const TimelineKey& k) { return v < k.time; });
  const TimelineKey& b = *next;
  const TimelineKey& a = *(next - 1);
  const float span = b.time - a.time;
  // With value 10 at time 1 and 20 at time 3, t = 1.5 gives f = 0.25 and a result of 12.5.
  const float f = span > 0 ? (t - a.time) / span : 0.0f;
  for (int i = 0; i < width; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
}

}  // namespace

// Linear search giving the index that parents, slots and timelines store, or -1. Parse also uses
// it on the half-built list, where it sees only the bones read so far.
int SkeletonData::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer refers into the animations list, so it is valid only while this data lives and the
// list is unchanged.
const SkeletalAnimation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// Builds the data in dependency order: bones, then slots that name bones, then animations that
// name both. A failure returns null, so a half-filled skeleton never reaches the caller.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string* error,
                                                  const SkeletonLimits& limits) {
  auto parsed = Json::ParseDocument(json);
  Reader r{error, limits};
  if (!parsed) {
    r.Fail(parsed.error);
    return nullptr;
  }
  const Doc& doc = *parsed;
  if (!doc.is_object()) {
    r.Fail("a skeleton is a JSON object");
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  // Looks before indexing because operator[] on a const document must not be given a missing key.
  // An absent list becomes an empty one, which the next check rejects.
  const Doc& bones = doc.contains("bones") ? doc["bones"] : Doc::array();
  if (!bones.is_array() || bones.empty()) {
    r.Fail("a skeleton needs a list of bones");
    return nullptr;
  }
  if (bones.size() > limits.maxBones) {
    r.Fail("too many bones");
    return nullptr;
  }
  for (const Doc& b : bones) {
    if (!b.is_object()) {
      r.Fail("a bone is not an object");
      return nullptr;
    }
    BoneData bone;
    bone.name = Text(b, "name");
    const std::string parent = Text(b, "parent");
    // Names must be unique since later references go by name alone.
    if (bone.name.empty() || data->FindBone(bone.name) >= 0) {
      r.Fail("a bone has no name of its own");
      return nullptr;
    }
    if (!parent.empty()) {
      // The current bone is not in the list yet, so a bone can name neither itself nor a later one
      // as parent. This rules out cycles and guarantees parent index < child index, which
      // UpdateWorldTransform relies on.
      bone.parent = data->FindBone(parent);
      if (bone.parent < 0) {
        r.Fail("bone " + bone.name + " names a parent before it that is not there: " + parent);
        return nullptr;
      }
    }
    bone.x = Number(b, "x", 0);
    bone.y = Number(b, "y", 0);
    bone.rotation = Number(b, "rotation", 0);
    bone.scaleX = Number(b, "scaleX", 1);
    bone.scaleY = Number(b, "scaleY", 1);
    data->bones.push_back(std::move(bone));
  }
  // Slots are optional, unlike bones: without the list the skeleton simply has none.
  const Doc& slots = doc.contains("slots") ? doc["slots"] : Doc::array();
  if (!slots.is_array() || slots.size() > limits.maxSlots) {
    r.Fail("slots are not a list within the limit");
    return nullptr;
  }
  for (const Doc& s : slots) {
    if (!s.is_object()) {
      r.Fail("a slot is not an object");
      return nullptr;
    }
    SlotData slot;
    slot.name = Text(s, "name");
    // A missing bone name reads as empty, and no bone has an empty name, so it fails the check
    // below just as an unknown name does.
    slot.bone = data->FindBone(Text(s, "bone"));
    if (slot.name.empty() || slot.bone < 0) {
      r.Fail("slot " + slot.name + " has no name or no bone");
      return nullptr;
    }
    // A colour may be left out, but one that is present must be valid. The loop stops at the first
    // bad element, so v is read only once all four are filled.
    if (auto c = s.find("color"); c != s.end()) {
      float v[4];
      bool ok = c->is_array() && c->size() == 4;
      for (size_t i = 0; ok && i < 4; ++i) {
        ok = (*c)[i].is_number() && std::isfinite((*c)[i].get<double>());
        if (ok) v[i] = (*c)[i].get<float>();
      }
      if (!ok) {
        r.Fail("slot " + slot.name + ": a colour is four numbers");
        return nullptr;
      }
      slot.color = Color(v[0], v[1], v[2], v[3]);
    }
    // A slot without an attachment object is still kept and can be keyed, but SlotQuad gives no
    // quad for it.
    if (auto a = s.find("attachment"); a != s.end() && a->is_object()) {
      slot.hasAttachment = true;
      slot.attachment.region = Text(*a, "region");
      slot.attachment.x = Number(*a, "x", 0);
      slot.attachment.y = Number(*a, "y", 0);
      slot.attachment.rotation = Number(*a, "rotation", 0);
      slot.attachment.width = Number(*a, "width", 0);
      slot.attachment.height = Number(*a, "height", 0);
    }
    data->slots.push_back(std::move(slot));
  }
  if (auto anims = doc.find("animations"); anims != doc.end()) {
    if (!anims->is_object() || anims->size() > limits.maxAnimations) {
      r.Fail("animations are not an object within the limit");
      return nullptr;
    }
    // A nlohmann::json object iterates in key order, so animations are stored sorted by name, not
    // in document order.
    for (const auto& [name, a] : anims->items()) {
      if (!a.is_object()) {
        r.Fail("animation " + name + " is not an object");
        return nullptr;
      }
      SkeletalAnimation anim;
      anim.name = name;
      // A negative duration is raised to 0.
      anim.duration = std::max(0.0f, Number(a, "duration", 0));
      if (auto loop = a.find("loop"); loop != a.end() && loop->is_boolean()) anim.loop = loop->get<bool>();
      if (auto bl = a.find("bones"); bl != a.end() && bl->is_object()) {
        for (const auto& [boneName, tl] : bl->items()) {
          const int bone = data->FindBone(boneName);
          if (bone < 0 || !tl.is_object()) {
            r.Fail("animation " + name + " keys a bone that is not there: " + boneName);
            return nullptr;
          }
          static const std::pair<const char*, BoneTimeline::Kind> kKinds[] = {
              {"rotate", BoneTimeline::Kind::Rotate},
              {"translate", BoneTimeline::Kind::Translate},
              {"scale", BoneTimeline::Kind::Scale}};
          // Each kind present becomes a timeline of its own, so one bone can yield up to three.
          // Absent kinds add none, and Apply then leaves those values alone.
          for (auto [key, kind] : kKinds) {
            auto keys = tl.find(key);
            if (keys == tl.end()) continue;
            BoneTimeline timeline;
            timeline.bone = bone;
            timeline.kind = kind;
            // Rotation has one value a key, an angle; translation and scale have two, x and y.
            if (!r.ReadKeys(*keys, kind == BoneTimeline::Kind::Rotate ? 1 : 2, timeline.keys, name + "/" + boneName))
              return nullptr;
            anim.bones.push_back(std::move(timeline));
          }
        }
      }
      if (auto sl = a.find("slots"); sl != a.end() && sl->is_object()) {
        for (const auto& [slotName, tl] : sl->items()) {
          const int slot = data->FindSlot(slotName);
          if (slot < 0 || !tl.is_object()) {
            r.Fail("animation " + name + " keys a slot that is not there: " + slotName);
            return nullptr;
          }
          // Only colour keys are read for slots; other entries under the slot are ignored.
          auto keys = tl.find("color");
          if (keys == tl.end()) continue;
          SlotColorTimeline timeline;
          timeline.slot = slot;
          if (!r.ReadKeys(*keys, 4, timeline.keys, name + "/" + slotName)) return nullptr;
          anim.slots.push_back(std::move(timeline));
        }
      }
      data->animations.push_back(std::move(anim));
    }
  }
  return data;
}

// Region names are not checked for duplicates when parsed; the first match wins.
const AtlasRegion* SkeletonAtlas::Find(const std::string& name) const {
  for (const auto& r : regions)
    if (r.name == name) return &r;
  return nullptr;
}

// Follows the same contract as the skeleton parser: null plus an optional error text on failure.
// The image name may be missing and is then empty, but the region list is required, though it may
// have no entries.
std::shared_ptr<SkeletonAtlas> SkeletonAtlas::Parse(std::string_view json, std::string* error) {
  auto fail = [error](const std::string& why) -> std::shared_ptr<SkeletonAtlas> {
    if (error) *error = why;
    return nullptr;
  };
  auto parsed = Json::ParseDocument(json);
  if (!parsed) return fail(parsed.error);
  const Doc& doc = *parsed;
  if (!doc.is_object()) return fail("an atlas is a JSON object");
  auto atlas = std::make_shared<SkeletonAtlas>();
  atlas->image = Text(doc, "image");
  auto list = doc.find("regions");
  if (list == doc.end() || !list->is_array()) return fail("an atlas needs a list of regions");
  if (list->size() > 4096) return fail("too many regions");
  for (const Doc& r : *list) {
    if (!r.is_object()) return fail("a region is not an object");
    AtlasRegion region;
    region.name = Text(r, "name");
    // Missing numbers read as 0, so a region without a size is accepted as empty; only a negative
    // size is refused.
    region.rect = Rect(Number(r, "x", 0), Number(r, "y", 0), Number(r, "width", 0), Number(r, "height", 0));
    if (region.name.empty() || region.rect.width < 0 || region.rect.height < 0)
      return fail("a region has no name or a negative size");
    atlas->regions.push_back(std::move(region));
  }
  return atlas;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> d) : data(std::move(d)) { SetToSetupPose(); }

// Sizes the pose arrays to match the data, resets each local value and colour, and refreshes the
// world matrices, so SlotQuad can be used straight away.
void Skeleton::SetToSetupPose() {
  if (!data) return;
  bones.resize(data->bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& b = data->bones[i];
    bones[i].x = b.x;
    bones[i].y = b.y;
    bones[i].rotation = b.rotation;
    bones[i].scaleX = b.scaleX;
    bones[i].scaleY = b.scaleY;
  }
  slotColors.resize(data->slots.size());
  for (size_t i = 0; i < slotColors.size(); ++i) slotColors[i] = data->slots[i].color;
  UpdateWorldTransform();
}

// Keyed values replace the current pose, computed from the setup pose, so applying the same time
// twice does not accumulate. Bones and slots without a timeline keep what they had; call
// SetToSetupPose first to drop the traces of another animation. The time is used as given: looping
// and duration are left to the caller.
void Skeleton::Apply(const SkeletalAnimation& animation, float time) {
  if (!data) return;
  for (const BoneTimeline& tl : animation.bones) {
    // Skips indices outside this skeleton, as can happen with an animation taken from other data.
    if (tl.bone < 0 || static_cast<size_t>(tl.bone) >= bones.size()) continue;
    const BoneData& setup = data->bones[static_cast<size_t>(tl.bone)];
    BonePose& pose = bones[static_cast<size_t>(tl.bone)];
    float v[2] = {0, 0};
    switch (tl.kind) {
      case BoneTimeline::Kind::Rotate:
        Sample(tl.keys, time, 1, v);
        // Rotation keys are offsets: setup 30 with a sampled 15 gives 45 degrees.
        pose.rotation = setup.rotation + v[0];
        break;
      case BoneTimeline::Kind::Translate:
        Sample(tl.keys, time, 2, v);
        pose.x = setup.x + v[0];
        pose.y = setup.y + v[1];
        break;
      case BoneTimeline::Kind::Scale:
        // Scale keys multiply the setup scale, so the neutral start is 1; with the 0 used for the
        // other kinds, an empty timeline would collapse the bone.
        v[0] = v[1] = 1;
        Sample(tl.keys, time, 2, v);
        pose.scaleX = setup.scaleX * v[0];
        pose.scaleY = setup.scaleY * v[1];
        break;
    }
  }
  for (const SlotColorTimeline& tl : animation.slots) {
    if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= slotColors.size()) continue;
    float v[4];
    const Color& c = slotColors[static_cast<size_t>(tl.slot)];
    // Colour keys are absolute, not relative to setup. Starting from the current colour means an
    // empty timeline changes nothing.
    v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
    Sample(tl.keys, time, 4, v);
    slotColors[static_cast<size_t>(tl.slot)] = Color(v[0], v[1], v[2], v[3]);
  }
}

// Composes each bone's local rotation, scale and offset with its parent's world matrix. One
// forward pass is enough because parents come before their children, so q is already up to date
// when read.
void Skeleton::UpdateWorldTransform() {
  if (!data) return;
  for (size_t i = 0; i < bones.size(); ++i) {
    BonePose& p = bones[i];
    const float r = p.rotation * kDegToRad;
    const float cs = std::cos(r), sn = std::sin(r);
    // The local matrix is rotation times scale, with rows (la, lb) and (lc, ld). At 90 degrees and
    // scale 1 it is about (0, -1), (1, 0), which turns the x axis into the y axis.
    const float la = cs * p.scaleX, lb = -sn * p.scaleY, lc = sn * p.scaleX, ld = cs * p.scaleY;
    const int parent = data->bones[i].parent;
    if (parent < 0) {
      p.a = la, p.b = lb, p.c = lc, p.d = ld;
      p.worldX = p.x, p.worldY = p.y;
      continue;
    }
    const BonePose& q = bones[static_cast<size_t>(parent)];
    p.a = q.a * la + q.b * lc;
    p.b = q.a * lb + q.b * ld;
    p.c = q.c * la + q.d * lc;
    p.d = q.c * lb + q.d * ld;
    // The child's offset is turned and scaled by the parent before the parent's position is added:
    // offset (2, 0) under a parent at (1, 0) rotated by 90 degrees lands at (1, 2).
    p.worldX = q.a * p.x + q.b * p.y + q.worldX;
    p.worldY = q.c * p.x + q.d * p.y + q.worldY;
  }
}

// Gives the slot's attachment corners after its bone's transform. It returns false and leaves out
// untouched for a bad index or a slot with nothing attached.
bool Skeleton::SlotQuad(int slot, Vector2 out[4]) const {
  if (!data || slot < 0 || static_cast<size_t>(slot) >= data->slots.size()) return false;
  const SlotData& s = data->slots[static_cast<size_t>(slot)];
  if (!s.hasAttachment) return false;
  const BonePose& bone = bones[static_cast<size_t>(s.bone)];
  const RegionAttachment& at = s.attachment;
  const float r = at.rotation * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  const float hw = at.width * 0.5f, hh = at.height * 0.5f;
  // Corners are centred on the attachment and ordered bottom-left, bottom-right, top-left,
  // top-right, the order MeshQuad uses. A 40 by 20 region starts at (-20, -10).
  const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
  for (int k = 0; k < 4; ++k) {
    // The attachment's own rotation and offset come first, giving a point in bone space; the
    // bone's transform is applied last.
    const float lx = at.x + corners[k][0] * cs - corners[k][1] * sn;
    const float ly = at.y + corners[k][0] * sn + corners[k][1] * cs;
    out[k] = bone.Apply(lx, ly);
  }
  return true;
}

}  // namespace engine
