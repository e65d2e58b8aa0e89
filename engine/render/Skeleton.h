#pragma once
// A small skeletal animation runtime: bones with world matrices, slots that
// hold one atlas region each, animations of keyed bone rotation, translation
// and scale and of slot colours, sampled linearly between keys, and one tint
// over the whole skeleton. Skeletons and atlases are read from JSON the
// content tool writes; both are outside data, so their sizes are capped.
//
// Skeleton file:
//   {"bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}],
//    "slots": [{"name", "bone", "color": [r, g, b, a],
//               "attachment": {"region", "x", "y", "rotation", "width", "height"}}],
//    "animations": {"<name>": {"duration", "loop",
//        "bones": {"<bone>": {"rotate": [[t, deg]], "translate": [[t, x, y]], "scale": [[t, x, y]]}},
//        "slots": {"<slot>": {"color": [[t, r, g, b, a]]}}}}}
// Lengths and positions are world units, angles degrees; a bone's parent
// comes before it. Atlas file:
//   {"image": "<asset>", "regions": [{"name", "x", "y", "width", "height"}]}
// with region rectangles in pixels from the picture's bottom-left corner.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

struct SkeletonLimits {
  size_t maxBones = 256;
  size_t maxSlots = 256;
  size_t maxAnimations = 256;
  size_t maxKeys = 100000;  // all timelines together
};

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct RegionAttachment {
  std::string region;
  float x = 0, y = 0, rotation = 0, width = 0, height = 0;  // in the bone's space
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::white();
  bool hasAttachment = false;
  RegionAttachment attachment;
};

struct TimelineKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};
};

struct BoneTimeline {
  enum class Kind { Rotate, Translate, Scale };
  int bone = 0;
  Kind kind = Kind::Rotate;
  std::vector<TimelineKey> keys;  // by time
};

struct SlotColorTimeline {
  int slot = 0;
  std::vector<TimelineKey> keys;
};

struct SkeletalAnimation {
  std::string name;
  float duration = 0;
  bool loop = true;
  std::vector<BoneTimeline> bones;
  std::vector<SlotColorTimeline> slots;
};

class SkeletonData {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<SkeletalAnimation> animations;

  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  const SkeletalAnimation* FindAnimation(const std::string& name) const;

  // None with `error` set for text that is not a skeleton of this form or
  // breaks a limit.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string* error = nullptr,
                                             const SkeletonLimits& limits = {});
};

struct AtlasRegion {
  std::string name;
  Rect rect;  // pixels, origin bottom-left
};

class SkeletonAtlas {
 public:
  std::string image;  // the picture's asset name
  std::shared_ptr<Texture2D> texture;
  std::vector<AtlasRegion> regions;
  const AtlasRegion* Find(const std::string& name) const;

  // The region list; the caller loads `image` into `texture`.
  static std::shared_ptr<SkeletonAtlas> Parse(std::string_view json, std::string* error = nullptr);
};

struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World matrix: [a b; c d] and the translation.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
  Vector2 Apply(float lx, float ly) const { return Vector2(a * lx + b * ly + worldX, c * lx + d * ly + worldY); }
};

class Skeleton {
 public:
  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  std::shared_ptr<const SkeletonData> data;
  Color color = Color::white();  // tint over every attachment
  std::vector<BonePose> bones;
  std::vector<Color> slotColors;

  void SetToSetupPose();
  // The animation's keys at `time` (seconds) over the setup pose.
  void Apply(const SkeletalAnimation& animation, float time);
  void UpdateWorldTransform();
  // Corners of a slot's attachment in skeleton space: bottom-left,
  // bottom-right, top-left, top-right; false when the slot shows nothing.
  bool SlotQuad(int slot, Vector2 out[4]) const;
};

}  // namespace engine
