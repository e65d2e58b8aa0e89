#pragma once
// The hit objects of a beatmap file as its reader stored them: circles,
// sliders (also the hold notes of the four-lane mode) and spinners, with
// their positions in playfield units and their times in milliseconds.
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/charts/Beatmap.h"
#include "engine/math/Vector.h"

namespace game {

enum class CurveType : int32_t { NONE = 0, BREZIER = 1, CATMULL = 2, LINEAR = 3, PASSTHROUGH = 4, LONGNOTE = 5 };

class CurvePoint {
 public:
  engine::Vector2 Position;
  int32_t Extra = 0;

  CurvePoint() = default;
  CurvePoint(float x, float y) : Position(x, y) {}
  void ResetPosition() { Position = engine::Vector2(0, 0); }
};

class OsuHitObject {
 public:
  virtual ~OsuHitObject() = default;

  engine::Vector2 Position{0, 0};
  int32_t Time = 0;
  int32_t HitSound = 0;
  std::vector<int32_t> Extras;
  bool NewCombo = false;

 protected:
  OsuHitObject() = default;
  OsuHitObject(float x, float y, int32_t time, int32_t hitSound, const std::vector<int32_t>& extras, bool newCombo)
      : Position(x, y), Time(time), HitSound(hitSound), Extras(extras), NewCombo(newCombo) {}
};

class OsuCircle : public OsuHitObject {
 public:
  OsuCircle() = default;
  OsuCircle(float x, float y, int32_t time, int32_t hitSound, const std::vector<int32_t>& extras, bool newCombo)
      : OsuHitObject(x, y, time, hitSound, extras, newCombo) {}
};

class OsuSlider : public OsuHitObject {
 public:
  game::CurveType CurveType = game::CurveType::NONE;
  std::vector<CurvePoint> CurvePoints;
  int32_t RepeatCount = 0;
  float PixelLength = 0;
  int32_t ExtraValue = 0;
  std::vector<int32_t> EdgeSounds;
  // The point that sets the slider's speed, copied from the file's list.
  game::TimingPoint TimingPoint;
  int64_t EndTime = 0;  // hold notes only

  OsuSlider() = default;
  OsuSlider(int32_t time, int32_t hitSound, game::CurveType curveType, const std::vector<CurvePoint>& curvePoints,
            int32_t repeatCount, int32_t extraValue, const std::vector<int32_t>& edgeSounds, float x, float y,
            float pixelLength, const std::vector<int32_t>& extras, bool newCombo)
      : OsuHitObject(x, y, time, hitSound, extras, newCombo),
        CurveType(curveType),
        CurvePoints(curvePoints),
        RepeatCount(repeatCount),
        PixelLength(pixelLength),
        ExtraValue(extraValue),
        EdgeSounds(edgeSounds) {}

  // The curve letter, trimmed and in any case: B, C, L, P; anything else NONE.
  static game::CurveType ParseCurveType(std::string_view letter);
};

class OsuSpinner : public OsuHitObject {
 public:
  int32_t EndTime = 0;

  OsuSpinner() = default;
  OsuSpinner(float x, float y, int32_t time, int32_t hitSound, int32_t endTime, const std::vector<int32_t>& extras,
             bool newCombo)
      : OsuHitObject(x, y, time, hitSound, extras, newCombo), EndTime(endTime) {}
};

}  // namespace game
