/*
 * Fills an advertising slot with a banner from a list fetched once per run and shared by the
 * slots. Update keeps calling RequestBanners until its conditions are met and one request is out,
 * then waits for the list to appear in RunBanners. Each slot then decides once: Choose picks its
 * banner, and SetData shows the caption and starts the picture downloads. A click opens the link,
 * tells analytics and counts a hit under a key made of the slot's id and the day.
 */
#include "online/ads/banners/BannerAds.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/delivery/ImageDownloader.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/text/DateTime.h"
#include "engine/text/Uri.h"
#include "engine/web/WebRequest.h"
#include "misc/analytics/AnalyticsHub.h"
#include "online/ads/banners/WebGameTexts.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/GSHelper.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "ui/home/HomeServices.h"

namespace game {

// What the slots share: the request flag, the fetched list, the week banners and whether the home
// full-screen banner was shown.
BannerAds::RunBanners& BannerAds::OfRun() { return engine::GameRun::Part<RunBanners>(); }

namespace {
std::string BannerAdsLower(std::string text) {
  // tolower is undefined for negative values, which a plain char can hold for bytes above 127;
  // hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

IPlayScreenAds* BannerAdsNetwork() { return PlayScreenServices::ads; }
}  // namespace

std::string BannerAds::AppGameId() { return engine::Application::identifier + ".Android"; }

// A week goes by the singer of its first song, and weeks without songs are left out. With no level
// controller the result is empty, and WeekBannersOf then takes no week as already present.
std::vector<std::string> BannerAds::GameWeekNames() {
  std::vector<std::string> names;
  LevelController* level = LevelController::ins;
  if (!level) return names;
  // Every week of the catalogue, its last one too.
  for (int w = 0; w <= level->GetMaxWeekLocal(); ++w) {
    const auto songs = level->GetWeekSong(w);
    if (!songs.empty()) names.push_back(songs.front()->singer);
  }
  return names;
}

// Keeps the banners of weeks this game does not have, one a week, in list order.
std::vector<BannerData> BannerAds::WeekBannersOf(const std::vector<BannerData>& list,
                                                 const std::vector<std::string>& gameWeeks) {
  std::vector<BannerData> out;
  std::set<std::string> seen;
  for (const BannerData& b : list) {
    // The game id only has to contain "android", in any letter case.
    if (b.week.empty() || BannerAdsLower(b.gameId).find("android") == std::string::npos) continue;
    if (std::find(gameWeeks.begin(), gameWeeks.end(), b.week) != gameWeeks.end()) continue;
    // insert reports true only for a week not seen before, so the first banner of a week wins and
    // later ones are dropped.
    if (seen.insert(b.week).second) out.push_back(b);
  }
  return out;
}

// The rules go from the most specific to the most general, and each is tried on the whole list
// before the next. So a banner for this exact app wins even when it stands last and a general
// "Android" one stands first. The second rule looks at the week alone, ignoring letter case as
// well as the banner's gameId and adsId.
std::optional<BannerData> BannerAds::Choose(const std::vector<BannerData>& list,
                                            const std::optional<std::string>& appGameId, const std::string& slotId) {
  const std::string lowerId = BannerAdsLower(slotId);
  const std::function<bool(const BannerData&)> rules[] = {
      [&](const BannerData& b) { return appGameId && b.gameId == *appGameId && b.adsId == slotId; },
      [&](const BannerData& b) { return BannerAdsLower(kResultPrefix + b.week) == lowerId; },
      [&](const BannerData& b) { return b.gameId == "Android" && b.adsId == slotId; },
  };
  for (const auto& rule : rules) {
    auto it = std::find_if(list.begin(), list.end(), rule);
    if (it != list.end()) return *it;
  }
  return std::nullopt;
}

// Numbers are not padded: month 3 and day 5 end the key in "-3-5", not "-03-05". A change of
// format would split a day's hits over two keys.
std::string BannerAds::HitKey(const std::string& eventName, int year, int month, int day) {
  return eventName + "-" + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

// Gives year, month and day in that order, which CountClickHit relies on by index. A missing
// object, a member that is no number, month 13 or day 0 gives nothing, and then no hit is counted.
std::optional<std::vector<int>> BannerAds::ReadDate(const std::string& answer) {
  auto doc = engine::Json::Parse(answer);
  if (!doc || !doc->IsObject()) return std::nullopt;
  std::vector<int> date;
  for (const char* member : {"year", "month", "day"}) {
    const engine::JsonNode n = (*doc)[member];
    if (!n.IsNumber()) return std::nullopt;
    date.push_back(n.AsInt());
  }
  if (date[1] < 1 || date[1] > 12 || date[2] < 1 || date[2] > 31) return std::nullopt;
  return date;
}

std::optional<std::vector<BannerData>> BannerAds::ReadCloudBanners(const std::string& value) {
  std::string text = value;
  // The operators may keep the list as a JSON text rather than an object.
  if (auto doc = engine::Json::Parse(value); doc && doc->IsString()) text = doc->Value();
  auto list = GSHelper::ReadBanners(text);
  // No value means the text could not be read, which callers tell apart from a list that is merely
  // empty.
  if (!list) return std::nullopt;
  return list->list;
}

// Runs on every Update, so each unmet condition simply means trying again on the next one, for
// example until the remote settings have loaded.
void BannerAds::RequestBanners() {
  RemoteConfig* remote = RemoteConfig::ins;
  if (GameConfig::USE_ALT_ADS_BANNER == 0 || !remote || !remote->isLoad || OfRun().isRequested || !isLoadFromServer ||
      GameConfig::IS_SHOW_MY_ADS_POPUP < 1)
    return;
  appGameId = AppGameId();
  if (GameConfig::IS_GET_BANNER_FROM_CLOUD_CONFIG >= 1 && GameConfig::IS_CALL_API_REQUEST >= 1) {
    platform::CloudConfigService& cloud = platform::PlatformServices::cloudConfig();
    cloud.SetEnvironmentId(kCloudEnvironmentId);
    // The callback is bound to no slot: it writes to the run's shared state, so it does not matter
    // whether the asking slot still exists when the answer comes.
    cloud.FetchConfigs(nlohmann::json{{"isPremium", false}}, nlohmann::json{{"gameId", *appGameId}},
                       &BannerAds::OnRemoteBannersFetched);
  } else {
    GSHelper::Instance().RQGetAdsData(appGameId, id, [](std::optional<BannerDataList> reply) {
      if (reply) OfRun().listBanner = std::move(reply->list);
    });
  }
  // Raised on sending, not on the answer, or every frame until the reply would send another
  // request. A request that fails is not repeated by this code.
  OfRun().isRequested = true;
}

// Only freshly fetched settings fill the list; with cached or default ones it stays as it was and
// the slots go on waiting.
void BannerAds::OnRemoteBannersFetched(platform::ConfigOrigin origin) {
  if (origin == platform::ConfigOrigin::Cached) {
    DebugLogger::LogInfo("No settings loaded this session; using cached values from a previous session.");
    return;
  }
  if (origin == platform::ConfigOrigin::Default) {
    DebugLogger::LogInfo("No settings loaded this session; using default values.");
    return;
  }
  const std::string value = platform::PlatformServices::cloudConfig().GetJson(kCloudBannerKey, "{}");
  DebugLogger::LogInfo(value);
  if (auto list = ReadCloudBanners(value)) OfRun().listBanner = std::move(*list);
}

void BannerAds::Update() {
  RequestBanners();
  // An unset list means no answer yet; an empty one is an answer and ends the wait.
  if (isProcessed || !OfRun().listBanner) return;
  // Raised before the checks below, so whatever they decide is final for this slot.
  isProcessed = true;
  // Done ahead of the early returns, so the week banners are ready even when this slot shows
  // nothing.
  OfRun().listWeekBanner = WeekBannersOf(*OfRun().listBanner, GameWeekNames());
  if (!gameObject()->activeInHierarchy() || OfRun().listBanner->empty()) return;
  std::optional<BannerData> chosen = Choose(*OfRun().listBanner, appGameId, id);
  if (!chosen) {
    if (engine::GameObject* panel = gShow.get()) panel->SetActive(false);
    return;
  }
  // The home full-screen banner opens once a run. The network's own banner is hidden while it is
  // up, and Close brings it back.
  if (id == kHomeFullscreenId) {
    if (OfRun().isHomeFullscreenShown) return;
    if (IPlayScreenAds* ads = BannerAdsNetwork()) ads->hideBannerView(true);
    OfRun().isHomeFullscreenShown = true;
  }
  if (engine::GameObject* panel = gShow.get()) panel->SetActive(true);
  SetData(*chosen);
}

// The link and caption are set at once; the pictures follow when their downloads end, by which
// time the slot may be gone, so the callbacks hold a Ref and check it.
void BannerAds::SetData(const BannerData& banner) {
  url = banner.url;
  // The slot's id names the picture files: only a plain name does.
  const bool namesFile = engine::SafePath::IsSafeId(id);
  Ref<BannerAds> self(this);
  if (!banner.imageUrl.empty() && namesFile)
    ImageDownloader::download(banner.imageUrl, id, "image", [self](bool stored) {
      BannerAds* slot = self.get();
      if (!stored || !slot) return;
      if (engine::Image* picture = slot->image.get())
        if (auto sprite = ImageDownloader::loadSprite(slot->id)) {
          picture->sprite = sprite;
          picture->gameObject()->SetActive(true);
        }
    });
  // The "bg" suffix keeps the two files of a slot apart: slot "home" stores "home" and "homebg".
  if (!banner.bgUrl.empty() && namesFile)
    ImageDownloader::download(banner.bgUrl, id + "bg", "image", [self](bool stored) {
      BannerAds* slot = self.get();
      if (!stored || !slot) return;
      if (engine::Image* picture = slot->imageBg.get()) {
        if (auto sprite = ImageDownloader::loadSprite(slot->id + "bg")) picture->sprite = sprite;
        picture->gameObject()->SetActive(true);
      }
    });
  // The in-house banners come in English; the player reads them in their language.
  if (engine::Text* caption = text.get())
    caption->text = banner.text.empty() ? "" : WebGameTexts::Translate(banner.text);
  // Also set here so that a banner handed straight to SetData is not replaced by Update's own
  // choice.
  isProcessed = true;
}

void BannerAds::OnClick() {
  HomeServices::OpenAdvertisedLink(url);
  if (auto& events = AnalyticsHub::Instance().BannerAdsEvent) events->OnClick(id);
  StartCoroutine(CountClickHit(id));
}

void BannerAds::Close() {
  if (!isProcessed || id != kHomeFullscreenId) return;
  if (IPlayScreenAds* ads = BannerAdsNetwork()) ads->showBannerView(false);
}

// The name is taken by value because the coroutine goes on after its caller has returned.
engine::Routine BannerAds::CountClickHit(std::string eventName) {
  // Without a backend there is no time or counter service to ask.
  const BackendSettings& backend = BackendSettings::Current();
  if (GameConfig::IS_CALL_API_REQUEST < 1 || !backend.Configured()) co_return;
  auto timeRequest = engine::WebRequest::Get(backend.baseUrl + "/api/Time/current/zone?timeZone=Europe/Amsterdam");
  timeRequest->timeout = kServiceTimeoutSeconds;
  co_await timeRequest->Send();
  std::vector<int> date;
  // A failed request falls back on the device's clock, while an answer that cannot be read as a
  // date counts nothing.
  if (timeRequest->result() != engine::WebRequest::Result::Success) {
    const engine::DateTime now = engine::DateTime::Now();
    date = {now.Year(), now.Month(), now.Day()};
  } else if (auto read = ReadDate(timeRequest->text())) {
    date = *read;
  } else {
    engine::Debug::LogWarning("The time service's answer is not a date: no hit counted");
    co_return;
  }
  const std::string key = HitKey(eventName, date[0], date[1], date[2]);
  // The key is escaped since it becomes one path segment: a space turns into "%20" and a slash
  // cannot split it.
  auto hit = engine::WebRequest::Get(backend.baseUrl + "/hit/velmora/" + engine::Uri::EscapeDataString(key));
  hit->timeout = kServiceTimeoutSeconds;
  // Nothing waits for the reply, and a lost hit goes unnoticed by the player.
  hit->SendWithCallback([](engine::WebRequest&) {});
}

}  // namespace game
