/*
 * Checks the judgement pop-up: which parts a play shows, how its digits are laid out, and how its
 * timeline moves, fades and restores them. Build() makes a template with known resting places,
 * PlayEffectByState starts a play, and RunSeconds steps through it while the tests sample heights
 * and alpha. With a container the effect runs the full timeline of about one second and returns to
 * its pool, if it has one; without one it plays a simpler text variant. Further tests replay the
 * effect, end it early or show it as a still preview.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/settings/StoredSettings.h"
#include "core/scoring/ScoringPlay.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/tweens/Tweens.h"
#include "tests/core/scoring/ScoringDoubles.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {
namespace {

using namespace game::testing;
using RatingState = TextScoreBonusEffect::RatingState;

// A pop-up template: four judgement pictures under the rating group, digit
// slots under the combo group (a fourth child under the digit parent when
// asked), and a main text.
class TextScoreBonusEffectTest : public engine::EngineTest {
 protected:
  GameObject* root = nullptr;
  TextScoreBonusEffect* effect = nullptr;
  GameObject* digitParent = nullptr;

  // Makes digitChildren slots under the digit parent but lists just the first listedSlots of them
  // in the effect. Without withContainer the container object still exists, but the effect does
  // not know it, which selects the simple variant. A test may call this again; the members then
  // refer to the new pop-up.
  void Build(int listedSlots, int digitChildren, bool withContainer = true) {
    root = Create("popup");
    effect = root->AddComponent<TextScoreBonusEffect>();
    GameObject* container = Create("container", root->transform());
    if (withContainer) effect->container = container;
    GameObject* rating = Create("rating", container->transform());
    effect->ratingContainer = rating;
    GameObject* combo = Create("combo", container->transform());
    effect->comboContainer = combo;
    auto picture = [&](const char* name) {
      GameObject* g = Create(name, rating->transform());
      g->AddComponent<engine::SpriteRenderer>();
      // Pictures rest at height 1 and the digit slots below at height 2. The heights the timeline
      // tests expect are measured from these places.
      g->transform()->localPosition = Vector3(0, 1, 0);
      return g;
    };
    effect->gTextPerfect = picture("perfect");
    effect->gTextGood = picture("good");
    effect->gTextCool = picture("cool");
    effect->gTextBad = picture("bad");
    // Red is far from the main text's own colour set below, so a tint by the judgement is easy to
    // tell.
    effect->colorEffectBad = Color(1, 0, 0, 1);
    digitParent = Create("digits", combo->transform());
    for (int i = 0; i < digitChildren; ++i) {
      auto* r = Create("d" + std::to_string(i), digitParent->transform())->AddComponent<engine::SpriteRenderer>();
      r->transform()->localPosition = Vector3(static_cast<float>(i), 2, 0);
      if (i < listedSlots) effect->numSprites.emplace_back(r);
    }
    for (int d = 0; d < 10; ++d) effect->numSpritesSource.push_back(MakeSprite(std::to_string(d)));
    effect->mainText = GameObject::CreateUI("main", container->transform())->AddComponent<Text>();
    effect->mainText->color = Color(0.2f, 0.3f, 0.4f, 1);
  }
  // One character per listed slot: the name of its sprite, or "-" when the slot is off. A slot
  // under a switched-off parent still counts, because activeSelf looks at the object alone.
  std::string Digits() const {
    std::string out;
    for (auto& s : effect->numSprites) out += s->gameObject()->activeSelf() ? s->sprite->name : "-";
    return out;
  }
  float Y(const Ref<GameObject>& g) const { return g->transform()->localPosition.y; }
  float SlotY(int i) const { return effect->numSprites[i]->transform()->localPosition.y; }
  float Alpha(const Ref<GameObject>& g) const { return g->GetComponent<engine::SpriteRenderer>()->color.a; }
};

// Three slots are listed but the digit parent has four children, so the first frame appends the
// fourth, "d3". With three children there is nothing to append and the list stays as it is.
TEST_F(TextScoreBonusEffectTest, StartStepAddsAFourthSlotFromTheDigitParent) {
  Build(3, 4);
  RunFrame();
  EXPECT_EQ(effect->numSprites.size(), 4u);
  EXPECT_EQ(effect->numSprites[3]->gameObject()->name, "d3");

  Build(3, 3);
  RunFrame();
  EXPECT_EQ(effect->numSprites.size(), 3u);
}

TEST_F(TextScoreBonusEffectTest, ComboDigitsArePaddedAndLeftAligned) {
  Build(4, 4);
  RunFrame();
  struct Case {
    const char* combo;
    const char* shown;
  };
  // The number is padded to three digits and filled in from the left, so "42" becomes "042" and
  // the fourth slot is hidden. A number longer than the slots loses its last digits, so "12345"
  // shows "1234". For "0" and the empty string all slots are hidden.
  for (const Case& c : {Case{"42", "042-"}, Case{"7", "007-"}, Case{"1234", "1234"}, Case{"12345", "1234"},
                        Case{"0", "----"}, Case{"", "----"}}) {
    effect->PlayEffectByState(RatingState::GOOD, c.combo, "", 9);
    EXPECT_EQ(Digits(), c.shown) << c.combo;
  }
  // With three slots the same rule drops the last digit of a four-digit combo.
  Build(3, 3);
  RunFrame();
  effect->PlayEffectByState(RatingState::GOOD, "4567", "", 9);
  EXPECT_EQ(Digits(), "456");
}

TEST_F(TextScoreBonusEffectTest, PlayShowsOnlyTheJudgedPictureAtItsOrder) {
  Build(3, 3);
  RunFrame();
  effect->PlayEffectByState(RatingState::GOOD, "42", "-12ms", 17);
  EXPECT_TRUE(effect->container->activeSelf());
  EXPECT_TRUE(effect->gTextGood->activeSelf());
  for (auto* other : {&effect->gTextPerfect, &effect->gTextCool, &effect->gTextBad})
    EXPECT_FALSE((*other)->activeSelf());
  EXPECT_EQ(effect->gTextGood->GetComponent<engine::SpriteRenderer>()->sortingOrder, 17);
  EXPECT_EQ(effect->numSprites[2]->sortingOrder, 17);
  EXPECT_EQ(effect->mainText->text, "-12ms");
  // Read right after the call, before any time has passed: the text starts at half size and grows
  // from there.
  EXPECT_EQ(effect->mainText->transform()->localScale, Vector3(0.5f, 0.5f, 0));
  // The pooled play never tints the text with the judgement colour.
  effect->PlayEffectByState(RatingState::BAD, "1", "", 18);
  EXPECT_FLOAT_EQ(effect->mainText->color.r, 0.2f);

  const std::string before = Digits();
  // The value 4 starts no play: the digits and the picture of the BAD play before it stay as they
  // were.
  effect->PlayEffectByState(static_cast<RatingState>(4), "99", "x", 19);
  EXPECT_EQ(Digits(), before);
  EXPECT_TRUE(effect->gTextBad->activeSelf());
}

// A behaviour that counts the times its picture is turned off.
struct OffCount : engine::Behaviour {
  // Rises when the picture itself is switched off, so it also reveals a picture turned off and on
  // again within one call, which activeSelf afterwards would hide.
  int offs = 0;
  void OnDisable() override { ++offs; }
};

TEST_F(TextScoreBonusEffectTest, HitsOfOneJudgementKeepItsPictureOn) {
  Build(3, 3);
  RunFrame();
  auto* perfect = effect->gTextPerfect->AddComponent<OffCount>();
  // Three plays of the same judgement in a row must leave the picture on without a break. The GOOD
  // play after them switches it off exactly once.
  for (int hit = 1; hit <= 3; ++hit) effect->PlayEffectByState(RatingState::PERFECT, std::to_string(hit), "", 1);
  EXPECT_TRUE(effect->gTextPerfect->activeSelf());
  EXPECT_EQ(perfect->offs, 0);
  effect->PlayEffectByState(RatingState::GOOD, "4", "", 1);
  EXPECT_FALSE(effect->gTextPerfect->activeSelf());
  EXPECT_EQ(perfect->offs, 1);
}

TEST_F(TextScoreBonusEffectTest, SettingsGateThePartsButNotTheTimeline) {
  struct Case {
    bool hud, rating, combo;
  };
  // The HUD switch hides every part; under it each part has its own.
  for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
    Build(3, 3);
    RunFrame();
    // Written after the first frame and right before the play, so the play has to read the
    // settings itself rather than rely on values from start-up.
    StoredSettings::SetIsShowHUD(c.hud);
    StoredSettings::SetIsShowRating(c.rating);
    StoredSettings::SetIsShowCombo(c.combo);
    effect->PlayEffectByState(RatingState::PERFECT, "42", "", 1);
    EXPECT_EQ(effect->ratingContainer->activeSelf(), c.hud && c.rating) << c.hud << c.rating << c.combo;
    EXPECT_EQ(effect->comboContainer->activeSelf(), c.hud && c.combo) << c.hud << c.rating << c.combo;
    EXPECT_EQ(effect->mainText->gameObject()->activeSelf(), c.hud) << c.hud << c.rating << c.combo;
    EXPECT_EQ(Digits(), "042");  // still set under a hidden part
    RunSeconds(0.3);
    // The slots rest at height 2, so anything above 2.1 shows that the timeline runs although the
    // part may be hidden.
    EXPECT_GT(SlotY(0), 2.1f);  // and still moving
    RunSeconds(0.8);
    // 1.1 s have passed, beyond the end of the timeline at 1.0 s, and the container is switched
    // off for a hidden part too.
    EXPECT_FALSE(effect->container->activeSelf());
  }
}

TEST_F(TextScoreBonusEffectTest, TimelineRisesSettlesFadesThenRestoresAndReturnsToItsPool) {
  Build(3, 3);
  GameObject* holder = Create("pool-parent");
  root->transform()->SetParent(holder->transform(), false);
  SceneObjectPool pool;
  // The built pop-up serves as the template; the play below runs on the copy that Get hands out,
  // and effect is pointed at that copy so the helpers read it.
  pool.CreateInstance(root, holder->transform());
  GameObject* copyObject = pool.Get(false);
  effect = copyObject->GetComponent<TextScoreBonusEffect>();
  ASSERT_TRUE(effect->pool == &pool);
  // The copy's slots and pictures are its own, not the template's.
  auto under = [&](engine::Transform* t) {
    for (; t; t = t->parent())
      if (t == copyObject->transform()) return true;
    return false;
  };
  EXPECT_TRUE(under(effect->numSprites[0]->transform()));
  EXPECT_NE(effect->gTextPerfect.get(), root->GetComponent<TextScoreBonusEffect>()->gTextPerfect.get());
  RunFrame();

  effect->PlayEffectByState(RatingState::PERFECT, "42", "", 3);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(SlotY(0), 2.3f);  // digits rise in 0.2 s
  EXPECT_GT(Y(effect->gTextPerfect), 1.0f);
  EXPECT_LT(Y(effect->gTextPerfect), 1.3f);
  RunSeconds(0.3);  // 0.55 s: the picture is at its peak and settling
  EXPECT_NEAR(Y(effect->gTextPerfect), 1.3f, 0.05f);
  EXPECT_LT(Alpha(effect->gTextPerfect), 1.0f);
  RunSeconds(0.3);  // 0.85 s: settled, fading
  EXPECT_NEAR(Y(effect->gTextPerfect), 1.2f, 1e-4f);
  // The digits settle as the picture does: from 2.0 up to 2.3 and back to 2.2, beside the
  // picture's 1.0, 1.3 and 1.2.
  EXPECT_NEAR(SlotY(1), 2.2f, 1e-4f);
  EXPECT_GT(Alpha(effect->gTextPerfect), 0.0f);
  // The copy counts as used while its text is still fading; it moves to the free list on
  // completion.
  EXPECT_EQ(pool.usedItems.size(), 1u);
  RunSeconds(0.2);  // past 1.0 s: completed
  EXPECT_FALSE(effect->container->activeSelf());
  // Completion puts heights and alpha back to their values from before the play. Without that, the
  // next user of this copy would start from a raised and transparent text.
  EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(effect->gTextPerfect), 1.0f);
  EXPECT_FLOAT_EQ(SlotY(2), 2.0f);
  EXPECT_FLOAT_EQ(effect->mainText->color.a, 1.0f);
  EXPECT_TRUE(pool.usedItems.empty());
  ASSERT_EQ(pool.freeItems.size(), 1u);
  EXPECT_EQ(pool.freeItems[0].get(), copyObject);
  EXPECT_TRUE(copyObject->activeSelf());  // only the container is off
}

TEST_F(TextScoreBonusEffectTest, ReplayStopsTheOldSequenceWhereItStands) {
  Build(3, 3);
  RunFrame();
  effect->PlayEffectByState(RatingState::PERFECT, "1", "", 1);
  RunSeconds(0.3);
  // 0.3 s into the play the picture is still on its way up, while the digits have finished their
  // rise to 2.3.
  const float midY = Y(effect->gTextPerfect);
  effect->PlayEffectByState(RatingState::GOOD, "2", "", 2);
  // The first play's picture keeps the height it reached (no completion step).
  EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), midY);
  EXPECT_FLOAT_EQ(SlotY(0), 2.3f);
  RunSeconds(1.1);
  // The second play takes the heights it finds as its resting places. The slots stood at 2.3 when
  // it began, so it brings them back to 2.3 and not to the original 2.0.
  EXPECT_FLOAT_EQ(SlotY(0), 2.3f);  // restored to where the second play found it
  EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), midY);
  EXPECT_FALSE(effect->container->activeSelf());
}

// A copy plays each judgement's timeline again the same way; a picture
// moved since its last play rises from its new place.
TEST_F(TextScoreBonusEffectTest, APlayedCopyPlaysTheSameTimelineAgain) {
  Build(3, 3);
  RunFrame();
  // One list per round: the slot and picture heights at 0.25 s, then the picture's height and
  // alpha at 0.85 s. Index 2 is therefore the settled height, 1.0 + 0.2 = 1.2.
  std::vector<float> seen[2];
  for (auto& heights : seen) {
    effect->PlayEffectByState(RatingState::PERFECT, "42", "", 3);
    RunSeconds(0.25);
    heights.push_back(SlotY(0));
    heights.push_back(Y(effect->gTextPerfect));
    RunSeconds(0.6);
    heights.push_back(Y(effect->gTextPerfect));
    heights.push_back(Alpha(effect->gTextPerfect));
    RunSeconds(0.3);
    EXPECT_FALSE(effect->container->activeSelf());
    EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(effect->gTextPerfect), 1.0f);
  }
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_NEAR(seen[1][2], 1.2f, 1e-4f);

  // Moved between plays, so a resting place remembered from the first rounds would be wrong. The
  // play must start from 5, settle at 5 + 0.2 = 5.2 and return to 5.
  effect->gTextPerfect->transform()->localPosition = Vector3(0, 5, 0);
  effect->PlayEffectByState(RatingState::PERFECT, "43", "", 3);
  RunSeconds(0.85);
  EXPECT_NEAR(Y(effect->gTextPerfect), 5.2f, 1e-4f);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), 5.0f);
  EXPECT_FALSE(effect->container->activeSelf());
}

// Dense hits end each text early (a later hit's takes its place): the next
// play runs the whole timeline again from the restored places, each time.
TEST_F(TextScoreBonusEffectTest, APlayEndedEarlyPlaysItsWholeTimelineNextTime) {
  Build(3, 3);
  RunFrame();
  // The number of tweens before any play. Ending a play early must bring the runner back to this
  // number, with none left behind to move the text later.
  const int running = detail::TweenRunner::Count(false);
  std::vector<float> first;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    effect->PlayEffectByState(RatingState::PERFECT, "42", "", 3);
    RunSeconds(0.25);
    std::vector<float> heights = {SlotY(0), Y(effect->gTextPerfect)};
    // The first two rounds are cut off after 0.25 s and the third runs to its end, so heights gets
    // a third entry in that round alone.
    if (round < 2) {
      // Ending restores the resting places at once, unlike a replay, which leaves the parts where
      // they stand.
      effect->EndNow();
      EXPECT_FALSE(effect->container->activeSelf());
      EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), 1.0f);
      EXPECT_FLOAT_EQ(SlotY(0), 2.0f);
      // Longer than the 0.75 s the play had left, so a step that survived the early end would show
      // by now.
      RunSeconds(1.0);
      EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), 1.0f) << "nothing moves it once ended";
      EXPECT_EQ(detail::TweenRunner::Count(false), running) << "and nothing of it stays in the runner";
    } else {
      RunSeconds(0.6);
      heights.push_back(Y(effect->gTextPerfect));
      RunSeconds(0.3);
      EXPECT_FALSE(effect->container->activeSelf()) << "completed";
      EXPECT_FLOAT_EQ(Y(effect->gTextPerfect), 1.0f);
      EXPECT_NEAR(heights[2], 1.2f, 1e-4f);
    }
    // The first round sets the reference. The later rounds must match it at 0.25 s, although the
    // plays before them were cut short.
    if (first.empty()) first = heights;
    EXPECT_FLOAT_EQ(heights[0], first[0]);
    EXPECT_FLOAT_EQ(heights[1], first[1]);
  }
}

TEST_F(TextScoreBonusEffectTest, WithoutContainerTheSimpleVariantPlays) {
  Build(3, 3, false);
  RunFrame();
  // The simple variant shows the combo as "x7" in place of the text passed in, and it does tint
  // the text with the judgement colour, here red.
  effect->PlayEffectByState(RatingState::BAD, "7", "ignored", 4);
  EXPECT_EQ(effect->mainText->text, "x7");
  EXPECT_EQ(effect->mainText->color, Color(1, 0, 0, 1));
  EXPECT_EQ(effect->numSprites[0]->sprite, nullptr);  // digits untouched
  EXPECT_TRUE(effect->gTextBad->activeSelf());
  RunSeconds(0.15);
  EXPECT_EQ(effect->mainText->transform()->localScale, Vector3(1, 1, 1));
  RunSeconds(0.4);  // 0.55 s: still held
  EXPECT_FLOAT_EQ(effect->mainText->color.a, 1);
  // 0.75 s in all: the hold is over and the fade has begun. At 1.05 s, after the next wait, the
  // picture is off.
  RunSeconds(0.2);
  EXPECT_LT(effect->mainText->color.a, 1);
  RunSeconds(0.3);
  EXPECT_FALSE(effect->gTextBad->activeSelf());
}

TEST_F(TextScoreBonusEffectTest, PreviewStandsStill) {
  Build(3, 4);
  RunFrame();
  // Switched off first, so the preview has to turn the container on itself.
  effect->container->SetActive(false);
  effect->Preview();
  EXPECT_TRUE(effect->container->activeSelf());
  EXPECT_TRUE(effect->gTextPerfect->activeSelf());
  EXPECT_EQ(effect->gTextPerfect->GetComponent<engine::SpriteRenderer>()->sortingOrder, 200);
  // The preview fills the slots with the digits in order, including the fourth slot that was
  // appended in the first frame.
  EXPECT_EQ(Digits(), "0123");
  EXPECT_EQ(effect->numSprites[3]->sortingOrder, 200);
  // Nothing may be tweening the effect, or the preview would move or fade away.
  EXPECT_FALSE(engine::Tweens::IsTweening(effect));
}

}  // namespace
}  // namespace game
