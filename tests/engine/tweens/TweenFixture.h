#pragma once
// Shared set-up for tween tests: a clean runner, a virtual clock stepped by
// hand, and a float the tweens drive.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tweens/Tweens.h"

namespace engine::testing_tweens {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Reset(); }
  void TearDown() override { Tweens::Reset(); }

  // n frames of dt scaled seconds; unscaled time runs at `unscaled` (dt if < 0).
  void Step(float dt, int n = 1, float unscaled = -1) {
    for (int i = 0; i < n; ++i) {
      now += dt;
      Tweens::Update(dt, unscaled < 0 ? dt : unscaled);
    }
  }

  TweenPtr FloatTo(float to, float duration, float* target = nullptr) {
    float* v = target ? target : &value;
    return Tweens::Float([v] { return *v; }, [v](float x) { *v = x; }, to, duration);
  }

  // Records "name@time" lines, time rounded to milliseconds.
  std::function<void()> Mark(const std::string& name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(std::lround(now * 1000))); };
  }

  float value = 0;
  float now = 0;
  std::vector<std::string> events;
};

}  // namespace engine::testing_tweens
