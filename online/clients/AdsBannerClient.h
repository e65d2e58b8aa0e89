#pragma once
// The banner service ("/adsBanners" of the backend): the current delivery
// of the operators' banners, and reports of what players did with them.
// Reports are fire and forget, but for the day's counters, whose outcome
// the caller learns (to give them back to the store when the send failed).
#include <functional>
#include <memory>

#include "misc/ads/CloudAdsBannerCollection.h"
#include "online/clients/PromotionRecords.h"
#include "online/clients/ServiceClientBase.h"

namespace game {

class IAdsBannerClient : public virtual IServiceClient {
 public:
  virtual void GetAdsBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                             std::function<void()> onFailed) = 0;
  virtual void OnAdsBannerClicked(const OnAdsBannerClickedRequest& request) = 0;
  virtual void OnAdsBannerViewed(const OnAdsBannerViewedRequest& request) = 0;
  virtual void SubmitAdsBannerEvents(const AdsBannerEventRequest& request, std::function<void()> onSent,
                                     std::function<void()> onFailed) = 0;
};

class AdsBannerClient : public ServiceClientBase, public IAdsBannerClient {
 public:
  explicit AdsBannerClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  static std::string AdsBannerUrl();

  void GetAdsBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                     std::function<void()> onFailed) override;
  void OnAdsBannerClicked(const OnAdsBannerClickedRequest& request) override;
  void OnAdsBannerViewed(const OnAdsBannerViewedRequest& request) override;
  void SubmitAdsBannerEvents(const AdsBannerEventRequest& request, std::function<void()> onSent,
                             std::function<void()> onFailed) override;
};

}  // namespace game
