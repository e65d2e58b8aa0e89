#pragma once
// One shared generator for the game's random picks, and list shuffles with it.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace game {
using namespace engine;

class RandomPick {
 public:
  // Seeded from the system's random device, so picks differ between runs.
  static SystemRandom SharedRandom;

  // Fisher-Yates from the last position down: n - 1 draws for n items.
  // A null generator means SharedRandom.
  template <class T>
  static void Shuffle(std::vector<T>& list, SystemRandom* generator = nullptr) {
    SystemRandom& g = generator ? *generator : SharedRandom;
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int i = g.Next(n);
      --n;
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(n)]);
    }
  }

  // A shuffled copy's first min(count, size) items; the input is untouched
  // and the copy is shuffled (the generator advances) whatever count is.
  template <class T>
  static std::vector<T> TakeRandom(const std::vector<T>& sequence, int count, SystemRandom* generator = nullptr) {
    std::vector<T> copy(sequence);
    Shuffle(copy, generator);
    copy.resize(std::min(copy.size(), static_cast<size_t>(std::max(count, 0))));
    return copy;
  }
};

}  // namespace game
