#pragma once
// The screen of one gacha: its prizes on a ring of tiles, its description,
// the price of a draw and the items the player holds. A draw spends the
// price, draws a prize, runs a highlight around the ring that lands on a
// tile of that prize and then grants it.
// The draw is a waiting claim: the spent items, its mark and the drawn
// prize go to disk in one save as the spin starts; the prize is granted
// once, 0.2 s after the spin stops, when the popup goes away mid-spin, or
// at the next start.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/gacha/GachaDrawer.h"
#include "progression/gacha/GachaMaster.h"
#include "progression/gacha/GachaRewardItemUI.h"
#include "progression/rewards/RewardFullAutoShow.h"

namespace game {

class GachaPopup : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GachaPopup"; }

  static constexpr float kGrantDelay = 0.2f;
  static constexpr float kUnaffordableAlpha = 0.6f;

  // ---- set on the template ----
  std::vector<engine::Ref<GachaRewardItemUI>> listRewardUI;  // ring order
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> numItemPerRoundText;
  engine::Ref<engine::Text> numPlayerItemText;
  engine::Ref<engine::Image> iconItemInButton;
  engine::Ref<engine::Image> iconItemInfo;
  engine::Ref<engine::GameObject> buttonDrawEffect;
  engine::Ref<engine::Image> buttonDrawImg;
  std::shared_ptr<engine::AudioClip> drawSoundEff;
  engine::Ref<engine::Button> btnDraw;
  engine::Ref<engine::Button> btnClose;
  // Shown when a draw lacks items: an advert pays what the draw is short of.
  // None: a toast says the items are too few.
  engine::Ref<RewardFullAutoShow> adOffer;
  // The free strip of the card a toast of the wheel rises in, clear of its
  // tiles and buttons; none: the toast takes its usual place.
  engine::Ref<engine::RectTransform> noticeBand;

  // ---- run time ----
  std::shared_ptr<GachaMaster> gachaMaster;
  bool isSetUp = false;
  float spinTimer = 0;
  float spinStepInterval = 0.02f;
  bool isSpinning = false;
  int spinIndex = 0;
  int targetIndex = 0;
  int spinRounds = 0;
  int minSpinRounds = 5;
  int tileCount = 1;
  GachaDrawer gachaDrawer;
  // Draws and tile picks; a generator of its own unless one is given.
  std::shared_ptr<engine::RandomGenerator> random;

  // Binds on the first call, refreshes, shows.
  void Open(const std::shared_ptr<GachaMaster>& gacha);
  void UpdateInfo();
  // The draw button: false when a spin runs, a draw waits, or the player
  // lacks the price (the advert offer opens, or a toast says so).
  bool DrawGacha();
  // The offer's two ends: the missing items granted once, or the toast.
  void OnAdOfferPaid();
  void OnAdOfferSkipped();
  void Close();
  void OnClickDraw() { DrawGacha(); }
  bool IsSpinFinished() const { return !isSpinning; }
  // A drawn reward at once (tests and the popup itself).
  void StartSpin(const std::shared_ptr<RewardData>& drawn);
  void SpinStep(float deltaTime);

  // Among the tiles showing the reward, the one with the smallest random
  // key (list order on ties); -1 when none shows it.
  static int ChooseLandingIndex(const std::vector<std::string>& tileRewardIds, const std::string& rewardId,
                                engine::RandomGenerator& random);
  // Refreshes every popup on screen (after gacha items are granted).
  static void UpdateAllShown();

  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& tile : listRewardUI) remap(tile);
  }
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindGacha(const std::shared_ptr<GachaMaster>& gacha);
  engine::RandomGenerator& Random();
  engine::Routine WaitAndGrantReward(std::string mark);
  void FinishDraw();
  // A spin cut short shows where it would have landed, as a landing does.
  void LandAtTarget();
  std::string drawMark_;
  // The claim mark of the offer on screen; empty when none is.
  std::string offerMark_;
};

}  // namespace game
