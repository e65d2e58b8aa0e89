/*
 * Stands in for a phone's native services by keeping records rather than opening anything. A
 * request updates the public lists and state, then passes a line of text to Report, which a
 * subclass prints or stores. Answers come from the scripted fields, and callbacks go through
 * poster when it is set; otherwise they run before the request returns.
 */
#include "platform/nativekit/NativeKit.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Clipboard.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"

namespace platform {
namespace {
std::string LowerText(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

const char* GalleryPermissionName(GalleryPermission p) {
  switch (p) {
    case GalleryPermission::Denied: return "Denied";
    case GalleryPermission::Granted: return "Granted";
    case GalleryPermission::ShouldAsk: return "ShouldAsk";
  }
  return "";
}

bool NativeKit::IsAllowedUrl(const std::string& url, const std::vector<std::string>& allowedSchemes) {
  // Unsigned, so bytes from 0x80 up do not turn negative and count as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = LowerText(url.substr(0, colon));
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  for (char c : scheme)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  bool allowed = std::any_of(allowedSchemes.begin(), allowedSchemes.end(),
                             [&](const std::string& s) { return LowerText(s) == scheme; });
  if (!allowed) return false;
  if (scheme == "http" || scheme == "https") {
    if (url.compare(colon, 3, "://") != 0) return false;
    size_t hostStart = colon + 3;
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    if (hostEnd == hostStart) return false;
  }
  return true;
}

// True means accepted and recorded, not that a browser opened. A refused address goes to
// refusedUrls and not to Report, and the warning leaves it out.
bool NativeKit::OpenURL(const std::string& url, const std::vector<std::string>& allowedSchemes) {
  if (!IsAllowedUrl(url, allowedSchemes)) {
    refusedUrls.push_back(url);
    engine::Debug::LogWarning("Refused to open a URL with a scheme that is not allowed");
    return false;
  }
  openedUrls.push_back(url);
  Report("OpenURL " + url);
  return true;
}

void NativeKit::RequestStoreReview() {
  ++storeReviewRequests;
  Report("RequestStoreReview");
}

void NativeKit::SetClipboardText(const std::string& text) {
  clipboard_ = text;
  engine::Clipboard::SetText(text);  // in the window, the desktop's clipboard too
  Report("SetClipboardText");        // the text may be a backup id: not repeated here
}

std::shared_ptr<WebView> NativeKit::CreateWebView() {
  auto view = std::make_shared<WebView>(poster);
  // Only a weak reference is kept: the caller's pointer keeps the view alive.
  webViews.push_back(view);
  Report("CreateWebView");
  return view;
}

void NativeKit::RequestGalleryPermission(std::function<void(GalleryPermission)> onResult) {
  galleryPermission = grantOnRequest ? GalleryPermission::Granted : GalleryPermission::Denied;
  Report(std::string("RequestGalleryPermission ") + GalleryPermissionName(galleryPermission));
  if (!onResult) return;
  // Copied so that a posted callback gives this request's answer even if galleryPermission changes
  // before it runs.
  GalleryPermission state = galleryPermission;
  if (poster) poster([onResult, state] { onResult(state); });
  else onResult(state);
}

void NativeKit::PickImage(const std::string& title, const std::string& mimeType,
                          std::function<void(const std::string&)> onPicked) {
  // Without a granted permission the path is "", the same as picking nothing; this does not ask by
  // itself.
  std::string path = galleryPermission == GalleryPermission::Granted ? pickedImagePath : "";
  Report("PickImage " + title + " " + mimeType);
  if (!onPicked) return;
  if (poster) poster([onPicked, path] { onPicked(path); });
  else onPicked(path);
}

std::shared_ptr<engine::Texture2D> NativeKit::LoadImageAtPath(const std::string& path, bool generateMipmaps,
                                                              bool linearColorSpace) {
  (void)linearColorSpace;  // colour space only matters to a renderer
  auto bytes = engine::File::ReadAllBytes(path);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, generateMipmaps);
  if (!texture->LoadImage(*bytes)) return nullptr;
  return texture;
}

void NativeKit::Share(const ShareRequest& request) {
  shares.push_back(request);
  Report("Share " + request.subject);
}

void NativeKit::ScheduleNotification(const LocalNotification& n) {
  // Removing the old entry first keeps ids unique. Scheduling 1, 2 and then 1 again leaves 2, 1.
  notifications.erase(std::remove_if(notifications.begin(), notifications.end(),
                                     [&](const LocalNotification& o) { return o.id == n.id; }),
                      notifications.end());
  notifications.push_back(n);
  Report("ScheduleNotification " + std::to_string(n.id));
}

void NativeKit::CancelNotification(int id) {
  notifications.erase(std::remove_if(notifications.begin(), notifications.end(),
                                     [&](const LocalNotification& o) { return o.id == id; }),
                      notifications.end());
  Report("CancelNotification " + std::to_string(id));
}

void NativeKit::CancelAllNotifications() {
  notifications.clear();
  Report("CancelAllNotifications");
}

// rfind at position 0 tests only for a prefix, and 8 is the length of "OpenURL ", so this depends
// on the exact line OpenURL reports. Other lines print nothing.
void LocalNativeKit::Report(const std::string& line) {
  // The one thing a desktop player needs to see is where a link would go.
  if (line.rfind("OpenURL ", 0) == 0) engine::Debug::Log("Open URL: " + line.substr(8));
}

}  // namespace platform
