#pragma once
// The web view stand-in: a page is a local file, loading advances over a few
// main-thread steps, pages "navigate" when told to, and scripts answer with
// scripted results. Nothing is rendered and no script is run.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Delivery.h"

namespace platform {

struct WebViewFrame {
  float x = 0, y = 0, width = 0, height = 0;
};

class WebView : public std::enable_shared_from_this<WebView> {
 public:
  using ScriptCallback = std::function<void(const std::string& error, const std::string& result)>;

  explicit WebView(Poster poster = {}) : poster_(std::move(poster)) {}

  void SetFullScreen() { fullScreen_ = true; }
  void SetFrame(WebViewFrame f) {
    frame_ = f;
    fullScreen_ = false;
  }
  bool isFullScreen() const { return fullScreen_; }

  // Accepts "file://" and packaged ("jar:file://...!/assets/") addresses only;
  // page-started now, progress and page-finished over the following steps.
  void Load(const std::string& fileUrl);
  bool isLoading() const { return loading_; }
  float progress() const { return progress_; }
  const std::string& url() const { return url_; }

  void Show();
  void Hide();
  bool isShown() const { return shown_; }

  void AddUrlScheme(const std::string& scheme);
  void RemoveUrlScheme(const std::string& scheme);
  // The page navigates: an address of a registered scheme comes back as a
  // message and loads nothing; other addresses are only recorded.
  void Navigate(const std::string& address);

  void EvaluateJavaScript(const std::string& script, ScriptCallback onDone);

  bool showWhenFinished = false;
  bool javaScriptEnabled = false;
  // Whether a page loaded from a file may read other files; the game turns it off.
  bool allowFileAccessFromFileURLs = true;
  int loadSteps = 2;  // main-thread steps a load takes (at least 1)
  // Scripted answers: script -> (error, result); other scripts succeed with "".
  std::map<std::string, std::pair<std::string, std::string>> scriptResults;
  std::vector<std::string> evaluatedScripts;
  std::vector<std::string> navigations;

  std::function<void(WebView&)> onShown;
  std::function<void(WebView&)> onHidden;
  std::function<void(WebView&)> onPageStarted;
  std::function<void(WebView&, const std::string& error)> onPageFinished;
  std::function<void(WebView&, const std::string& url)> onMessageReceived;

 private:
  void Step(int generation);
  void Post(std::function<void()> fn);

  Poster poster_;
  WebViewFrame frame_;
  bool fullScreen_ = false;
  bool loading_ = false;
  bool shown_ = false;
  float progress_ = 0;
  int stepsDone_ = 0;
  int generation_ = 0;
  std::string url_;
  std::string path_;
  std::string pendingError_;
  std::set<std::string> schemes_;
};

}  // namespace platform
