/*
 * Runs GameCountIn in fixed frames against a 120 bpm song and checks which images are up and which
 * sounds were asked for at each beat. The count draws either on the screen object's images or on a
 * copy of a map's own IntroData, and both end with their object hidden. The song tempo, the map's
 * count-in and the sound output come in through static hooks. The fixture sets the tempo and the
 * sound, a test may set the map's, and TearDown clears them all.
 */
#include "core/play/countin/GameCountIn.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

class GameCountInTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const char* env = std::getenv("RB_ASSETS");
    // An unset RB_ASSETS and an empty one both fall back to "assets", which is relative to the
    // working directory.
    Application::set_streamingAssetsPath(env && *env ? env : "assets");
    IntroData::playSfx = [this](AudioClip* clip, const std::string&) {
      played.push_back(clip->name);
      // Kept for the fade check, which measures from the sound that opened the step.
      lastPlayedAt = Time::time();
    };
    GameCountIn::songBpm = [] { return 120; };  // half a second a beat
    // Ten frames to a beat.
    SetFrameStep(0.05);
    countIn = Create("GameUI")->AddComponent<GameCountIn>();
    screen = Create("StartGameCountDown");
    // The list runs backwards: the count shows "ready" first, then "set", then "go". In the other
    // order the images would come up the wrong way round.
    for (const char* name : {"go", "set", "ready"}) {
      GameObject* image = Create(name, screen->transform());
      image->AddComponent<Image>();
      image->SetActive(false);
      countIn->listCountDown.push_back(image);
    }
    countIn->gStartGameCountDown = screen;
  }
  void TearDown() override {
    // The sound hook captures this fixture and is static, so left in place it would point to a
    // destroyed object in the next test.
    IntroData::playSfx = nullptr;
    GameCountIn::songBpm = nullptr;
    GameCountIn::mapCountIn = nullptr;
    EngineTest::TearDown();
  }
  // Gives the names of all images that are up, so comparing with a list of one also proves that
  // the others are hidden.
  std::vector<std::string> ActiveImages() {
    std::vector<std::string> out;
    for (auto& image : countIn->listCountDown)
      if (image->activeSelf()) out.push_back(image->name);
    return out;
  }

  GameCountIn* countIn = nullptr;
  GameObject* screen = nullptr;
  std::vector<std::string> played;
  float lastPlayedAt = 0;
};

TEST_F(GameCountInTest, ScreenCountInTakesFourBeatsAndHidesEverythingAfter) {
  countIn->StartGameCount();
  EXPECT_EQ(played, (std::vector<std::string>{"intro3"}));  // the first beat: sound only
  EXPECT_TRUE(ActiveImages().empty());
  // A little over one beat, so the check falls past the change and not on its edge. The runs of
  // 0.5 that follow stay past each later edge.
  RunSeconds(0.52);
  EXPECT_EQ(ActiveImages(), (std::vector<std::string>{"ready"}));
  RunSeconds(0.5);
  EXPECT_EQ(ActiveImages(), (std::vector<std::string>{"set"}));
  RunSeconds(0.5);
  EXPECT_EQ(ActiveImages(), (std::vector<std::string>{"go"}));
  EXPECT_EQ(played, (std::vector<std::string>{"intro3", "intro2", "intro1", "intro4"}));
  RunSeconds(0.5);
  EXPECT_TRUE(ActiveImages().empty());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(countIn->introData.get(), screen->GetComponent<IntroData>());
}

