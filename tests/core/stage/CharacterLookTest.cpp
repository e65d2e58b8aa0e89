/*
 * Checks how a character looks and where it stands: the choice of its renderers, sorting orders,
 * tint and alpha, mirroring, foot placement, scales, framing points and icons. The tests build
 * small object trees, call one setter or getter and compare the renderers or transforms
 * afterwards. Values a character reads at creation are set while its object is inactive or in the
 * callback given to MakeCharacter. Time passes only where a test runs it, so a result seen without
 * RunSeconds was applied inside the call itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/stage/SubCharacter.h"
#include "engine/image/Texture2D.h"
#include "tests/core/stage/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

class CharacterLookTest : public StageTest {
 protected:
  // A character object with no renderer of its own and one child renderer per order.
  template <class C = Character>
  C* WithChildRenderers(const std::vector<int>& orders) {
    engine::GameObject* go = Create("Body");
    // The object stays inactive while the children and the component are added, so the character
    // is created on activation with all its renderers in place. On an active object it would start
    // as soon as it is added.
    go->SetActive(false);
    for (size_t i = 0; i < orders.size(); ++i) {
      auto* child = Create("part" + std::to_string(i), go->transform());
      child->AddComponent<engine::SpriteRenderer>()->sortingOrder = orders[i];
    }
    auto* c = go->AddComponent<C>();
    go->SetActive(true);
    return c;
  }
  static std::vector<int> Orders(const Character* c) {
    std::vector<int> out;
    // Collected in the order of the character's own list, so the expected values line up with the
    // orders passed to WithChildRenderers.
    for (auto& r : c->spriteRenderers) out.push_back(r->sortingOrder);
    return out;
  }
};

TEST_F(CharacterLookTest, FirstDescendantRendererIsMainWhenTheObjectHasNone) {
  Character* c = WithChildRenderers({1, 2});
  ASSERT_TRUE(c->spriteRenderer);
  EXPECT_EQ(c->spriteRenderer->gameObject()->name, "part0");
  EXPECT_EQ(c->spriteRenderers.size(), 2u);
}

TEST_F(CharacterLookTest, SortingOrderKeepsSpacingAnchoredLowOrHigh) {
  Character* c = WithChildRenderers({3, 5, 4});
  // The lowest order, 3, becomes 10 and the others move by the same 7: 5 gives 12 and 4 gives 11.
  c->SetSortingOrder(10);
  EXPECT_THAT(Orders(c), ElementsAre(10, 12, 11));

  SubCharacter* sub = WithChildRenderers<SubCharacter>({3, 5, 4});
  // A SubCharacter anchors its highest order instead: 5 becomes 7, so everything moves by 2 and no
  // renderer ends above the requested order.
  sub->SetSortingOrder(7);
  EXPECT_THAT(Orders(sub), ElementsAre(5, 7, 6));
}

TEST_F(CharacterLookTest, ReportedSortingOrderIsTheLowestClampedToRange) {
  // The lowest order is taken first and then held within 0 to 1000, so -5 reports 0 and 1200
  // reports 1000. Without renderers the answer is 0.
  EXPECT_EQ(WithChildRenderers({-5, 2})->GetSortingOrder(), 0);
  EXPECT_EQ(WithChildRenderers({1200, 1500})->GetSortingOrder(), 1000);
  EXPECT_EQ(WithChildRenderers({40, 30})->GetSortingOrder(), 30);
  EXPECT_EQ(WithChildRenderers({})->GetSortingOrder(), 0);
}

TEST_F(CharacterLookTest, CharacterTypeFromText) {
  // Text is trimmed and matched without regard to case, as a name or as a whole signed integer. A
  // number passes through even if it names no type, as 7 and -3 do, while text that is neither,
  // such as "1x", gives 0.
  const std::pair<const char*, int> cases[] = {
      {" PARTNER ", 2}, {"pt", 2},   {"Rival", 1}, {"opponent", 1}, {"2", 2},  {"7", 7},
      {" -3 ", -3},     {"hero", 0}, {"", 0},      {"1x", 0},       {"+1", 1},
  };
  for (auto& [text, expected] : cases)
    EXPECT_EQ(static_cast<int>(Character::GetCharacterType(text)), expected) << '"' << text << '"';
  EXPECT_EQ(Character::GetCharacterName("  Hero Pal "), "hero pal");
}

TEST_F(CharacterLookTest, SwapDirectionMirrorsTemplatesFacingTheOtherWay) {
  struct Case {
    bool heroPrefab;
    CharacterType type;
    bool swapped;
  };
  // A hero prefab is mirrored as an opponent, and another prefab is mirrored as a hero. A partner
  // is left unmirrored either way.
  const Case cases[] = {
      {true, CharacterType::Opponent, true}, {false, CharacterType::Opponent, false},
      {true, CharacterType::Hero, false},    {false, CharacterType::Hero, true},
      {true, CharacterType::Partner, false}, {false, CharacterType::Partner, false},
  };
  Character* c = MakeCharacter("Hero");
  for (const Case& k : cases) {
    c->isHeroPrefab = k.heroPrefab;
    // Starting from the opposite value proves that the call writes the flag in both directions,
    // not only when it has to turn it on.
    c->isSwapCharacter = !k.swapped;
    c->SetSwapDirection(k.type);
    EXPECT_EQ(c->isSwapCharacter, k.swapped) << k.heroPrefab << " " << static_cast<int>(k.type);
  }
}

TEST_F(CharacterLookTest, TintAssetAtZeroTimeAppliesAtOnceAndPlainColourKeepsTheAsset) {
  Character* c = WithChildRenderers({0, 1});
  // The last argument is the fade time in seconds. With 0 the colour must be on every renderer
  // before any frame has run.
  auto tint = std::make_shared<KezColor>(0.5f, 0.25f, 1.0f, 0.75f, 0.0f);
  c->SetColor(tint);
  for (auto& r : c->spriteRenderers) EXPECT_EQ(r->color, engine::Color(0.5f, 0.25f, 1.0f, 0.75f));
  EXPECT_EQ(c->color, tint);

  // A plain colour paints the renderers but must not replace the stored asset, which is still the
  // tint set before.
  c->SetColor(engine::Color::red());
  EXPECT_EQ(c->spriteRenderers[1]->color, engine::Color::red());
  EXPECT_EQ(c->color, tint);

  // Only the fourth component changes; the red painted just above stays.
  c->SetAlpha(0.2f);
  EXPECT_EQ(c->spriteRenderers[0]->color, engine::Color(1, 0, 0, 0.2f));
  EXPECT_FLOAT_EQ(c->GetAlpha(), 0.2f);

  auto slow = std::make_shared<KezColor>(0, 0, 0, 1, 1.0f);
  c->SetColor(slow);
  EXPECT_EQ(c->spriteRenderers[0]->color, engine::Color(1, 0, 0, 0.2f));  // a fade, not a jump
  // Slightly more than the one-second fade, so the last step has surely landed on the target
  // colour.
  RunSeconds(1.1);
  EXPECT_EQ(c->spriteRenderers[0]->color, engine::Color(0, 0, 0, 1));
}

TEST_F(CharacterLookTest, FootPlacementMovesTheWholeCharacter) {
  Character* a = MakeCharacter("A");
  Character* b = MakeCharacter("B");
  auto* foot = Create("foot", a->transform());
  foot->transform()->localPosition = Vector3(0, -2, 0);
  a->footTranform = foot->transform();
  a->transform()->set_position(Vector3(1, 1, 0));
  EXPECT_EQ(a->GetFootPosition(), Vector3(1, -1, 0));

  // The given point is where the foot goes, not the root. The foot hangs 2 below the root, so
  // placing it at y 0 puts the root at y 2.
  a->SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(a->transform()->position(), Vector3(5, 2, 0));

  b->transform()->set_position(Vector3(-3, 4, 0));  // no foot: its own position
  // The other character's foot position is the target; b has none, so a's foot lands on b's own
  // position.
  a->SetPosition(*b);
  EXPECT_EQ(a->GetFootPosition(), Vector3(-3, 4, 0));
}

TEST_F(CharacterLookTest, FootTransformReusesOrCopiesAChildNamedFoot) {
  Character* c = MakeCharacter("Hero");
  auto* templ = Create("marker");
  templ->transform()->localPosition = Vector3(0, -1.5f, 0);
  // The template supplies only the local position. The character gets its own child called "foot",
  // so the marker is not what footTranform points to.
  c->SetFootTransform(templ->transform());
  ASSERT_TRUE(c->footTranform);
  EXPECT_EQ(c->footTranform->gameObject()->name, "foot");
  EXPECT_EQ(c->footTranform->parent(), c->transform());
  EXPECT_EQ(c->footTranform->localPosition, Vector3(0, -1.5f, 0));

  // A second template under the character's parent only moves the same foot.
  auto* other = Create("marker2");
  other->transform()->localPosition = Vector3(0, -3, 0);
  engine::Transform* before = c->footTranform.get();
  c->SetFootTransform(other->transform());
  EXPECT_EQ(c->footTranform.get(), before);
  EXPECT_EQ(before->localPosition, Vector3(0, -3, 0));
  // Still one child after two calls: a second foot would leave footTranform and a lookup by name
  // free to disagree.
  EXPECT_EQ(c->transform()->childCount(), 1);
}

TEST_F(CharacterLookTest, FocusScaleAndSelectionScale) {
  Character* c = MakeCharacter("Hero", {}, [](Character& ch) {
    ch.focusScale = 1.5f;
    ch.characterSelectionScale = 2;
  });
  // The focus scale counts only once a focus transform is set; until then the answer is 1 on each
  // axis, although focusScale is already 1.5.
  EXPECT_EQ(c->GetFocusScale(), Vector3(1, 1, 1));
  c->SetFocusTransform(Create("focus")->transform());
  EXPECT_EQ(c->GetFocusScale(), Vector3(1.5f, 1.5f, 1.5f));
  // The selection scale of 2 is applied with x negated, which mirrors the character, and with z at
  // 0.
  c->ResetScale(true);
  EXPECT_EQ(c->transform()->localScale, Vector3(-2, 2, 0));
}

TEST_F(CharacterLookTest, FramingPointsFallBackToTheObjectWithoutRenderer) {
  engine::GameObject* go = Create("Ghost");
  auto* c = go->AddComponent<Character>();
  go->transform()->set_position(Vector3(2, 3, 0));
  for (Vector3 p : {c->GetCenterPosition(), c->GetTopPosition(), c->GetBottomPosition(), c->GetLeftPosition(),
                    c->GetRightPosition(), c->GetFootPosition()})
    EXPECT_EQ(p, Vector3(2, 3, 0));

  // The left and right framing points lie offsetShowCam to each side of the centre, here 2 units.
  Character* shown = MakeCharacter("Shown", {}, [](Character& ch) { ch.offsetShowCam = 2; });
  shown->transform()->set_position(Vector3(1, 0, 0));
  EXPECT_EQ(shown->GetRightPosition(), shown->GetCenterPosition() + Vector3(2, 0, 0));
  EXPECT_EQ(shown->GetLeftPosition(), shown->GetCenterPosition() + Vector3(-2, 0, 0));
}

TEST_F(CharacterLookTest, IconsFillInFromTheNormalIcon) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  // Each call makes a new sprite, so comparing pointers tells icon, die and frame apart even
  // though they share one texture.
  auto sprite = [&] { return engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}); };
  auto icon = sprite();
  auto die = sprite();
  // With only the normal icon given, it fills iconFull and becomes the single frame of both
  // animated lists. The die list has no such fallback and stays empty.
  Character* only = MakeCharacter("Only", {}, [&](Character& ch) { ch.icon = icon; });
  EXPECT_EQ(only->iconFull, icon);
  EXPECT_THAT(*only->iconFullAnimated, ElementsAre(icon));
  EXPECT_THAT(*only->iconAnimated, ElementsAre(icon));
  EXPECT_NE(only->iconFullAnimated, only->iconAnimated);  // two lists
  EXPECT_TRUE(only->iconDieAnimated->empty());

  auto frame = sprite();
  Character* animated = MakeCharacter("Animated", {}, [&](Character& ch) {
    ch.icon = icon;
    ch.iconDie = die;
    // Frames supplied by the character win over the fallback, so icon is not added to them. The
    // full list then points to this same list, and a change through one shows in the other.
    ch.iconAnimated->push_back(frame);
  });
  EXPECT_EQ(animated->iconFullAnimated, animated->iconAnimated);  // the same list
  EXPECT_THAT(*animated->iconAnimated, ElementsAre(frame));
  EXPECT_THAT(*animated->iconDieAnimated, ElementsAre(die));
}

}  // namespace
}  // namespace game::testing
