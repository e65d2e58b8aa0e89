#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/math/Random.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
namespace {

class AlphaLoadingTest : public SceneFlowTest {
 protected:
  static float Alpha(AlphaLoading* o) { return o->bg->color.a; }
};

// Counts what is drawn from the game's shared chance.
class CountingGenerator : public RandomGenerator {
 public:
  int draws = 0;
  uint32_t NextUInt() override { return 2654435761u * static_cast<uint32_t>(++draws); }
  void Seed(uint32_t) override {}
};

// A load lasts as long as its real work: the loading screens' looks (percent
// steps, picture, icons' order and tilt) draw from a chance of their own, so a
// play's picks after a load never follow how many frames it showed.
TEST_F(AlphaLoadingTest, LoadingScreensLooksLeaveTheGamesSharedChanceAlone) {
  auto shared = std::make_shared<CountingGenerator>();
  Random::SetGenerator(shared);
  AlphaLoading* overlay = AlphaLoading::Instance();
  SceneLoading* screen = SceneLoading::Instance();
  SceneLoadingIcon* icons = SceneLoadingIcon::Instance();
  overlay->StartLoading(0.1f);
  screen->StartLoading();
  icons->StartLoading();
  RunSeconds(3);
  EXPECT_EQ(overlay->loadingText->text, "99%");
  EXPECT_EQ(screen->loadingText->text, "99%");
  EXPECT_TRUE(std::any_of(icons->loadingImage.begin(), icons->loadingImage.end(),
                          [](const Ref<Image>& i) { return i->gameObject()->activeSelf(); }));
  EXPECT_EQ(shared->draws, 0);
  Random::SetGenerator(nullptr);
}

TEST_F(AlphaLoadingTest, FadesInWhilePercentCreepsToNinetyNine) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);  // same frame as creation: its start must not undo the fade
  EXPECT_EQ(overlay->loadingText->text, "0%");
  RunSeconds(0.25);
  EXPECT_GT(Alpha(overlay), 0.2f);
  EXPECT_LT(Alpha(overlay), 0.95f);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(Alpha(overlay), 1.0f);
  RunSeconds(5);
  EXPECT_EQ(overlay->loadingText->text, "99%");
}

TEST_F(AlphaLoadingTest, EndFadesOutDestroysAndTheNextIsFresh) {
  Ref<AlphaLoading> overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  RunUntil([&] { return overlay->percent >= 40; });
  overlay->ShowCustomLoadingText("Loading map 1 - progress 40");
  overlay->EndLoading(0.5f);
  RunFrame();
  EXPECT_EQ(overlay->loadingText->text, "Loading map 1 - progress 40");
  EXPECT_EQ(overlay->percent, 100);
  RunSeconds(0.4);
  ASSERT_TRUE(overlay != nullptr);
  EXPECT_LT(Alpha(overlay.get()), 0.5f);
  RunSeconds(0.15);
  EXPECT_TRUE(overlay == nullptr);
  AlphaLoading* next = AlphaLoading::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->percent, 0);
  EXPECT_FALSE(next->isCustomText);
  EXPECT_EQ(next->loadingText->text, "0%");
}

// Over a clear background the text would float alone over the screen.
TEST_F(AlphaLoadingTest, TheTextFadesInAndOutWithTheBackground) {
  Ref<AlphaLoading> overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  RunFrame();
  EXPECT_LT(overlay->loadingText->color.a, 0.2f);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(overlay->loadingText->color.a, Alpha(overlay.get()));
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(overlay->loadingText->color.a, 1.0f);
  overlay->EndLoading(0.5f);
  RunSeconds(0.4);
  ASSERT_TRUE(overlay != nullptr);
  EXPECT_EQ(overlay->loadingText->text, "100%");
  EXPECT_LT(overlay->loadingText->color.a, 0.5f);
  EXPECT_FLOAT_EQ(overlay->loadingText->color.a, Alpha(overlay.get()));
}

TEST_F(AlphaLoadingTest, PercentTextShowsHundredAfterEnd) {
  Ref<AlphaLoading> overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  RunFrames(10);
  overlay->EndLoading(0.5f);
  RunFrame();
  EXPECT_EQ(overlay->loadingText->text, "100%");
}

TEST_F(AlphaLoadingTest, EndWhileTimeStandsStillDestroysAtOnce) {
  Ref<AlphaLoading> overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  RunFrame();
  SetTimeScale(0);
  overlay->EndLoading(0.5f);
  RunFrame();
  EXPECT_TRUE(overlay == nullptr);
}

TEST_F(AlphaLoadingTest, EndsItselfAfterMaxTimeSinceLastReset) {
  Ref<AlphaLoading> overlay = AlphaLoading::Instance();
  overlay->maxTimeDestroy = 10;
  overlay->StartLoading(0.5f);
  RunSeconds(6);
  overlay->StartLoading(0.5f);  // resets the clock
  RunSeconds(9);
  EXPECT_TRUE(overlay != nullptr);
  RunSeconds(1.6);
  EXPECT_TRUE(overlay == nullptr);
}

// Leaving a result while an advert comes and goes: the advert's overlay, its
// percentage with it, is drawn under the scene cover and over the screen again
// once the cover is gone.
TEST_F(AlphaLoadingTest, DrawnUnderAShownSceneCoverAndOverTheScreenAfter) {
  struct Cover {
    const char* name;
    std::function<Canvas*()> start;
    std::function<void()> end;
  };
  const Cover covers[] = {
      {"icons",
       []() -> Canvas* {
         SceneLoadingIcon::Instance()->StartLoading();
         return SceneLoadingIcon::Instance()->GetComponent<Canvas>();
       },
       [] { SceneLoadingIcon::Instance()->EndLoading(); }},
      {"loading screen",
       []() -> Canvas* {
         SceneLoading::Instance()->StartLoading();
         return SceneLoading::Instance()->GetComponent<Canvas>();
       },
       [] { SceneLoading::Instance()->EndLoading(); }},
  };
  for (const Cover& c : covers) {
    SCOPED_TRACE(c.name);
    Canvas* cover = c.start();
    Ref<AlphaLoading> overlay = AlphaLoading::Instance();
    auto* own = overlay->GetComponent<Canvas>();
    const int alone = own->sortingOrder;
    EXPECT_GE(alone, cover->sortingOrder);  // over every screen when alone
    overlay->StartLoading(0.5f);
    RunFrame();
    EXPECT_LT(own->sortingOrder, cover->sortingOrder);
    overlay->EndLoading(0.5f);
    c.end();
    RunSeconds(0.3);  // the cover has gone; the overlay still fades
    ASSERT_TRUE(overlay != nullptr);
    EXPECT_EQ(own->sortingOrder, alone);
    RunSeconds(0.3);
  }
}

TEST_F(AlphaLoadingTest, ASecondCopyRemovesItself) {
  AlphaLoading* first = AlphaLoading::Instance();
  Ref<AlphaLoading> second =
      Object::Instantiate(Templates::Get(AlphaLoading::kTemplateName))->GetComponent<AlphaLoading>();
  RunFrame();
  EXPECT_TRUE(second == nullptr);
  EXPECT_EQ(AlphaLoading::Instance(), first);
}

}  // namespace
}  // namespace game
