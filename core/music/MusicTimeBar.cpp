/*
 * Each frame of a running play, the time played since the song's start and the song's length are
 * turned into clock text, a debug reading and a slider fill. The play comes from a dependency
 * looked up through the component and may be absent, so callers check it first. The texts remember
 * what they last showed, and on which object, to spare needless writes.
 */
#include "core/music/MusicTimeBar.h"

#include <cmath>
#include <cstdio>

#include "base/store/PlayerDataStore.h"
#include "core/notes/INoteHost.h"

namespace game {

namespace {
std::string TwoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// Negative input counts as 0 and gives "00". Days lead from 86400 seconds on: 90061 gives
// "1:1:01:01".
std::string MusicTimeBar::FormatSeconds(long long s) {
  if (s < 0) s = 0;
  const long long days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60, seconds = s % 60;
  std::string out;
  if (s >= 86400) out += std::to_string(days) + ":";
  if (hours > 0) out += std::to_string(hours) + ":";
  if (minutes > 0) out += TwoDigits(minutes) + ":";
  return out + TwoDigits(seconds);
}

INoteHost* MusicTimeBar::Play() const { return play_.Of(this); }

float MusicTimeBar::SongStartTime() const {
  const INoteHost* play = Play();
  return play ? play->PlaySongStart() : 0.0f;
}

// With start 10 and end 70 this is 60; with end 0 and 200 seconds of audio it is 190.
float MusicTimeBar::SongDuration(const INoteHost& play) {
  const float start = play.PlaySongStart();
  if (const float end = play.PlaySongEnd(); end > 0) return end - start;
  return play.MusicLength() - start;
}

// The skip button starts hidden, and the played time shows in debug mode alone.
void MusicTimeBar::Start() {
  if (Slider* s = sliderTime.get()) s->set_value(0);
  if (Text* t = txtTimeLeft.get()) t->text = "00:00";
  if (Text* t = txtTime.get()) t->gameObject()->SetActive(PlayerDataStore::ThisRun().debugMode);
  if (GameObject* b = buttonSkipTime.get()) b->SetActive(false);
}

void MusicTimeBar::Update() {
  INoteHost* play = Play();
  if (!play || !play->GetPlayMusic() || !play->isPlaying()) return;
  const float played = play->SongTime() - SongStartTime();
  const float duration = SongDuration(*play);
  // The texts change a few times a second at most: they are written then only.
  const long long left = static_cast<long long>(std::ceil(duration - played));
  // The pointer is compared too, so a newly assigned text is written even when the second is
  // unchanged.
  if (Text* t = txtTimeLeft.get(); t && (left != shownSecondsLeft_ || t != shownLeftText_)) {
    t->text = FormatSeconds(left);
    shownSecondsLeft_ = left;
    shownLeftText_ = t;
  }
  // Cut, not rounded, to tenths: 12.38 becomes 12.3.
  const float tenths = static_cast<float>(std::trunc(played * 10.0f)) / 10.0f;
  Text* t = txtTime.get();
  if (t && t->gameObject()->activeInHierarchy() && (tenths != shownPlayed_ || t != shownPlayedText_)) {
    char shown[32];  // as a stream writes a float: six significant digits, no trailing zeros
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(tenths));
    t->text.assign(shown);
    shownPlayed_ = tenths;
    shownPlayedText_ = t;
  }
  // A length of zero or less leaves the slider alone and avoids dividing by zero.
  if (Slider* s = sliderTime.get(); s && duration > 0) s->set_value(played / duration);
}

// The jump counts from the position in the audio, not from the song's start time.
void MusicTimeBar::OnBtnSkipTimeClick() {
  INoteHost* play = Play();
  if (!play || !play->GetPlayMusic()) return;
  play->SkipMusicTo(play->SongTime() + timeSkip);
}

}  // namespace game
