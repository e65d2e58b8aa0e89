#include "modes/food/FoodMusicController.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "engine/math/Random.h"
#include "modes/food/Food.h"

namespace game {

namespace {
constexpr int kFoodAnyNote = 0;
constexpr int kFoodPlayerNotes = 2;
}  // namespace

FoodMusicController::Excerpt FoodMusicController::ChooseExcerpt(float drawnStart, float length) {
  const float window = GameConfig::TIME_FOOD_SONG;
  // A song shorter than the window draws below 0: it plays from its start.
  float start = std::max(0.0f, drawnStart);
  if (BoxBaseData* turn = GetNextNoteSwap(start, kFoodPlayerNotes)) start = turn->start_time;
  float end = start + window;
  if (BoxBaseData* turn = GetNextNoteSwap(end, kFoodAnyNote)) end = turn->start_time;
  return {start, std::min(end, length)};
}

void FoodMusicController::OnMusicLoaded() {
  const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  totalTimePlay = length;
  // Below 0 for a song shorter than the window: it plays from its start.
  const float latest = length - GameConfig::TIME_FOOD_SONG;
  const auto share = static_cast<float>(engine::Random::Stream(kFoodTableStream).NextDouble());
  const Excerpt excerpt = ChooseExcerpt(latest * share, length);
  currentSong.startTime = excerpt.start;
  currentSong.endTime = excerpt.end;
  MusicController::OnMusicLoaded();
}

}  // namespace game
