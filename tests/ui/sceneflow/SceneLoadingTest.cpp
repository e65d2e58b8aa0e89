/*
 * Checks the full loading screen through its single instance: the percentage label, the delayed
 * hide, custom text, the skip button, the choice of picture and the failure popup. Tests change
 * the instance's public fields or a service slot, call StartLoading, EndLoading or a Show method,
 * then run frames and read the label and the active flags back. StartLoading and EndLoading take
 * effect over later frames, so most checks depend on how much engine time ran before them.
 */
#include <gtest/gtest.h>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class SceneLoadingTest : public SceneFlowTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  SceneLoading* screen() { return SceneLoading::Instance(); }
  std::string label() { return screen()->loadingText->text; }
  // Needs both objects active, so a false result means that at least one is off, not that both
  // are.
  bool shown() { return screen()->bg->activeSelf() && screen()->content->activeSelf(); }
  // std::stoi stops at the percent sign, so "57%" gives 57; custom text that starts with a letter
  // makes it throw.
  int Percent() { return std::stoi(label()); }
};

TEST_F(SceneLoadingTest, InstanceIsOneKeptCopyOfTheTemplate) {
  SceneLoading* first = SceneLoading::Instance();
  ASSERT_NE(first, nullptr);
  SceneManager::Register("Other", [] {});
  SceneManager::LoadScene("Other");
  RunFrame();
  EXPECT_EQ(SceneLoading::Instance(), first);
  EXPECT_FALSE(shown());
}

TEST_F(SceneLoadingTest, PictureIsNoBlockierThanTheScreenDrawsItOnATallPhone) {
  Screen::SetResolution(1080, 1920);
  // Lays the canvases out at the new resolution before a drawn size is measured.
  Canvas::ForceUpdateCanvases();
  for (const auto& sprite : screen()->loadingSprites) {
    screen()->loadingImage->sprite = sprite;
    screen()->StartLoading();
    RunFrame();
    const Rect drawn = RectTransformUtility::ScreenRect(screen()->loadingImage->rectTransform());
    ASSERT_GT(drawn.width, 0);
    ASSERT_TRUE(sprite && sprite->texture());
    // At least one texture pixel for each screen pixel across: a picture drawn 1080 wide needs a
    // texture 1080 wide or more.
    EXPECT_GE(static_cast<float>(sprite->texture()->width()), drawn.width) << sprite->name << ": soft or blocky";
  }
}

TEST_F(SceneLoadingTest, PercentCreepsInSmallStepsAndStopsAt99) {
  screen()->StartLoading();
  EXPECT_EQ(label(), "0%");
  EXPECT_TRUE(shown());
  int last = 0;
  // 400 frames of 0.01 s make 4 s, long enough to reach 99 and show that it holds there without an
  // EndLoading.
  for (int i = 0; i < 400; ++i) {
    RunFrame();
    int now = Percent();
    EXPECT_GE(now - last, 0);
    EXPECT_LE(now - last, 5);
    last = now;
  }
  EXPECT_EQ(last, 99);
  EXPECT_TRUE(shown());
}

TEST_F(SceneLoadingTest, EndShowsHundredAtOnceAndHidesAfterAnimTime) {
  screen()->StartLoading();
  RunUntil([&] { return Percent() >= 50; });
  screen()->EndLoading();
  RunFrame();
  EXPECT_EQ(label(), "100%");
  // With the frame above this is 0.16 s after the end, and the next run makes it 0.26 s; the hide
  // has to fall between the two.
  RunSeconds(0.15);
  EXPECT_TRUE(shown());
  RunSeconds(0.1);
  EXPECT_FALSE(shown());
  // One end covers any number of starts.
  screen()->StartLoading();
  screen()->StartLoading();
  screen()->EndLoading();
  RunSeconds(0.3);
  EXPECT_FALSE(shown());
}

