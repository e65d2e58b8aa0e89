/*
 * Downloads pictures and data files, stores them, and reads stored files back as text, textures or
 * sprites. The routine behind DownloadImageCor tries the cached copy, then the network, and stores
 * a reply only once it has decoded. The download methods instead send a request at once, hand it
 * to the caller and leave saving to a detached routine. Methods that take a relative path resolve
 * it through DataPath before they touch a file.
 */
#include "content/delivery/ImageDownloader.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/log/DebugLogger.h"
#include "content/net/HttpRequestClient.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "content/storage/CachePaths.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "ui/helpers/DetachedRoutineRunner.h"

namespace game {

using engine::Bytes;
using engine::Sprite;
using engine::Texture2D;
using engine::WebRequest;

namespace {

// An empty buffer or a failed decode gives null, which callers treat as a failed download or read.
// The side is just the size the texture has before LoadImage.
std::shared_ptr<Texture2D> Decode(const std::vector<uint8_t>& bytes, int side) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<Texture2D>(side, side);
  return texture->LoadImage(bytes) ? texture : nullptr;
}

// Needs a non-null texture, so callers check the decode first. A 64 by 32 picture gives a sprite
// of 0.64 by 0.32 units, pivoted at its centre.
std::shared_ptr<Sprite> WholeSprite(const std::shared_ptr<Texture2D>& texture) {
  return Sprite::Create(texture,
                        engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                        engine::Vector2(0.5f, 0.5f), 100.0f);
}

// The cached file's bytes, or none when it cannot be read.
engine::Generator<std::optional<Bytes>> ReadCached(std::string path) {
  engine::Generator<Bytes> read = ApplicationStorageRegistry::Instance().FileStore().ReadAllBytesAsync(path);
  std::optional<Bytes> bytes;
  // Steps the read by hand so that an exception from it can be caught: the handler logs it and
  // leaves the loop, and the cache then counts as unreadable instead of the error ending the whole
  // download. The waits are passed on outside the try block.
  for (;;) {
    bool more = false;
    try {
      more = read.MoveNext();
    } catch (const std::exception& e) {
      DebugLogger::LogError(e.what());
      break;
    }
    if (!more) break;
    if (read.HasValue()) {
      bytes = read.Value();
      // Goes on after the value so that the read runs to its end before the result is handed over.
      continue;
    }
    engine::Wait step = read.Current();
    co_await step;
  }
  co_yield bytes;
}

// Takes its arguments by value because the routine outlives the call that made it. Each way out
// calls one of the two callbacks, if it is set: onSuccess with a decoded texture, or onFailed.
engine::Routine TextureRoutine(std::string url, std::string path,
                               std::function<void(std::shared_ptr<Texture2D>)> onSuccess,
                               std::function<void()> onFailed, bool allowCache) {
  // Checked before any read or request. An empty path passes, and then the cache is neither read
  // nor written.
  if (!path.empty() && !CachePaths::IsInsideDataFolder(path)) {
    engine::Debug::LogWarning("Refused an image path outside the data folder: " + path);
    if (onFailed) onFailed();
    co_return;
  }
  if (allowCache && !path.empty() && engine::File::Exists(path)) {
    std::optional<Bytes> bytes;
    auto read = ReadCached(path);
    // Forwards the reader's waits to whoever runs this routine; the one value it yields at the end
    // may itself be empty, which leads to the download below.
    for (;;) {
      if (!read.MoveNext()) break;
      if (read.HasValue()) {
        bytes = read.Value();
        continue;
      }
      engine::Wait step = read.Current();
      co_await step;
    }
    // A cached copy that does not decode is fetched again below.
    if (auto texture = bytes ? Decode(*bytes, 1) : nullptr) {
      if (onSuccess) onSuccess(texture);
      co_return;
    }
  }
  HttpRequestClient client;
  HttpRoutine request = client.Get(url, std::nullopt, std::nullopt);
  HttpResult outcome;
  while (request.MoveNext()) {
    if (request.HasValue()) {
      outcome = request.Value();
      // Progress reports keep the loop going; the first other result is the answer and ends it.
      if (!As<HttpProgress>(outcome)) break;
      continue;
    }
    engine::Wait step = request.Current();
    co_await step;
  }
  // Points into outcome, which must therefore stay unchanged until the bytes have been decoded and
  // written.
  const auto* response = As<HttpClientResponse>(outcome);
  if (!response) {
    const auto* error = As<HttpError>(outcome);
    // With neither a response nor an error, the request stopped after progress alone or without
    // any result.
    DebugLogger::LogInfo(error ? error->Message : std::string("Download ended without an answer"));
    if (onFailed) onFailed();
    co_return;
  }
  DebugLogger::LogInfo("Download " + HttpRequestClient::LoggableAddress(url) + " succes");
  std::shared_ptr<Texture2D> texture = Decode(response->Data(), 1);
  if (!texture) {
    // Nothing is stored: a broken picture would be served from the cache.
    engine::Debug::LogWarning("Downloaded image does not decode: " + HttpRequestClient::LoggableAddress(url));
    if (onFailed) onFailed();
    co_return;
  }
  if (!path.empty()) {
    // The picture is good either way; a copy that could not be kept is said,
    // since the next call downloads it again.
    auto kept = std::make_shared<bool>(false);
    // The flag is shared with the write's callback and starts false, so a write that ends without
    // reporting counts as not kept. The bytes are stored as received, not encoded again.
    engine::Routine write = ApplicationStorageRegistry::Instance().FileStore().WriteAllBytesAsync(
        path, response->Data(), [kept](bool written) { *kept = written; });
    co_await std::move(write);
    if (!*kept)
      engine::Debug::LogError("The picture from " + HttpRequestClient::LoggableAddress(url) + " is not kept at " +
                              path + ": the cache write failed");
  }
  // Comes after the write has ended, so a listener that looks for the cached file finds it if it
  // was kept.
  if (onSuccess) onSuccess(texture);
}

// Gives requests made here the same time and size limits as HttpRequestClient; it has to run
// before Send.
void Apply(WebRequest& request) {
  request.timeout = HttpRequestClient::limits().getTimeoutSeconds;
  request.maxReplyBytes = HttpRequestClient::limits().maxReplyBytes;
}

// Stores the reply at target; false when there was nothing to store.
bool Store(const WebRequest& request, const std::string& type, const std::string& target) {
  if (type == "image") {
    std::shared_ptr<Texture2D> picture = Decode(request.data(), 2);
    if (!picture) {
      engine::Debug::LogError("Downloaded image does not decode: " + target);
      return false;
    }
    // Whatever format arrived, the file holds PNG data: a JPEG reply is stored as PNG even under a
    // name ending in .jpg.
    std::vector<uint8_t> png = picture->EncodeToPNG();
    // Frees the decoded picture before the write, which needs the PNG bytes alone.
    picture.reset();
    return engine::File::WriteAllBytes(target, png);
  }
  if (type == "json") return engine::File::WriteAllBytes(target, request.data());
  return true;
}

engine::Routine SaveDownloadRoutine(std::shared_ptr<WebRequest> request,
                                    std::shared_ptr<engine::WebRequestAsyncOperation> sent, std::string type,
                                    std::string target, std::function<void(bool)> callback, bool keepExisting) {
  // The routine holds its own reference to the request, so the caller may drop the returned one
  // while the transfer runs.
  co_await sent;
  if (request->result() != WebRequest::Result::Success) {
    engine::Debug::LogError(request->error());
    if (callback) callback(false);
    co_return;
  }
  // Tested after the reply, so a file that appeared during the transfer is kept too. The overload
  // that asks for this passes no callback, so nobody is left waiting.
  if (keepExisting && engine::File::Exists(target)) {
    engine::Debug::Log("File exists :: " + target);
    co_return;
  }
  if (!keepExisting) engine::Debug::Log("Download 100%, save image to disc ...");
  const bool stored = Store(*request, type, target);
  if (!stored) engine::Debug::LogError("Could not save the download to " + target);
  if (callback) callback(stored);
  if (stored) engine::Debug::Log("Downloaded finish" + target);
}

std::shared_ptr<WebRequest> StartDownload(const std::string& url, const std::string& relativePath,
                                          const std::string& type, std::function<void(bool)> callback,
                                          bool keepExisting) {
  // A refused path sends nothing, and the callback hears false before this function returns, so it
  // must be ready to run at once.
  std::optional<std::string> target = ImageDownloader::DataPath(relativePath);
  if (!target) {
    if (callback) callback(false);
    return nullptr;
  }
  std::shared_ptr<WebRequest> request = WebRequest::Get(url);
  Apply(*request);
  auto sent = request->Send();
  // The saving routine runs on its own; the request returned below lets the caller watch the
  // transfer, but its completion does not yet mean the file is written.
  DetachedRoutineRunner::RunDetached(
      SaveDownloadRoutine(request, sent, type, *target, std::move(callback), keepExisting));
  return request;
}

engine::Routine FetchTextureRoutine(std::string url, std::function<void(std::shared_ptr<Texture2D>)> callback) {
  std::shared_ptr<WebRequest> request = WebRequest::Get(url);
  Apply(*request);
  auto sent = request->Send();
  co_await sent;
  // A failed request or decode ends in the log without calling back, so a callback that does run
  // has a picture.
  if (request->result() != WebRequest::Result::Success) {
    engine::Debug::LogError(request->error());
    co_return;
  }
  std::shared_ptr<Texture2D> texture = Decode(request->data(), 2);
  if (!texture) {
    engine::Debug::LogError("Downloaded image does not decode: " + HttpRequestClient::LoggableAddress(url));
    co_return;
  }
  if (callback) callback(texture);
}

}  // namespace

