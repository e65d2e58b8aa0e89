/*
 * Fetches the web game list, builds one row per game and takes a tapped game through an advert to
 * the web game scene. Start launches LoadHtml5Games, which passes the checked list to SetData; a
 * row's tap or `autoPick` reaches OnClickBanner, which starts PlayHtml5Game. That routine hands
 * the game to LevelController, fetches the page if needed while the advert runs, then loads the
 * scene. The list and the pages share one download client, made on first use.
 */
#include "online/ads/banners/LoopBannerListScreen.h"

#include <filesystem>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/SongArchiveCheck.h"
#include "content/net/HttpRequestClient.h"
#include "core/play/level/LevelController.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "online/ads/banners/Html5GamePages.h"
#include "online/ads/banners/WebGameTexts.h"
#include "online/clients/AssetClient.h"
#include "online/clients/BackendSettings.h"
#include "online/clients/FileDownloaderClient.h"
#include "platform/PlatformServices.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {
using namespace engine;

namespace {
// Rows are placed downwards from the first: -300, -450, -600 and so on.
constexpr float kLoopBannerRowHeight = 150;
constexpr float kLoopBannerFirstRow = -300;

// Runs a download to its end, keeping its last record and telling each progress.
Routine LoopBannerDownload(HttpRoutine download, std::shared_ptr<HttpResult> last,
                           std::function<void(float)> onProgress) {
  // A step without a value is a wait, passed on to the engine. A step with one overwrites `*last`,
  // so after the loop it holds the outcome, and callers take anything but an HttpClientResponse as
  // a failure.
  while (download.MoveNext()) {
    if (!download.HasValue()) {
      Wait step = download.Current();
      co_await step;
      continue;
    }
    *last = download.Value();
    if (const auto* progress = As<HttpProgress>(*last); progress && onProgress) onProgress(progress->Progress);
  }
}
}  // namespace

// The configured address goes before the backend's. Empty means neither is set, and LoadHtml5Games
// then shows that there are no games unless it was given a JSON text.
std::string LoopBannerListScreen::ListAddress() {
  if (!GameConfig::HTML5_GAME_URL.empty()) return GameConfig::HTML5_GAME_URL;
  const BackendSettings& backend = BackendSettings::Current();
  return backend.Configured() ? backend.baseUrl + kBackendListPath : "";
}

IAssetClient& LoopBannerListScreen::Downloads() {
  if (!downloads_) {
    // The limits are read once, when the client is made, so a later change of request_time_out has
    // no effect on this screen. Zero or less gives 15000 ms.
    HttpRequestClient::Limits limits;
    limits.maxReplyBytes = Html5GamePages::kMaxPageBytes;
    limits.timeoutMs = GameConfig::request_time_out > 0 ? GameConfig::request_time_out : 15000;
    downloads_ = std::make_shared<AssetClient>(this, std::make_shared<HttpRequestClient>(limits));
  }
  return *downloads_;
}

void LoopBannerListScreen::Start() {
  SceneController::Start();
  StartCoroutine(LoadHtml5Games());
  SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr);
}

Routine LoopBannerListScreen::LoadHtml5Games() {
  const std::string url = ListAddress();
  if (url.empty() && !html5GameJson) {
    ShowStatus({});
    co_return;
  }
  // Stays empty when the address is refused or nothing came. Read is then not called, as it would
  // report an empty text as unreadable; the default list counts as complete, so SetData clears the
  // rows.
  std::string text;
  html5Games.clear();
  // A given text goes before any download. The address still serves as its origin, so without one
  // only packaged games pass.
  if (html5GameJson) {
    text = *html5GameJson;
  } else if (!Html5GameList::IsAllowedAddress(url)) {
    Debug::LogWarning("web games: the list's address is refused: " + url);
  } else if (const std::string path = FileDownloaderClient::LocalPathFor(url); !path.empty()) {
    if (Text* t = statusText.get()) t->text = WebGameTexts::Translate("Loading games...");
    // A copy older than the song data's hours is fetched again.
    auto last = std::make_shared<HttpResult>();
    co_await LoopBannerDownload(Downloads().Download(url, path, GameConfig::NUM_HOUR_EXPIRE_SONGDATA, true, "", true),
                                last, nullptr);
    // The kept file is a fallback only when NUM_HOUR_EXPIRE_SONGDATA is above zero.
    if (const auto* response = As<HttpClientResponse>(*last)) {
      text = response->Text();
    } else if (auto kept = File::ReadAllText(path); kept && GameConfig::NUM_HOUR_EXPIRE_SONGDATA > 0) {
      // Offline: the copy kept from an earlier visit, however old.
      Debug::LogWarning("web games: the list did not come, showing the kept one");
      text = *kept;
    } else {
      Debug::LogWarning("web games: the list did not come");
    }
  }
  // No text (the download failed): a list of no games.
  const Html5GameList list =
      text.empty() ? Html5GameList{} : Html5GameList::Read(text, url, BackendSettings::Current().baseUrl);
  for (const std::string& why : list.skipped) Debug::LogWarning("web games: left out " + why);
  for (const Html5GameData& g : list.games)
    DebugLogger::LogInfo("LoopBannerListScreen :: LoadHtml5Games :: html5GameData: " + g.bannerText + " " + g.fileUrl);
  if (!list.complete) {
    // The rows shown before stay; the player is told, and BACK leads out.
    if (Text* t = statusText.get()) t->text = WebGameTexts::Translate(kUnreadableText);
    co_return;
  }
  html5Games = list.games;
  SetData(html5Games);
}

