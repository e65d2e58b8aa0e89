/*
 * Compares the mode of a recorded play with the configured one and puts the mode's translated name
 * into texts.
 */
#include "progression/conditions/GameModeFilter.h"

#include "engine/text/Str.h"
#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

bool GameModeFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  if (!played) return false;
  const bool same = played->MatchRecord()->GameMode() == gameMode;
  // Events that are not plays have already returned false, so with playedInMode false only a real
  // play in another mode matches, not every unrelated event.
  return playedInMode ? same : !same;
}

std::string GameModeFilter::ModeName() const {
  return FilterText::Translate(engine::EnumTable<::game::GameMode>::Description(gameMode));
}

std::string GameModeFilter::Description() const {
  return FilterText::Fill("Finish song in <color=#00FF00>{0}</color> mode", ModeName());
}

std::string GameModeFilter::ReplaceKeywords(const std::string& text) const {
  // Text without the keyword has nothing to replace.
  return engine::Str::Replace(text, "~mode~", FilterText::Colored(ConditionColors::PassColor, ModeName()));
}

}  // namespace game
