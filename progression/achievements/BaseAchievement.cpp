/*
 * Turns an authored achievement record into shown texts, icons, progress and a yes or no for a
 * game activity. Texts are first picked by language and then passed through the keyword filters.
 * Progress and matching both write the achievement's id into each filter before asking it, and the
 * collected state lives in application storage under that same id.
 */
#include "progression/achievements/BaseAchievement.h"

#include <stdexcept>
#include <typeinfo>

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "content/songs/Song.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "online/play/MatchRecorder.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/conditions/BaseCountableFilter.h"
#include "progression/conditions/BaseMultipleFilter.h"
#include "progression/conditions/FilterText.h"

namespace game {

std::string BaseAchievement::TypeName() const { return engine::SimpleTypeName(typeid(*this)); }

bool BaseAchievement::Collected() const {
  return ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected(id);
}

bool BaseAchievement::UseAvatarAchievementFilter() const {
  if (!usedSongOrWeekSprite) return false;
  for (const auto& f : filters)
    if (f && f->IsAvatarAchievementFilter()) return true;
  return false;
}

// Callers check UseAvatarAchievementFilter first, because this throws when it is false. Only the
// first avatar filter decides: if it is none of the three kinds below, the result is null even
// when a later filter has an icon.
std::shared_ptr<engine::Sprite> BaseAchievement::SecondaryIcon() const {
  if (!UseAvatarAchievementFilter())
    throw std::runtime_error("Achievement " + id + " doesn't have any avatar achievement filter");
  for (const auto& f : filters) {
    if (!f || !f->IsAvatarAchievementFilter()) continue;
    if (const auto* avatar = dynamic_cast<const IAvatarIconFilter*>(f.get())) return avatar->Icon();
    if (const auto* countable = dynamic_cast<const BaseCountableFilter*>(f.get())) return countable->Icon();
    if (const auto* multiple = dynamic_cast<const BaseMultipleFilter*>(f.get())) return multiple->Icon();
    return nullptr;
  }
  return nullptr;
}

std::vector<const IKeywordFilter*> BaseAchievement::KeyworkFilters() const {
  std::vector<const IKeywordFilter*> out;
  for (const auto& f : filters)
    if (const auto* k = dynamic_cast<const IKeywordFilter*>(f.get())) out.push_back(k);
  return out;
}

// Each filter works on the text the previous one returned, so filter order matters when two of
// them replace the same keyword.
std::string BaseAchievement::FillKeywords(std::string text) const {
  for (const IKeywordFilter* k : KeyworkFilters()) text = k->ReplaceKeywords(text);
  return text;
}

std::string BaseAchievement::Title() const { return FillKeywords(FilterText::Translate(title)); }

std::string BaseAchievement::Content() const { return FillKeywords(ContentByLanguage()); }

// With the language setting at 0 the content is returned untranslated. Otherwise the entry at the
// language's index wins, and an index out of range or an empty entry falls back to translating the
// shared content. With two entries, language 1 reads the second and language 2 falls back.
std::string BaseAchievement::ContentByLanguage() const {
  if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return content;
  const int language = StoredSettings::CurrentLanguage();
  if (language >= 0 && static_cast<size_t>(language) < contents.size() &&
      !contents[static_cast<size_t>(language)].empty())
    return contents[static_cast<size_t>(language)];
  return FilterText::Translate(content);
}

::game::AchievementProgress BaseAchievement::Progress() {
  ::game::AchievementProgress sum;
  // Filters add up unweighted: one at 3 of 10 and another at 1 of 1 give 4 of 11.
  for (const auto& f : filters) {
    if (!f) continue;
    f->SetAchievementId(id);
    const ::game::AchievementProgress p = f->Progress();
    sum.current += p.current;
    sum.total += p.total;
  }
  return sum;
}

bool BaseAchievement::AskAllFilters(const IGameActivity& activity) {
  const std::shared_ptr<IAchievementEvent> event = activity.ToAchievementEvent();
  bool all = true;
  for (const auto& f : filters) {
    if (!f) continue;
    f->SetAchievementId(id);
    // The call stands left of the &&, since the other way round a failed filter would
    // short-circuit the rest and they would miss this event. With no filters the result stays
    // true.
    all = f->IsMatched(event.get()) && all;
  }
  return all;
}

// Collected() is not consulted here, so a repeated match marks the id again.
bool BaseAchievement::CollectWhenAllMatch(const IGameActivity& activity) {
  if (!AskAllFilters(activity)) return false;
  ApplicationStorageRegistry::Instance().AchievementProgress().MarkCollected(id);
  return true;
}

// True means the play is the tutorial. Other activities, and finished songs without a record, give
// false.
bool BaseAchievement::IsTutorialPlay(const IGameActivity& activity) {
  const auto* finished = dynamic_cast<const FinishedSongActivity*>(&activity);
  return finished && finished->Record() && finished->Record()->SongId == Song::TutorialId;
}

}  // namespace game
