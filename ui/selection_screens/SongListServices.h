#pragma once
// What the song lists reach outside themselves: the coin balance shown on
// screen and a row's high-score label. Each has a working default; tests
// install recording doubles.
#include <memory>
#include <string>

#include "core/play/level/LevelModes.h"

namespace game {

class SongUI;

// The coin balances on screen.
class ICoinDisplay {
 public:
  virtual ~ICoinDisplay() = default;
  virtual void UpdatePlayerCoin() = 0;
};

// A row's best-score label.
class IHighScoreLabel {
 public:
  virtual ~IHighScoreLabel() = default;
  virtual void RefreshInfo(SongUI& row, GameMode mode, const std::string& songId) = 0;
  // Whether the row shows a best score (a song without one shows no leaderboard button).
  virtual bool IsShown(const SongUI& row) = 0;
};

struct SongListServices {
  // None: every CoinLabel of the open scenes reads the balance again.
  static inline std::shared_ptr<ICoinDisplay> coinDisplay;
  // None: rows show no best-score label and count as showing one.
  static inline std::shared_ptr<IHighScoreLabel> highScoreLabel;

  static void UpdatePlayerCoin();
  static void Reset();
};

}  // namespace game
