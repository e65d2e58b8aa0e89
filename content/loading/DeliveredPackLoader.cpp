/*
 * Ends each load without an object, after one log line. Both load methods make the same routine,
 * so the type and the success callback go unused and only onFailed is carried along.
 */
#include "content/loading/DeliveredPackLoader.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"

namespace game {

namespace {

LoadRoutine LoadFromDelivery(std::string assetName, std::string bundlePath, LoadFailedCallback onFailed) {
  DebugLogger::LogInfo("START LOAD BUNDLE FROM GG DELIVERY: " + bundlePath + ", " + assetName);
  // With both names set and the switch at 1, the routine ends here with no callback and no value;
  // with an empty bundlePath it goes on to onFailed and one failure.
  if (!assetName.empty() && !bundlePath.empty() && GameConfig::ENABLE_STORE_ASSET_BUNDLE != 0) co_return;
  if (onFailed) onFailed();
  LoadValue failure = LoadFailureResult{};
  co_yield failure;
}

}  // namespace

bool DeliveredPackLoader::IsAvailable(const std::string& assetName, const std::string& bundlePath) {
  (void)assetName;
  (void)bundlePath;
  return false;
}

LoadRoutine DeliveredPackLoader::LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess,
                                           LoadFailedCallback onFailed) {
  (void)type;
  (void)onSuccess;
  return LoadFromDelivery(assetName_, bundlePath_, std::move(onFailed));
}

LoadRoutine DeliveredPackLoader::LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) {
  (void)onSuccess;
  return LoadFromDelivery(assetName_, bundlePath_, std::move(onFailed));
}

}  // namespace game
