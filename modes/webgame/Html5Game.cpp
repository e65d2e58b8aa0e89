/*
 * Runs one web page as a scene, from the level's html5GameData to the return to mode select. Start
 * creates the web view, hooks its callbacks and starts LoadWebGameRoutine, which puts the page at
 * its cache path, loads it and shows the view. After a successful page load the start script runs
 * with a delay, and the page's tap calls drive the interstitial count. Hiding the view sends the
 * stop script and leaves the scene.
 */
#include "modes/webgame/Html5Game.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/SongArchiveCheck.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/text/Uri.h"
#include "engine/threads/MainThread.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "modes/webgame/WebPageText.h"
#include "online/ads/banners/Html5GamePages.h"
#include "online/ads/banners/WebGameTexts.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
using namespace engine;

namespace {
void LogScriptResult(const std::string& error, const std::string& result) {
  if (!error.empty()) DebugLogger::LogInfo("Could not run javascript. Error: " + error);
  else DebugLogger::LogInfo("Javascript was executed successfully. Result: " + result);
}
}  // namespace

// Pieces are split before they are decoded, so an encoded "&" or "=" stays inside its key or
// value. From "?a=1&b&c=2=3&a=4" only a is kept, with the value 4: b has no "=", c has two, and a
// repeated key takes its last value.
std::map<std::string, std::string> Html5Game::ParseQuery(const std::string& query) {
  std::map<std::string, std::string> out;
  const size_t start = query.find_first_not_of('?');
  if (start == std::string::npos) return out;
  const std::string rest = query.substr(start);
  size_t at = 0;
  while (at <= rest.size()) {
    size_t end = rest.find('&', at);
    if (end == std::string::npos) end = rest.size();
    const std::string part = rest.substr(at, end - at);
    const size_t eq = part.find('=');
    // Exactly two pieces: one "=", no more.
    if (eq != std::string::npos && part.find('=', eq + 1) == std::string::npos)
      out[Uri::UnescapeDataString(part.substr(0, eq))] = Uri::UnescapeDataString(part.substr(eq + 1));
    at = end + 1;
  }
  return out;
}

void Html5Game::Start() {
  SceneController::Start();
  if (const LevelController* level = LevelController::ins; level && level->html5GameData)
    html5GameData = *level->html5GameData;
  if (auto* icon = SceneLoadingIcon::Instance()) icon->EndLoading();
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
  webView = std::make_shared<platform::WebView>([](std::function<void()> fn) { MainThread::Post(std::move(fn)); });
  webView->SetFullScreen();
  // A page from a file reaches no other file.
  webView->allowFileAccessFromFileURLs = false;
  current = this;
  // An OnEnable that ran before this point found no view and set nothing, so the callbacks are
  // hooked here, ahead of the load that triggers them.
  OnEnable();
  StartCoroutine(LoadWebGameRoutine());
}

void Html5Game::OnEnable() {
  if (!webView) return;
  // The callbacks hold a Ref and test it on each call instead of capturing this, so a call that
  // comes when the scene object is gone does nothing.
  Ref<Html5Game> self(this);
  webView->onShown = [self](platform::WebView& v) {
    if (Html5Game* g = self.get()) g->OnShown(v);
  };
  webView->onHidden = [self](platform::WebView& v) {
    if (Html5Game* g = self.get()) g->OnHidden(v);
  };
  webView->onPageStarted = [self](platform::WebView& v) {
    if (Html5Game* g = self.get()) g->OnPageStarted(v);
  };
  webView->onPageFinished = [self](platform::WebView& v, const std::string& e) {
    if (Html5Game* g = self.get()) g->OnPageFinished(v, e);
  };
  webView->onMessageReceived = [self](platform::WebView& v, const std::string& url) {
    if (Html5Game* g = self.get()) g->OnPageCall(v, url);
  };
}

void Html5Game::OnDisable() {
  if (!webView) return;
  webView->onShown = nullptr;
  webView->onHidden = nullptr;
  webView->onPageStarted = nullptr;
  webView->onPageFinished = nullptr;
  webView->onMessageReceived = nullptr;
}

