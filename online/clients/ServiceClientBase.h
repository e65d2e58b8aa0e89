#pragma once
// What every service client stands on: the host component that runs its
// routines across frames, and its own HTTP client.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/net/HttpRequestClient.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class IServiceClient {
 public:
  virtual ~IServiceClient() = default;
};

// A response record may say which answers fit it (members of the right
// kinds); without a check of its own any JSON object fits.
template <class T>
concept JudgesItsAnswer = requires(const engine::JsonNode& node) {
  { T::IsWellFormed(node) } -> std::convertible_to<bool>;
};

// Why an exchange failed, for a caller that tells the player: no answer
// came (no network, a time-out), the backend asked the device to wait, or
// it answered with an error or with something that does not read.
enum class ExchangeFailure { NoNetwork, TooManyTries, ServerError };

class ServiceClientBase {
 public:
  virtual ~ServiceClientBase() = default;

  // The HTTP client of backend exchanges: every call has the configured
  // time-out (`request_time_out`) and a reply size cap.
  static std::shared_ptr<IHttpRequestClient> MakeBackendHttp();
  static constexpr uint64_t kMaxBackendReplyBytes = 1u << 20;
  // Backend exchanges started and not ended yet (a run lets them finish
  // before it quits).
  static int ExchangesInFlight();

  // Builds the request with the given headers (the device key added).
  using MakeRequest = std::function<HttpRoutine(HttpHeaders headers)>;
  // Takes the answer's JSON root; false when it does not fit.
  using ReadAnswer = std::function<bool(const engine::JsonNode& root)>;

  // An answer read into its record; none when it does not fit.
  template <class Response>
  static std::optional<Response> ReadRecord(const engine::JsonNode& root) {
    if constexpr (JudgesItsAnswer<Response>) {
      if (!Response::IsWellFormed(root)) return std::nullopt;
    } else {
      if (!root.IsObject()) return std::nullopt;
    }
    engine::JsonResult<Response> record = engine::Json::FromJson<Response>(root);
    if (!record) return std::nullopt;
    return std::move(*record);
  }

 protected:
  // One backend exchange, run on the host: the device key first (asked for
  // once), then the request. A refused or broken transfer, a time-out, an
  // error status (POST too), a body that is not JSON or does not fit end in
  // one onFailed and nothing else; with backend calls switched off
  // (IS_CALL_API_REQUEST) nothing is sent and nothing called; without a
  // configured backend or a live host onFailed comes at once.
  void SendExchange(MakeRequest make, HttpHeaders headers, ReadAnswer read, std::function<void()> onFailed) const;
  // The same, with the failure's cause.
  void SendExchange(MakeRequest make, HttpHeaders headers, ReadAnswer read,
                    std::function<void(ExchangeFailure)> onFailed) const;

  template <class Response>
  void SendRequest(MakeRequest make, HttpHeaders headers, std::function<void(const Response&)> onSuccess,
                   std::function<void()> onFailed) const {
    SendExchange(std::move(make), std::move(headers), Reader<Response>(std::move(onSuccess)), std::move(onFailed));
  }
  // The same for an exchange the backend-calls switch does not cover: it is
  // sent, or fails, whatever the switch says.
  template <class Response>
  void SendUngatedRequest(MakeRequest make, HttpHeaders headers, std::function<void(const Response&)> onSuccess,
                          std::function<void()> onFailed) const {
    std::function<void(ExchangeFailure)> told;
    if (onFailed) told = [onFailed](ExchangeFailure) { onFailed(); };
    Exchange(std::move(make), std::move(headers), Reader<Response>(std::move(onSuccess)), std::move(told), false);
  }

  // A client makes its own HTTP client unless one is given.
  explicit ServiceClientBase(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  // Writes the bytes through the file store as a routine of the host (so
  // the write finishes even if the caller's routine is stopped) and waits
  // for it; `written` learns the outcome. Without a live host the write runs
  // inside the caller's routine.
  static engine::Routine WriteOnHost(engine::Ref<engine::Behaviour> host, std::string path, engine::Bytes bytes,
                                     std::shared_ptr<bool> written);

  const engine::Ref<engine::Behaviour> host;
  const std::shared_ptr<IHttpRequestClient> httpClient;

 private:
  template <class Response>
  static ReadAnswer Reader(std::function<void(const Response&)> onSuccess) {
    return [onSuccess = std::move(onSuccess)](const engine::JsonNode& root) {
      std::optional<Response> record = ReadRecord<Response>(root);
      if (!record) return false;
      if (onSuccess) onSuccess(*record);
      return true;
    };
  }
  void Exchange(MakeRequest make, HttpHeaders headers, ReadAnswer read, std::function<void(ExchangeFailure)> onFailed,
                bool gated) const;
};

}  // namespace game
