#pragma once
// The gacha's draw, as far as the rewards need it: a ring of reward cells,
// a draw that spends the gacha's items and picks a reward by weight, a spin
// that stops on a cell showing the drawn reward, and the grant after it.
// The draw is a waiting claim: the spent items, its mark and the drawn
// reward are saved as the spin starts, and the reward is granted once when
// the spin stops, when the popup goes away mid-spin, or at the next start.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "progression/rewards/GachaRewardItemUI.h"
#include "progression/rewards/RewardData.h"

namespace game {

struct GachaRewardMaster {
  std::shared_ptr<RewardData> reward;
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> customBgIcon;
  engine::Color customColor = engine::Color::white();
  int weight = 1;
};

struct GachaMaster {
  std::string id;
  std::vector<GachaRewardMaster> listRewards;
  std::string itemRequire;  // the gacha item a draw spends
  int numItemPerRound = 1;
};

class GachaPopup : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GachaPopup"; }

  static constexpr float kStepSeconds = 0.02f;
  static constexpr int kLapsBeforeStop = 5;
  static constexpr float kGrantDelay = 0.2f;

  std::vector<engine::Ref<GachaRewardItemUI>> listRewardUI;  // ring order
  engine::Ref<engine::Text> itemCountText;
  std::shared_ptr<GachaMaster> gacha;
  bool isSpinning = false;
  int landingIndex = -1;
  int currentIndex = 0;
  int laps = 0;
  float stepTimer = 0;

  // Fills the cells from the gacha's entries, cyclically, on the first open.
  void Open(std::shared_ptr<GachaMaster> shown);
  // False when a spin runs or the player lacks the gacha's items.
  bool DrawGacha();
  void StartSpin(const std::shared_ptr<RewardData>& drawn);
  void SpinStep(float deltaTime);
  bool IsSpinStopped() const { return !isSpinning; }
  void UpdateInfo();

  // The cell the spin stops on: among the cells showing the reward, the one
  // with the smallest random key (list order on ties); -1 when none shows it.
  static int ChooseLandingIndex(const std::vector<std::string>& cellRewardIds, const std::string& rewardId,
                                engine::SystemRandom& random);

  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine GrantAfterSpinRoutine(std::string mark);
  void FinishDraw();
  std::shared_ptr<GachaMaster> filledFor_;
  std::string drawMark_;
};

}  // namespace game