void Html5Game::OnDestroy() {
  // Cleared only by the scene that is registered, so a later scene's entry survives the end of an
  // earlier one.
  if (current.get() == this) current = nullptr;
}

Routine Html5Game::LoadWebGameRoutine() {
  const auto path = Html5GamePages::GetPathForUrl(html5GameData);
  if (!path) {
    Fail("the page's address leaves the cache: " + html5GameData.fileUrl);
    co_return;
  }
  if (html5GameData.isStreamming) {
    const auto packaged = SafePath::JoinRelative(Application::streamingAssetsPath(), html5GameData.fileUrl);
    // A copy already at the cache path is used as it is; the packaged file is needed only when
    // there is none.
    if (!File::Exists(*path)) {
      Directory::CreateDirectory(std::filesystem::path(*path).parent_path().string());
      if (!packaged || !File::Copy(*packaged, *path)) {
        Fail("the packaged page is missing: " + html5GameData.fileUrl);
        co_return;
      }
    }
    DebugLogger::LogInfo("Load from streaming asset : " + html5GameData.fileUrl);
  } else {
    co_await FetchPage(*path);
    // FetchPage returns no value, so failure_ tells whether it worked. Fail has already put up the
    // panel by then.
    if (!failure_.empty()) co_return;
  }
  DebugLogger::LogInfo("Load URL: " + *path);
  webView->Load("file://" + *path);
  while (webView->isLoading()) {
    if (Text* t = loadingText.get()) t->text = WebGameTexts::LoadingText(webView->progress());
    co_await FixedStep();
  }
  if (Text* shown = pageText.get()) {
    const std::optional<std::string> html = File::ReadAllText(*path);
    const WebPageText page = WebPageText::Read(html ? *html : std::string());
    // The blank line goes in only between a title and a body that are both there. A file that
    // cannot be read counts as an empty page.
    shown->text = page.title + (!page.title.empty() && !page.body.empty() ? "\n\n" : "") + page.body;
  }
  webView->showWhenFinished = true;
  webView->javaScriptEnabled = true;
  EndLoadingOverlay();
  webView->Show();
}

// The path is taken by value because the coroutine still needs it after its waits, when a caller's
// string might be gone.
Routine Html5Game::FetchPage(std::string path) {
  // A page already here and whole is not fetched again.
  if (auto bytes = File::ReadAllBytes(path);
      bytes && !bytes->empty() && SongArchiveCheck::Sha256Of(*bytes) == html5GameData.sha256) {
    fetched_ = false;
    co_return;
  }
  auto request = WebRequest::Get(html5GameData.fileUrl);
  request->maxReplyBytes = Html5GamePages::kMaxPageBytes;
  auto operation = request->Send();
  while (!request->isDone()) {
    if (Text* t = loadingText.get()) t->text = WebGameTexts::DownloadText(request->downloadProgress());
    co_await NextFrame();
  }
  if (request->result() != WebRequest::Result::Success || request->data().empty()) {
    Fail("the page could not be downloaded: " + (request->error().empty() ? "empty reply" : request->error()));
    co_return;
  }
  // Checked before the write, so a reply with another digest leaves whatever is stored at the path
  // untouched.
  if (SongArchiveCheck::Sha256Of(request->data()) != html5GameData.sha256) {
    Fail("the downloaded page does not match its SHA-256");
    co_return;
  }
  Directory::CreateDirectory(std::filesystem::path(path).parent_path().string());
  if (!File::WriteAllBytes(path, request->data())) {
    Fail("the page could not be stored");
    co_return;
  }
  fetched_ = true;
  Debug::Log("web game: page downloaded to " + path);
}

void Html5Game::EndLoadingOverlay() {
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
  if (Text* t = loadingText.get()) t->gameObject()->SetActive(false);
}