void LoopBannerListScreen::ShowStatus(const std::vector<Html5GameData>& games) {
  if (Text* t = statusText.get()) t->text = games.empty() ? WebGameTexts::Translate("No web games right now") : "";
}

void LoopBannerListScreen::SetData(const std::vector<Html5GameData>& games) {
  ShowStatus(games);
  Transform* parent = loopGameBannerParent.get();
  LoopGameBanner* source = loopGameBannerTemplate.get();
  if (parent && source) {
    // Every child of the parent is destroyed, so the template must not live under it. Going from
    // the last to the first keeps the indexes right even if a child leaves at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) Object::Destroy(parent->GetChild(i)->gameObject());
    float y = kLoopBannerFirstRow;
    for (const Html5GameData& g : games) {
      LoopGameBanner* banner = Object::Instantiate(source, parent, false);
      banner->gameObject()->name = "Game:" + g.bannerText;
      // The copy is switched on whatever state the template is in.
      banner->gameObject()->SetActive(true);
      if (auto* rect = dynamic_cast<RectTransform*>(banner->transform())) rect->anchoredPosition = {0, y};
      banner->SetData(g);
      banner->loopBannerListScreen = this;
      y -= kLoopBannerRowHeight;
    }
  }
  // Cleared before the pick, so a later SetData does not start the game again. Of several games
  // with the same caption only the first is started.
  if (!autoPick.empty()) {
    const std::string wanted = autoPick;
    autoPick.clear();
    bool found = false;
    for (const Html5GameData& g : games)
      if (!found && g.bannerText == wanted) {
        found = true;
        OnClickBanner(g);
      }
    if (!found) Debug::LogWarning("web games: no game named " + wanted);
  }
}

void LoopBannerListScreen::OnClickBanner(const Html5GameData& game) {
  // Once a scene load has begun, a tap neither starts a game nor sends the event.
  if (isLoadingSceneStarted()) return;
  StartCoroutine(PlayHtml5Game(game));
  platform::PlatformServices::analytics().NewDesignEvent(kStartEvent + game.bannerText);
}

// Takes the game by value: the routine runs on over many frames, while the caller's reference may
// end with the list or row behind it.
Routine LoopBannerListScreen::PlayHtml5Game(Html5GameData game) {
  // Shared with the advert's callbacks, which may still come after the wait has run out and this
  // routine has ended.
  auto isClose = std::make_shared<bool>(false);
  // Taken before the advert and the download, so download time counts towards kAdWaitSeconds. If
  // the page took longer than that, the wait below ends at once.
  const float startTime = Time::realtimeSinceStartup();
  LevelController::Ensure().html5GameData = std::make_shared<const Html5GameData>(game);
  // An advert that was not shown ends the wait just as a closed one does; if neither callback
  // comes, the time limit ends it.
  SceneFlowServices::Ads().ShowAdsAndLoading(
      true,
      [isClose](bool shown) {
        if (!shown) *isClose = true;
      },
      [isClose] { *isClose = true; });
  if (!game.isStreamming) {
    // Fetched into memory while the advert shows: only a page that matches
    // its SHA-256 goes into the cache. The scene checks the page again and
    // fetches it itself when this failed.
    const auto path = Html5GamePages::GetPathForUrl(game);
    // The kept page is judged by its digest, not its age: a file that matches the list's SHA-256
    // saves the download, and a new digest in the list forces one.
    const auto kept = path ? File::ReadAllBytes(*path) : std::nullopt;
    if (path && (!kept || SongArchiveCheck::Sha256Of(*kept) != game.sha256)) {
      auto last = std::make_shared<HttpResult>();
      co_await LoopBannerDownload(Downloads().Download(game.fileUrl, *path, 0, false, "", false), last,
                                  [](float progress) {
                                    // Looked up anew at each progress, since the loading view may
                                    // not be there.
                                    if (SceneLoading* loading = SceneLoading::Instance())
                                      loading->ShowCustomLoadingText(WebGameTexts::DownloadText(progress));
                                  });
      if (const auto* response = As<HttpClientResponse>(*last)) {
        // On a mismatch nothing is written, so an older file at that path stays as it was.
        if (SongArchiveCheck::Sha256Of(response->Data()) != game.sha256) {
          Debug::LogWarning("web game: the downloaded page does not match its SHA-256; not kept");
        } else {
          // The cache path repeats the host and the folders of the page's address, so these must
          // exist before the write.
          Directory::CreateDirectory(std::filesystem::path(*path).parent_path().string());
          if (File::WriteAllBytes(*path, response->Data())) Debug::Log("web game: page downloaded to " + *path);
        }
      }
    }
  }
  while (!*isClose && Time::realtimeSinceStartup() - startTime <= kAdWaitSeconds) co_await NextFrame();
  // Reached whether or not the page could be fetched.
  LoadScene(SCENE_GAME_HTML5);
}

}  // namespace game
