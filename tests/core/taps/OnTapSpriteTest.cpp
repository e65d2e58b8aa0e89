/*
 * Drives a tappable button through injected touches, direct handler calls and engine messages, and
 * checks which callbacks, host registrations and haptic calls come out. The fixture puts a main
 * camera at z -10 and a button with a box collider at the origin, then counts the button's down
 * and up callbacks. On and Off turn world points into screen points, which Step injects as events
 * before running one frame. The current play host is static state: a test that needs one points it
 * at a local fake, and TearDown clears it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/taps/OnTapSprite.h"
#include "engine/input/Input.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

// Its flags are set by the tests, and it records each registered collider in order, so a duplicate
// or unwanted registration shows up as an extra element.
class FakeTapHost : public ITapSpriteHost {
 public:
  bool paused = false, gameOver = false;
  std::vector<engine::BoxCollider2D*> down, up;
  bool IsPaused() const override { return paused; }
  bool IsGameOver() const override { return gameOver; }
  void PushObjectPreventTouchDown(engine::BoxCollider2D* c) override { down.push_back(c); }
  void PushObjectPreventTouchUp(engine::BoxCollider2D* c) override { up.push_back(c); }
};

class Receiver : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "Receiver"; }
  std::vector<OnTapSprite*> downs, ups;
  void OnTapSpriteDown(OnTapSprite* s) { downs.push_back(s); }
  void OnTapSpriteUp(OnTapSprite* s) { ups.push_back(s); }
};
// Runs during static initialisation, so both messages are bound before any test sends one. The
// second registration is attempted only if the first returns true.
const bool kReceiver = engine::Messages::Register<Receiver>("OnTapSpriteDown", &Receiver::OnTapSpriteDown) &&
                       engine::Messages::Register<Receiver>("OnTapSpriteUp", &Receiver::OnTapSpriteUp);

class OnTapSpriteTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    auto fake = std::make_unique<platform::FakeHapticsService>();
    // The raw pointer is taken before the move hands ownership to the services; it is for use only
    // until TearDown installs another service.
    haptics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    auto* camObject = Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform()->set_position(Vector3(0, 0, -10));
    camera = camObject->AddComponent<engine::Camera>();
    auto* button = Create("Button");
    collider = button->AddComponent<engine::BoxCollider2D>();
    tap = button->AddComponent<OnTapSprite>();
    tap->onTap.Add([this] { ++downs; });
    tap->onTapUp.Add([this] { ++ups; });
  }
  void TearDown() override {
    // The fake hosts are locals of the test bodies and are already destroyed here, so the static
    // pointer has to be cleared before the engine tears its objects down.
    ITapSpriteHost::current = nullptr;
    platform::PlatformServices::Install(std::unique_ptr<platform::HapticsService>(new platform::LocalHapticsService));
    engine::EngineTest::TearDown();
  }
  Vector2 Screen(Vector3 world) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vector2 On() const { return Screen(Vector3(0.2f, 0.1f, 0)); }
  Vector2 Off() const { return Screen(Vector3(3, 3, 0)); }
  void Step(std::initializer_list<InputEvent> events) {
    // Events passed in one call all land in the same frame. The tests use one call per event so
    // that each is handled in a frame of its own.
    for (const InputEvent& e : events) engine::Input::Inject(e);
    RunFrame();
  }

  platform::FakeHapticsService* haptics = nullptr;
  engine::Camera* camera = nullptr;
  engine::BoxCollider2D* collider = nullptr;
  OnTapSprite* tap = nullptr;
  int downs = 0, ups = 0;
};

TEST_F(OnTapSpriteTest, FirstFingerOwnsTheObjectAndASecondOneStaysSilent) {
  FakeTapHost host;
  ITapSpriteHost::current = &host;
  Step({InputEvent::TouchDown(0, On())});
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(tap->isTouching);
  EXPECT_EQ(tap->touchIndex, 0);
  // The second finger goes down and up on the same button while finger 0 still holds it. Neither
  // counter moves, and the host lists below end with one entry each.
  Step({InputEvent::TouchDown(1, On())});
  Step({InputEvent::TouchUp(1, On())});
  RunFrame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 0);
  Step({InputEvent::TouchUp(0, On())});
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(tap->isTouching);
  EXPECT_EQ(tap->touchIndex, -1);
  EXPECT_THAT(host.down, ElementsAre(collider));
  EXPECT_THAT(host.up, ElementsAre(collider));
  EXPECT_THAT(haptics->calls, ElementsAre("MediumImpact"));  // tap down only
}

TEST_F(OnTapSpriteTest, SlidingOffReleasesAndSlidingBackDoesNotPress) {
  Step({InputEvent::TouchDown(0, On())});
  // Leaving the collider counts as the release, so the later slide back and lift add neither a
  // down nor a second up.
  Step({InputEvent::TouchMove(0, Off())});
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(tap->isTouching);
  Step({InputEvent::TouchMove(0, On())});
  Step({InputEvent::TouchUp(0, On())});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(OnTapSpriteTest, CancelledOwnerKeepsTheObject) {
  Step({InputEvent::TouchDown(0, On())});
  // A cancelled touch is not taken as a release: the button stays held and no up callback fires.
  Step({InputEvent::TouchCancel(0)});
  RunFrame();
  EXPECT_TRUE(tap->isTouching);
  EXPECT_EQ(ups, 0);
}

TEST_F(OnTapSpriteTest, OwnerIsTheListPositionNotTheFinger) {
  Step({InputEvent::TouchDown(0, Off())});
  Step({InputEvent::TouchDown(1, On())});
  // Finger 0 is down elsewhere, so the owning touch sits at position 1 of the touch list, and that
  // position is what gets stored.
  ASSERT_EQ(tap->touchIndex, 1);
  Step({InputEvent::TouchUp(0, Off())});
  RunFrame();  // the owner now sits at position 0; nothing is at position 1
  Step({InputEvent::TouchUp(1, On())});
  RunFrame();
  EXPECT_EQ(ups, 0);
  EXPECT_TRUE(tap->isTouching);
  EXPECT_EQ(tap->touchIndex, 1);
}

TEST_F(OnTapSpriteTest, PlayStateGuardsTheTaps) {
  FakeTapHost host;
  ITapSpriteHost::current = &host;
  host.paused = true;
  tap->HandleTapDown();
  // A blocked tap fires no callback and registers no collider; the size check at the end counts on
  // that.
  EXPECT_EQ(downs, 0);
  tap->ignoreWhenPauseGame = false;
  tap->HandleTapDown();
  EXPECT_EQ(downs, 1);
  host.paused = false;
  host.gameOver = true;
  tap->HandleTapUp();
  EXPECT_EQ(ups, 0);
  tap->ignoreWhenGameOver = false;
  // This flag governs only the registration with the host: the up callback still fires, while the
  // host's up list stays empty.
  tap->isPreventTouchNoteBehide = false;
  tap->HandleTapUp();
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(host.up.empty());

  // Outside a play every tap passes and nothing is registered.
  ITapSpriteHost::current = nullptr;
  tap->ignoreWhenPauseGame = true;
  tap->HandleTapDown();
  EXPECT_EQ(downs, 2);
  // The one entry comes from the tap let through during the pause; the tap without a host added
  // none.
  EXPECT_EQ(host.down.size(), 1u);
}

TEST_F(OnTapSpriteTest, MessagesAndVibrationSetting) {
  auto* receiver = Create("Receiver")->AddComponent<Receiver>();
  tap->messageObject = receiver->gameObject();
  engine::Settings::SetInt(OnTapSprite::VIBRATION_KEY, 0);
  tap->HandleTapDown();
  tap->HandleTapUp();
  EXPECT_THAT(receiver->downs, ElementsAre(tap));
  EXPECT_THAT(receiver->ups, ElementsAre(tap));
  // A tap down normally gives a medium impact; with the stored setting at 0 the messages still go
  // out but no haptic call is made.
  EXPECT_TRUE(haptics->calls.empty());
}

TEST_F(OnTapSpriteTest, MouseCallbacksOnlyWhenAsked) {
  tap->gameObject()->SendMessage("OnMouseDown");
  EXPECT_EQ(downs, 0);
  tap->isUseMouse = true;
  tap->gameObject()->SendMessage("OnMouseDown");
  tap->gameObject()->SendMessage("OnMouseUp");
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  // With the mouse in use, touches are not followed (only their mouse emulation reaches it).
  Step({InputEvent::TouchDown(0, On())});
  EXPECT_FALSE(tap->isTouching);
  EXPECT_EQ(tap->touchIndex, -1);
}

}  // namespace
}  // namespace game
