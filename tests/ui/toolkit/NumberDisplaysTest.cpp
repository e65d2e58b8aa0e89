/*
 * Checks two ways of showing a number: NumberSprite puts digit pictures into a fixed row of slots,
 * and NumberRunning counts a text from one value to another over time. The counter tests fix the
 * frame step where the rate matters, call startRun and run frames until isRunning falls, watching
 * the value, text, callback and sounds on the way.
 */
#include "engine/objects/Instantiate.h"
#include "ui/toolkit/NumberDisplays.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Number.h"

namespace game {
namespace {

class NumberDisplaysTest : public EngineTest {
 protected:
  NumberSprite* Digits(int slots) {
    GameObject* go = Create("Digits");
    auto* n = go->AddComponent<NumberSprite>();
    auto texture = std::make_shared<Texture2D>(10, 1);
    // The sprite for digit d is cut at x = d, which lets Shown read the digit back from the
    // sprite's rect.
    for (int d = 0; d < 10; ++d)
      n->numberSprites.push_back(Sprite::Create(texture, Rect(static_cast<float>(d), 0, 1, 1), Vector2(0.5f, 0.5f)));
    for (int s = 0; s < slots; ++s)
      n->numberImages.emplace_back(
          GameObject::CreateUI("slot" + std::to_string(s), go->transform())->AddComponent<Image>());
    return n;
  }
  // The digits the slots show, hidden slots as '-'.
  static std::string Shown(const NumberSprite& n) {
    std::string out;
    for (const auto& slot : n.numberImages)
      out += slot->gameObject()->activeSelf() ? static_cast<char>('0' + static_cast<int>(slot->sprite->rect().x)) : '-';
    return out;
  }
  // The Text goes on first, because the counter finds it on its own object.
  NumberRunning* Counter() {
    GameObject* go = Create("Counter");
    go->AddComponent<Text>();
    return go->AddComponent<NumberRunning>();
  }
};

TEST_F(NumberDisplaysTest, DigitSlotsFillFromTheFrontAndCapAtNines) {
  NumberSprite* n = Digits(3);
  // Slots fill from the left and spare ones are hidden. 1234 does not fit three slots and becomes
  // 999, while zero and negative numbers hide them all.
  const std::pair<int, const char*> cases[] = {{7, "7--"}, {42, "42-"}, {1234, "999"},
                                               {0, "---"}, {-5, "---"}, {105, "105"}};
  for (const auto& [value, shown] : cases) {
    n->SetNumber(value);
    EXPECT_EQ(Shown(*n), shown) << value;
  }
  // No slots or no pictures: logged, nothing changes.
  NumberSprite* empty = Digits(0);
  empty->SetNumber(5);
  n->numberSprites.clear();
  n->SetNumber(7);
  EXPECT_EQ(Shown(*n), "105");
}

TEST_F(NumberDisplaysTest, CountsUpAtItsRateNeverPastTheTargetAndCallsBackOnce) {
  SetFrameStep(0.02);
  NumberRunning* c = Counter();
  RunFrame();
  int calls = 0;
  double highest = 0;
  c->startRun(0, 100, 2, [&] { ++calls; });
  RunFrame();
  EXPECT_NEAR(c->numFrom, 1.0, 1e-6);  // 50 a second at 50 frames a second
  while (c->isRunning) {
    RunFrame();
    highest = std::max(highest, c->numFrom);
    // A text that cannot be read as a number counts as 1000, so it fails the limit too.
    ASSERT_LE(Number::TryParseInt(c->text->text).value_or(1000), 100);
  }
  EXPECT_EQ(c->text->text, "100");
  EXPECT_EQ(highest, 100.0);
  EXPECT_EQ(calls, 1);
  RunFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(NumberDisplaysTest, EqualEndsCallBackAtOnceAndAgainOnFinishing) {
  NumberRunning* c = Counter();
  int calls = 0;
  // The callback runs once inside startRun and again on the frame that finishes, so a caller must
  // be ready for two calls.
  c->startRun(10, 10, 1, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  RunFrame();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(c->isRunning);
  EXPECT_EQ(c->text->text, "10");
}

TEST_F(NumberDisplaysTest, SlowFinishTakesOverNearTheTarget) {
  SetFrameStep(0.01);
  NumberRunning* c = Counter();
  c->isSlowDownAtEnd = true;
  c->startRun(0, 100, 1, nullptr);  // 100 a second, then 50 a second for the last 5
  double before = 0;
  bool slowSeen = false;
  while (c->isRunning) {
    before = c->numFrom;
    RunFrame();
    // At 0.01 seconds a frame the steps are 1.0 and then 0.5. Values from 94 to 97 are left out,
    // because the step that crosses 95 may mix the two rates.
    if (before < 94) {
      EXPECT_NEAR(c->numFrom - before, 1.0, 1e-3);
    }
    if (c->isRunning && before > 97) {
      EXPECT_NEAR(c->numFrom - before, 0.5, 1e-3);
      slowSeen = true;
    }
  }
  EXPECT_TRUE(slowSeen);
  EXPECT_DOUBLE_EQ(c->numFrom, 100);
  // Counting down with the slow finish: the positive slow rate ends the count.
  c->isSlowDownAtEnd = true;
  c->startRun(100, 0, 2, nullptr);
  while (c->isRunning) RunFrame();
  EXPECT_EQ(c->text->text, "0");
}

TEST_F(NumberDisplaysTest, FormatTruncatesOrGroups) {
  NumberRunning* c = Counter();
  EXPECT_EQ(c->FormatNumber(99.7), "99");
  c->isDotFormat = true;
  // Grouping also rounds, so 99.7 becomes 100 here and 99 without it.
  EXPECT_EQ(c->FormatNumber(99.7), "100");
  EXPECT_EQ(c->FormatNumber(1000000), "1,000,000");
  c->prefix = "x";
  c->suffix = "%";
  // A duration of 0 must reach the target on the next frame.
  c->startRun(0, 5, 0, nullptr);
  RunFrame();
  EXPECT_EQ(c->text->text, "x5%");
}

TEST_F(NumberDisplaysTest, TicksFollowTheWholeValueAtMostOncePerSoundTime) {
  SetFrameStep(0.02);
  NumberRunning* c = Counter();
  // Long enough that no tick has ended when they are counted.
  c->sound = AudioClip::Create("tick", 48000 * 10, 1, 48000);
  // Sums over all audio sources in the scene, so it does not matter which one plays the tick.
  auto ticks = [] {
    size_t n = 0;
    for (AudioSource* s : Object::FindObjectsOfType<AudioSource>()) n += s->oneShotCount();
    return n;
  };
  c->startRun(0, 100, 2, nullptr);
  RunSeconds(0.2);
  EXPECT_EQ(ticks(), 0u);  // the first tick only after more than 0.2 s
  while (c->isRunning) RunFrame();
  EXPECT_GE(ticks(), 1u);
  // Two seconds with at least 0.2 seconds between ticks leave room for 2 / 0.2 = 10.
  EXPECT_LE(ticks(), 10u);
}

}  // namespace
}  // namespace game
