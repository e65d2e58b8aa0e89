/*
 * Builds requests, sends each at most once and reports its outcome on the main thread. Start
 * copies the request's settings into a Job, which a worker thread runs; Complete later moves the
 * results back, runs the download handler, then the callback, then the operation's listeners. The
 * job points back through its owner field, and clearing that field is how Abort, the destructor
 * and Complete cut off later deliveries. Requests and operations hold plain, unlocked state, so
 * they belong to the main thread.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/log/Debug.h"
#include "engine/threads/MainThread.h"
#include "engine/web/WebTransfer.h"

namespace engine {

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Callback requests whose senders let them go, held until they finish. The
// table holds them rather than each request itself, so one still on its way
// when the process ends is freed with the table instead of leaking. Main
// thread only, as the requests are.
std::unordered_map<const WebRequest*, std::shared_ptr<WebRequest>>& HeldRequests() {
  static std::unordered_map<const WebRequest*, std::shared_ptr<WebRequest>> held;
  return held;
}

// The table's hold on a request, taken out of it (empty when it held none).
std::shared_ptr<WebRequest> LetGo(const WebRequest* request) {
  auto& held = HeldRequests();
  auto it = held.find(request);
  if (it == held.end()) return nullptr;
  // Moved out before the erase, so the request is destroyed, if this was its last hold, when the
  // caller drops the result and not while the table is being changed.
  auto hold = std::move(it->second);
  held.erase(it);
  return hold;
}
}  // namespace

MultipartFormSection MultipartFormSection::Text(std::string name, const std::string& value) {
  MultipartFormSection s;
  s.name = std::move(name);
  s.data = Bytes(value);
  return s;
}

MultipartFormSection MultipartFormSection::File(std::string name, std::vector<uint8_t> data, std::string fileName,
                                                std::string contentType) {
  MultipartFormSection s;
  s.name = std::move(name);
  s.data = std::move(data);
  s.fileName = fileName.empty() ? "file.dat" : std::move(fileName);
  s.contentType = contentType.empty() ? "application/octet-stream" : std::move(contentType);
  s.isFile = true;
  return s;
}

WebRequest::WebRequest(std::string url_, std::string method_) : url(std::move(url_)), method(std::move(method_)) {
  // The transfer compares the method with "GET", "HEAD", "POST" and "PUT" exactly, so "post" has
  // to become "POST" here.
  for (auto& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The job and the operation are shared and can outlive the request, so both lose their pointer to
// it. The operation then reads done, but its listeners do not run.
WebRequest::~WebRequest() {
  if (job_) {
    job_->aborted = true;
    job_->owner = nullptr;
  }
  if (operation_) {
    operation_->request_ = nullptr;
    operation_->done_ = true;
  }
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) { return std::make_shared<WebRequest>(url, "GET"); }

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::vector<uint8_t> body,
                                             const std::string& contentType) {
  auto r = std::make_shared<WebRequest>(url, "POST");
  r->SetUploadBody(std::move(body), contentType);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body,
                                             const std::string& contentType) {
  return Post(url, Bytes(body), contentType);
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::vector<MultipartFormSection> form) {
  auto r = std::make_shared<WebRequest>(url, "POST");
  r->SetMultipartForm(std::move(form));
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, std::vector<uint8_t> body) {
  auto r = std::make_shared<WebRequest>(url, "PUT");
  r->SetUploadBody(std::move(body), "application/octet-stream");
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, const std::string& body) {
  return Put(url, Bytes(body));
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url, int timeoutMs) {
  auto r = std::make_shared<WebRequest>(url, "HEAD");
  r->timeoutMs = timeoutMs;
  return r;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(const std::string& url) {
  return GetWith(url, std::make_shared<DownloadHandlerTexture>());
}

std::shared_ptr<WebRequest> WebRequest::GetArchive(const std::string& url) {
  return GetWith(url, std::make_shared<DownloadHandlerArchive>());
}

std::shared_ptr<WebRequest> WebRequest::GetWith(const std::string& url, std::shared_ptr<DownloadHandler> handler) {
  auto r = Get(url);
  r->downloadHandler = std::move(handler);
  return r;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
      value.find_first_of("\r\n") != std::string::npos) {
    // A line break here would let a value smuggle in extra header lines.
    Debug::LogError("WebRequest.SetRequestHeader: invalid header '" + name + "'");
    return;
  }
  for (auto& [k, v] : headers_) {
    // A match in another case counts as the same name: setting "accept" after "Accept" changes the
    // value and keeps the first spelling.
    if (SameName(k, name)) {
      v = value;
      return;
    }
  }
  headers_.emplace_back(name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
  for (const auto& [k, v] : headers_)
    if (SameName(k, name)) return v;
  return {};
}

// Returns the first match only. A reply may repeat a name, as with Set-Cookie; responseHeaders()
// has them all.
std::string WebRequest::GetResponseHeader(const std::string& name) const {
  for (const auto& [k, v] : responseHeaders_)
    if (SameName(k, name)) return v;
  return {};
}

// A plain body and a form exclude each other: whichever setter ran last decides what is sent.
void WebRequest::SetUploadBody(std::vector<uint8_t> body, std::string contentType) {
  upload_ = std::move(body);
  uploadType_ = std::move(contentType);
  hasForm_ = false;
}

void WebRequest::SetMultipartForm(std::vector<MultipartFormSection> form) {
  form_ = std::move(form);
  hasForm_ = true;
  upload_.clear();
}

float WebRequest::downloadProgress() const {
  // Tested first so that a failed or aborted request also reads 1.
  if (done_) return 1.0f;
  if (!job_) return 0.0f;
  const uint64_t total = job_->expected, got = job_->received;
  // The length is not known, or not known yet. Otherwise 50 of 200 bytes reads 0.25.
  if (total == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(got) / static_cast<double>(total)));
}

float WebRequest::uploadProgress() const {
  if (done_) return 1.0f;
  if (!job_) return 0.0f;
  const uint64_t total = job_->toSend, got = job_->sent;
  if (total == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(got) / static_cast<double>(total)));
}

// The job's counter also covers bytes streamed to a file, which do not show up in body_.
uint64_t WebRequest::downloadedBytes() const { return job_ ? job_->received.load() : body_.size(); }

std::shared_ptr<WebRequestAsyncOperation> WebRequest::Send() {
  // Sending again returns the operation of the first send; Start logs an error and begins nothing.
  if (!operation_) operation_ = std::make_shared<WebRequestAsyncOperation>(this);
  Start(nullptr);
  return operation_;
}

void WebRequest::SendWithCallback(std::function<void(WebRequest&)> onDone) {
  if (!operation_) operation_ = std::make_shared<WebRequestAsyncOperation>(this);
  Start(std::move(onDone));
}

// Returns before storing onDone when the request was already sent, so a second callback is dropped
// and the first one stays. Only a request owned by a shared_ptr can be put in the table of held
// requests.
void WebRequest::Start(std::function<void(WebRequest&)> onDone) {
  if (started_ || disposed_) {
    Debug::LogError("WebRequest: a request can only be sent once");
    return;
  }
  started_ = true;
  onDone_ = std::move(onDone);
  // A callback request may be dropped by its sender and still run; an
  // awaited one lives only as long as someone holds it.
  if (onDone_)
    if (auto self = weak_from_this().lock()) HeldRequests()[this] = std::move(self);

  // The worker reads these copies and not the request, so changing the request after sending does
  // not affect the running transfer.
  auto job = std::make_shared<webdetail::Job>();
  job->address = WebAddress::Parse(url);
  job->method = method;
  job->headers = headers_;
  job->upload = upload_;
  job->uploadType = uploadType_;
  job->form = form_;
  job->hasForm = hasForm_;
  // In milliseconds: timeoutMs 250 gives 250; otherwise timeout 5 gives 5000, and both at 0 give
  // 60 * 1000 = 60000.
  job->timeoutMs = timeoutMs > 0 ? timeoutMs : 1000L * (timeout > 0 ? timeout : kDefaultTimeoutSeconds);
  job->downloadPath = downloadPath;
  job->maxBytes = maxReplyBytes > 0      ? maxReplyBytes
                  : downloadPath.empty() ? kDefaultMaxReplyBytes
                                         : kDefaultMaxDownloadBytes;
  job->owner = this;
  job_ = job;

  if (job->address.kind == WebAddress::Kind::Refused) {
    // Never reaches the network; reported the same way, on the main thread.
    job->result = Result::ConnectionError;
    job->error = job->address.error;
    job->finished = true;
    MainThread::Post([job] { job->Deliver(); });
    return;
  }
  webdetail::StartJob(job);
}

void WebRequest::Complete(webdetail::Job& job) {
  job.owner = nullptr;
  result_ = job.result;
  responseCode_ = job.responseCode;
  error_ = std::move(job.error);
  body_ = std::move(job.body);
  responseHeaders_ = std::move(job.responseHeaders);
  // A body streamed to a file is not in memory, so the handler is skipped for such downloads.
  if (result_ == Result::Success && downloadHandler && downloadPath.empty()) {
    std::string why;
    if (!downloadHandler->Process(body_, url, why)) {
      result_ = Result::DataProcessingError;
      error_ = why.empty() ? "Failed to process the downloaded data" : why;
    }
  }
  // Set before the callback and the listeners run, so they find isDone() true along with the final
  // result.
  done_ = true;
  // Drop the self-hold only after the callback, which may still use us.
  auto hold = LetGo(this);
  // Taken out of the member so that it runs once, and so that an Abort or Dispose from inside the
  // callback, which clears onDone_, does not destroy the function while it runs.
  auto cb = std::move(onDone_);
  if (cb) {
    try {
      cb(*this);
    } catch (const std::exception& e) {
      // Logged and not passed on, so the operation below still finishes.
      Debug::LogException(e, "WebRequest callback");
    }
  }
  if (operation_) operation_->Finish();
}

// On a request that is already done the result stays as it was. A delivery that is already queued
// finds no owner and does nothing.
void WebRequest::Abort() {
  if (job_) {
    job_->aborted = true;
    job_->owner = nullptr;
  }
  onDone_ = nullptr;
  if (started_ && !done_) {
    result_ = Result::ConnectionError;
    error_ = "Request aborted";
    done_ = true;
    // A routine awaiting it resumes; completion listeners do not run.
    if (operation_) operation_->done_ = true;
  }
  LetGo(this);  // may destroy us: nothing after this line
}

// Abort comes last because it may drop the final hold on this object. The flag set first makes
// Start refuse any later send.
void WebRequest::Dispose() {
  disposed_ = true;
  body_.clear();
  body_.shrink_to_fit();
  if (downloadHandler) downloadHandler->Release();
  Abort();
}

float WebRequestAsyncOperation::progress() const {
  if (done_) return 1.0f;
  return request_ ? request_->downloadProgress() : 0.0f;
}

// A listener added after an abort does run, at once, because the operation already reads done. In
// that case its exceptions reach the caller, unlike those caught in Finish.
void WebRequestAsyncOperation::OnCompleted(std::function<void(WebRequestAsyncOperation&)> fn) {
  if (!fn) return;
  if (done_) fn(*this);
  else completed_.push_back(std::move(fn));
}

void WebRequestAsyncOperation::Finish() {
  done_ = true;
  // A listener added by another listener runs at once, since done_ is already set, and so does not
  // alter the list being walked.
  auto list = std::move(completed_);
  for (auto& fn : list) {
    try {
      fn(*this);
    } catch (const std::exception& e) {
      Debug::LogException(e, "WebRequest completion");
    }
  }
}

}  // namespace engine
