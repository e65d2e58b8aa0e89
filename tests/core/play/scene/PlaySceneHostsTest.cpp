// What the game scene gives the stage and the on-screen tap sprites while a
// song plays: the song's beat and steps for the characters, stage-side
// character changes, and touches on tap sprites kept from the lanes.
#include <gtest/gtest.h>

#include <map>

#include "core/music/MusicController.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/stage/StagePlay.h"
#include "core/taps/OnTapSprite.h"
#include "engine/input/Input.h"
#include "engine/render/Collider2D.h"
#include "engine/ui/Image.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

// The tests play the demo song in the real game scene and judge it by what it leaves behind: the
// trigger calls the animators record, the slots of the stage map, and the two static host
// pointers. Each test loads the scene before it touches `gc`, and those that need a running song
// then wait until the music is past half a second. Only the idle test switches auto play on; the
// touch test injects its own input.
class PlaySceneHostsTest : public DemoPlayFixture {
 protected:
  // The cast gives null when the song clock's beat source is some other type.
  MusicController* Music() const { return dynamic_cast<MusicController*>(gc->songClock.beats.get()); }
  bool RunUntilPlaying() {
    // `isPlaying` comes first, so the music time is read only once play is on. The limit of 1200
    // frames is 20 seconds at 60 frames a second.
    return RunUntil([&] { return gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > 0.5f; }, 60 * 20);
  }
};

TEST_F(PlaySceneHostsTest, CharactersIdleOnEveryOtherBeatOfTheSongAndSingForItsSteps) {
  GameConfig::AUTO_PLAY = true;
  LoadGameScene();
  ASSERT_TRUE(RunUntilPlaying());
  MusicController* music = Music();
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(music->bpm, 120);
  MapData* map = gc->StageMap();
  std::vector<Character*> cast = {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()};
  for (Character* c : cast) {
    ASSERT_NE(c, nullptr);
    // Calls recorded before this point carry frame numbers that `beatOfFrame` will not hold, and
    // would fail the lookup below.
    c->animator->ClearCalls();
  }
  // Ten seconds at 120 beats a minute, noting the beat of every frame.
  std::map<int, int> beatOfFrame;
  for (int i = 0; i < 600; ++i) {
    RunFrame();
    beatOfFrame[Time::frameCount()] = music->beatIndex;
  }
  int onEven = 0, onOdd = 0;
  for (Character* c : cast)
    for (const AnimatorCall& call : c->animator->calls()) {
      if (call.method != "SetTrigger" || call.name != "Idle") continue;
      ASSERT_TRUE(beatOfFrame.count(call.frame));
      // 600 frames span about 20 beats, 10 of them even. The lower bound of 5 counts the whole
      // cast together, while a single idle on an odd beat fails the test.
      ++(beatOfFrame[call.frame] % 2 == 0 ? onEven : onOdd);
    }
  EXPECT_GE(onEven, 5);
  EXPECT_EQ(onOdd, 0);
  // A held note re-triggers its pose every 1.32 steps of the song (a quarter beat each).
  EXPECT_NEAR(map->myPlayer->SingTime(), 4 * 0.33f * (60.0f / 120 / 4), 1e-4f);
}

TEST_F(PlaySceneHostsTest, StageChangesMakeACharacterTheMainOneOfASide) {
  LoadGameScene();
  ASSERT_TRUE(RunUntilPlaying());
  MapData* map = gc->StageMap();
  Character* pal = map->partnerPlayer.get();
  Character* rival = map->opPlayer.get();
  ASSERT_NE(pal, nullptr);
  ASSERT_NE(rival, nullptr);
  map->ChangeOpPlayerInMap(pal->gameObject());
  EXPECT_EQ(map->opPlayer.get(), pal);
  EXPECT_EQ(map->CurrentOpPlayer(), pal);
  const auto& beats = Music()->listTick;
  // Exactly one entry: none would leave the new opponent without beats, two would tick it twice.
  EXPECT_EQ(std::count(beats.begin(), beats.end(), Ref<GameObject>(pal->gameObject())), 1);
  // The health bar shows the new opponent's face.
  Image* face = gc->Health().healthBarWidget->opIcon.get();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->sprite == pal->icon || face->sprite == pal->iconDie || face->sprite == pal->iconFull);

  // The former opponent takes the partner slot, which completes a swap of the two characters.
  map->ChangePartnerInMap(rival->gameObject());
  EXPECT_EQ(map->partnerPlayer.get(), rival);
}

TEST_F(PlaySceneHostsTest, ATouchOnATapSpriteOverALanePressesOnlyTheSprite) {
  LoadGameScene();
  ASSERT_TRUE(RunUntilPlaying());
  Camera* camera = gc->Wiring().mainCamera.get();
  ASSERT_NE(camera, nullptr);
  const Vector3 onLane0(gc->LaneAnchors()[0]->position().x, gc->tTapAreaPosition.y, 0);
  const Vector3 s = camera->WorldToScreenPoint(onLane0);
  const Vector2 screen(s.x, s.y);
  Animator* row = gc->TapArea()->GetComponent<Animator>();
  ASSERT_NE(row, nullptr);
  auto lane0Presses = [&] {
    int n = 0;
    // The empty check must come before `back()`, which is undefined on an empty string.
    for (const AnimatorCall& call : row->calls())
      n += call.method == "SetTrigger" && !call.name.empty() && call.name.back() == '0';
    return n;
  };
  auto tap = [&] {
    Input::Inject(InputEvent::TouchDown(0, screen));
    RunFrame();
    Input::Inject(InputEvent::TouchUp(0, screen));
    RunFrame();
  };

  tap();  // no sprite: the lane answers
  // Calls are never cleared here, so this running total is the baseline: an equal count at the end
  // means the second tap added no lane press.
  const int pressed = lane0Presses();
  EXPECT_GE(pressed, 1);

  GameObject* button = GameObject::Create("btnBoost");
  // The same world point gave the touch its screen position, so the tap lands in the middle of the
  // collider and still over lane 0.
  button->transform()->set_position(onLane0);
  button->AddComponent<BoxCollider2D>()->size = Vector2(1.5f, 1.5f);
  auto* sprite = button->AddComponent<OnTapSprite>();
  int downs = 0, ups = 0;
  sprite->onTap.Add([&] { ++downs; });
  sprite->onTapUp.Add([&] { ++ups; });
  RunFrame();
  tap();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(lane0Presses(), pressed);
}

TEST_F(PlaySceneHostsTest, TheHostsGoWithTheScene) {
  LoadGameScene();
  EXPECT_NE(IStagePlay::current, nullptr);
  EXPECT_NE(ITapSpriteHost::current, nullptr);
  // Building another scene replaces the game scene, after which neither pointer may still refer to
  // a host from it.
  BuildScene("Empty", [] {});
  EXPECT_EQ(IStagePlay::current, nullptr);
  EXPECT_EQ(ITapSpriteHost::current, nullptr);
}

}  // namespace
}  // namespace game
