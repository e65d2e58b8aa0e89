#include "ui/toolkit/InGameDebugController.h"

#include <charconv>

#include "base/config/GameConfig.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/controller/GameController.h"
#include "core/scoring/HealthBar.h"
#include "engine/objects/Dependencies.h"

namespace game {
using namespace engine;

namespace {
// Release builds leave the testers' buttons without effect.
GameController* PlayAbove(const Component& tools) {
  if (DebugBuild::toolsEnabled != 1) return nullptr;
  return Dependencies::Find<GameController>(&tools);
}
}  // namespace

void InGameDebugController::DebugTwoDrummelGame() {
  if (GameController* g = PlayAbove(*this)) g->DebugTwoDrummelGame();
}
void InGameDebugController::DebugChangeCharacter() {
  if (GameController* g = PlayAbove(*this)) g->DebugChangeCharacter();
}
void InGameDebugController::DebugLandscapeGame() {
  if (GameController* g = PlayAbove(*this)) g->DebugLandscapeGame();
}
void InGameDebugController::DebugSkipTime(int seconds) {
  if (GameController* g = PlayAbove(*this)) g->DebugSkipTime(static_cast<float>(seconds));
}
void InGameDebugController::DebugEndGame() {
  if (GameController* g = PlayAbove(*this)) g->EndSong();
}
std::optional<int> InGameDebugController::NextGameIndex() const {
  const InputField* field = inputFieldNextGameIndex.get();
  if (!field) return std::nullopt;
  const std::string& text = field->text();
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}
void InGameDebugController::DebugGameOver() {
  if (GameController* g = PlayAbove(*this)) g->DebugGameOver();
}
void InGameDebugController::DebugSkipToNextEvent() {
  if (GameController* g = PlayAbove(*this)) g->DebugSkipToNextEvent();
}
void InGameDebugController::DebugNoteUpGame() {
  if (GameController* g = PlayAbove(*this)) g->DebugNoteUpGame();
}
void InGameDebugController::DebugSwapCharacter() {
  GameController* g = PlayAbove(*this);
  if (!g) return;
  g->DebugSwapCharacter();
  if (HealthBar* bar = g->Health().healthBarWidget.get()) bar->UpdateBar(true);
}
void InGameDebugController::DebugFreePlayGame() {
  if (GameController* g = PlayAbove(*this)) g->DebugFreePlayGame();
}
void InGameDebugController::DebugShootingGame() {
  if (GameController* g = PlayAbove(*this)) g->DebugShootingGame();
}

}  // namespace game
