#pragma once
// HTTP(S) requests on libcurl. The transfer runs on a worker thread; results
// and the completion callback arrive on the main thread through the main
// queue. Only http/https leave the machine; local "file://" and package
// addresses read files inside the data folders (see WebAddress).
//
// Lifetime: factories return a shared handle. SendWithCallback keeps the
// request alive until its completion is delivered, so fire-and-forget works.
// A request sent with Send() is aborted when its last holder lets go (a
// routine that awaits it is stopped, its host destroyed). Abort() or
// Dispose() cancel the transfer and no callback runs.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/AsyncOperation.h"
#include "engine/web/DownloadHandler.h"

namespace engine {

struct MultipartFormSection {
  std::string name;
  std::vector<uint8_t> data;
  std::string fileName;     // empty for a text field
  std::string contentType;  // e.g. "image/jpeg"; empty = curl's default
  bool isFile = false;

  static MultipartFormSection Text(std::string name, const std::string& value);
  static MultipartFormSection File(std::string name, std::vector<uint8_t> data, std::string fileName,
                                   std::string contentType);
};

class WebRequestAsyncOperation;
namespace webdetail {
struct Job;
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  // Applies when `timeout` is left at 0, so nothing waits forever.
  static constexpr int kDefaultTimeoutSeconds = 60;
  // Reply size limits that apply while `maxReplyBytes` is 0: replies held in
  // memory, and downloads streamed to `downloadPath`.
  static constexpr uint64_t kDefaultMaxReplyBytes = 128ull << 20;
  static constexpr uint64_t kDefaultMaxDownloadBytes = 4ull << 30;

  WebRequest(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static std::shared_ptr<WebRequest> Get(const std::string& url);
  static std::shared_ptr<WebRequest> Post(const std::string& url, std::vector<uint8_t> body,
                                          const std::string& contentType);
  static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                          const std::string& contentType);
  static std::shared_ptr<WebRequest> Post(const std::string& url, std::vector<MultipartFormSection> form);
  static std::shared_ptr<WebRequest> Put(const std::string& url, std::vector<uint8_t> body);
  static std::shared_ptr<WebRequest> Put(const std::string& url, const std::string& body);
  // Header-only request; a time-out in milliseconds (0 = the default).
  static std::shared_ptr<WebRequest> Head(const std::string& url, int timeoutMs = 0);
  // GET whose body is decoded as a PNG texture (DataProcessingError when it is not one).
  static std::shared_ptr<WebRequest> GetTexture(const std::string& url);
  // GET whose body is opened as an asset archive.
  static std::shared_ptr<WebRequest> GetArchive(const std::string& url);
  // GET with a caller-made handler: the hook for typed downloads that live in
  // other modules (the audio module's GetAudioClip builds on this).
  static std::shared_ptr<WebRequest> GetWith(const std::string& url, std::shared_ptr<DownloadHandler> handler);

  std::string url;
  std::string method;
  // Whole-transfer limits. `timeout` in seconds; `timeoutMs` wins when set.
  int timeout = 0;
  int timeoutMs = 0;
  // Streams the reply body to this path instead of memory (written to a
  // side file and moved into place only on success).
  std::string downloadPath;
  std::shared_ptr<DownloadHandler> downloadHandler;
  // The largest reply body taken; a longer one (announced or as it arrives)
  // ends the transfer as a DataProcessingError. 0 means the default above.
  uint64_t maxReplyBytes = 0;

  // Same name twice replaces the value; order of first setting is kept.
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::string GetRequestHeader(const std::string& name) const;
  const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }

  void SetUploadBody(std::vector<uint8_t> body, std::string contentType = "");
  void SetMultipartForm(std::vector<MultipartFormSection> form);

  // Starts the transfer; the operation completes on the main thread.
  std::shared_ptr<WebRequestAsyncOperation> Send();
  // Starts the transfer and calls `onDone` on the main thread when it ends.
  void SendWithCallback(std::function<void(WebRequest&)> onDone);

  bool isDone() const { return done_; }
  float downloadProgress() const;
  float uploadProgress() const;
  uint64_t downloadedBytes() const;
  Result result() const { return result_; }
  long responseCode() const { return responseCode_; }
  const std::string& error() const { return error_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  const std::vector<uint8_t>& data() const { return body_; }
  std::string GetResponseHeader(const std::string& name) const;
  const std::vector<std::pair<std::string, std::string>>& responseHeaders() const { return responseHeaders_; }

  // Cancels the transfer: the request reads done with ConnectionError
  // "Request aborted", awaiting routines resume, and no callback runs.
  void Abort();
  // Abort plus release of the body and any decoded result.
  void Dispose();
  bool isDisposed() const { return disposed_; }

 private:
  friend struct webdetail::Job;
  void Start(std::function<void(WebRequest&)> onDone);
  void Complete(webdetail::Job& job);

  std::vector<std::pair<std::string, std::string>> headers_;
  std::vector<uint8_t> upload_;
  std::string uploadType_;
  std::vector<MultipartFormSection> form_;
  bool hasForm_ = false;

  bool started_ = false;
  bool done_ = false;
  bool disposed_ = false;
  Result result_ = Result::InProgress;
  long responseCode_ = 0;
  std::string error_;
  std::vector<uint8_t> body_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;

  std::shared_ptr<webdetail::Job> job_;
  std::shared_ptr<WebRequestAsyncOperation> operation_;
  std::function<void(WebRequest&)> onDone_;
};

// What Send() returns: poll it or await it from a routine.
class WebRequestAsyncOperation : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(WebRequest* request) : request_(request) {}
  bool isDone() const override { return done_; }
  float progress() const override;
  // None once the request itself is gone (the operation then reads done).
  WebRequest* webRequest() const { return request_; }
  // Runs at once when already done.
  void OnCompleted(std::function<void(WebRequestAsyncOperation&)> fn);

 private:
  friend class WebRequest;
  void Finish();
  WebRequest* request_ = nullptr;
  bool done_ = false;
  std::vector<std::function<void(WebRequestAsyncOperation&)>> completed_;
};

}  // namespace engine
