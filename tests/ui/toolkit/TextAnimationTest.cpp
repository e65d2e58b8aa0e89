/*
 * Checks a label that types a line out, holds it and clears it again. The fixture puts a Text and
 * a TextAnimation on one object and joins them by hand; the tests then set the options, call Play
 * and read the label as time passes in 10 ms frames. Options must be set before Play, which starts
 * the line with them.
 */
#include "ui/toolkit/TextAnimation.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace game {
namespace {

class TextAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(1.0 / 100.0);
    GameObject* go = GameObject::Create("Lyric");
    label = go->AddComponent<Text>();
    typing = go->AddComponent<TextAnimation>();
    typing->textUI = label;
  }
  Text* label = nullptr;
  TextAnimation* typing = nullptr;
};

TEST_F(TextAnimationTest, TypingTakesAUnitOfTimePerUtf16UnitMarkupIncluded) {
  EXPECT_FLOAT_EQ(TextAnimation::TypingDuration(""), 0.0f);
  // Each unit takes 0.05 s, so two letters take 0.1.
  EXPECT_FLOAT_EQ(TextAnimation::TypingDuration("hi"), 0.1f);
  // A two-letter word in a six-digit colour tag: 25 units.
  EXPECT_FLOAT_EQ(TextAnimation::TypingDuration("<color=#ff0000>hi</color>"), 1.25f);
  // Accented letters are one unit, a character beyond the basic plane two.
  EXPECT_FLOAT_EQ(TextAnimation::TypingDuration("\xC2\xA1"
                                                "a"),
                  0.1f);
  // Four bytes of UTF-8 but two UTF-16 units, a surrogate pair: 2 x 0.05 = 0.1.
  EXPECT_FLOAT_EQ(TextAnimation::TypingDuration("\xF0\x9F\x8E\xB5"), 0.1f);

  // Typing ends at 1.25 s and the clear comes one second later, at 2.25. The checks fall at 0.7
  // (partly typed), 1.3 (complete), 2.2 (still there) and 2.4 (gone).
  typing->timeDisplayBeforeHide = 1;
  typing->Play("<color=#ff0000>hi</color>");
  EXPECT_EQ(label->text, "");
  RunSeconds(0.7);
  EXPECT_NE(label->text, "");
  EXPECT_NE(label->text, "<color=#ff0000>hi</color>");
  RunSeconds(0.6);
  EXPECT_EQ(label->text, "<color=#ff0000>hi</color>");
  RunSeconds(0.9);
  EXPECT_EQ(label->text, "<color=#ff0000>hi</color>");
  RunSeconds(0.2);
  EXPECT_EQ(label->text, "");
}

TEST_F(TextAnimationTest, WhatStaysAndWhenItClears) {
  struct Case {
    const char* name;
    bool animate, autoHide;
    int display;
    std::string afterPlay, afterFiveSeconds;
  };
  const Case cases[] = {
      {"at once, cleared at once", false, true, 0, "", ""},    {"at once, cleared later", false, true, 2, "line", ""},
      {"at once, kept", false, false, 2, "line", "line"},      {"typed, kept", true, false, 0, "", "line"},
      {"typed, cleared when complete", true, true, 0, "", ""},
  };
  // One component serves all cases in turn, so each Play also has to replace what the case before
  // left in the label.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    typing->isPlayAnimation = c.animate;
    typing->autoHideWhenFinish = c.autoHide;
    typing->timeDisplayBeforeHide = c.display;
    typing->Play("line");
    EXPECT_EQ(label->text, c.afterPlay);
    // Long enough for the slowest case: four letters type in 0.2 s, and the longest display is 2
    // s.
    RunSeconds(5);
    EXPECT_EQ(label->text, c.afterFiveSeconds);
  }
}

TEST_F(TextAnimationTest, ANewLineCancelsTheClearOfTheLastAndShowsTheObject) {
  typing->isPlayAnimation = false;
  typing->timeDisplayBeforeHide = 2;
  typing->gameObject()->SetActive(false);
  // Play switches the inactive object on itself; the caller need not do so first.
  typing->Play("first");
  EXPECT_TRUE(typing->gameObject()->activeSelf());
  RunSeconds(1.5);
  // Played at 1.5 s, so its own clear is due at 3.5. The check at 2.5 s lies past the first line's
  // clear at 2.0, and the one at 3.6 past the second's.
  typing->Play("second");
  // The first line's clear would have come by now; the second keeps its two seconds.
  RunSeconds(1);
  EXPECT_EQ(label->text, "second");
  RunSeconds(1.1);
  EXPECT_EQ(label->text, "");
}

}  // namespace
}  // namespace game
