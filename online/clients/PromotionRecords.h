#pragma once
// What the banner and support services exchange with the game, as they
// travel (JSON members named as the fields).
#include <string>
#include <vector>

#include "engine/text/OrderedMap.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/clients/BackendRecords.h"
#include "ui/support/SupportServices.h"

namespace game {

// The view and click counters gathered since the last submission.
class AdsBannerEventRequest : public ExtendedRequest {
 public:
  std::vector<BannerCounter> bannerCounters;
  static void DescribeFields(engine::FieldList<AdsBannerEventRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("bannerCounters", &AdsBannerEventRequest::bannerCounters);
  }
};

// One click, reported at once (the force-update slot's banners).
class OnAdsBannerClickedRequest : public IJsonRecord {
 public:
  std::string bannerId;
  std::string gamePackageId;
  std::string os = "android";
  std::vector<BannerCounter> bannerCounters;
  OnAdsBannerClickedRequest();
  static void DescribeFields(engine::FieldList<OnAdsBannerClickedRequest>& f) {
    f.Add("bannerId", &OnAdsBannerClickedRequest::bannerId);
    f.Add("gamePackageId", &OnAdsBannerClickedRequest::gamePackageId);
    f.Add("os", &OnAdsBannerClickedRequest::os);
    f.Add("bannerCounters", &OnAdsBannerClickedRequest::bannerCounters);
  }
};

// Banners seen, reported at once (no screen sends it: views travel as the
// day's counters).
class OnAdsBannerViewedRequest : public IJsonRecord {
 public:
  std::string rawBannerIds;
  std::string gamePackageId;
  std::string os = "android";
  std::vector<BannerCounter> bannerCounters;
  OnAdsBannerViewedRequest();
  static void DescribeFields(engine::FieldList<OnAdsBannerViewedRequest>& f) {
    f.Add("rawBannerIds", &OnAdsBannerViewedRequest::rawBannerIds);
    f.Add("gamePackageId", &OnAdsBannerViewedRequest::gamePackageId);
    f.Add("os", &OnAdsBannerViewedRequest::os);
    f.Add("bannerCounters", &OnAdsBannerViewedRequest::bannerCounters);
  }
};

// The device's own fields only: a subscription change, or the question
// what the desk knows of the device.
class SubscribeRequest : public ExtendedRequest {
 public:
  static void DescribeFields(engine::FieldList<SubscribeRequest>& f) { f.Base<ExtendedRequest>(); }
};

class UnsubscribeRequest : public ExtendedRequest {
 public:
  static void DescribeFields(engine::FieldList<UnsubscribeRequest>& f) { f.Base<ExtendedRequest>(); }
};

class GetUserInformationRequest : public ExtendedRequest {
 public:
  // "os", "deviceId", "gamePackageId", in that order.
  engine::OrderedMap<std::string, std::string> MakeQuery() const;
  static void DescribeFields(engine::FieldList<GetUserInformationRequest>& f) { f.Base<ExtendedRequest>(); }
};

class FollowUsRequest : public ExtendedRequest {
 public:
  std::string email;
  static void DescribeFields(engine::FieldList<FollowUsRequest>& f) {
    f.Base<ExtendedRequest>();
    f.Add("email", &FollowUsRequest::email);
  }
};

struct FollowUsResponse {
  bool success = false;
  bool subscribed = false;
  static void DescribeFields(engine::FieldList<FollowUsResponse>& f) {
    f.Add("success", &FollowUsResponse::success);
    f.Add("subscribed", &FollowUsResponse::subscribed);
  }
};

struct SendFeedbackRequest {
  Feedback feedback;
  static void DescribeFields(engine::FieldList<SendFeedbackRequest>& f) {
    f.Add("feedback", &SendFeedbackRequest::feedback);
  }
};

}  // namespace game
