/*
 * Checks that a unit label stands right behind the last digit shown, whatever the length of the
 * number. Tempo() builds the digits, their slots and the unit; a test sets a number through
 * NumberSprite, and UnitX() then arranges the row and reads the unit's position.
 */
#include "ui/toolkit/UnitAfterDigits.h"

#include <gtest/gtest.h>

#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/NumberDisplays.h"

namespace game {
namespace {

// Three 16-wide digit slots 18 apart and a unit word, as a free-play row's tempo.
class UnitAfterDigitsTest : public EngineTest {
 protected:
  GameObject* Tempo() {
    GameObject* go = GameObject::CreateUI("Bpm");
    auto* digits = go->AddComponent<NumberSprite>();
    auto texture = std::make_shared<Texture2D>(10, 1);
    // Sprites are added in the order 0 to 9, so a digit is its own index in the list.
    for (int d = 0; d < 10; ++d)
      digits->numberSprites.push_back(
          Sprite::Create(texture, Rect(static_cast<float>(d), 0, 1, 1), Vector2(0.5f, 0.5f)));
    auto* follow = go->AddComponent<UnitAfterDigits>();
    follow->gap = 8;
    for (int s = 0; s < 3; ++s) {
      GameObject* slot = GameObject::CreateUI("Digit" + std::to_string(s), go->transform());
      auto* r = static_cast<RectTransform*>(slot->transform());
      r->anchoredPosition.x = 18.0f * static_cast<float>(s);
      r->sizeDelta = Vector2(16, 26);
      digits->numberImages.emplace_back(slot->AddComponent<Image>());
      follow->slots.emplace_back(r);
    }
    GameObject* unit = GameObject::CreateUI("Unit", go->transform());
    // 60 is already the three-digit place, so the closing 120 case, reached from 0, is the one
    // that shows the unit moving back out.
    static_cast<RectTransform*>(unit->transform())->anchoredPosition.x = 60;
    follow->unit = static_cast<RectTransform*>(unit->transform());
    return go;
  }
  static float UnitX(GameObject* tempo) {
    auto* follow = tempo->GetComponent<UnitAfterDigits>();
    follow->Arrange();
    return follow->unit->anchoredPosition.x;
  }
};

TEST_F(UnitAfterDigitsTest, TheUnitStandsAfterTheLastDigitShown) {
  GameObject* tempo = Tempo();
  auto* digits = tempo->GetComponent<NumberSprite>();
  // The place is the last slot's x plus its width and the gap: 96 ends in the slot at 18, so 18 +
  // 16 + 8 = 42. For 0 the unit goes to the row's start, with no width or gap added.
  const std::pair<int, float> cases[] = {{120, 60}, {96, 42}, {7, 24}, {0, 0}, {120, 60}};
  for (const auto& [value, x] : cases) {
    digits->SetNumber(value);
    EXPECT_FLOAT_EQ(UnitX(tempo), x) << value;
  }
}

TEST_F(UnitAfterDigitsTest, ACopyFollowsItsOwnDigits) {
  GameObject* tempo = Tempo();
  GameObject* copy = Instantiate(tempo);
  copy->GetComponent<NumberSprite>()->SetNumber(96);
  // The source gets a longer number after the copy has its own: a copy still tied to the source's
  // slots would answer 60, not 42.
  tempo->GetComponent<NumberSprite>()->SetNumber(120);
  EXPECT_FLOAT_EQ(UnitX(copy), 42);
  EXPECT_FLOAT_EQ(UnitX(tempo), 60);
}

}  // namespace
}  // namespace game
