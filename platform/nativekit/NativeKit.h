#pragma once
// Native services of the phone: URL opener, store review, clipboard, web view,
// gallery, share sheet and local notifications. State and records are common;
// the local form prints what a phone would show, the fake writes every call
// to `calls`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Delivery.h"
#include "platform/nativekit/WebView.h"

namespace engine {
class Texture2D;
}

namespace platform {

enum class GalleryPermission { Denied, Granted, ShouldAsk };
const char* GalleryPermissionName(GalleryPermission p);

struct ShareRequest {
  std::string text;
  std::string subject;
  std::string url;
  std::string filePath;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  double delaySeconds = 0;
};

class NativeKit {
 public:
  virtual ~NativeKit() = default;

  // Opens a web address in the browser. Only the schemes the caller allows
  // (http and https unless it says otherwise) pass; web addresses need a host;
  // spaces and control characters are refused. Never reaches a shell.
  bool OpenURL(const std::string& url, const std::vector<std::string>& allowedSchemes = {"http", "https"});
  static bool IsAllowedUrl(const std::string& url, const std::vector<std::string>& allowedSchemes);

  void RequestStoreReview();

  void SetClipboardText(const std::string& text);
  const std::string& GetClipboardText() const { return clipboard_; }

  std::shared_ptr<WebView> CreateWebView();

  GalleryPermission CheckGalleryPermission() const { return galleryPermission; }
  // Asks the player; answers with the new state (granted when `grantOnRequest`).
  void RequestGalleryPermission(std::function<void(GalleryPermission)> onResult = {});
  // Calls back with the picked file's path, or "" when nothing was picked.
  void PickImage(const std::string& title, const std::string& mimeType,
                 std::function<void(const std::string&)> onPicked);
  // Reads a PNG into a readable texture; none when the file is missing or not an image.
  std::shared_ptr<engine::Texture2D> LoadImageAtPath(const std::string& path, bool generateMipmaps = true,
                                                     bool linearColorSpace = false);

  void Share(const ShareRequest& request);
  void ScheduleNotification(const LocalNotification& notification);
  void CancelNotification(int id);
  void CancelAllNotifications();

  // Scripted device answers.
  GalleryPermission galleryPermission = GalleryPermission::ShouldAsk;
  bool grantOnRequest = true;
  std::string pickedImagePath;
  Poster poster;  // web views and callbacks go through it when set

  // Records.
  std::vector<std::string> openedUrls;
  std::vector<std::string> refusedUrls;
  int storeReviewRequests = 0;
  std::vector<std::weak_ptr<WebView>> webViews;
  std::vector<ShareRequest> shares;
  std::vector<LocalNotification> notifications;

 protected:
  virtual void Report(const std::string& line) = 0;

 private:
  std::string clipboard_;
};

// This machine: prints the address it would open and the prompts it would show.
class LocalNativeKit : public NativeKit {
 protected:
  void Report(const std::string& line) override;
};

class FakeNativeKit : public NativeKit {
 public:
  std::vector<std::string> calls;

 protected:
  void Report(const std::string& line) override { calls.push_back(line); }
};

}  // namespace platform
