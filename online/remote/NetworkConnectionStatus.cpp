/*
 * Adds up frame time while the watch is on and, once checkNetworkTime is passed, starts a
 * coroutine that fetches the address and hands its outcome to OnPingResult. That method keeps the
 * run of failures and the verdict that IsConnected reads. checkNetwork runs a coroutine of its own
 * and answers through its callback, leaving the run and the verdict alone.
 */
#include "online/remote/NetworkConnectionStatus.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {
std::shared_ptr<engine::WebRequest> NetworkPing(const std::string& url, int timeoutSeconds) {
  auto request = engine::WebRequest::Get(url);
  request->timeout = timeoutSeconds;
  return request;
}
}  // namespace

void NetworkConnectionStatus::Start() { ins = this; }

void NetworkConnectionStatus::OnEnable() {
  if (activeOnEnable) isChecking = true;
}

void NetworkConnectionStatus::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void NetworkConnectionStatus::Update() {
  if (!isChecking) return;
  // Unscaled time keeps the pings coming while game time is slowed or paused.
  currentTime += engine::Time::unscaledDeltaTime();
  if (currentTime > checkNetworkTime) {
    if (!Address().empty()) StartCoroutine(PingRoutine());
    currentTime = 0;
  }
}

void NetworkConnectionStatus::OnPingResult(bool ok) {
  // One success clears the run. With a checkNetworkCount of 3, two failures leave isConnected true
  // and the third turns it false.
  numberError = ok ? 0 : numberError + 1;
  if (numberError < checkNetworkCount) {
    isConnected = true;
    return;
  }
  isConnected = false;
  engine::Debug::Log("CHECKED NETWORK ERROR :: PING URL " + Address());
  isChecking = false;
}

engine::Routine NetworkConnectionStatus::PingRoutine() {
  auto request = NetworkPing(Address(), timeoutSeconds);
  co_await request->Send();
  OnPingResult(request->result() == engine::WebRequest::Result::Success);
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> onDone) {
  StartCoroutine(CheckOnceRoutine(std::move(onDone)));
}

engine::Routine NetworkConnectionStatus::CheckOnceRoutine(std::function<void(bool)> onDone) {
  const std::string address = Address();
  if (address.empty()) {
    if (onDone) onDone(false);
    co_return;
  }
  auto request = NetworkPing(address, timeoutSeconds);
  co_await request->Send();
  if (onDone) onDone(request->result() == engine::WebRequest::Result::Success);
}

}  // namespace game
