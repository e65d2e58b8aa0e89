#pragma once
// The second-chance panel after a failed song: either a short countdown
// that then starts a revival advert, or a choice between the advert and a
// free revival (new players and early fails get the free one).
#include <functional>
#include <memory>

#include "core/play/countin/TimeCountDown.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/session/PlaySession.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class ReplayGame : public Behaviour {
 public:
  Ref<TimeCountDown> txtCountDown;
  Ref<GameObject> btnRevival;
  Ref<GameObject> btnFreeRevival;

  static constexpr int COUNT_DOWN_SECONDS = 3;

  ReplayGame() = default;
  ReplayGame(const ReplayGame& other)
      : Behaviour(other),
        txtCountDown(other.txtCountDown),
        btnRevival(other.btnRevival),
        btnFreeRevival(other.btnFreeRevival) {}

  // The play it offers to revive and its session, as the play scene hands them down.
  const PlaySession* Session() const;
  IRevivalController* Play() const { return RevivalAbove(*this, revival_); }

  // Run once when the offer goes: what it opened (a message about its
  // advert) goes with it instead of standing over what comes next.
  std::function<void()> onGone;

  // Panel shown.
  void OnEnable() override;
  void OnDisable() override;
  void OnCountDownFinished(bool finished);
  void ShowAdsRewardToRevival();
  void FreeRevival();
  void Skip();

  // Whether a fail now earns the free revive button.
  bool IsFreeRevivalOffered() const;

 private:
  void BuildAdCallbacks();
  // The play it revives or ends and its session, kept between taps.
  Dependency<IRevivalController> revival_;
  Dependency<PlaySession> session_;
  bool callbacksBuilt_ = false;
  std::function<void(bool)> onPracticeShown_;
  std::function<void()> onPracticeClosed_, onRewardSuccess_, onRewardFailed_, onRewardSkipped_;
};

}  // namespace game
