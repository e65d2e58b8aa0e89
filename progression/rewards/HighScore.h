#pragma once
// A best-score label: the player's stored best for one song or one week in
// one game mode ("HighScore: 1,234"), hidden while there is none. Song rows
// and the week select screen refresh it; a language change rewrites the
// word before the number.
#include <string>

#include "base/config/LevelModes.h"
#include "base/localisation/TextTranslatorUI.h"

namespace game {

class HighScore : public TextTranslatorUI {
 public:
  std::string TypeName() const override { return "HighScore"; }

  GameMode gameMode = GameMode::FreePlay;
  // Put the translated word "HighScore" and ": " before the number.
  bool hasPrefix = true;

  // `id` holds the song id or week key of the score shown.
  void Awake() override;
  void Start() override { RefreshInfo(gameMode, id); }
  void OnUpdateTextLandguage() override { RefreshInfo(gameMode, id); }

  // Looks the best score up and shows it, or hides the label without one.
  void RefreshInfo(GameMode mode, const std::string& scoreId);

 private:
  void FindLabel();
};

}  // namespace game
