#pragma once
// The back key (Escape on a desktop, a phone's back button) does on every
// screen what the player would tap to go back: it presses the frontmost
// back or close button a tap could reach (a popup's before the screen's
// under it, the play's pause, the pause screen's resume). Left unused, the
// key is the screen's own: the home screen's quit question takes it. A popup
// that must be answered covers the buttons behind it, so the key does
// nothing there. Back buttons go by their names ("btnBack", "Back",
// "btnClose...", "Close", "btnQuit"); any other is marked with Mark. Under a
// loading cover nothing takes the key; pressed while the cover is already
// going away, it is held and pressed again once the cover is gone, unless the
// scene changes or the cover stays longer than kHoldSeconds.
#include <string>

#include "engine/objects/Component.h"

namespace game {

class BackKey {
 public:
  static constexpr float kHoldSeconds = 1;
  // The back key presses this button though its name does not say so.
  static void Mark(engine::GameObject* button);
  // A drawer's close (the music player's Hide), drawn beside its screen's
  // BACK rather than over it: while it is on the screen it goes first.
  static void MarkDrawer(engine::GameObject* button);
  // Answers this frame's back key, if it went down, and uses it up when it
  // found something to do; left down, nothing on the screen took it.
  static void Answer();
  // Answers the key every frame once the input is read; once a process.
  static void Install();
  // What the back key would press now; none.
  static engine::GameObject* Target();
  // A tap at the object's centre would land on it (its own popup's
  // backdrop counts, though the card covers its middle).
  static bool Reachable(engine::GameObject* go);
  // Whether a loading cover is up (a scene change's percentage or icons, the
  // fading overlay), and if so whether all of them are going away.
  enum class Cover { None, Loading, Lifting };
  static Cover CoverShown();
};

// The mark Mark puts on a button.
class BackKeyButton : public engine::Component {
 public:
  std::string TypeName() const override { return "BackKeyButton"; }
  bool drawer = false;
};

}  // namespace game
