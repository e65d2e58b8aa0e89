/*
 * Supplies random numbers from two independent sources. Random's ranges and shapes draw from one
 * process-wide generator that SetGenerator can replace, while Stream hands out a separate
 * SystemRandom for each name. InitState seeds the shared generator and discards the streams, so
 * both restart from the same seed. Until it is called, the default generator and the streams take
 * their seeds from the system.
 */
#include "engine/math/Random.h"

#include <map>
#include <random>
#include <stdexcept>

namespace engine {

void XorShiftGenerator::Seed(uint32_t seed) {
  // Spread the seed over the four words so nearby seeds diverge at once.
  x_ = seed;
  y_ = x_ * 1812433253u + 1u;
  z_ = y_ * 1812433253u + 1u;
  w_ = z_ * 1812433253u + 1u;
  // From an all-zero state the shifts and xors could only ever yield zero.
  if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

uint32_t XorShiftGenerator::NextUInt() {
  // The oldest word is mixed into the newest while the others move down one place, so each call
  // replaces a quarter of the state.
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

namespace {
std::shared_ptr<RandomGenerator>& Shared() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static std::shared_ptr<RandomGenerator> g =
      std::make_shared<XorShiftGenerator>(static_cast<uint32_t>(std::random_device{}()));
  return g;
}
}  // namespace

// The reference may dangle once SetGenerator replaces the generator, so fetch it anew for each
// use.
RandomGenerator& Random::Generator() { return *Shared(); }

void Random::SetGenerator(std::shared_ptr<RandomGenerator> generator) {
  // A null pointer brings back the default generator with a fresh system seed.
  Shared() = generator ? std::move(generator)
                       : std::make_shared<XorShiftGenerator>(static_cast<uint32_t>(std::random_device{}()));
}

namespace {
struct Streams {
  std::optional<int> seed;
  // Map nodes do not move, so a reference from Stream survives later insertions. It ends when
  // InitState clears the map.
  std::map<std::string, SystemRandom> byName;
};
Streams& TheStreams() {
  static Streams streams;
  return streams;
}
// FNV-1a: the same on every platform, so a seed deals alike everywhere.
uint32_t NameHash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}
}  // namespace

void Random::InitState(int seed) {
  Generator().Seed(static_cast<uint32_t>(seed));
  TheStreams().seed = seed;
  TheStreams().byName.clear();
}

SystemRandom& Random::Stream(const std::string& name) {
  Streams& streams = TheStreams();
  auto it = streams.byName.find(name);
  if (it == streams.byName.end()) {
    std::optional<int> seed;
    // Mixing the name into the seed makes a stream's sequence independent of the order in which
    // streams are first requested and of draws made elsewhere.
    if (streams.seed) seed = static_cast<int>(static_cast<uint32_t>(*streams.seed) ^ NameHash(name));
    it = streams.byName.emplace(name, SystemRandom(seed)).first;
  }
  return it->second;
}

int Random::Range(int a, int b) {
  // An empty or reversed range returns a without using up a draw.
  if (b <= a) return a;
  // Subtracting in 64 bits keeps wide ranges from overflowing. b is excluded: Range(1, 7) has span
  // 6, so a draw of 13 gives 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Generator().NextUInt() % span));
}

// Dividing by the largest 32-bit value makes both 0 and 1 possible results.
float Random::value() { return static_cast<float>(static_cast<double>(Generator().NextUInt()) / 4294967295.0); }

float Random::Range(float a, float b) {
  float lo = a < b ? a : b, hi = a < b ? b : a;
  float r = a + (b - a) * value();
  // Float rounding may step just past an end; keep both ends inclusive, never beyond.
  return r < lo ? lo : (r > hi ? hi : r);
}

// Draws points in the enclosing cube until one falls inside the ball, which keeps the spread even.
// About half are accepted, so the number of draws used varies from call to call.
Vector3 Random::insideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.0f) return v;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (v.x * v.x + v.y * v.y <= 1.0f) return v;
  }
}

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// k must lie between 1 and 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SystemRandom::SystemRandom(std::optional<int> seed) {
  uint64_t x;
  if (seed) {
    // Going through uint32_t prevents sign extension: -1 becomes 4294967295.
    x = static_cast<uint64_t>(static_cast<uint32_t>(*seed));
  } else {
    std::random_device rd;
    x = (static_cast<uint64_t>(rd()) << 32) ^ rd();
  }
  // SplitMix advances x on each call, so one seed fills the state words with different values.
  for (auto& s : s_) s = SplitMix(x);
}

uint64_t SystemRandom::NextBits() {
  // xoshiro256**
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The top 53 bits fill a double's precision exactly, so the result is at least 0 and always below
// 1.
double SystemRandom::NextDouble() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }

// The shift leaves 31 bits and the remainder folds the largest value to 0, so results end at
// 2147483646.
int SystemRandom::Next() { return static_cast<int>((NextBits() >> 33) % 2147483647u); }

int SystemRandom::Next(int maxValue) {
  if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
  return Next(0, maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) throw std::out_of_range("minValue must not exceed maxValue");
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue);
  // Equal bounds return at once, which avoids a remainder by zero and leaves the state untouched.
  if (span == 0) return minValue;
  return static_cast<int>(minValue + static_cast<int64_t>(NextBits() % span));
}

}  // namespace engine
