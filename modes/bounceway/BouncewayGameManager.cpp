/*
 * Readies a play, starts the ball in time with the song, and turns each landing's distance into
 * points. StartGame launches a coroutine that gets the music sounding and holds the ball until the
 * song clock passes the chart's start. From then on AddScore shows a ring at the ball, judges the
 * distance and passes the new total to the play controller, whose tally holds the running score.
 */
#include "modes/bounceway/BouncewayGameManager.h"

#include "modes/bounceway/BouncewayConfig.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/GameTheme.h"
#include "modes/bounceway/LevelGenerator.h"
#include "modes/bounceway/Player.h"
#include "ui/toolkit/MotionEffects.h"

namespace game {

void BouncewayGameManager::ResetSession() {
  score = 0;
  perfectCount = 0;
  isRevival = false;
  star = 0;
  round = 1;
  revivalTime = 0;
  if (LevelGenerator* generator = levelGenerator.get()) generator->Init();
  if (Player* ball = player.get()) ball->Reset();
  if (GameTheme* theme = gameTheme.get()) theme->RandomTheme();
}

// A wait still running is stopped first, so two routines never both set the ball moving.
void BouncewayGameManager::StartGame() {
  if (startRoutine_.IsRunning()) StopCoroutine(startRoutine_);
  startRoutine_ = StartCoroutine(StartRoutine());
}

Routine BouncewayGameManager::StartRoutine() {
  BouncewayGameController* gc = gameController.get();
  // The play's own start has set the music going, from where a revival or a
  // pause left it: a second play would rewind a sounding track to the song's start.
  if (gc && gc->musicController && !gc->musicController->IsMusicRunning()) gc->musicController->PlayMusic();
  // The wait spans frames, so it holds a Ref and asks again each time: a controller that is gone
  // ends the wait, and a missing chart counts as a start of 0.
  Ref<BouncewayGameController> play(gc);
  auto past = Until([play] {
    BouncewayGameController* c = play.get();
    const float start = c && c->Chart() ? c->Chart()->startTime : 0.0f;
    return !c || static_cast<float>(c->songClock.Now()) > start;
  });
  co_await past;
  if (Player* ball = player.get()) ball->StartMoving();
}

// Bounds are inclusive and tested from the tightest outward, so the distances must rise from
// PERFECT to COOL for each rating to be reachable.
BouncewayGameManager::TouchState BouncewayGameManager::Judge(float distance) {
  if (distance <= BouncewayConfig::PERFECT_DISTANCE) return TouchState::PERFECT;
  if (distance <= BouncewayConfig::GOOD_DISTANCE) return TouchState::GOOD;
  if (distance <= BouncewayConfig::COOL_DISTANCE) return TouchState::COOL;
  return TouchState::BAD;
}

void BouncewayGameManager::AddScore(float distance) {
  if (Pool* pool = roundRingPool.get())
    if (GameObject* ring = pool->GetItem())
      if (auto* effect = ring->GetComponent<RoundRingEffect>()) {
        effect->Init(pool, gameTheme ? gameTheme->currentGameColor : Color::white());
        // Around the ball, where it came down.
        if (Player* ball = player.get(); ball && ball->jumpingPart)
          ring->transform()->set_position(ball->jumpingPart->position());
      }
  const TouchState kind = Judge(distance);
  BouncewayGameController* gc = gameController.get();
  if (!gc) return;
  gc->updateScore(gc->tally.score + gc->GetScoreTouchedBonus(kind));
  gc->PlayBoxTouchedEffectTextByState(kind);
}

}  // namespace game
