/*
 * Drives a ComboTextEffect over a small hand-built scene: a container that starts at scale zero,
 * three digit slots and ten source sprites named "0" to "9". The tests read the digits back
 * through sprite names and the visibility through the container's x scale. RunSeconds advances the
 * clock between the checks, so the order of calls and waits in a test is its timeline.
 */
#include <gtest/gtest.h>

#include "core/scoring/ComboTextEffect.h"
#include "tests/core/scoring/ScoringDoubles.h"

namespace game {
namespace {

using namespace game::testing;

class ComboTextEffectTest : public engine::EngineTest {
 protected:
  ComboTextEffect* effect = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = Create("combo");
    effect = root->AddComponent<ComboTextEffect>();
    GameObject* container = Create("container", root->transform());
    container->transform()->localScale = Vector3(0, 0, 0);
    effect->container = container->transform();
    for (int i = 0; i < 3; ++i)
      effect->numSprites.emplace_back(
          Create("slot" + std::to_string(i), container->transform())->AddComponent<engine::SpriteRenderer>());
    for (int d = 0; d < 10; ++d) effect->numSpritesSource.push_back(MakeSprite(std::to_string(d)));
  }
  // The digits shown, "-" for a hidden slot.
  std::string Shown() const {
    std::string out;
    for (auto& slot : effect->numSprites) out += slot->gameObject()->activeSelf() ? slot->sprite->name : "-";
    return out;
  }
  float Scale() const { return effect->container->localScale.x; }
};

TEST_F(ComboTextEffectTest, DigitsAlignOnTheLastSlot) {
  struct Case {
    int count;
    const char* shown;
  };
  // 1234 has more digits than there are slots, so the leading 1 is dropped, while 0 still draws
  // one digit.
  for (const Case& c : {Case{7, "--7"}, Case{42, "-42"}, Case{1234, "234"}, Case{0, "--0"}, Case{305, "305"}}) {
    effect->ShowComboText(c.count);
    EXPECT_EQ(Shown(), c.shown) << c.count;
  }
}

TEST_F(ComboTextEffectTest, PopsUpHoldsAndHides) {
  effect->ShowComboText(5);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(Scale(), 1);
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(Scale(), 1);
  // The text is still up at 0.65 s and gone at 0.75 s, so the hide step falls between the two.
  RunSeconds(0.1);
  EXPECT_FLOAT_EQ(Scale(), 0);
}

TEST_F(ComboTextEffectTest, SecondCallRestartsWithoutHiding) {
  effect->ShowComboText(5);
  RunSeconds(0.3);
  effect->ShowComboText(6);  // the first sequence stops without its hide step
  EXPECT_EQ(Shown(), "--6");
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Scale(), 1);  // 0.9 s after the first call, still shown
  RunSeconds(0.15);
  EXPECT_FLOAT_EQ(Scale(), 0);  // 0.7 s after the second
}

}  // namespace
}  // namespace game
