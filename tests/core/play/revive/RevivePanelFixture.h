/*
 * Puts recorders in place of what the panels reach outside themselves, all appending to the one
 * `calls` vector that PlayPanelTest owns. SetUp hands them over by two routes: adverts, loading,
 * music, boosts and song time through the PlayPanelServices slots, the controller through the
 * scene's dependencies. The adverts answer inside the request itself, so the order of the strings
 * is the order in which the panel's code ran.
 */
#pragma once
// A play scene for the revive panel and the pause replay: a recording play
// controller the scene hands down, recording adverts, loading and music
// hooks, and a level controller whose mode the test picks.
#include <functional>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"

namespace game {

class RecordingController : public Behaviour, public IRevivalController, public IReplayController {
 public:
  RecordingController() = default;
  // A copy carries the same `calls` pointer and so records into the same list.
  RecordingController(const RecordingController&) = default;
  void Revival(bool halfHealth) override { calls->push_back(halfHealth ? "Revival(half)" : "Revival(full)"); }
  void gameOver() override { calls->push_back("gameOver"); }
  void StartLoadNextLevel() override { calls->push_back("StartLoadNextLevel"); }
  void ReplayLevel() override { calls->push_back("ReplayLevel"); }
  // Borrowed from the fixture. The methods above use it unchecked, so it must be set before the
  // controller is called.
  std::vector<std::string>* calls = nullptr;
};

// Answers each advert request as the test says, at once.
class RecordingAds : public IReviveAds {
 public:
  enum class Outcome { Success, Failed, Skipped };
  // Read at each request, so a test can change the answer between two requests on the same object.
  Outcome rewardedOutcome = Outcome::Success;
  bool plainShown = true;
  std::vector<std::string>* calls = nullptr;

  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) override {
    calls->push_back(isMain ? "ShowAdsAndLoading(main)" : "ShowAdsAndLoading");
    onShown(plainShown);
    // An advert that was not shown never closes: code that waits for onClosed alone gets no answer
    // when plainShown is false.
    if (plainShown) onClosed();
  }
  void ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                  std::function<void()> onSkipped) override {
    calls->push_back("ShowRewardedInterstitialAd");
    if (rewardedOutcome == Outcome::Success) onSuccess();
    if (rewardedOutcome == Outcome::Failed) onFailed();
    if (rewardedOutcome == Outcome::Skipped) onSkipped();
  }
};

class PlayPanelTest : public engine::EngineTest {
 protected:
  // Names each slot SetUp assigns; a slot newly assigned there belongs in this list too. The slots
  // outlive the test while their values point into this fixture.
  engine::SlotRestore keep{PlayPanelServices::ads, PlayPanelServices::endLoading, PlayPanelServices::stopBGM,
                           PlayPanelServices::resetBoosts, PlayPanelServices::songTime};
  void SetUp() override {
    EngineTest::SetUp();
    PlayerDataStore::ThisRun().freeRevivalUsed = false;
    ads.calls = &calls;
    PlayPanelServices::ads = &ads;
    PlayPanelServices::endLoading = [this](float s) {
      // to_string writes six decimals, so 0.5 becomes "0.500000" and the first three characters
      // leave "0.5". Digits are cut, not rounded: 1.75 would read "1.7".
      calls.push_back("EndLoading(" + std::to_string(s).substr(0, 3) + ")");
    };
    PlayPanelServices::stopBGM = [this] { calls.push_back("StopBGM"); };
    PlayPanelServices::resetBoosts = [this] { calls.push_back("ResetBoosts"); };
    // Returns the member as it stands at the call, so a test may set songTime after SetUp.
    PlayPanelServices::songTime = [this](const engine::Component&) { return songTime; };
    controller = Create("Play")->AddComponent<RecordingController>();
    controller->calls = &calls;
    // One object is provided under both interfaces, so calls through either land in the same list.
    engine::Dependencies::OfScene().Provide<IRevivalController>(controller);
    engine::Dependencies::OfScene().Provide<IReplayController>(controller);
    level = Create("Level")->AddComponent<LevelController>();
  }
  void TearDown() override {
    // The run's data is not part of the fixture, so the flag is cleared here as well as in SetUp.
    PlayerDataStore::ThisRun().freeRevivalUsed = false;
    EngineTest::TearDown();
  }

  std::vector<std::string> calls;
  RecordingAds ads;
  float songTime = 0;
  RecordingController* controller = nullptr;
  LevelController* level = nullptr;
};

}  // namespace game
