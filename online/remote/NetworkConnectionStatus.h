#pragma once
// Watches whether the network is reachable by fetching one address again
// and again: after checkNetworkCount failed pings in a row the device counts
// as offline and the watch stops until it is started again. checkNetwork
// answers one fetch to its caller.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

namespace game {

class NetworkConnectionStatus : public engine::CopyableComponent<NetworkConnectionStatus, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NetworkConnectionStatus"; }
  static inline NetworkConnectionStatus* ins = nullptr;

  bool isChecking = false;
  bool isConnected = true;
  std::string checkNetworkURL;
  // Asked for the address while checkNetworkURL is empty; no address, no ping.
  std::function<std::string()> addressSource;
  float currentTime = 0;
  float checkNetworkTime = 10;
  int numberError = 0;
  int checkNetworkCount = 3;
  bool activeOnEnable = true;
  // Each fetch gives up after this many seconds.
  int timeoutSeconds = 8;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void checkNetwork(std::function<void(bool)> onDone);
  void SetActive(bool active) { isChecking = active; }
  // The watch's verdict: reachable unless a watch says otherwise.
  static bool IsConnected() { return !ins || ins->isConnected; }

  // The address a ping goes to now.
  std::string Address() const { return checkNetworkURL.empty() && addressSource ? addressSource() : checkNetworkURL; }
  // One ping's outcome, as the watch counts it.
  void OnPingResult(bool ok);

 private:
  engine::Routine PingRoutine();
  engine::Routine CheckOnceRoutine(std::function<void(bool)> onDone);
};

}  // namespace game
