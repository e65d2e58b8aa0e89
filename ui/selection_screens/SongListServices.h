#pragma once
// What the song lists reach outside themselves: the coin balance shown on
// screen. It has a working default; tests install recording doubles.
#include <memory>

namespace game {

// The coin balances on screen.
class ICoinDisplay {
 public:
  virtual ~ICoinDisplay() = default;
  virtual void UpdatePlayerCoin() = 0;
};

struct SongListServices {
  // The profile installs one refreshing its coin displays and the labels;
  // none: every CoinLabel of the open scenes reads the balance again.
  static inline std::shared_ptr<ICoinDisplay> coinDisplay;

  static void UpdatePlayerCoin();
};

}  // namespace game
