/*
 * Keeps the running tally of one side. AddHit and AddMiss move the counts and the combo, and
 * AddHit alone adds to the score, rounding touch by touch. The constructor fixes the values per
 * note and per box, while the percentages and BaseScore are worked out from the counts on each
 * call.
 */
#include "modes/versus/TwoDrummelPlayerScore.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"

namespace game {

TwoDrummelPlayerScore::TwoDrummelPlayerScore(std::string name, std::string tag, int totalNotes, int totalBoxes,
                                             std::shared_ptr<engine::Sprite> icon, float scoreRatio)
    : id_(engine::Guid::NewGuid().ToString()),
      name_(std::move(name)),
      tag_(std::move(tag)),
      icon_(std::move(icon)),
      totalNotes_(totalNotes),
      totalBoxes_(totalBoxes),
      scoreRatio_(scoreRatio) {
  // A side without notes gets an infinite unit value; the readers that divide by it guard the case.
  const float maxHealth = static_cast<float>(GameConfig::TWO_DRUMMEL_MAX_HEALTH);
  noteScore_ = maxHealth / static_cast<float>(totalNotes_);
  // A box is worth a quarter of an even split: with 50 boxes, each gives 1/200 of the maximum
  // health.
  bonusNoteScore_ = maxHealth / static_cast<float>(totalBoxes_) * 0.25f;
}

int TwoDrummelPlayerScore::BaseScore() const {
  return perfect_ * GameController::SCORE_TOUCHED_PERFECT + good_ * GameController::SCORE_TOUCHED_GOOD +
         cool_ * GameController::SCORE_TOUCHED_COOL;
}

// With 150 hits of 200 notes this gives 75. The clamp keeps a negative hit count at 0 and a
// surplus at 100.
float TwoDrummelPlayerScore::HitPercent() const {
  if (totalNotes_ == 0) return 0;
  return 100.0f * std::clamp(static_cast<float>(hit_) / static_cast<float>(totalNotes_), 0.0f, 1.0f);
}

float TwoDrummelPlayerScore::PerfectPercent() const {
  if (totalNotes_ == 0) return 0;
  return 100.0f * std::clamp(static_cast<float>(perfect_) / static_cast<float>(totalBoxes_), 0.0f, 1.0f);
}

// The count goes into the hits only; the combo and the judgement grow by one a call, so a touch
// with a count of 3 adds 3 hits but one combo step.
void TwoDrummelPlayerScore::AddHit(int count, TouchState state) {
  hit_ += count;
  ++combo_;
  int points = 0;
  switch (state) {
    case TouchState::PERFECT:
      ++perfect_;
      // The combo already includes this touch, and touches of other judgements have raised it too.
      points = GameController::SCORE_TOUCHED_PERFECT + std::clamp(combo_, 0, GameConfig::MAX_COMBO_SCORE_BONUS);
      break;
    case TouchState::GOOD:
      ++good_;
      points = GameController::SCORE_TOUCHED_GOOD;
      break;
    case TouchState::COOL:
      ++cool_;
      points = GameController::SCORE_TOUCHED_COOL;
      break;
    case TouchState::BAD:
      ++bad_;
      points = GameController::SCORE_TOUCHED_COOL;  // a bad touch earns what a cool one does
      break;
  }
  // Halves round to even, as the multiplier's two decimals often make them.
  const float product = scoreRatio_ * static_cast<float>(points);
  // Rounding happens before adding, so two touches worth 12.5 each add 12 twice and make 24, not
  // 25.
  score_ += engine::Mathf::RoundToInt(product);
}

// A miss takes one hit back and ends the combo, but leaves the score alone. As a side's first
// event it brings the hits to -1.
void TwoDrummelPlayerScore::AddMiss() {
  ++miss_;
  --hit_;
  combo_ = 0;
}

std::string TwoDrummelPlayerScore::ToString() const {
  return engine::Format("miss: {0}, hit: {1}, perfect: {2}, total notes: {3}, note score: {4}", miss_, hit_, perfect_,
                        totalNotes_, noteScore_);
}

}  // namespace game
