#pragma once
// rb_backend's promotion and support services: the operators' cloud banners
// ("/adsBanners": the delivery, the event counters, clicks and views, and the
// banner pictures, drawn here), and the support desk ("/supporter": what it
// knows of a device, e-mail sign-ups and feedback). Every call but a picture
// carries the caller's device key; a body naming another device gets 403.
// Stand-ins of the time and hit-counter services ("/api/Time/current/zone",
// "/hit/velmora/KEY") serve the in-house banners' click counts.
// What the desk is told lives in memory, bounded, for the server's life.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/json/JsonNode.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace backend {

// The caller's device from its key and the service's cloud token; none
// after a refusal has been written.
using CallerCheck =
    std::function<std::optional<std::string>(const httplib::Request&, httplib::Response&, const std::string& token)>;

struct PromotionSettings {
  std::string bannerToken;     // "cloudToken" of the banner service; empty: not asked
  std::string supporterToken;  // "cloudToken" of the support desk; empty: not asked
  // The operators' delivery ({"banners": [...]}); null: the built-in one.
  engine::OrderedJson banners;
};

class PromotionRoutes {
 public:
  static constexpr size_t kMaxFeedbacks = 2000;
  static constexpr size_t kMaxFeedbackBytes = 4000;
  static constexpr size_t kMaxBannerCounters = 100;

  static void Register(httplib::Server& server, PromotionSettings settings, CallerCheck caller);
  // The delivery answered when the operators configured none: banners of
  // the asking game itself (opening its own songs) and of a sister game.
  static engine::OrderedJson DefaultBanners(const std::string& gamePackageId);
  // The in-house banner list ({"list": [...]}) served in the cloud
  // configuration's "banner" when the operators keep none; pictures under
  // `pictureBase` (none when empty).
  static engine::OrderedJson InHouseBanners(const std::string& pictureBase);
  // The cloud configuration answered: the seeded values, with the in-house
  // banners added when they hold no "banner".
  static engine::OrderedJson CloudConfig(const engine::OrderedJson& seeded, const httplib::Request& req);
  // A banner picture drawn from its id: a bright gradient with stripes, the
  // same for the same id.
  static std::vector<uint8_t> BannerPicture(const std::string& id, bool background);
};

}  // namespace backend