TEST_F(SceneLoadingTest, OnHideIsRaisedAndLoggedOnlyWhenSet) {
  {
    LogCapture log;
    screen()->EndLoading();
    EXPECT_FALSE(log.Contains("On hide sceneloading"));
  }
  int raised = 0;
  // onHide is empty until emplace; the block above covers the end with no event to raise.
  screen()->onHide.emplace();
  screen()->onHide->AddListener([&] { ++raised; });
  LogCapture log;
  screen()->EndLoading();
  RunSeconds(0.3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(log.Texts(LogLevel::Info).size(), 1u);
  EXPECT_TRUE(log.Contains("On hide sceneloading"));
}

TEST_F(SceneLoadingTest, CustomTextStaysWhilePercentGoesOnUnseen) {
  // Creates the instance now, so that its start runs in the next frame and not after the custom
  // text is set, which it would overwrite.
  screen();
  RunFrame();  // the new screen's start writes its percentage once
  screen()->StartLoading();
  screen()->ShowCustomLoadingText("Downloading 3 MB");
  RunFrames(60);
  EXPECT_EQ(label(), "Downloading 3 MB");
  EXPECT_GT(screen()->percent, 0);
  // The flag stays: a later start writes 0% once, then the label freezes.
  screen()->StartLoading();
  EXPECT_EQ(label(), "0%");
  RunFrames(60);
  EXPECT_EQ(label(), "0%");
}

TEST_F(SceneLoadingTest, CustomTextTakesTheCurrentLanguageFont) {
  auto other = std::make_shared<Font>();
  std::shared_ptr<Font> asked;
  SceneFlowServices::fontForLanguage = [&](std::shared_ptr<Font> f) {
    asked = f;
    return other;
  };
  auto original = screen()->defaultFont;
  screen()->ShowCustomLoadingText("x");
  // The hook is handed the screen's defaultFont, and the label must end up with whatever font the
  // hook returns.
  EXPECT_EQ(asked, original);
  EXPECT_EQ(screen()->loadingText->font, other);
}

TEST_F(SceneLoadingTest, SkipButtonRunsCallbackAndHidesOnlyWhenAsked) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide);
    screen()->StartLoading();
    int skipped = 0;
    screen()->ShowCustomLoadingTextWithSkipButton(
        "Waiting", [&] { ++skipped; }, hide);
    ASSERT_TRUE(screen()->btnSkip->activeSelf());
    ASSERT_TRUE(screen()->btnSkip->GetComponent<Button>()->Press());
    EXPECT_EQ(skipped, 1);
    RunSeconds(0.3);
    EXPECT_EQ(shown(), !hide);
    EXPECT_EQ(screen()->btnSkip->activeSelf(), !hide);
    // With hide false the press left the screen and its button up, so the case closes it before
    // the next one starts.
    screen()->EndLoading();
    RunSeconds(0.3);
  }
}

TEST_F(SceneLoadingTest, LastOfSeveralPicturesIsNeverShown) {
  auto a = screen()->loadingSprites.at(0);
  auto b = screen()->loadingSprites.at(1);
  // The pick is repeated because one start proves little: if b came up half the time, thirty
  // starts without it would happen about once in a billion runs.
  for (int i = 0; i < 30; ++i) {
    screen()->StartLoading();
    EXPECT_EQ(screen()->loadingImage->sprite, a);
  }
  screen()->loadingSprites = {b};
  screen()->StartLoading();
  EXPECT_EQ(screen()->loadingImage->sprite, b);
  screen()->loadingSprites.clear();
  // The step before left b on the image; putting a there shows that a start with an empty list
  // leaves the present picture alone.
  screen()->loadingImage->sprite = a;
  screen()->StartLoading();
  EXPECT_EQ(screen()->loadingImage->sprite, a);
}

TEST_F(SceneLoadingTest, FailurePopupReplacesTheScreenAndLeadsHome) {
  bool homeBuilt = false;
  SceneManager::Register(SceneController::SCENE_HOME, [&] { homeBuilt = true; });
  screen()->StartLoading();
  screen()->EndLoading();  // a pending hide must not matter
  screen()->ShowLoadFailed("Song could not be loaded");
  EXPECT_TRUE(screen()->isFailShown());
  EXPECT_EQ(screen()->failText->text, "Song could not be loaded");
  EXPECT_FALSE(shown());
  // Well past the time a hide takes, so the earlier EndLoading has had its chance to close the
  // popup.
  RunSeconds(1);
  EXPECT_TRUE(screen()->isFailShown());
  EXPECT_FALSE(homeBuilt);
  // The path goes through the instantiated copy, hence "(Clone)" in the root's name.
  auto* home = GameObject::Find("SceneLoadingCanvas(Clone)/FailPopup/BtnHome");
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->GetComponent<Button>()->Press());
  // The scene asked for by the press is built and made active by the time this frame ends.
  RunFrame();
  EXPECT_TRUE(homeBuilt);
  EXPECT_EQ(SceneManager::GetActiveScene().name, SceneController::SCENE_HOME);
  EXPECT_FALSE(screen()->isFailShown());
}

}  // namespace
}  // namespace game
