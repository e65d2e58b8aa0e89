/*
 * Builds web requests, sends them and turns their outcome into one HttpResult. The public methods
 * take a snapshot of the limits and start a coroutine, which prepares the request, sends it,
 * waits, yields the result and disposes of the request when resumed after that. GET polls frame by
 * frame to report progress, while PUT, POST and forms wait on the transfer as a whole. Addresses
 * pass through LoggableAddress before they are logged.
 */
#include "content/net/HttpRequestClient.h"

#include <memory>
#include <vector>

#include "base/log/DebugLogger.h"
#include "engine/log/Debug.h"
#include "engine/text/Uri.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {

using engine::WebRequest;

constexpr const char* kTag = "HttpRequestClient";

// The process's: tests that shorten them put them back.
HttpRequestClient::Limits gLimits;

// Must run before Send. Headers go out in the map's order, and SendRoutine relies on this running
// before it sets its own content type.
void Prepare(WebRequest& request, int timeoutSeconds, const HttpRequestClient::Limits& limits,
             const std::optional<HttpHeaders>& headers) {
  request.timeout = timeoutSeconds;
  request.timeoutMs = limits.timeoutMs;
  request.maxReplyBytes = limits.maxReplyBytes;
  if (headers)
    for (const auto& [name, value] : *headers) request.SetRequestHeader(name, value);
}

// The response owns its bytes, so it stays usable after the routine disposes of the request. False
// marks it as not from the cache.
std::shared_ptr<const HttpClientResponse> ResponseOf(const WebRequest& request) {
  return std::make_shared<HttpClientResponse>(request.data(), false, request.responseCode());
}

// A reply over the size cap, or one the engine could not take in, is no
// answer: the caller must not read its (dropped) body as one.
std::shared_ptr<const HttpError> UnreadableReply(const WebRequest& request) {
  // The cause is left empty, so Why() returns this whole text, and the status stays 0.
  return std::make_shared<HttpError>("Reply not taken: " + request.error());
}

void NoteFailure(const WebRequest& request, const std::string& address) {
  DebugLogger::LogWarning(std::string(kTag) + " :: " + HttpRequestClient::LoggableAddress(address) +
                          " :: " + request.error());
}

HttpRoutine GetRoutine(std::string url, std::optional<HttpHeaders> headers, std::optional<HttpQueries> queries,
                       HttpRequestClient::Limits limits) {
  const std::string full = HttpRequestClient::FullAddress(url, queries);
  DebugLogger::LogInfo(std::string(kTag) + " :: fullUrl = " + HttpRequestClient::LoggableAddress(full));
  std::shared_ptr<WebRequest> request = WebRequest::Get(full);
  Prepare(*request, limits.getTimeoutSeconds, limits, headers);
  auto sent = request->Send();
  // Progress values alternate with one-frame waits, so the stepping code must handle both. A
  // request that is already done skips the loop and yields its result straight away.
  while (!request->isDone()) {
    // Named first: g++ 12 destroys temporaries built in a co_yield twice.
    HttpResult progress = std::make_shared<HttpProgress>(sent->progress());
    co_yield progress;
    co_await engine::NextFrame();
  }
  HttpResult result;
  // GET turns an error status into an HttpError: a 404 arrives as an error with Status 404. The
  // same 404 to a PUT or POST arrives as an HttpClientResponse, through SentResult.
  switch (request->result()) {
    case WebRequest::Result::ConnectionError:
      NoteFailure(*request, full);
      result = std::make_shared<HttpError>("Connection error!!!", request->error());
      break;
    case WebRequest::Result::ProtocolError:
      NoteFailure(*request, full);
      result = std::make_shared<HttpError>("Protocol error, checking url again!!!", request->error(),
                                           request->responseCode());
      break;
    case WebRequest::Result::DataProcessingError: result = UnreadableReply(*request); break;
    default: result = ResponseOf(*request); break;
  }
  co_yield result;
  request->Dispose();
}

// A sent request's one result; error statuses carry a body the caller reads.
HttpResult SentResult(const WebRequest& request, const std::string& url, bool post) {
  // ProtocolError falls into the default on purpose of the contract that error statuses keep their
  // bodies; callers must check Status. The post flag changes nothing but the wording of the
  // connection error.
  switch (request.result()) {
    case WebRequest::Result::ConnectionError:
      NoteFailure(request, url);
      return std::make_shared<HttpError>(post ? "Connection error!!!" : "Connection error", request.error());
    case WebRequest::Result::DataProcessingError: return UnreadableReply(request);
    default: return ResponseOf(request);
  }
}

HttpRoutine SendRoutine(std::string url, std::vector<uint8_t> body, std::optional<HttpHeaders> headers, bool post,
                        HttpRequestClient::Limits limits) {
  std::shared_ptr<WebRequest> request;
  if (post) {
    engine::Debug::Log(HttpRequestClient::LoggableAddress(url));
    request = WebRequest::Post(url, std::move(body), "application/json");
  } else {
    // No content type is set for PUT in this routine; a caller that needs a particular one passes
    // it in the headers.
    request = WebRequest::Put(url, std::move(body));
  }
  Prepare(*request, limits.sendTimeoutSeconds, limits, headers);
  if (post) {
    request->method = "POST";
    // Last, so it replaces a type among the caller's headers.
    request->SetRequestHeader("Content-Type", "application/json");
  }
  auto sent = request->Send();
  // Hands the wait to the runner and resumes when the transfer ends, so no HttpProgress is yielded
  // here.
  co_await sent;
  HttpResult result = SentResult(*request, url, post);
  co_yield result;
  request->Dispose();
}

