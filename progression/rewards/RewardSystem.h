#pragma once
// Turns reward records into the player's property: coins, gacha items and
// unlocks, each granted thing queued as a notice that the received-reward
// popup shows one at a time. One instance, kept across scenes.
//
// Grant exactly once: a source that hands out rewards under a claim mark
// (a login day, an event week, an ad-watch step) goes through Claim, which
// refuses a set mark and writes the mark, the source's own effects and the
// rewards' effects before ONE Settings::Save, so a kill at any point keeps
// all of it or none. A source that waits before the player sees the reward
// (a spin, a hand-over, a reveal) saves a pending claim with its mark first;
// FinishPendingClaim applies and deletes it in one save, and the next start
// finishes whatever a killed run left waiting.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "progression/rewards/RewardData.h"
#include "progression/rewards/RewardNotice.h"

namespace game {

class RewardReceivedPopup;

using RewardRefs = std::vector<std::shared_ptr<IReward>>;

class RewardSystem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "RewardSystem"; }

  static constexpr const char* kTemplatePath = "Prefabs/RewardSystem";
  static constexpr const char* kPopupPath = "Prefabs/RewardReceivedPopup";
  static constexpr const char* kLandscapePopupPath = "Prefabs/RewardReceivedLandscapePopup";
  // The marks of the claims that wait, and one record of rewards per mark.
  static constexpr const char* kPendingIndexKey = "RewardPendingClaims";
  static constexpr const char* kPendingPrefix = "RewardPending-";

  static inline engine::Ref<RewardSystem> instance;
  // Made on first use (from its template when one is registered).
  static RewardSystem* ins();
  // The instance when there is one; never makes it.
  static RewardSystem* Existing() { return instance.get(); }

  engine::Ref<RewardReceivedPopup> rewardReceivedPopup;
  engine::Ref<RewardReceivedPopup> rewardReceivedLandscapePopup;
  std::vector<RewardNotice> notices;
  bool resourcesChecked = false;

  // ---- plain grants: effects, then one save ----
  void HandleReceivedReward(const std::shared_ptr<IReward>& reward);
  void HandleReceivedRewards(const RewardRefs& rewards);
  void ClaimReward(const std::shared_ptr<RewardData>& reward);
  template <class R>
  void HandleReceivedRewards(const std::vector<std::shared_ptr<R>>& rewards) {
    HandleReceivedRewards(RewardRefs(rewards.begin(), rewards.end()));
  }

  // ---- claims under a mark ----
  // What a source writes of its own in the claim's save (day counters, dates).
  using AlsoWrite = std::function<void()>;
  // The mark is set (above 0) or its claim waits.
  static bool IsClaimed(const std::string& mark);
  static bool HasPendingClaim(const std::string& mark);
  // The mark of a one-off claim (a draw, an offer, a boost): one stored key
  // per slot holds the id of the last one claimed, so the marks of a run's
  // draws do not pile up. An id is claimed once; ids must not come back.
  static std::string OneOffMark(const std::string& slot, const std::string& id) { return slot + "#" + id; }
  // False, granting and writing nothing, when the mark is claimed already.
  // Otherwise mark, source effects, rewards, one save; true. Quiet: no
  // notice and no popup (the screen shows the grant itself).
  enum class Show { Popup, Quiet };
  bool Claim(const std::string& mark, const RewardRefs& rewards, const AlsoWrite& alsoWrite = {},
             Show show = Show::Popup);
  // The first half of a waiting grant: the mark, the source's effects and
  // the rewards kept as waiting, in one save. False when already claimed.
  bool BeginPendingClaim(const std::string& mark, const RewardRefs& rewards, const AlsoWrite& alsoWrite = {});
  // The second half: the waiting rewards granted and forgotten in one save.
  // False when nothing waits under the mark.
  bool FinishPendingClaim(const std::string& mark);
  // Every claim a stopped run left waiting, oldest first; how many.
  int FinishAllPendingClaims();
  static std::vector<std::string> PendingMarks();

  // ---- notices and popup ----
  void ShowRewardReceivedPopup();
  RewardReceivedPopup* GetRewardReceivedPopup();
  // Refreshes the downloadable collections once per run, then calls back.
  engine::Routine CheckAndDownloadResources(std::function<void()> callback);

  // Coin and gacha displays to refresh after a grant (none: coin labels
  // read the balance again; the gacha popup installs its own).
  static inline std::function<void()> refreshGachaDisplays;

  // Steps of a grant, told to onGrantStep: the game installs TraceGrantStep
  // (RewardInstall), a test that stops the game at a step its own. Left
  // empty, each step logs an error naming the slot.
  enum class GrantStep { Marked, EffectsWritten, BeforeSave, Saved, PendingSaved };
  static inline std::function<void(GrantStep)> onGrantStep;
  // Names the step in the debug log (a player's run logs nothing).
  static void TraceGrantStep(GrantStep step);
  // Also called by a source that keeps its own wait (the achievements' hand-over).
  static void Step(GrantStep step);

  // A popup asked for during a play, or while the achievements' cards show,
  // waits until they are gone.
  void Update() override;
  void OnDestroy() override;

 private:
  // Grants one reward's effects in memory and queues its notices.
  void Grant(const IReward& reward);
  void UnlockCharacters(const IReward& reward, const std::string& prefix);
  void UnlockNotes(const IReward& reward);
  void UnlockCustomObjects(const IReward& reward, RewardKind kind);
  void UnlockSongs(const IReward& reward, bool music);
  void UnlockWeeks(const IReward& reward);
  void AddCoins(const IReward& reward);
  void AddItems(const IReward& reward);
  void GrantAll(const RewardRefs& rewards);
  static void SetMark(const std::string& mark);
  static bool PopupMustWait();
  bool PopupShowing();
  // Rewards of a waiting claim kept for this run (with their pictures).
  std::map<std::string, RewardRefs> waiting_;
  bool popupWaitsForPlay_ = false;
};

}  // namespace game
