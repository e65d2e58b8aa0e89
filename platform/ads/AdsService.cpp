#include "platform/ads/AdsService.h"

namespace platform {

void AdsService::RunOnMainThread(std::function<void()> action) {
  if (!action) return;
  if (poster_) poster_(std::move(action));
  else action();  // no loop to post to (tools): run in place rather than drop it
}

}  // namespace platform
