/*
 * Answers the promotion routes: banner lists with generated pictures, banner counters, a date and
 * hit-count service, and a supporter desk for e-mail subscriptions and feedback. Handlers for
 * banner lists, counters and the desk first run the caller check, then validate the input with the
 * Promo helpers, which send the refusal themselves, so a handler just returns when one fails. What
 * must last between requests lives in one PromoDesk, shared by the handlers through a shared_ptr
 * and guarded by its mutex. Nothing there is written to disk, so a restart empties it.
 */
#include "server/PromotionRoutes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/image/PngCodec.h"
#include "engine/json/Json.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"

namespace backend {

namespace {

using engine::OrderedJson;

constexpr size_t kPromoMaxText = 200;
constexpr int kPromoMaxFeedbacksPerDevice = 20;
// Caps the number of distinct banner ids and, separately, of distinct hit keys, so made-up names
// cannot grow the maps without end.
constexpr size_t kPromoMaxBannerTotals = 10000;

struct PromoFeedback {
  std::string id, device, email, content;
  int type = 0;
};

// Requests run on several threads, so every field here is read and written with the mutex held.
// The maps keyed by device use the id returned by the caller check, not one taken unchecked from a
// body.
struct PromoDesk {
  std::mutex mutex;
  std::map<std::string, std::pair<std::string, bool>> users;  // device: e-mail, subscribed
  // How many feedbacks each device has had accepted; it only goes up, so the cap per device holds
  // until the server restarts.
  std::map<std::string, int> feedbacksOf;
  std::vector<PromoFeedback> feedbacks;
  std::map<std::string, std::pair<long long, long long>> bannerTotals;  // id: clicks, views
  std::map<std::string, long long> hits;                                // hit key: count
  long long nextFeedback = 1;
};

void PromoReply(httplib::Response& res, int status, const OrderedJson& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void PromoRefuse(httplib::Response& res, int status, const std::string& why) {
  PromoReply(res, status, OrderedJson{{"success", false}, {"error", why}});
}

// On none the 400 is already in the response, and the caller must return without writing another
// reply.
std::optional<OrderedJson> PromoBody(const httplib::Request& req, httplib::Response& res) {
  auto parsed = engine::Json::ParseOrderedDocument(req.body);
  if (!parsed || !parsed->is_object()) {
    PromoRefuse(res, 400, "body is not a JSON object");
    return std::nullopt;
  }
  return std::move(*parsed);
}

// A text member of at most `cap` bytes; none (and a 400) otherwise.
std::optional<std::string> PromoText(const OrderedJson& body, const char* name, httplib::Response& res,
                                     size_t cap = kPromoMaxText) {
  auto it = body.find(name);
  // The order matters: the type is tested before get_ref, which throws when the value is not a
  // string. The size counts UTF-8 bytes, not characters.
  if (it == body.end() || !it->is_string() || it->get_ref<const std::string&>().size() > cap) {
    PromoRefuse(res, 400, std::string("bad ") + name);
    return std::nullopt;
  }
  return it->get<std::string>();
}

// A package id: letters, digits, '.', '_' and '-'.
bool PromoIsPackageId(const std::string& id) {
  // DefaultBanners pastes the id into a market URL, and the characters let through here need no
  // escaping there.
  if (id.empty() || id.size() > 100) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

// One '@' between a plain name and a dotted domain, no spaces or controls.
bool PromoIsEmail(const std::string& email) {
  if (email.size() < 5 || email.size() > 100) return false;
  const size_t at = email.find('@');
  if (at == 0 || at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
  // Only the first dot is looked up, which must exist and not start the domain: "b.c" passes,
  // while ".com" and "com" fail. The separate test of the last character refuses "b.com.".
  const std::string domain = email.substr(at + 1);
  const size_t dot = domain.find('.');
  if (dot == 0 || dot == std::string::npos || domain.back() == '.') return false;
  // Bytes compare as unsigned, so those of non-ASCII letters lie above the space and pass; only
  // spaces, controls, quotes and angle brackets are refused.
  for (char c : email)
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == 127) return false;
  return true;
}

// The caller's device named in a body: the device itself or a 403.
bool PromoSameDevice(const OrderedJson& body, const char* member, const std::string& device, httplib::Response& res) {
  // A missing or malformed member ends in PromoText's 400, a wrong device in the 403 here; either
  // way the reply is set when this returns false.
  auto named = PromoText(body, member, res);
  if (!named) return false;
  if (*named != device) {
    PromoRefuse(res, 403, "the request names another device");
    return false;
  }
  return true;
}

// Where the pictures of this server are: the host the caller used, when it
// reads as a plain host and port.
std::string PromoPictureBase(const httplib::Request& req) {
  // The Host header is the caller's own text and ends up inside addresses in the reply, hence the
  // strict character check. Brackets and colons are let through for IPv6 hosts and ports.
  const std::string host = req.get_header_value("Host");
  bool plain = !host.empty() && host.size() <= 100;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != ':' && c != '-' && c != '[' && c != ']')
      plain = false;
  // An empty base means no usable host; the banner builders then leave the picture addresses empty
  // rather than send broken ones.
  return plain ? "http://" + host + "/adsBanners/picture/" : "";
}

// FNV-1a over the bytes; the unsigned product wraps by definition. Unlike std::hash, its result is
// the same in every build, so a banner id keeps its picture across restarts.
uint32_t PromoHash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// These banners carry finished picture addresses, unlike those of DefaultBanners, which carry bare
// names that the "/adsBanners" handler completes.
OrderedJson PromotionRoutes::InHouseBanners(const std::string& pictureBase) {
  auto banner = [&pictureBase](const std::string& picture, const std::string& adsId, const std::string& week,
                               const std::string& text, const std::string& url) {
    return OrderedJson{{"gameId", "Android"},
                       {"adsId", adsId},
                       {"url", url},
                       {"imageUrl", pictureBase.empty() ? "" : pictureBase + picture + "/icon"},
                       {"bgUrl", pictureBase.empty() ? "" : pictureBase + picture + "/bg"},
                       {"text", text},
                       {"week", week}};
  };
  OrderedJson list = OrderedJson::array();
  list.push_back(banner("inhouse-star-hop", "home-fullscreen", "", "STAR HOP TILES IS OUT",
                        "https://games.moonvault.example/star-hop"));
  // Shown on the result screens of the tutorial week.
  list.push_back(banner("inhouse-beat-school", "result", "Coach Lumi", "MORE LESSONS AT BEAT SCHOOL",
                        "https://games.moonvault.example/beat-school"));
  // A week this game does not have: offered after its own weeks.
  list.push_back(
      banner("inhouse-moon-duo", "week", "Moon Duo", "MOON DUO WEEK", "https://games.moonvault.example/moon-duo"));
  return OrderedJson{{"list", std::move(list)}};
}

// A seeded "banner" stands, even when it is null or empty, because only a missing key is filled
// in. A seed that is not an object counts as an empty one. The work is done on a copy, as the
// in-house banners depend on the host of each request.
OrderedJson PromotionRoutes::CloudConfig(const OrderedJson& seeded, const httplib::Request& req) {
  OrderedJson values = seeded.is_object() ? seeded : OrderedJson::object();
  if (!values.contains("banner")) values["banner"] = InHouseBanners(PromoPictureBase(req));
  return values;
}

OrderedJson PromotionRoutes::DefaultBanners(const std::string& gamePackageId) {
  auto banner = [](const std::string& id, const std::string& adsId, const std::string& text, const std::string& url,
                   const std::string& package, const std::string& screenId, const std::string& description) {
    // The picture members are names such as promo-star-hop/icon, matching the path of the picture
    // route. An empty screenId also empties screenName and sets screenType to 0, so the three
    // always agree.
    return OrderedJson{{"id", id},
                       {"adsId", adsId},
                       {"text", text},
                       {"url", url},
                       {"bgUrl", id + "/bg"},
                       {"imageUrl", id + "/icon"},
                       {"gamePackageIds", OrderedJson::array({package})},
                       {"gameVersion", ""},
                       {"screenId", screenId},
                       {"screenName", screenId.empty() ? "" : "FreePlay"},
                       {"screenType", screenId.empty() ? 0 : 1},
                       {"description", description}};
  };
  const std::string sister = "com.moonvault.starhop";
  OrderedJson list = OrderedJson::array();
  list.push_back(banner("promo-bloom-week", "home-banner", "BLOOM FESTIVAL SONGS",
                        "market://details?id=" + gamePackageId, gamePackageId, "bloom-fest-week-1",
                        "Play the festival week now"));
  list.push_back(banner("promo-star-hop", "home-banner", "TRY STAR HOP TILES", "market://details?id=" + sister, sister,
                        "", "Tap the stars to the beat"));
  list.push_back(banner("promo-beat-school", "support", "PAL'S BEAT SCHOOL",
                        "https://games.moonvault.example/beat-school", "com.moonvault.beatschool", "",
                        "Lessons for every hand"));
  // The empty savedDate makes the "/adsBanners" handler put in the current time.
  return OrderedJson{{"banners", std::move(list)}, {"bannerOrders", OrderedJson::array()}, {"savedDate", ""}};
}

// Draws the picture from the id alone: the hash picks the hue and shifts the stripes, so the same
// id and kind give the same pixels and nothing has to be stored. Any id gets a picture, known or
// not.
std::vector<uint8_t> PromotionRoutes::BannerPicture(const std::string& id, bool background) {
  const int w = background ? 240 : 96, h = background ? 60 : 96;
  const uint32_t seed = PromoHash(id);
  const float hue = static_cast<float>(seed % 360) / 360.0f;
  auto channel = [hue](float shift, float light) {
    // The cosine gives 0 to 1, and the three colour channels sample it about a third of a turn
    // apart, so the hue turns with the seed. The light stays above zero for both kinds of picture,
    // and min cuts the sum at 1, so the rounded value always fits in a byte.
    const float v = 0.5f + 0.5f * std::cos(6.2831853f * (hue + shift));
    return static_cast<uint8_t>(std::lround(255.0f * std::min(1.0f, v * light + 0.15f)));
  };
  std::vector<engine::Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(x + y) / static_cast<float>(w + h);
      // Diagonal bands 12 pixels wide, every third one lighter: with no shift, x + y from 0 to 11
      // is light, 12 to 35 is not, and 36 starts the next light band.
      const bool stripe = ((x + y + static_cast<int>(seed % 16)) / 12) % 3 == 0;
      const float light = (background ? 0.55f : 0.85f) + (stripe ? 0.25f : 0.0f) - 0.3f * t;
      pixels[static_cast<size_t>(y) * w + x] =
          engine::Color32(channel(0.0f, light), channel(0.33f, light), channel(0.67f, light), 255);
    }
  return engine::PngCodec::Encode(w, h, pixels);
}

// The handlers run long after this returns, so each captures what it needs by value: the tokens,
// the configured list and a reference to the desk. The banner routes check callers with the banner
// token and the supporter routes with the supporter token.
void PromotionRoutes::Register(httplib::Server& s, PromotionSettings settings, CallerCheck caller) {
  auto desk = std::make_shared<PromoDesk>();
  const std::string token = settings.bannerToken;
  const std::string deskToken = settings.supporterToken;
  const OrderedJson configured = std::move(settings.banners);

  s.Get("/adsBanners", [caller, token, configured](const httplib::Request& req, httplib::Response& res) {
    // When the check yields no device, the handler adds no reply of its own.
    if (!caller(req, res, token)) return;
    const std::string package = req.get_param_value("gamePackageId");
    if (!PromoIsPackageId(package)) return PromoRefuse(res, 400, "bad gamePackageId");
    // This is a fresh copy for each request, so the date and addresses written below never reach
    // the configured list, which other threads may be reading. The package id shapes only the
    // built-in list; a configured one goes out whole.
    OrderedJson delivery = configured.is_object() ? configured : DefaultBanners(package);
    // An undated list is dated as it leaves: the game ages its copy from this.
    if (auto date = delivery.find("savedDate");
        date == delivery.end() || !date->is_string() || date->get<std::string>().empty())
      delivery["savedDate"] = engine::DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss", engine::Culture::Invariant);
    // Picture names become addresses of this server.
    const std::string base = PromoPictureBase(req);
    if (auto banners = delivery.find("banners"); banners != delivery.end() && banners->is_array())
      for (OrderedJson& b : *banners)
        for (const char* member : {"imageUrl", "bgUrl"})
          if (auto it = b.find(member); it != b.end() && it->is_string()) {
            const std::string name = it->get<std::string>();
            // A colon marks a full address, which stays as it is. A bare name such as
            // promo-star-hop/icon gets the base put in front, or becomes empty when the Host
            // header gave no base.
            if (!name.empty() && name.find(':') == std::string::npos) *it = base.empty() ? "" : base + name;
          }
    PromoReply(res, 200, delivery);
  });

  s.Get(R"(/adsBanners/picture/([A-Za-z0-9_-]{1,60})/(icon|bg))",
        [](const httplib::Request& req, httplib::Response& res) {
          // The route pattern lets through only icon or bg, so anything but "bg" here is the icon.
          const std::vector<uint8_t> png = BannerPicture(req.matches[1], req.matches[2] == "bg");
          res.status = 200;
          res.set_content(reinterpret_cast<const char*>(png.data()), png.size(), "image/png");
        });

  // The day's view and click counters of one device, added up.
  s.Post("/adsBanners/events", [caller, token, desk](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, token);
    if (!device) return;
    auto body = PromoBody(req, res);
    if (!body || !PromoSameDevice(*body, "deviceId", *device, res)) return;
    auto counters = body->find("bannerCounters");
    if (counters == body->end() || !counters->is_array() || counters->size() > kMaxBannerCounters)
      return PromoRefuse(res, 400, "bad bannerCounters");
    // Counters are collected first and added only after the last one has passed, so a request
    // refused halfway leaves the totals unchanged.
    std::vector<std::tuple<std::string, long long, long long>> read;
    for (const OrderedJson& c : *counters) {
      if (!c.is_object()) return PromoRefuse(res, 400, "bad bannerCounters");
      auto id = PromoText(c, "bannerId", res);
      if (!id) return;
      auto clicked = c.find("clicked");
      auto viewed = c.find("viewed");
      // The integer test comes before the range test because get would convert a fraction or throw
      // on text. Each count may run from 0 to 100000 within one request.
      if (clicked == c.end() || viewed == c.end() || !clicked->is_number_integer() || !viewed->is_number_integer() ||
          clicked->get<long long>() < 0 || viewed->get<long long>() < 0 || clicked->get<long long>() > 100000 ||
          viewed->get<long long>() > 100000)
        return PromoRefuse(res, 400, "bad counter");
      read.emplace_back(*id, clicked->get<long long>(), viewed->get<long long>());
    }
    // Taken only now, so other requests do not wait while this body is parsed and checked.
    std::lock_guard<std::mutex> hold(desk->mutex);
    for (const auto& [id, clicks, views] : read) {
      // Once the map is full, new ids are passed over while known ones go on counting. An id that
      // appears twice in one body adds up: clicks of 2 and 3 raise its total by 5.
      if (!desk->bannerTotals.count(id) && desk->bannerTotals.size() >= kPromoMaxBannerTotals) continue;
      auto& total = desk->bannerTotals[id];
      total.first += clicks;
      total.second += views;
    }
    PromoReply(res, 200, OrderedJson{{"success", true}, {"counted", read.size()}});
  });
  // Both paths only check the caller and that the body is a JSON object; bannerTotals changes
  // through "/adsBanners/events" alone.
  for (const char* path : {"/adsBanners/click", "/adsBanners/view"})
    s.Post(path, [caller, token](const httplib::Request& req, httplib::Response& res) {
      if (!caller(req, res, token)) return;
      if (!PromoBody(req, res)) return;
      PromoReply(res, 200, OrderedJson{{"success", true}});
    });

