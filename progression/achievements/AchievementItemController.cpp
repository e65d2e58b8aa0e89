/*
 * Fills one row from its achievement and, on a tap, works out from the achievement's filters where
 * to send the player. Show stores the achievement that OnClick later reads, so a tap on a row
 * never shown does nothing. The destination reaches the rest of the game through the stored
 * settings, the level controller and the hub; a missing controller or hub is skipped, except that
 * a named song cannot be looked up without the level controller.
 */
#include "progression/achievements/AchievementItemController.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/settings/Settings.h"
#include "engine/text/Str.h"
#include "progression/conditions/BaseCountableFilter.h"
#include "progression/conditions/FilterText.h"
#include "progression/conditions/GameModeFilter.h"
#include "progression/conditions/SongFilter.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "progression/conditions/WeekFilter.h"
#include "ui/home/ModeSelectController.h"

namespace game {

namespace {

// List order decides when several filters match. A null entry fails the cast and is passed over.
// The pointer is borrowed, so the list must outlive its use.
template <class F>
const F* First(const FilterList& list) {
  for (const auto& f : list)
    if (const auto* found = dynamic_cast<const F*>(f.get())) return found;
  return nullptr;
}

}  // namespace

std::string AchievementItemController::RewardLines(const RewardList& rewards) {
  if (GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED < 1 || rewards.empty()) return "";
  std::string text = FilterText::Translate("Reward:");
  bool added = false;
  for (const auto& r : rewards) {
    if (!r) continue;
    // These two kinds of unlock are left out while custom maps and songs are both disabled.
    const bool unlocksCustom =
        r->rewardType == RewardKind::UNLOCK_BACKGROUND || r->rewardType == RewardKind::UNLOCK_MUSIC_SONG;
    if (unlocksCustom && GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::DISABLE_ALL) continue;
    std::string line = r->Description();
    // The wording is swapped before translation, so the translation is looked up by the new text:
    // "Unlock Background" would be looked up as "Unlock custom music of song".
    if (GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::CUSTOM_SONG_ENABLE)
      line = engine::Str::Replace(line, "Background", "custom music of song");
    text += "\n" + FilterText::Translate(line);
    added = true;
  }
  // The heading was added before any reward was checked, so it is dropped when every reward was
  // skipped.
  return added ? text : "";
}

void AchievementItemController::Show(AchievementPtr shown) {
  // Read before the move below, which leaves the parameter empty. The achievement must not be
  // null.
  const bool collected = shown->Collected();
  achievement = std::move(shown);
  txtTitle->text = achievement->Title();
  txtContent->text = achievement->Content();
  locked->SetActive(!collected);
  blur->SetActive(!collected);
  icon->sprite = achievement->Icon();
  const ::game::AchievementProgress p = achievement->Progress();
  // A total of 0 hides the bar and also keeps the division below from dividing by zero. With 3 of
  // 10 the fill is 0.3; with 12 of 10 it stops at 1 while the text still reads "12 / 10".
  const bool counts = !collected && p.total > 0;
  progressContainer->SetActive(counts);
  if (counts) {
    const float fill = static_cast<float>(p.current) / static_cast<float>(p.total);
    progress->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
    txtProgressDetail->text = std::to_string(p.current) + " / " + std::to_string(p.total);
  }
  const bool avatar = achievement->UseAvatarAchievementFilter();
  secondaryIcon->gameObject()->SetActive(avatar);
  if (avatar) secondaryIcon->sprite = achievement->SecondaryIcon();
  txtReward->text = RewardLines(achievement->Rewards());
  gameObject()->SetActive(true);
}

void AchievementItemController::OnClick() {
  // Asked again at the tap, so a row collected since it was drawn no longer leads anywhere.
  if (!achievement || achievement->Collected()) return;
  // The achievement's filters, then the targets of its counting filters:
  // one level only.
  FilterList conditions = achievement->Filters();
  // Targets are appended to the copy, not to the list being walked, and land after the
  // achievement's own filters, which therefore win in First.
  for (const auto& f : achievement->Filters())
    if (const auto* countable = dynamic_cast<const BaseCountableFilter*>(f.get()))
      conditions.insert(conditions.end(), countable->Targets().begin(), countable->Targets().end());
  std::string songId;
  if (const auto* song = First<SongFilter>(conditions)) {
    const auto target = song->GetTargetSong();
    // A song that is not in the list changes nothing.
    if (!target) return;
    songId = target->id;
  }
  int week = 0;
  if (const auto* w = First<WeekFilter>(conditions)) week = w->Week();
  bool story = false;
  if (const auto* s = First<StoryModeWeekFilter>(conditions)) {
    // A week inside the story filter outranks a separate week filter.
    if (s->WeekFilter()) week = s->WeekFilter()->Week();
    story = true;
  }
  GameMode mode = story ? GameMode::StoryMode : GameMode::FreePlay;
  // A mode filter overrides the story guess; one that is not about being played in a mode gives
  // free play.
  if (const auto* m = First<GameModeFilter>(conditions)) mode = m->PlayedInMode() ? m->GameMode() : GameMode::FreePlay;

  LevelController* level = LevelController::ins;
  ModeSelectController* hub = ModeSelectController::ins;
  // Modes other than free play and story mode match neither branch, so the tap changes nothing.
  if (mode == GameMode::FreePlay) {
    std::string value = "FreePlay";
    if (!songId.empty()) {
      // With no level controller the song counts as not found, and the tap ends before any setting
      // is written.
      const auto song = level ? level->GetSong(songId) : nullptr;
      // A song that is not in the list changes nothing.
      if (!song) return;
      value = "search_" + song->songName;
    }
    engine::Settings::SetString(SceneController::SCENE_MODE_SELECT + "subScene", value);
    ModeSelectController::RememberMode(GameMode::FreePlay);
    if (level) level->SetGameMode(GameMode::FreePlay);
    if (hub) hub->OpenSubScreen("");
  } else if (mode == GameMode::StoryMode) {
    // Set before the screen opens, so the week is in place by then; it is 0 when no filter names
    // one.
    if (level) level->currentWeek = week;
    if (hub) hub->OpenSubScreen(ModeSelectController::SubScreenName(ModeSelectController::ModeSubScreen::StoryMode));
  }
}

}  // namespace game
