#pragma once
// Driving the selection hub's buttons as a player's taps would: a button by
// its object's path, and rewarded advertisements watched to their end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"

namespace game {

// "Name" or "Name/child/...": the first part an active object by name.
inline void PressButton(const std::string& path) {
  const size_t slash = path.find('/');
  engine::GameObject* go = engine::GameObject::Find(path.substr(0, slash));
  if (go && slash != std::string::npos) {
    engine::Transform* below = go->transform()->Find(path.substr(slash + 1));
    go = below ? below->gameObject() : nullptr;
  }
  ASSERT_NE(go, nullptr) << path;
  go->GetComponent<engine::Button>()->onClick.Invoke();
}

class WatchedAds : public game::test::SceneAdsDouble {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()>, std::function<void()>, bool) override {
    if (onReward) onReward();
  }
};

}  // namespace game
