/*
 * Passes testers' button presses on to the running play. The button handlers ask Play() for the
 * controller on every press instead of keeping a pointer, and a null answer, from a disabled tools
 * switch or an absent play, makes the press do nothing. NextGameIndex stands apart: it only reads
 * the input field and needs no play.
 */
#include "ui/toolkit/InGameDebugController.h"

#include <charconv>

#include "base/config/GameConfig.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/controller/GameController.h"
#include "core/scoring/HealthBar.h"

namespace game {
using namespace engine;

// Release builds leave the testers' buttons without effect.
GameController* InGameDebugController::Play() const {
  if (DebugBuild::toolsEnabled != 1) return nullptr;
  return play_.Of(this);
}

void InGameDebugController::DebugTwoDrummelGame() {
  if (GameController* g = Play()) g->DebugTwoDrummelGame();
}
void InGameDebugController::DebugChangeCharacter() {
  if (GameController* g = Play()) g->DebugChangeCharacter();
}
void InGameDebugController::DebugLandscapeGame() {
  if (GameController* g = Play()) g->DebugLandscapeGame();
}
void InGameDebugController::DebugSkipTime(int seconds) {
  if (GameController* g = Play()) g->DebugSkipTime(static_cast<float>(seconds));
}
void InGameDebugController::DebugEndGame() {
  if (GameController* g = Play()) g->EndSong();
}
std::optional<int> InGameDebugController::NextGameIndex() const {
  const InputField* field = inputFieldNextGameIndex.get();
  if (!field) return std::nullopt;
  const std::string& text = field->text();
  int value = 0;
  const char* end = text.data() + text.size();
  // The whole text must be consumed, so "12a" and "12 " give none, as do a leading space, a plus
  // sign and a number too large for int. A minus sign is accepted: "-3" gives -3.
  auto [at, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}
void InGameDebugController::DebugGameOver() {
  if (GameController* g = Play()) g->DebugGameOver();
}
void InGameDebugController::DebugSkipToNextEvent() {
  if (GameController* g = Play()) g->DebugSkipToNextEvent();
}
void InGameDebugController::DebugNoteUpGame() {
  if (GameController* g = Play()) g->DebugNoteUpGame();
}
void InGameDebugController::DebugSwapCharacter() {
  GameController* g = Play();
  if (!g) return;
  g->DebugSwapCharacter();
  // Done after the swap so the bar is updated from the state the swap leaves; a play without a bar
  // skips it.
  if (HealthBar* bar = g->Health().healthBarWidget.get()) bar->UpdateBar(true);
}
void InGameDebugController::DebugFreePlayGame() {
  if (GameController* g = Play()) g->DebugFreePlayGame();
}
void InGameDebugController::DebugShootingGame() {
  if (GameController* g = Play()) g->DebugShootingGame();
}

}  // namespace game
