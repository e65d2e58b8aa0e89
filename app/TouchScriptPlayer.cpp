#include "app/TouchScriptPlayer.h"

#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/TutorialController.h"

namespace app {

std::optional<engine::Vector2> TouchScriptPlayer::LaneScreenPoint(game::GameController& controller, int lane) {
  // Lanes from 4 on are the second row's: the upper half of a versus play.
  const bool upper = lane >= game::GameController::kLanes;
  const auto& anchors = controller.GetDefaultBoxPos(upper, false);
  if (upper && (&anchors == &controller.LaneAnchors() || !controller.SecondTapArea())) return std::nullopt;
  const int index = upper ? lane - game::GameController::kLanes : lane;
  if (index < 0 || index >= static_cast<int>(anchors.size())) return std::nullopt;
  engine::Transform* anchor = anchors[static_cast<size_t>(index)].get();
  if (!anchor) return std::nullopt;
  const float tapY = upper                  ? controller.SecondTapArea()->position().y
                     : controller.TapArea() ? controller.TapArea()->position().y
                                            : controller.tTapAreaPosition.y;
  const engine::Vector3 world(anchor->position().x, tapY, 0);
  // Without its camera the play reads screen points as world units.
  engine::Camera* camera = controller.Wiring().mainCamera.get();
  if (!camera) return engine::Vector2(world.x, world.y);
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return engine::Vector2(screen.x, screen.y);
}

bool TouchScriptPlayer::AnswerHint(game::GameController& controller, bool justLetGo) {
  game::TutorialController* tutorial = controller.GetComponent<game::TutorialController>();
  if (!tutorial) return false;
  for (game::Dialog* d : engine::Object::FindObjectsOfType<game::Dialog>())
    if (d->gameObject()->activeInHierarchy()) return true;
  engine::GameObject* hand = tutorial->marker.get();
  if (!hand || hand->name.rfind(game::TutorialController::kHandTemplate, 0) != 0) {
    handSeen_ = 0;
    return true;
  }
  // The player's reaction, as the route's taps wait for theirs.
  handSeen_ += engine::Time::unscaledDeltaTime();
  // A press and a release in one frame would never be seen: touch again on the next.
  if (justLetGo || handSeen_ < kHandReaction) return true;
  const engine::Vector3 world = hand->transform()->position();
  engine::Camera* camera = controller.Wiring().mainCamera.get();
  const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
  handPoint_ = engine::Vector2(screen.x, screen.y);
  // A finger of its own, past the timeline's lanes, so no held lane lets go.
  engine::Input::Inject(engine::InputEvent::TouchDown(TouchScript::kLanes, handPoint_));
  handTouched_ = true;
  handSeen_ = 0;
  return true;
}

void TouchScriptPlayer::OnDestroy() {
  if (handTouched_) engine::Input::Inject(engine::InputEvent::TouchUp(TouchScript::kLanes, handPoint_));
  handTouched_ = false;
  for (size_t lane = 0; lane < held_.size(); ++lane)
    if (held_[lane]) engine::Input::Inject(engine::InputEvent::TouchUp(static_cast<int>(lane), heldAt_[lane]));
  held_.fill(false);
}

void TouchScriptPlayer::Update() {
  const bool letGo = handTouched_;
  if (handTouched_) {
    engine::Input::Inject(engine::InputEvent::TouchUp(TouchScript::kLanes, handPoint_));
    handTouched_ = false;
  }
  game::GameController* controller = game::RunningPlay::Controller();
  if (!controller || !controller->musicController) return;
  const bool halted = controller->gameState == game::GameState::PAUSE_TUTORIAL;
  if (!controller->isPlaying() && !halted) return;
  // A tutorial hint holds the song's clock, and the timeline with it.
  if (halted && AnswerHint(*controller, letGo)) return;
  // A halt with no hint (the character test's line) waits for the next note's
  // tap: the timeline's clock runs on from the halt until that touch, and
  // once the play goes on it follows the song again.
  waited_ = halted ? waited_ + engine::Time::deltaTime() : 0;
  const auto& touches = script.touches();
  // Input is sampled at the start of a frame, so a touch due before the next
  // frame's music time goes in now and lands on that frame.
  // In float, as the play's own rules read the music time.
  const double reach = static_cast<float>(controller->songClock.Now()) + waited_ + engine::Time::deltaTime();
  std::array<bool, TouchScript::kLanes> pressedNow{};
  while (next_ < touches.size() && touches[next_].time <= reach) {
    const ScriptedTouch& t = touches[next_];
    const size_t lane = static_cast<size_t>(t.lane);
    if (away_) {
      // Not made while away; a held lane is let go.
      if (held_[lane]) {
        if (auto point = LaneScreenPoint(*controller, t.lane))
          engine::Input::Inject(engine::InputEvent::TouchUp(t.lane, *point));
        held_[lane] = false;
      }
      ++next_;
      continue;
    }
    // A press and its release (or a drag on from it) in one sample would never be seen as held.
    if ((t.drag || !t.down) && pressedNow[lane]) break;
    auto point = LaneScreenPoint(*controller, t.lane);
    if (point && t.drag) {
      point->x = static_cast<float>(t.x);
      if (held_[lane]) engine::Input::Inject(engine::InputEvent::TouchMove(t.lane, *point));
      else engine::Input::Inject(engine::InputEvent::TouchDown(t.lane, *point));
      held_[lane] = pressedNow[lane] = true;
      heldAt_[lane] = *point;
    } else if (!point) {
      engine::Debug::LogWarning("touch script line " + std::to_string(t.line) + ": the play has no lane " +
                                std::to_string(t.lane));
    } else if (t.down) {
      engine::Input::Inject(engine::InputEvent::TouchDown(t.lane, *point));
      held_[lane] = pressedNow[lane] = true;
      heldAt_[lane] = *point;
    } else {
      engine::Input::Inject(engine::InputEvent::TouchUp(t.lane, *point));
      held_[lane] = false;
    }
    ++next_;
  }
}

}  // namespace app
