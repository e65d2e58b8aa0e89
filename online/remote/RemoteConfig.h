#pragma once
// The operators' settings over the game's own. Every key keeps its last text
// in the stored settings, so a run starts with the operators' values before
// the service has answered: the first load, at creation, reads those; the
// second, once the service is ready, reads the service. A member of the
// "MULTI_CONFIG" bundle wins over the key's own value. Values are outside
// data: a text that does not parse leaves the caller's fallback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "ui/toolkit/RemoteConfigLoad.h"

namespace game {

using RemoteConfigLoadedHandler = std::function<void()>;

class RemoteConfig : public engine::CopyableComponent<RemoteConfig, engine::Behaviour> {
 public:
  static constexpr const char* kObjectName = "RemoteConfig";
  std::string TypeName() const override { return "RemoteConfig"; }

  static inline RemoteConfig* ins = nullptr;
  // Raised after each load, in subscription order. One list for the run, so
  // parts made before the instance can subscribe too.
  static engine::Event<>& OnRemoteConfigLoad() { return RemoteConfigLoad::OnRemoteConfigLoad(); }
  static inline const std::string multiConfigKey = "MULTI_CONFIG";
  // Answered from this table in the development editor only.
  static inline const std::vector<std::string> editorOverrideKeys = {"OBOXT"};
  static inline const std::vector<std::string> editorOverrideValues = {"2.5"};
  static constexpr size_t kMaxKeyLength = 12;
  // Where a key's last text is stored: "RemoteConfig/" + key.
  static inline const std::string kStoredPrefix = "RemoteConfig/";
  // A larger bundle from the service is neither read nor stored.
  static constexpr size_t kMaxBundleBytes = 4u << 20;

  // While one lives, the bundle is read and parsed once and every key takes
  // its member from that reading: a load of the whole table holds one.
  class BundleHold {
   public:
    BundleHold();
    ~BundleHold();
    BundleHold(const BundleHold&) = delete;
    BundleHold& operator=(const BundleHold&) = delete;

   private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
  };

  // True from the moment the service's load begins.
  bool isLoad = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The key's text: the service's once it is ready (and then stored), else
  // the stored one, else the fallback; a bundle member overrides both.
  static std::string GetRemoteString(const std::string& key, const std::string& fallback);
  static std::string GetRemoteString(const std::string& key) { return GetRemoteString(key, ""); }
  // Decimal 32-bit integers only ("3.0" is not one).
  static int GetRemoteInt(const std::string& key, int fallback);
  // Invariant numbers of every style: "1,5" is 15, "1e3" is 1000.
  static float GetRemoteFloat(const std::string& key, float fallback);
  // HTML colours: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name.
  static engine::Color GetRemoteColor(const std::string& key, const engine::Color& fallback);
  static std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& fallback);
  static bool IsRemoteConfigsReady();
  // Every key of the table onto its GameConfig field.
  static void LoadNewConfig();

  // The kept instance of the running game, made when there is none.
  static RemoteConfig* EnsureInstance();
  // Start-up wiring: the instance, and the catalogue loader waiting for the
  // service's load (or for a fetch that brought nothing).
  static void Install();

 private:
  void RaiseLoaded();
};

}  // namespace game
