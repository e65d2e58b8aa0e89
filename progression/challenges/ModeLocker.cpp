/*
 * Decides whether a side mode's button stays closed by comparing the week its subclass requires
 * with the highest story week open. Start makes that decision once; on a locked button it silences
 * the former listeners and puts ShowLockedWarning in their place. The subclasses differ in the
 * configured week and in the warning's key and wording, and pass both through shared helpers that
 * hold the week to the catalogue and fill its name into the text. Story progress comes from a
 * single level controller, and the helpers cope with there being none.
 */
#include "progression/challenges/ModeLocker.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/text/Str.h"
#include "progression/economy/CommonUtils.h"

namespace game {

// An unset reference falls back to the global controller, which may itself be null, so callers
// test the result.
LevelController* ModeLocker::Level() const { return level ? level.get() : LevelController::ins; }

// With week 9 configured and a catalogue ending at 6 this gives 6; without a controller the
// configured 9 stands.
int ModeLocker::HeldToCatalogue(int configured) const {
  const LevelController* l = Level();
  return l ? std::min(configured, l->GetMaxWeek()) : configured;
}

bool ModeLocker::IsLocked() const {
  // The highest story week open, whatever order the catalogue lists them in
  // (the tutorial's week 0 may come after week 1).
  const LevelController* l = Level();
  // Stays 0 without a controller or an open week above 0, which locks a mode requiring week 0 or
  // later.
  int unlocked = 0;
  if (l)
    for (const auto& w : l->weeksInfo)
      if (w.week > unlocked && l->IsWeekUnlocked(GameMode::StoryMode, w.week)) unlocked = w.week;
  // An open required week is not enough, a later one must be open: with week 3 required, 3 >= 3 is
  // locked while 3 >= 4 is not.
  return RequiredWeek() >= unlocked;
}

std::string ModeLocker::RequiredWeekLabel() const {
  const int week = RequiredWeek();
  if (const LevelController* l = Level()) {
    const auto songs = l->GetWeekSong(week);
    // A week without songs, or whose first entry is null, falls through to the numbered name.
    if (!songs.empty() && songs.front()) return songs.front()->singer;
  }
  // The ordinal refuses weeks below 1: such a week is named plainly.
  return week < 1 ? "Week " + std::to_string(week) : "Week " + CommonUtils::ToOrdinal(week);
}

void ModeLocker::ShowLockedWarning() { ShowWarningText("text_3019", "Clear {0} in STORY MODE to unlock this mode"); }

void ModeLocker::ShowWarningText(const std::string& key, const std::string& format) {
  // Translation comes before the fill, so the key and format stay free of the week and a
  // translated text must keep its own "{0}".
  const std::string text = engine::Str::Replace(SceneFlowServices::Translate(key, format), "{0}", RequiredWeekLabel());
  if (SomethingWentWrong* warning = modeWarning.get()) warning->ShowWarning(text);
}

void ModeLocker::Start() {
  button = gameObject()->GetComponent<engine::Button>();
  const bool locked = IsLocked();
  // Set in both cases and ahead of the button test, so the icon is right even on an object without
  // a button.
  if (engine::GameObject* icon = lockIcon.get()) icon->SetActive(locked);
  if (!locked || !button) return;
  engine::Button* b = button.get();
  b->colors.normalColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
  // Nothing of what the button did before runs any more.
  for (int i = 0; i < b->onClick.GetPersistentEventCount(); ++i)
    b->onClick.SetPersistentListenerState(i, engine::ListenerState::Off);
  // Has to run before AddListener, or it would drop the warning as well.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(this, [this] { ShowLockedWarning(); });
}

int ChallengeModeLocker::RequiredWeek() const { return HeldToCatalogue(GameConfig::CHALLENGE_UNLOCK_WEEK); }
void ChallengeModeLocker::ShowLockedWarning() {
  ShowWarningText("text_3020",
                  "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hard mode with multi target, "
                  "dare you to play.</color>");
}

int ShottingGameModeLocker::RequiredWeek() const { return HeldToCatalogue(GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK); }
void ShottingGameModeLocker::ShowLockedWarning() {
  ShowWarningText(
      "text_3023",
      "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hold and drag the Gun follow the "
      "rhythm (music)</color>");
}

int BouncewayModeLocker::RequiredWeek() const { return HeldToCatalogue(GameConfig::BOUNCEWAY_MODE_UNLOCK_WEEK); }
void BouncewayModeLocker::ShowLockedWarning() {
  ShowWarningText("text_3024",
                  "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hop the ball follow the "
                  "music.</color>");
}

int TwoDrummelModeLocker::RequiredWeek() const { return HeldToCatalogue(GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK); }
void TwoDrummelModeLocker::ShowLockedWarning() {
  ShowWarningText("text_3025",
                  "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in single "
                  "screen.</color>");
}

int CharacterTestModeLocker::RequiredWeek() const {
  return HeldToCatalogue(GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK);
}

void CharacterTestModeLocker::ShowLockedWarning() {
  ShowWarningText(
      "text_3021",
      "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Play test your character</color>");
}

int NodeUpModeLocker::RequiredWeek() const { return HeldToCatalogue(GameConfig::NODE_UP_MODE_UNLOCK_WEEk); }

void NodeUpModeLocker::ShowLockedWarning() {
  ShowWarningText(
      "text_3022",
      "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move from bottom "
      "to top like original game.</color>");
}

// Covers each Ref field the class declares; a new one needs its line here, or it is left out of
// the remapping.
void ModeLocker::RemapRefs(const engine::RefRemap& remap) {
  remap(lockIcon);
  remap(modeWarning);
  remap(button);
  remap(level);
}

}  // namespace game