TEST_F(GameCountInTest, PauseHoldsTheCountAndResumeStartsItAgain) {
  countIn->StartGameCount();
  // Half way through the second beat, so two sounds have played: intro3 at 0 and intro2 at 0.5
  // seconds.
  RunSeconds(0.75);  // on "ready"
  SetTimeScale(0);
  // Frames go on running here, but the count follows scaled time and stays on its beat.
  RunSeconds(5);
  EXPECT_EQ(ActiveImages(), (std::vector<std::string>{"ready"}));
  EXPECT_EQ(played.size(), 2u);
  SetTimeScale(1);
  played.clear();
  countIn->StartGameCount();  // the controller's resume
  EXPECT_EQ(played, (std::vector<std::string>{"intro3"}));
  EXPECT_TRUE(ActiveImages().empty());  // the new count sets the images in its first step
  // Long enough for all four beats, the last of which starts at 1.5 seconds. If the first count
  // were still alive, its remaining sounds would show up as extra entries.
  RunSeconds(2.1);
  EXPECT_EQ(played, (std::vector<std::string>{"intro3", "intro2", "intro1", "intro4"}));  // one count, not two
}

TEST_F(GameCountInTest, MapCountInIsCopiedUnderTheMapScaledAgainstIt) {
  GameObject* mapNode = Create("Map");
  mapNode->transform()->localScale = Vector3(2, 2, 2);
  GameObject* templ = Create("MapIntro");
  auto* intro = templ->AddComponent<IntroData>();
  // Must differ from the map's scale for the division to show: 3 / 2, 3 / 2 and 1 / 2 give the
  // copy (1.5, 1.5, 0.5), which under a map of scale 2 comes out at the authored size again.
  templ->transform()->localScale = Vector3(3, 3, 1);  // authored scale, taken by each copy at creation
  for (auto* slot : {&intro->firstSprite, &intro->readySprite, &intro->setSprite, &intro->goSprite}) {
    GameObject* image = Create("img", templ->transform());
    image->AddComponent<SpriteRenderer>();
    *slot = image;
  }
  // The only clip given, so the list of sounds holds just "map3" once the first image is up.
  intro->intro3Clip = AudioClip::Create("map3", 10, 1, 1000);
  templ->SetActive(false);
  GameCountIn::mapCountIn = [&] { return MapCountIn{intro, mapNode->transform()}; };

  countIn->StartGameCount();
  IntroData* copy = countIn->introData.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, intro);
  EXPECT_EQ(copy->transform()->parent(), mapNode->transform());
  EXPECT_EQ(copy->transform()->localScale, Vector3(1.5f, 1.5f, 0.5f));
  EXPECT_TRUE(played.empty());  // five beats: the first is silent
  RunSeconds(0.52);
  EXPECT_EQ(played, (std::vector<std::string>{"map3"}));
  EXPECT_TRUE(copy->firstSprite->activeSelf());
  RunSeconds(0.25);
  const float alpha = copy->firstSprite->GetComponent<SpriteRenderer>()->color.a;
  // A plain (linear) fade over the beat, started with the step's sound.
  // The tween may already take the frame it starts in; an eased fade would be far off.
  const float elapsed = Time::time() - lastPlayedAt;
  // With 0.25 seconds gone of a 0.5 second beat, the alpha must lie between 0.39 and 0.51. The
  // lower bound allows one extra frame of 0.05, and both leave 0.01 for rounding.
  EXPECT_GE(alpha, 1.0f - (elapsed + 0.05f) / 0.5f - 0.01f);
  EXPECT_LE(alpha, 1.0f - elapsed / 0.5f + 0.01f);
  // Brings the total to 2.77 seconds, past the end of the five beats at 2.5.
  RunSeconds(2.0);
  EXPECT_FALSE(copy->gameObject()->activeSelf());

  countIn->StartGameCount();
  EXPECT_NE(countIn->introData.get(), copy);  // a new copy every time
}

TEST_F(GameCountInTest, NoScreenObjectAndNoMapCountInDoesNothing) {
  // The map hook is unset as well, so the count has no source left. The three seconds that follow
  // would cover a whole count if one had started.
  countIn->gStartGameCountDown = nullptr;
  countIn->StartGameCount();
  RunSeconds(3);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(countIn->introData, nullptr);
}

}  // namespace
}  // namespace game
