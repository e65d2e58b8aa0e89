/*
 * Supplies plain services that need no scene: a music clock run on fed frame time, a health bar
 * that clamps and reports, and prewarm routines that finish at once. ChartMusicClock pushes each
 * frame's time into ChartPlayMusic, whose clock then decides when the song ends. Until Play() or
 * PlayMusic() is called, that clock stands still and reads 0.
 */
#include "core/play/controller/PlayServices.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "engine/time/Time.h"

namespace game {

Routine IPlayFeedback::PrewarmTouchEffects(GameObject* effectTemplate, int count) {
  (void)effectTemplate, (void)count;
  co_return;
}

Routine IPlayFeedback::PrewarmHitTexts(GameObject* textTemplate, int count) {
  (void)textTemplate, (void)count;
  co_return;
}

void ChartPlayMusic::Play(float delay) {
  playing_ = true;
  paused_ = false;
  canGenerate_ = true;
  delay_ = delay;
  time_ = 0;
  next_ = 0;
  for (BoxBaseData& n : notes) n.isGenerate = false;
}

void ChartPlayMusic::PlayMusic() {
  playing_ = true;
  paused_ = false;
}

void ChartPlayMusic::SetTimePlayMusic(float time) {
  // This moves the clock and drops any lead-in left; the note cursor next_ stays where it is.
  time_ = time < 0 ? 0 : time;
  delay_ = 0;
}

void ChartPlayMusic::Advance(float dt) {
  if (!playing_ || paused_) return;
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ >= 0) return;
    // With 0.1 s of lead-in left and a 0.25 s frame, delay_ becomes -0.15, so the song starts 0.15
    // s in.
    dt = -delay_;  // the part of the frame after the lead-in
    delay_ = 0;
  }
  time_ += dt;
}

BoxBaseData* ChartPlayMusic::GetNextNote(float time) {
  if (next_ >= notes.size()) return nullptr;
  BoxBaseData& n = notes[next_];
  // Only the note at the cursor is tested, so notes must be sorted by start_time, and several due
  // notes take several calls.
  if (n.isGenerate || time < n.start_time) return nullptr;
  n.isGenerate = true;
  ++next_;
  return &n;
}

bool ChartPlayMusic::CheckEndSong() {
  if (!playing_) return false;
  if (time_ > songLength - 1.0f) canGenerate_ = false;
  if (time_ >= songLength) {
    paused_ = true;
    return true;
  }
  return false;
}

int ChartPlayMusic::GetMaxNoteByTag(const std::string& tag, int kind, float window) {
  std::vector<float> times;
  for (const BoxBaseData& n : notes) {
    if (n.note_tag != tag) continue;
    if (kind == 0 && n.IsLongNote()) continue;
    if (kind == 1 && !n.IsLongNote()) continue;
    times.push_back(n.start_time);
  }
  std::sort(times.begin(), times.end());
  size_t best = 0;
  // The window slides over sorted times: for 1.0, 1.2, 1.4 and 3.0 with window 0.5 the best is 3,
  // so 4 is returned. No match returns 1.
  for (size_t i = 0, j = 0; i < times.size(); ++i) {
    while (times[j] < times[i] - window) ++j;
    best = std::max(best, i - j + 1);
  }
  return static_cast<int>(best) + 1;
}

void ChartMusicClock::Update() {
  if (music) music->Advance(Time::deltaTime());
}

void PlayHealthBar::Increase(int steps) {
  health = std::clamp(health + static_cast<float>(GameConfig::HEALTH_INCREASE_AMOUNT * steps), 0.0f, maximum);
  if (onChanged) onChanged();
}

void PlayHealthBar::SetPlayerHealth(float value) {
  health = std::clamp(value, 0.0f, maximum);
  if (onChanged) onChanged();
}

void PlayHealthBar::Decrease(float amount, int minRemain) {
  // Taking the lower of the two keeps damage from healing: at health 5.6 with minRemain 10 the
  // floor is 5, not 10.
  const float floor = std::min(std::trunc(health), static_cast<float>(minRemain));
  health = std::clamp(health - amount, floor, maximum);
  if (health <= 0) ++dieCount;
  if (onChanged) onChanged();
}

}  // namespace game
