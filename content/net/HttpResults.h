#pragma once
// What request and download routines hand out, told apart by their type:
// progress while a transfer runs, then one error or one response. Bundle
// downloads end with the opened archive instead of the response.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/archives/AssetArchive.h"
#include "engine/routines/Routine.h"

namespace game {

class IHttpResult {
 public:
  virtual ~IHttpResult() = default;
};

class HttpProgress : public IHttpResult {
 public:
  explicit HttpProgress(float progress) : Progress(progress) {}
  const float Progress;  // 0 to 1
};

class HttpError : public IHttpResult {
 public:
  explicit HttpError(std::string message, std::string cause = "", long status = 0)
      : Message(std::move(message)), Cause(std::move(cause)), Status(status) {}
  const std::string Message;
  // The web layer's own words for what went wrong ("Request timeout", "Cannot
  // connect to destination host", an error reply's status line), for the
  // player to read; empty where the message says it all.
  const std::string Cause;
  // The error reply's status when the server answered; 0 when no answer came.
  const long Status = 0;
  // The cause when there is one, else the message.
  const std::string& Why() const { return Cause.empty() ? Message : Cause; }
  // The file clients' messages when the copy cannot be kept, or nothing came.
  static inline const std::string kRefusedPath = "Refused local path!";
  static inline const std::string kEmptyFile = "Empty downloaded file!";
  static inline const std::string kCannotWrite = "Cannot write the downloaded file!";
};

// The body of an answer, or of a file served from the device's cache.
class HttpClientResponse : public IHttpResult {
 public:
  HttpClientResponse(std::string text, std::vector<uint8_t> data, bool isFromCache)
      : text_(std::move(text)), data_(std::move(data)), IsFromCache(isFromCache) {}
  // The bytes once, with the text read from them on request (bodies may be
  // whole song archives).
  HttpClientResponse(std::vector<uint8_t> data, bool isFromCache, long status = 200)
      : data_(std::move(data)), textFromData_(true), IsFromCache(isFromCache), Status(status) {}

  std::string Text() const { return textFromData_ ? std::string(data_.begin(), data_.end()) : text_; }
  const std::vector<uint8_t>& Data() const { return data_; }

 private:
  std::string text_;
  std::vector<uint8_t> data_;
  bool textFromData_ = false;

 public:
  const bool IsFromCache;
  // The HTTP status of the answer (200 for a cached file). POST and PUT
  // answers keep error statuses here, with their bodies.
  const long Status = 200;
};

// A bundle download's success: the archive opened from the cached file (none
// when the registry could not open it).
class DownloaderSuccess : public IHttpResult {
 public:
  explicit DownloaderSuccess(std::shared_ptr<engine::AssetArchive> bundle) : Bundle(std::move(bundle)) {}
  const std::shared_ptr<engine::AssetArchive> Bundle;
};

using HttpResult = std::shared_ptr<const IHttpResult>;
// Steps are waits (passed on to the runner) or results (HasValue()).
using HttpRoutine = engine::Generator<HttpResult>;

template <class T>
const T* As(const HttpResult& result) {
  return dynamic_cast<const T*>(result.get());
}

}  // namespace game