// Unlike the JSON POST, this sets no Content-Type after the headers: a multipart type carries the
// boundary that separates the sections, and a fixed value would lose it.
HttpRoutine FormRoutine(std::string url, std::vector<engine::MultipartFormSection> form,
                        std::optional<HttpHeaders> headers, HttpRequestClient::Limits limits) {
  engine::Debug::Log(HttpRequestClient::LoggableAddress(url));
  std::shared_ptr<WebRequest> request = WebRequest::Post(url, std::move(form));
  Prepare(*request, limits.sendTimeoutSeconds, limits, headers);
  auto sent = request->Send();
  co_await sent;
  HttpResult result = SentResult(*request, url, true);
  co_yield result;
  request->Dispose();
}

HttpRoutine NoFormRoutine() {
  HttpResult result = std::make_shared<HttpError>("Forms are not sent by this client", "");
  co_yield result;
}

}  // namespace

// The fallback for clients that do not override it: the arguments are ignored and nothing is sent.
HttpRoutine IHttpRequestClient::PostForm(const std::string&, std::vector<engine::MultipartFormSection>,
                                         std::optional<HttpHeaders>) {
  return NoFormRoutine();
}

HttpRoutine HttpRequestClient::PostForm(const std::string& url, std::vector<engine::MultipartFormSection> form,
                                        std::optional<HttpHeaders> headers) {
  return FormRoutine(url, std::move(form), std::move(headers), Current());
}

HttpRequestClient::Limits& HttpRequestClient::limits() { return gLimits; }

// Returned by value, so a routine keeps the limits it was created with even if the shared ones
// change later. A client's own limits replace the shared ones as a whole, not field by field.
HttpRequestClient::Limits HttpRequestClient::Current() const { return own_ ? *own_ : gLimits; }

HttpRoutine HttpRequestClient::Get(const std::string& url, std::optional<HttpHeaders> headers,
                                   std::optional<HttpQueries> queries) {
  return GetRoutine(url, std::move(headers), std::move(queries), Current());
}

HttpRoutine HttpRequestClient::PutJsonText(const std::string& url, std::string json,
                                           std::optional<HttpHeaders> headers) {
  // The bytes go out unchanged, which keeps the text in UTF-8.
  return SendRoutine(url, std::vector<uint8_t>(json.begin(), json.end()), std::move(headers), false, Current());
}

HttpRoutine HttpRequestClient::PostJsonText(const std::string& url, std::string json,
                                            std::optional<HttpHeaders> headers) {
  // Converted first, so the body is built from the shortened text: a two-byte character becomes
  // one "?".
  std::string ascii = ToAscii(json);
  return SendRoutine(url, std::vector<uint8_t>(ascii.begin(), ascii.end()), std::move(headers), true, Current());
}

std::string HttpRequestClient::FullAddress(const std::string& url, const std::optional<HttpQueries>& queries) {
  // Absent and empty maps differ: without a map "p" stays "p", with an empty one it becomes "p?".
  // With id = "a b" and n = "2" the result is "p?id=a%20b&n=2".
  if (!queries) return url;
  std::string full = url + "?";
  bool first = true;
  for (const auto& [key, value] : *queries) {
    if (!first) full += "&";
    first = false;
    full += key + "=" + engine::Uri::EscapeDataString(value);
  }
  return full;
}

// For example, "p?id=7&flag&x=#top" becomes "p?id=***&flag&x=". A part without "=" and an empty
// value stay as they are, and a fragment after the query is dropped.
std::string HttpRequestClient::LoggableAddress(const std::string& url) {
  const size_t mark = url.find('?');
  if (mark == std::string::npos) return url;
  const size_t hash = url.find('#', mark);
  const std::string query = url.substr(mark + 1, hash == std::string::npos ? std::string::npos : hash - mark - 1);
  std::string out = url.substr(0, mark + 1);
  size_t start = 0;
  // The bound is inclusive so that an empty last part still counts: "a=1&" keeps its closing "&".
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    // The first "=" splits the pair, so in "k=a=b" everything after "k=" is blanked.
    const size_t eq = pair.find('=');
    if (start > 0) out += "&";
    out += eq == std::string::npos ? pair : pair.substr(0, eq + 1) + (eq + 1 < pair.size() ? "***" : "");
    start = end + 1;
  }
  return out;
}

std::string HttpRequestClient::ToAscii(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The lead byte gives the expected length; a byte that cannot start a sequence, such as a
    // stray 0x82, counts as 1.
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 1;
    size_t n = 1;
    while (n < length && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    // A cut or broken sequence: each of its bytes stands alone.
    out += '?';
    i += n == length ? length : 1;
  }
  return out;
}

}  // namespace game