engine::Routine ImageDownloader::DownloadImageCor(const std::string& imageUrl, const std::string& absoluteLocalPath,
                                                  std::function<void(std::shared_ptr<Texture2D>)> onSuccess,
                                                  std::function<void()> onFailed, bool allowCache) {
  return TextureRoutine(imageUrl, absoluteLocalPath, std::move(onSuccess), std::move(onFailed), allowCache);
}

engine::Routine ImageDownloader::DownloadImageCor(const std::string& imageUrl, const std::string& absoluteLocalPath,
                                                  std::function<void(std::shared_ptr<Sprite>)> onSuccess,
                                                  std::function<void()> onFailed, bool allowCache) {
  // The texture has decoded by the time this runs, as WholeSprite requires. The wrapper is itself
  // a set callback, so the caller's own one is tested inside, and no sprite is built when it is
  // empty.
  auto asSprite = [onSuccess = std::move(onSuccess)](std::shared_ptr<Texture2D> texture) {
    if (onSuccess) onSuccess(WholeSprite(texture));
  };
  return TextureRoutine(imageUrl, absoluteLocalPath, std::move(asSprite), std::move(onFailed), allowCache);
}

std::shared_ptr<WebRequest> ImageDownloader::download(const std::string& url, const std::string& relativePath,
                                                      const std::string& type, std::function<void(bool)> callback) {
  engine::Debug::Log("Downloading...");
  engine::Debug::Log("URL :: " + HttpRequestClient::LoggableAddress(url));
  return StartDownload(url, relativePath, type, std::move(callback), false);
}

