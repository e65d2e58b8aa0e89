/*
 * Draws a week's row in one SetData call from the week's data and LevelController's currentWeek,
 * keeping no copy of either.
 */
#include "progression/events/WeekEventRegularItemUI.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/text/Str.h"

namespace game {
using namespace engine;

namespace {
void WeekRowShow(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void WeekEventRegularItemUI::SetData(int index, int count, const EventWeekData& weekData) {
  LevelController* level = LevelController::ins;
  const int currentWeek = level ? level->currentWeek : 0;
  if (Text* t = txtName.get()) t->text = Str::ToUpper(SceneFlowServices::TranslateContent(weekData.weekName));
  // The icons go by the enum's numeric value, so a value outside 0 to 3 shows none.
  const int mode = static_cast<int>(weekData.gameDifficultMode);
  WeekRowShow(iconEasy, mode == 0);
  WeekRowShow(iconNormal, mode == 1);
  WeekRowShow(iconHard, mode == 2);
  WeekRowShow(iconHell, mode == 3);
  if (Image* b = bg.get()) {
    // At currentWeek 2, weeks 0 and 1 are grey, week 2 is orange and later ones are white.
    if (index == currentWeek) b->color = Color(1, 162.0f / 255, 14.0f / 255, 1);
    else if (index < currentWeek) b->color = Color(0.5f, 0.5f, 0.5f, 1);
    else b->color = Color(1, 1, 1, 1);
  }
  WeekRowShow(gFinished, index < currentWeek);
  // The last week keeps the mark when it has rewards, since its reward row follows it.
  WeekRowShow(gNext, index < count - 1 || !weekData.rewards.empty());
  const auto songs = level ? level->GetWeekSong(weekData.weekId) : LevelController::SongList{};
  // Labels without a song are emptied, not hidden.
  for (size_t j = 0; j < listTxtTrackName.size(); ++j)
    if (Text* t = listTxtTrackName[j].get()) t->text = j < songs.size() ? songs[j]->songName : std::string();
}

}  // namespace game
