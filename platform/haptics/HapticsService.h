#pragma once
// Short vibrations. The global switch lives here so every implementation obeys it.
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class HapticType { LightImpact, MediumImpact, Failure };
const char* HapticTypeName(HapticType type);

class HapticsService {
 public:
  virtual ~HapticsService() = default;

  // Does nothing while `enabled` is false.
  void Play(HapticType type) {
    if (enabled) DoPlay(type);
  }
  void StopContinuous() { DoStop(); }

  bool enabled = true;

 protected:
  virtual void DoPlay(HapticType type) = 0;
  virtual void DoStop() = 0;
};

// Desktop has no motor: it counts what it was asked to play, silently.
class LocalHapticsService : public HapticsService {
 public:
  int Count(HapticType type) const {
    auto it = counts_.find(type);
    return it == counts_.end() ? 0 : it->second;
  }
  int stopCount() const { return stops_; }

 protected:
  void DoPlay(HapticType type) override { ++counts_[type]; }
  void DoStop() override { ++stops_; }

 private:
  std::map<HapticType, int> counts_;
  int stops_ = 0;
};

// Test double: every call that got past the switch, in order ("MediumImpact", "Stop").
class FakeHapticsService : public HapticsService {
 public:
  std::vector<std::string> calls;

 protected:
  void DoPlay(HapticType type) override { calls.emplace_back(HapticTypeName(type)); }
  void DoStop() override { calls.emplace_back("Stop"); }
};

inline const char* HapticTypeName(HapticType type) {
  switch (type) {
    case HapticType::LightImpact: return "LightImpact";
    case HapticType::MediumImpact: return "MediumImpact";
    case HapticType::Failure: return "Failure";
  }
  return "";
}

}  // namespace platform