// Keeps the reason for failure() and the log, while the player gets a general translated text. The
// overlay and the loading text go before the panel comes up. This does not stop the calling
// routine, so each caller returns right after it.
void Html5Game::Fail(const std::string& why) {
  failure_ = why;
  Debug::LogWarning("web game: " + why);
  EndLoadingOverlay();
  if (GameObject* panel = failurePanel.get()) panel->SetActive(true);
  if (Text* t = failureText.get()) t->text = WebGameTexts::Translate(WebGameTexts::kFailed);
}

Routine Html5Game::RunScriptAfter(std::string script, float seconds) {
  co_await Seconds(seconds);
  // Tested after the wait, since the view is used only then.
  if (!webView) co_return;
  webView->EvaluateJavaScript(script, LogScriptResult);
}

void Html5Game::OnShown(platform::WebView& view) {
  DebugLogger::LogInfo("WebView Show");
  if (GameObject* page = pageShown.get()) page->SetActive(true);
  view.AddUrlScheme(kScheme);
}

void Html5Game::OnPageStarted(platform::WebView&) { DebugLogger::LogInfo("WebView Load Start"); }

// A load that ends in an error starts no script. The start script is scheduled for every other
// finished load, not just the first, one second later.
void Html5Game::OnPageFinished(platform::WebView&, const std::string& error) {
  if (!error.empty()) {
    DebugLogger::LogInfo("Webview failed to load requested content. Error: " + error);
    return;
  }
  DebugLogger::LogInfo("Webview finished loading requested content successfully.");
  StartCoroutine(RunScriptAfter(jsStartGame, 1));
}

void Html5Game::OnPageCall(platform::WebView&, const std::string& url) {
  DebugLogger::LogInfo("Found a url scheme match : " + url);
  auto uri = Uri::TryParse(url);
  const std::string action = uri ? uri->host : "";
  const std::string query = uri ? uri->query : "";
  (void)ParseQuery(query);  // no action reads its parameters yet
  DebugLogger::LogInfo("Query: " + query);
  DebugLogger::LogInfo("Action: " + action);
  if (action == "tap") OnTapScreen();
}

// Counts taps up to NUM_LOOP_CHARACTER_SHOW_ADS, then asks for an interstitial if the gap allows.
// After an ad at second 100, a tap at 120 with the mark reached shows nothing and the count goes
// on rising; a tap at 130 passes, shows the ad and resets the count to 0. The first ad never waits
// for the gap, because lastAdAt_ starts at minus infinity.
void Html5Game::OnTapScreen() {
  DebugLogger::LogInfo("OnTapScreen " + std::to_string(tapCount));
  ++tapCount;
  if (tapCount < GameConfig::NUM_LOOP_CHARACTER_SHOW_ADS) return;
  // Never two interstitials within half a minute: the count waits at its mark.
  const float now = Time::time();
  if (now - lastAdAt_ < kAdGapSeconds) return;
  lastAdAt_ = now;
  tapCount = 0;
  SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr);
}

void Html5Game::OnHidden(platform::WebView& view) {
  DebugLogger::LogInfo("WebView Hide");
  if (GameObject* page = pageShown.get()) page->SetActive(false);
  // Sent before the scene change, while this scene still holds the view.
  view.EvaluateJavaScript(kStopScript, LogScriptResult);
  OnGoToHome();
}

void Html5Game::Close() {
  // Closing before the view ever showed still leaves for the hub.
  if (webView && webView->isShown()) webView->Hide();
  else OnGoToHome();
}

void Html5Game::OnGoToHome() { LoadScene(SCENE_MODE_SELECT); }

void Html5Game::OnClickButton() { DebugLogger::LogInfo("OnClickButton"); }

// False means that there is no current scene, no view, or a view that is not shown. True says only
// that the navigation was requested, not that the page loaded.
bool Html5Game::NavigateCurrent(const std::string& address) {
  Html5Game* game = current.get();
  if (!game || !game->webView || !game->webView->isShown()) return false;
  game->webView->Navigate(address);
  return true;
}

}  // namespace game
