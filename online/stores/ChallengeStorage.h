/*
 * Turns a challenge id and an achievement id into one text key and keeps an int32 flag under it in
 * the store that PrefsStoreBase gives access to. Ordinary passes and passes by advertisement have
 * different key prefixes, so setting or clearing one leaves the other as it was. The switch for
 * all challenges is one more flag, and the two HasGotOver methods don't look at it: a caller has
 * to ask for it separately.
 */
#pragma once
// Which challenge achievements were passed, whether a pass was bought by
// watching an advertisement, and one switch that passes every challenge.
// Flags are set only when their entry holds exactly 1.
#include <string>

#include "base/store/PrefsStoreBase.h"

namespace game {

class IChallengeStorage : public virtual IApplicationStorage {
 public:
  virtual void SetGotOver(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual bool HasGotOver(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void SetGotOverByAds(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual bool HasGotOverByAds(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void ClearGotOverByAds(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void UnlockAllChallenges() = 0;
  virtual bool IsAllChallengesUnlocked() = 0;
};

class ChallengeStorage : public PrefsStoreBase, public IChallengeStorage {
 public:
  ChallengeStorage() = default;
  void SetGotOver(const std::string& c, const std::string& a) final { SetValue(GotOverKey(c, a), int32_t{1}); }
  bool HasGotOver(const std::string& c, const std::string& a) final { return Flag(GotOverKey(c, a)); }
  void SetGotOverByAds(const std::string& c, const std::string& a) final {
    SetValue(GotOverByAdsKey(c, a), int32_t{1});
  }
  bool HasGotOverByAds(const std::string& c, const std::string& a) final { return Flag(GotOverByAdsKey(c, a)); }
  // Writes 0; the entry stays.
  void ClearGotOverByAds(const std::string& c, const std::string& a) final {
    SetValue(GotOverByAdsKey(c, a), int32_t{0});
  }
  void UnlockAllChallenges() final { SetValue("UnlockAllChallengeKey", int32_t{1}); }
  bool IsAllChallengesUnlocked() final { return Flag("UnlockAllChallengeKey"); }

  // Ids "c1" and "a2" give "ChallengeStorage_GetOver_c1_a2". Saved flags are found by this exact
  // text alone, so a changed prefix would make earlier passes read as not set.
  static std::string GotOverKey(const std::string& c, const std::string& a) {
    return "ChallengeStorage_GetOver_" + c + "_" + a;
  }
  static std::string GotOverByAdsKey(const std::string& c, const std::string& a) {
    return "ChallengeStorage_GetOverByAds_" + c + "_" + a;
  }

 private:
  // A missing entry takes the default 0 and so reads as not set.
  bool Flag(const std::string& key) { return GetValue<int32_t>(key, 0) == 1; }
};

}  // namespace game
