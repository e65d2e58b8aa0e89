/*
 * Acts out page loads as a chain of small steps. Load checks the address and queues the first
 * Step, each Step queues the next until loadSteps is reached, and the last one reports through
 * onPageFinished. Without a poster, Post runs its function at once, so the whole load ends inside
 * Load. generation_ ties steps to their load.
 */
#include "platform/nativekit/WebView.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "engine/files/File.h"

namespace platform {
namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

void WebView::Post(std::function<void()> fn) {
  if (poster_) poster_(std::move(fn));
  else fn();
}

void WebView::Load(const std::string& fileUrl) {
  ++generation_;  // a new load supersedes steps of the previous one
  url_ = fileUrl;
  loading_ = true;
  progress_ = 0;
  stepsDone_ = 0;
  pendingError_.clear();
  auto path = engine::Application::MapFileUrl(fileUrl);
  // Errors wait here until the last Step hands them to onPageFinished, so a bad address still gets
  // page-started first.
  if (!path) pendingError_ = "Unsupported address: " + fileUrl;
  else if (!engine::File::Exists(*path)) pendingError_ = "File not found: " + fileUrl;
  path_ = path.value_or("");
  if (onPageStarted) onPageStarted(*this);
  // Queued steps hold the view weakly, so they do not keep it alive.
  std::weak_ptr<WebView> weak = weak_from_this();
  int generation = generation_;
  auto step = [weak, generation] {
    if (auto self = weak.lock()) self->Step(generation);
  };
  if (weak.expired()) {
    // Not held by a shared_ptr (a plain local): finish in place.
    for (int i = 0; i < std::max(1, loadSteps) && loading_; ++i) Step(generation);
    return;
  }
  Post(step);
}

void WebView::Step(int generation) {
  if (generation != generation_ || !loading_) return;
  int steps = std::max(1, loadSteps);
  ++stepsDone_;
  // With loadSteps 2 this gives 0.5, then 1.0.
  progress_ = std::min(1.0f, static_cast<float>(stepsDone_) / steps);
  if (stepsDone_ < steps) {
    std::weak_ptr<WebView> weak = weak_from_this();
    if (!weak.expired()) {
      Post([weak, generation] {
        if (auto self = weak.lock()) self->Step(generation);
      });
    }
    return;
  }
  loading_ = false;
  // Copied, because the callback may call Load, which clears pendingError_.
  std::string error = pendingError_;
  if (onPageFinished) onPageFinished(*this, error);
  if (showWhenFinished) Show();
}

void WebView::Show() {
  if (shown_) return;
  shown_ = true;
  if (onShown) onShown(*this);
}

void WebView::Hide() {
  if (!shown_) return;
  shown_ = false;
  if (onHidden) onHidden(*this);
}

void WebView::AddUrlScheme(const std::string& scheme) { schemes_.insert(Lower(scheme)); }
void WebView::RemoveUrlScheme(const std::string& scheme) { schemes_.erase(Lower(scheme)); }

// With "game" registered, "Game:close" reaches onMessageReceived whole; the address is recorded
// either way.
void WebView::Navigate(const std::string& address) {
  navigations.push_back(address);
  auto colon = address.find(':');
  if (colon == std::string::npos) return;
  if (schemes_.count(Lower(address.substr(0, colon))) && onMessageReceived) onMessageReceived(*this, address);
}

// The answer is settled now, not when the posted callback runs. A failed or unfinished load, like
// JavaScript being off, beats a scripted result.
void WebView::EvaluateJavaScript(const std::string& script, ScriptCallback onDone) {
  evaluatedScripts.push_back(script);
  std::string error, result;
  if (!javaScriptEnabled) error = "JavaScript is disabled";
  else if (url_.empty() || loading_ || !pendingError_.empty()) error = "No page loaded";
  else if (auto it = scriptResults.find(script); it != scriptResults.end()) std::tie(error, result) = it->second;
  if (!onDone) return;
  Post([onDone, error, result] { onDone(error, result); });
}

}  // namespace platform