  // Stand-ins of the public time and hit-counter services the in-house
  // banners' clicks are counted with: today's date (UTC) and a count per key.
  s.Get("/api/Time/current/zone", [](const httplib::Request&, httplib::Response& res) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills the local struct, whereas gmtime would share one buffer among the request
    // threads. tm_year counts from 1900 and tm_mon from 0, hence the additions below: 125 and 0
    // stand for January 2025.
    gmtime_r(&now, &utc);
    PromoReply(res, 200,
               OrderedJson{{"year", utc.tm_year + 1900},
                           {"month", utc.tm_mon + 1},
                           {"day", utc.tm_mday},
                           {"hour", utc.tm_hour},
                           {"minute", utc.tm_min},
                           {"seconds", utc.tm_sec},
                           {"timeZone", "UTC"}});
  });
  s.Get(R"(/hit/velmora/([^/]{1,200}))", [desk](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> hold(desk->mutex);
    const std::string key = req.matches[1];
    // The test and the increment share one hold of the lock, so two new keys cannot both take the
    // last place. A key already counted goes on even when the map is full.
    if (!desk->hits.count(key) && desk->hits.size() >= kPromoMaxBannerTotals) return PromoRefuse(res, 429, "full");
    // A new key starts at 0 and is raised before it is sent, so the first hit answers 1. The count
    // is shared by all who ask for the key.
    PromoReply(res, 200, OrderedJson{{"value", ++desk->hits[key]}});
  });