std::shared_ptr<WebRequest> ImageDownloader::download(const std::string& url, const std::string& relativePath,
                                                      const std::string& type) {
  engine::Debug::Log("Downloading...");
  return StartDownload(url, relativePath, type, nullptr, true);
}

std::optional<std::string> ImageDownloader::DataPath(const std::string& relativePath) {
  return CachePaths::UnderDataFolder(relativePath);
}

bool ImageDownloader::isFileExist(const std::string& relativePath) {
  std::optional<std::string> path = DataPath(relativePath);
  // A path that leaves the data folder answers false, just like a missing file.
  return path && engine::File::Exists(*path);
}

std::string ImageDownloader::loadText(const std::string& relativePath) {
  std::optional<std::string> path = DataPath(relativePath);
  std::optional<std::string> text = path ? engine::File::ReadAllText(*path) : std::nullopt;
  // An empty file also returns "", but without the log line.
  if (!text) {
    engine::Debug::Log("Could not read " + relativePath);
    return "";
  }
  return *text;
}

bool ImageDownloader::writeText(const std::string& relativePath, const std::string& text) {
  std::optional<std::string> path = DataPath(relativePath);
  if (!path) return false;
  if (!engine::File::WriteAllText(*path, text)) {
    engine::Debug::LogError("Could not write " + *path);
    return false;
  }
  return true;
}

std::shared_ptr<Sprite> ImageDownloader::loadSprite(const std::string& relativePath) {
  std::optional<std::string> path = DataPath(relativePath);
  std::optional<Bytes> bytes = path ? engine::File::ReadAllBytes(*path) : std::nullopt;
  if (!bytes) {
    engine::Debug::Log("Could not read " + relativePath);
    return nullptr;
  }
  std::shared_ptr<Texture2D> texture = Decode(*bytes, 2);
  // A file that was read but does not decode gives null without a log line here.
  return texture ? WholeSprite(texture) : nullptr;
}

bool ImageDownloader::loadImage(engine::RawImage* view, const std::string& pathWithSlash) {
  std::optional<std::string> path = DataPath(pathWithSlash);
  std::optional<Bytes> bytes = path ? engine::File::ReadAllBytes(*path) : std::nullopt;
  if (!bytes) {
    engine::Debug::Log("Could not read " + pathWithSlash);
    return false;
  }
  std::shared_ptr<Texture2D> texture = Decode(*bytes, 2);
  // On failure the view keeps the texture it had.
  if (!texture || !view) return false;
  view->texture = texture;
  return true;
}

void ImageDownloader::LoadImgFromURL(const std::string& url, std::function<void(std::shared_ptr<Texture2D>)> callback) {
  // Returns at once; the detached routine owns the callback, so whatever it captures must still be
  // valid when the reply arrives.
  DetachedRoutineRunner::RunDetached(FetchTextureRoutine(url, std::move(callback)));
}

}  // namespace game
