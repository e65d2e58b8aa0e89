#pragma once
// The game's HTTP client. Each operation returns a routine that sends its
// request on its first step and yields exactly one HttpError or
// HttpClientResponse (with HttpProgress steps, or a wait for the transfer,
// before it). The client never retries; what to do with an error is the
// caller's business. Every request carries a time-out and a reply size cap.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "content/net/HttpResults.h"
#include "content/net/IJsonRecord.h"
#include "engine/text/OrderedMap.h"
#include "engine/web/WebRequest.h"
#include "progression/economy/CommonUtils.h"

namespace game {

using HttpHeaders = engine::OrderedMap<std::string, std::string>;
using HttpQueries = engine::OrderedMap<std::string, std::string>;

class IHttpRequestClient {
 public:
  virtual ~IHttpRequestClient() = default;
  // Absent maps are none; pairs go out in the order they were added.
  virtual HttpRoutine Get(const std::string& url, std::optional<HttpHeaders> headers,
                          std::optional<HttpQueries> queries) = 0;
  // Records are written as indented JSON: PUT sends it as UTF-8, POST as
  // 7-bit ASCII ("?" for every other character) typed application/json.
  template <class T>
  requires std::derived_from<T, IJsonRecord> HttpRoutine PutJson(const std::string& url, const T& data,
                                                                 std::optional<HttpHeaders> headers) {
    return PutJsonText(url, CommonUtils::ToPrettyJson(data), std::move(headers));
  }
  template <class T>
  requires std::derived_from<T, IJsonRecord> HttpRoutine PostJson(const std::string& url, const T& data,
                                                                  std::optional<HttpHeaders> headers) {
    return PostJsonText(url, CommonUtils::ToPrettyJson(data), std::move(headers));
  }
  virtual HttpRoutine PutJsonText(const std::string& url, std::string json, std::optional<HttpHeaders> headers) = 0;
  virtual HttpRoutine PostJsonText(const std::string& url, std::string json, std::optional<HttpHeaders> headers) = 0;
  // A multipart/form-data POST; a client without forms yields an error.
  virtual HttpRoutine PostForm(const std::string& url, std::vector<engine::MultipartFormSection> form,
                               std::optional<HttpHeaders> headers);
};

class HttpRequestClient : public IHttpRequestClient {
 public:
  // Whole-transfer time-outs and the largest reply taken into memory. A GET
  // may bring a whole song archive over a slow line, so it waits longer.
  struct Limits {
    int getTimeoutSeconds = 300;
    int sendTimeoutSeconds = 60;
    uint64_t maxReplyBytes = 128ull << 20;
    int timeoutMs = 0;  // when above 0: the whole-transfer time-out of every request, in place of both
  };
  // Without limits of its own the client follows the shared ones.
  explicit HttpRequestClient(std::optional<Limits> own = std::nullopt) : own_(own) {}
  // Shared by every client; a test that shortens them puts them back.
  static Limits& limits();

  HttpRoutine Get(const std::string& url, std::optional<HttpHeaders> headers,
                  std::optional<HttpQueries> queries) override;
  HttpRoutine PutJsonText(const std::string& url, std::string json, std::optional<HttpHeaders> headers) override;
  HttpRoutine PostJsonText(const std::string& url, std::string json, std::optional<HttpHeaders> headers) override;
  HttpRoutine PostForm(const std::string& url, std::vector<engine::MultipartFormSection> form,
                       std::optional<HttpHeaders> headers) override;

  // url, then "?" and key=value pairs joined by "&" when queries are given
  // (even none, even when url has a "?"); values percent-encoded, keys not.
  static std::string FullAddress(const std::string& url, const std::optional<HttpQueries>& queries);
  // The address with every query value blanked, for log lines: query
  // values carry ids and tokens.
  static std::string LoggableAddress(const std::string& url);
  // One "?" for every character outside 7-bit ASCII (and for broken bytes).
  static std::string ToAscii(const std::string& utf8);

 private:
  Limits Current() const;
  std::optional<Limits> own_;
};

}  // namespace game
