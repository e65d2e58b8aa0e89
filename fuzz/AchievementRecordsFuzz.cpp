// Achievement collections and challenges (assets/achievements/, assets/
// challenges/) and the stored list of rewards still waiting. A text gives
// records or load errors, never a crash; every record read can be asked
// about a play and described.
#include "fuzz/FuzzEngine.h"
#include "online/play/MatchRecorder.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementReader.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  auto record = std::make_shared<game::MatchRecorder>();
  game::FinishedSongActivity played(record);
  std::vector<std::string> errors;
  if (auto collection = game::AchievementReader::ReadCollection(text, "fuzz", &errors)) {
    for (const auto& a : collection->AllAchievements()) {
      RB_FUZZ_CHECK(a != nullptr);
      (void)a->Title();
      (void)a->Progress();
    }
    (void)collection->IsMatched(&played);
  }
  game::AchievementReader::ForgetChallenges();
  if (auto challenge = game::AchievementReader::ReadChallenge(text, "fuzz", &errors)) {
    for (const auto& task : challenge->ChallengeAchievements()) {
      RB_FUZZ_CHECK(task != nullptr);
      (void)task->Description();
      (void)task->IsBroken(*record);
      (void)task->DescribeResult(*record);
    }
  }
  // What reads as a waiting list writes back to the same list.
  using Handler = game::AchievementEventHandler;
  const auto pending = Handler::ReadPending(text);
  const auto again = Handler::ReadPending(Handler::WritePending(pending));
  RB_FUZZ_CHECK(again.size() == pending.size());
  for (size_t i = 0; i < pending.size(); ++i)
    RB_FUZZ_CHECK(again[i].activity == pending[i].activity && again[i].achievements == pending[i].achievements);
  return 0;
}
