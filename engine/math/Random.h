#pragma once
// Random numbers: one shared engine generator behind static calls, plus
// independent SystemRandom instances that reseeding the shared one never touches.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace engine {

class SystemRandom;

// Source of 32-bit values; tests may install a scripted one.
class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  virtual uint32_t NextUInt() = 0;
  virtual void Seed(uint32_t seed) = 0;
};

// Default shared generator (xorshift128).
class XorShiftGenerator : public RandomGenerator {
 public:
  explicit XorShiftGenerator(uint32_t seed = 0) { Seed(seed); }
  uint32_t NextUInt() override;
  void Seed(uint32_t seed) override;

 private:
  uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

class Random {
 public:
  // Uniform in [a, b); b <= a gives a.
  static int Range(int a, int b);
  // Uniform with both ends included; the ends may come in either order.
  static float Range(float a, float b);
  // Uniform in [0, 1], both ends included.
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  // Seeds the shared generator and starts every stream again from that seed.
  static void InitState(int seed);
  // A stream of its own for one part of the game, by name: seeded from the
  // last InitState's seed and the name (from the device without one), so the
  // shared generator's draws, which follow the frames a run makes, never move it.
  static SystemRandom& Stream(const std::string& name);

  // Replaces the shared generator (tests); nullptr restores a fresh default one.
  static void SetGenerator(std::shared_ptr<RandomGenerator> generator);
  static RandomGenerator& Generator();
};

// Independent generator with its own state: Next() in [0, 2^31-1),
// Next(max) in [0, max), Next(min, max) in [min, max), NextDouble() in [0, 1).
class SystemRandom {
 public:
  // Without a seed the state comes from the system's random device.
  explicit SystemRandom(std::optional<int> seed = std::nullopt);
  int Next();
  int Next(int maxValue);                // throws std::out_of_range when maxValue < 0
  int Next(int minValue, int maxValue);  // throws std::out_of_range when minValue > maxValue
  double NextDouble();

 private:
  uint64_t NextBits();
  uint64_t s_[4]{};
};

}  // namespace engine
