#pragma once
// The small popup that asks the player whether they like the game and then
// invites them to rate it on the store. It comes one time in three, until the
// player has gone to the store page ("Rated" 1). "Remind later" only hides.
// It waits while achievement cards are up: over a result they stand where it does.
#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/Popup.h"

namespace game {

class RatePopup : public Popup {
 public:
  std::string TypeName() const override { return "RatePopup"; }
  static constexpr const char* kTemplateName = "RatePopup";
  static constexpr const char* kRatedKey = "Rated";
  // How many rolls were made, the seed of the next (the roll is fair over
  // the run of rolls and the same for the same history).
  static constexpr const char* kRollsKey = "RatePromptRolls";
  static constexpr int kRollSeedBase = 12345;

  Ref<engine::Text> status;
  Ref<engine::Button> btnYes;
  Ref<engine::Button> btnNo;

  void Start() override;
  void LateUpdate() override;
  void RandomShow();
  void ShowLikeQuestion();
  void ShowLike();
  void showUnlike();
  void RateNow();
  void NotRate();
  void RemindLater();
  void Hide();

  // Stands the popup among `over`'s objects (once: the result's dock, whose
  // songs list ends above it while it shows) and lets it roll.
  static void Offer(engine::Transform* over = nullptr);
  // The prompt over the current screen, shown or not; none before an offer.
  static RatePopup* Current() { return current_.get(); }
  static void RegisterTemplate();

 private:
  struct Page {
    const char* statusKey;
    const char* statusText;
    const char* yesKey;
    const char* yesText;
    void (RatePopup::*yes)();
    const char* noKey;
    const char* noText;
    void (RatePopup::*no)();
  };
  void PutUp(const Page& page);
  // Stands the prompt for the window's shape, between the songs list and the buttons.
  void Fit();
  // Across a tall window: in the middle, or right of the result's table where
  // it reaches over the table's foot.
  void StandBesideTable(RectTransform* panel, RectTransform* dock, float scale);
  // The largest it stands at right of the judgement table (up to its own
  // size), clear of the coin panel, the rating's stamp and the buttons; 0: no room.
  static float BesideTableScale(RectTransform* panel, RectTransform* dock);
  // The room it keeps from the table and the coin panel, in canvas units.
  static constexpr float kBesideGap = 8;
  // Shows it, or once the achievement cards up now have gone.
  void Appear();
  bool started_ = false;
  bool waiting_ = false;
  int wide_ = -1;
  static inline Ref<RatePopup> current_;
};

}  // namespace game
