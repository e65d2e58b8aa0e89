/*
 * Drives the game over panel through its opening and its Next button, then checks the sounds of
 * the death substate. Activating the panel starts the opening, which reads the wired fields, so
 * the fixture keeps the panel inactive until a test is ready. From there either the picture glides
 * and the button grows, or a custom animation takes over. Both ways end in OnClickNextBtn, which
 * closes the panel and asks for the revival check, seen in the recorded `calls`.
 */
#include "core/play/ui/GameOverController.h"

#include <gtest/gtest.h>

#include "tests/core/play/ui/PlayScreenFixture.h"

namespace game {
namespace {

class GameOverControllerTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // Small frames keep the time checks sharp: each one below lies at least 0.1 seconds from the
    // change it looks for.
    SetFrameStep(0.02);
    map = Create("Map")->AddComponent<MapData>();
    host->map = map;
    panel = Create("GameOver");
    // Inactive before the component is added, or the opening would run with nothing wired.
    panel->SetActive(false);
    controller = panel->AddComponent<GameOverController>();
    piece = Create("Background", panel->transform());
    controller->listGameOverObject = {piece};
    picture = Create("Picture", panel->transform());
    next = Create("Next", panel->transform());
    controller->charSprite = picture->transform();
    controller->btnNext = next->transform();
    controller->charPosStart = Vector3(-4, 2, 0);
  }
  MapData* map = nullptr;
  GameObject* panel = nullptr;
  GameOverController* controller = nullptr;
  GameObject *piece = nullptr, *picture = nullptr, *next = nullptr;
};

TEST_F(GameOverControllerTest, PictureGlidesToTheCentreThenNextGrows) {
  panel->SetActive(true);
  // No frame has run yet, so activation itself puts the picture at its start and shrinks the
  // button to nothing.
  EXPECT_EQ(picture->transform()->position(), Vector3(-4, 2, 0));
  EXPECT_EQ(next->transform()->localScale, Vector3::zero());
  RunSeconds(0.9);
  EXPECT_EQ(next->transform()->localScale, Vector3::zero());
  // The glide is over at 1.1 seconds in all, and 0.6 seconds later the button has grown to 0.6.
  RunSeconds(0.2);
  EXPECT_NEAR(picture->transform()->position().x, 0, 1e-4);
  RunSeconds(0.6);
  EXPECT_NEAR(next->transform()->localScale.x, 0.6f, 1e-4);
  EXPECT_TRUE(piece->activeSelf());

  controller->OnClickNextBtn();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"CheckAndShowRevivalPopup"});
}

TEST_F(GameOverControllerTest, WithoutPictureTheNextButtonKeepsItsScale) {
  controller->charSprite = Ref<Transform>();
  // Set to full size by hand: without a picture the opening must neither zero the button nor
  // animate it.
  next->transform()->localScale = Vector3(1, 1, 1);
  panel->SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(next->transform()->localScale, Vector3(1, 1, 1));
}

TEST_F(GameOverControllerTest, CustomAnimationHidesTheStandardPiecesAndDelaysNext) {
  auto* custom = Create("Custom");
  auto* anim = custom->AddComponent<Animator>();
  map->animCustomGameOver = anim;
  controller->animator = anim;
  panel->SetActive(true);
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(picture->transform()->position(), Vector3::zero());  // no glide set up

  controller->OnClickNextBtn();
  // Next waits for the custom animation: still open at 0.9 seconds, closed by 1.1, and the revival
  // check isn't asked for before the panel closes.
  RunSeconds(0.9);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(calls.empty());
  RunSeconds(0.2);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(custom->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"CheckAndShowRevivalPopup"});
}

TEST_F(GameOverControllerTest, SubstateEventsPlayItsSounds) {
  auto* sub = Create("Death")->AddComponent<GameOverSubstate>();
  sub->deathSound = AudioClip::Create("death", 10, 1, 1000);
  std::vector<std::string> music;
  PlayScreenServices::playBgmTemp = [&](AudioClip* c) { music.push_back(c->name); };
  sub->firstDeath();
  sub->coolStartDeath();  // no loop sound: nothing
  sub->endSound = AudioClip::Create("end", 10, 1, 1000);
  sub->endBullshit();
  // Two recorders tell the routes apart: the death clip goes out as a sound effect, the end clip
  // as temporary music.
  EXPECT_EQ(calls, std::vector<std::string>{"SFX clip death"});
  EXPECT_EQ(music, std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace game
