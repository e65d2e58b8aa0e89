/*
 * Fetches a picture by web address and puts it in a RawImage, an Image or both. LoadFromUrl picks
 * the source: a fresh stored copy goes to LoadLocalImage, which falls back to DownloadImage when
 * the copy is unusable, and everything else downloads at once. DownloadImage shows the picture
 * first, then writes the file and records its time, so a slow or failed write does not hold back
 * the display. Refused addresses and failed downloads deactivate the object, and Show activates it
 * again.
 */
#include "ui/toolkit/ImageLoader.h"

#include <optional>

#include "base/log/DebugLogger.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/image/Sprite.h"
#include "engine/text/DateTime.h"
#include "engine/web/WebRequest.h"
#include "ui/toolkit/ImageUtils.h"

namespace game {

bool ImageLoader::IsWebAddress(const std::string& url) {
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  const std::string head = lower(url.substr(0, 8));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::shared_ptr<Texture2D> ImageLoader::DecodePicture(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImage(bytes)) return nullptr;
  texture->Apply();
  return texture;
}

void ImageLoader::HideUntilLoaded() {
  // A picture with nothing to draw yet would show as a white square.
  if (rawImage && !rawImage->texture) rawImage->set_enabled(false);
  // A display that already holds a picture stays enabled, so the old picture remains until the new
  // one arrives.
  if (image && !image->sprite) image->set_enabled(false);
}

void ImageLoader::LoadFromUrl(const std::string& url, const std::string& localFilePath, int cacheHours) {
  // Must be set before LoadLocalImage starts, which uses the store without a null check.
  fileStorage = &ApplicationStorageRegistry::Instance().FileStore();
  HideUntilLoaded();
  if (url.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  if (!IsWebAddress(url)) {
    Debug::LogWarning("ImageLoader: refused an address that is not http or https on " + gameObject()->name);
    gameObject()->SetActive(false);
    return;
  }
  std::string path;
  if (!localFilePath.empty()) {
    auto resolved = ImageUtils::ResolvePath(localFilePath);
    // A cache path outside the data folder: shown, never stored.
    if (resolved) path = *resolved;
  }
  bool expired = true;
  // Below 1 the stored copy counts as expired: the picture is downloaded again, yet still written
  // to path for later calls.
  if (cacheHours >= 1) expired = ApplicationStorageRegistry::Instance().CacheDates().IsExpired(url);
  const bool exists = !path.empty() && fileStorage->FileExists(path);
  if (exists && !expired) StartCoroutine(LoadLocalImage(path, url));
  else StartCoroutine(DownloadImage(url, path));
}

void ImageLoader::LoadFromUrlWithoutCache(const std::string& url) {
  HideUntilLoaded();
  if (!IsWebAddress(url)) {
    gameObject()->SetActive(false);
    return;
  }
  StartCoroutine(DownloadImage(url, ""));
}

void ImageLoader::SetBackgroundColor(Color color) {
  if (rawImage) rawImage->color = color;
  if (image) image->color = color;
}

void ImageLoader::Show(const std::shared_ptr<Texture2D>& texture) {
  // Undoes the deactivation left by an earlier failed load; the enabling below undoes
  // HideUntilLoaded.
  gameObject()->SetActive(true);
  if (rawImage) {
    rawImage->texture = texture;
    rawImage->set_enabled(true);
  }
  if (image) image->set_enabled(true);
  if (image)
    image->sprite =
        Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                       Vector2(0.5f, 0.5f), 100.0f);
}

// The strings are taken by value because the routine is still running after its caller has
// returned and its own strings may be gone.
Routine ImageLoader::DownloadImage(std::string imageUrl, std::string localFilePath) {
  auto request = WebRequest::Get(imageUrl);
  request->timeout = kTimeoutSeconds;
  request->maxReplyBytes = kMaxPictureBytes;
  co_await request->Send();
  // Error statuses, broken transfers and bytes that are no picture all hide
  // the object and leave the cache as it was.
  if (request->result() != WebRequest::Result::Success || request->responseCode() >= 400) {
    DebugLogger::LogInfo(request->error().empty()
                             ? "Download failed with status " + std::to_string(request->responseCode())
                             : request->error());
    gameObject()->SetActive(false);
    co_return;
  }
  auto texture = DecodePicture(request->data());
  if (!texture) {
    DebugLogger::LogInfo("Download " + imageUrl + " is no picture");
    gameObject()->SetActive(false);
    co_return;
  }
  DebugLogger::LogInfo("Download " + imageUrl + " succes");
  Show(texture);
  if (localFilePath.empty() || !fileStorage) co_return;
  // The flag is shared with the callback, so it remains valid even if this routine is gone when
  // the write reports.
  auto written = std::make_shared<bool>(false);
  Routine write =
      fileStorage->WriteAllBytesAsync(localFilePath, request->data(), [written](bool ok) { *written = ok; });
  co_await std::move(write);
  // The time is recorded only once the file is there.
  if (*written) ApplicationStorageRegistry::Instance().CacheDates().SetCachedTime(DateTime::UtcNow(), imageUrl);
}

Routine ImageLoader::LoadLocalImage(std::string localImageUrl, std::string imageUrl) {
  DebugLogger::LogInfo("LOAD FROM LOCAL: " + localImageUrl);
  Generator<Bytes> loading = fileStorage->ReadAllBytesAsync(localImageUrl);
  std::optional<Bytes> bytes;
  // The read is stepped by hand so that an exception from it can be caught here, while each wait
  // is awaited outside the try. If the read throws before giving a value, bytes stays empty and
  // the download below takes over. When several values arrive, the last one counts.
  for (;;) {
    bool more = false;
    try {
      more = loading.MoveNext();
    } catch (const std::exception& e) {
      DebugLogger::LogInfo(std::string(e.what()));
      break;
    }
    if (!more) break;
    if (loading.HasValue()) {
      bytes = loading.Value();
      continue;
    }
    Wait step = loading.Current();
    co_await step;
  }
  auto texture = bytes ? DecodePicture(*bytes) : nullptr;
  if (!texture) {
    // A stored copy that cannot be read or decoded is fetched again.
    co_await DownloadImage(imageUrl, localImageUrl);
    co_return;
  }
  Show(texture);
  co_await NextFrame();
}

}  // namespace game