  s.Get("/supporter/user-information", [caller, deskToken, desk](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, deskToken);
    if (!device) return;
    if (req.get_param_value("deviceId") != *device) return PromoRefuse(res, 403, "the request names another device");
    std::lock_guard<std::mutex> hold(desk->mutex);
    auto it = desk->users.find(*device);
    // A device that never gave an address is a normal case, answered with 200 and empty values
    // rather than an error.
    if (it == desk->users.end()) return PromoReply(res, 200, OrderedJson{{"email", ""}, {"subscribed", false}});
    PromoReply(res, 200, OrderedJson{{"email", it->second.first}, {"subscribed", it->second.second}});
  });

  s.Post("/supporter/follow-us", [caller, deskToken, desk](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, deskToken);
    if (!device) return;
    auto body = PromoBody(req, res);
    if (!body || !PromoSameDevice(*body, "deviceId", *device, res)) return;
    auto email = PromoText(*body, "email", res);
    if (!email) return;
    // A badly formed address gets a 200 with success false, while a missing one, or one over 200
    // bytes, has already been refused with 400.
    if (!PromoIsEmail(*email)) return PromoReply(res, 200, OrderedJson{{"success", false}, {"subscribed", false}});
    std::lock_guard<std::mutex> hold(desk->mutex);
    // Following again replaces the earlier address and turns a cancelled subscription back on.
    desk->users[*device] = {*email, true};
    PromoReply(res, 200, OrderedJson{{"success", true}, {"subscribed", true}});
  });

  // One handler body serves both paths and differs only in the flag it stores. The flag is copied
  // through an init-capture because C++17 does not let a lambda capture a structured binding
  // directly.
  for (const auto& [path, subscribed] : {std::pair{"/supporter/subscribe", true}, {"/supporter/unsubscribe", false}})
    s.Post(path, [caller, deskToken, desk, on = subscribed](const httplib::Request& req, httplib::Response& res) {
      auto device = caller(req, res, deskToken);
      if (!device) return;
      auto body = PromoBody(req, res);
      if (!body || !PromoSameDevice(*body, "deviceId", *device, res)) return;
      std::lock_guard<std::mutex> hold(desk->mutex);
      auto it = desk->users.find(*device);
      // Only "/supporter/follow-us" creates a record, so without it there is no address to switch
      // on or off.
      if (it == desk->users.end()) return PromoReply(res, 200, OrderedJson{{"success", false}});
      it->second.second = on;
      PromoReply(res, 200, OrderedJson{{"success", true}});
    });

  s.Post("/supporter/feedback", [caller, deskToken, desk](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, deskToken);
    if (!device) return;
    auto body = PromoBody(req, res);
    if (!body) return;
    // The fields sit one level down, in "feedback", and the device is named there as userId.
    auto feedback = body->find("feedback");
    if (feedback == body->end() || !feedback->is_object()) return PromoRefuse(res, 400, "bad feedback");
    if (!PromoSameDevice(*feedback, "userId", *device, res)) return;
    auto email = PromoText(*feedback, "email", res);
    if (!email) return;
    auto content = PromoText(*feedback, "content", res, kMaxFeedbackBytes);
    if (!content) return;
    auto type = feedback->find("type");
    // The accepted types are 0, 1 and 2; the range is tested on the wide integer, so the later
    // cast to int loses nothing.
    if (type == feedback->end() || !type->is_number_integer() || type->get<long long>() < 0 ||
        type->get<long long>() > 2)
      return PromoRefuse(res, 400, "bad type");
    // Refusals meant for the person writing go out as 200 with a message, and an empty id is what
    // marks them as failed. Malformed requests got a 400 further up.
    auto answer = [&res](const std::string& id, const std::string& message) {
      PromoReply(res, 200, OrderedJson{{"success", !id.empty()}, {"id", id}, {"message", message}});
    };
    if (!PromoIsEmail(*email)) return answer("", "Please submit your correct email!");
    bool blank = true;
    // One byte above the space is enough to count as text; bytes of non-ASCII letters do too,
    // because the comparison is unsigned.
    for (char c : *content)
      if (static_cast<unsigned char>(c) > ' ') blank = false;
    if (blank) return answer("", "Please write your feedback first!");
    std::lock_guard<std::mutex> hold(desk->mutex);
    // A device not seen before gets a count of 0 from the lookup. The twentieth feedback is still
    // taken and the twenty-first refused. The lock is held from here to the push, so requests
    // arriving together cannot pass either cap.
    if (desk->feedbacksOf[*device] >= kPromoMaxFeedbacksPerDevice || desk->feedbacks.size() >= kMaxFeedbacks)
      return answer("", "Too many feedbacks for now, please try again later!");
    ++desk->feedbacksOf[*device];
    // Ids run fb-1, fb-2 and so on; the number moves only when a feedback is kept, so refusals
    // leave no gaps.
    PromoFeedback kept{"fb-" + std::to_string(desk->nextFeedback++), *device, *email, *content,
                       static_cast<int>(type->get<long long>())};
    // Stored as a copy, since the answer below still reads the id from kept.
    desk->feedbacks.push_back(kept);
    answer(kept.id, "Thanks for your feedback!");
  });
}

}  // namespace backend
