/*
 * Runs the backend exchanges of the service clients as coroutines on their host. Exchange checks
 * the preconditions and starts BackendExchangeRun, which first obtains the device identity, then
 * builds and drives the request, and at last passes the parsed JSON to the reader. Failures are
 * boiled down to an ExchangeFailure value. The two SendExchange overloads are the gated way in,
 * one for callers that want the reason and one for those that don't.
 */
#include "online/clients/ServiceClientBase.h"

#include "base/config/GameConfig.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "online/clients/BackendIdentity.h"
#include "online/clients/BackendSettings.h"

namespace game {

// A missing HTTP client is replaced by one with default limits, not those of MakeBackendHttp.
ServiceClientBase::ServiceClientBase(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : host(hostComponent), httpClient(http ? std::move(http) : std::make_shared<HttpRequestClient>()) {}

namespace {

int gExchangesInFlight = 0;

// Counts an exchange while its routine lives (a routine dropped with its
// host counts off too).
struct ExchangeCount {
  ExchangeCount() { ++gExchangesInFlight; }
  ~ExchangeCount() { --gExchangesInFlight; }
  ExchangeCount(const ExchangeCount&) = delete;
  ExchangeCount& operator=(const ExchangeCount&) = delete;
};

// Parameters are taken by value because they must live in the coroutine's frame: the caller has
// returned long before the routine ends.
engine::Routine BackendExchangeRun(std::shared_ptr<IHttpRequestClient> http, ServiceClientBase::MakeRequest make,
                                   HttpHeaders headers, ServiceClientBase::ReadAnswer read,
                                   std::function<void(ExchangeFailure)> onFailed) {
  const ExchangeCount counted;
  auto fail = [&onFailed](ExchangeFailure why) {
    if (onFailed) onFailed(why);
  };
  auto identity = std::make_shared<BackendIdentity::Result>();
  co_await BackendIdentity::Ensure(http, identity);
  if (identity->outcome == BackendIdentity::Outcome::Failed) {
    // An answered but failed identity request counts as a server error, an unanswered one as no
    // network.
    fail(identity->answered ? ExchangeFailure::ServerError : ExchangeFailure::NoNetwork);
    co_return;
  }
  // The key must be in the headers before make consumes them. Outcomes other than Key and Failed
  // go on without a deviceKey.
  if (identity->outcome == BackendIdentity::Outcome::Key) headers.Set("deviceKey", identity->key);
  HttpRoutine request = make(std::move(headers));
  HttpResult answer;
  while (request.MoveNext()) {
    if (request.HasValue()) {
      // Progress items are skipped; the first other value is the answer and ends the loop.
      if (As<HttpProgress>(request.Value())) continue;
      answer = request.Value();
      break;
    }
    co_await engine::Wait(request.Current());
  }
  const auto* response = As<HttpClientResponse>(answer);
  if (!response) {
    const auto* error = As<HttpError>(answer);
    if (error) engine::Debug::LogError(error->Message);
    // Status 0 stands for no HTTP status, also when the request ended with no value at all. So 429
    // gives TooManyTries, 503 ServerError and 0 NoNetwork.
    const long status = error ? error->Status : 0;
    fail(status == 429 ? ExchangeFailure::TooManyTries
         : status > 0  ? ExchangeFailure::ServerError
                       : ExchangeFailure::NoNetwork);
    co_return;
  }
  // Statuses 200 to 399 go on to parsing.
  if (response->Status >= 400 || response->Status < 200) {
    engine::Debug::LogError("The backend answered with status " + std::to_string(response->Status));
    // A key the backend does not know is asked for again next time.
    if (response->Status == 401 && identity->outcome == BackendIdentity::Outcome::Key) BackendIdentity::Forget();
    fail(response->Status == 429 ? ExchangeFailure::TooManyTries : ExchangeFailure::ServerError);
    co_return;
  }
  auto root = engine::Json::Parse(response->Text());
  // The reader also decides success: if it returns false, the exchange fails just as for text that
  // isn't JSON.
  if (!root || !read(*root)) {
    engine::Debug::LogError("The backend's answer does not read");
    fail(ExchangeFailure::ServerError);
  }
}

}  // namespace

int ServiceClientBase::ExchangesInFlight() { return gExchangesInFlight; }

std::shared_ptr<IHttpRequestClient> ServiceClientBase::MakeBackendHttp() {
  HttpRequestClient::Limits limits;
  // A setting of 0 or less falls back to 15000 ms; a setting of 8000 is used as it is.
  limits.timeoutMs = GameConfig::request_time_out > 0 ? GameConfig::request_time_out : 15000;
  limits.maxReplyBytes = kMaxBackendReplyBytes;
  return std::make_shared<HttpRequestClient>(limits);
}

void ServiceClientBase::SendExchange(MakeRequest make, HttpHeaders headers, ReadAnswer read,
                                     std::function<void()> onFailed) const {
  std::function<void(ExchangeFailure)> told;
  // An empty callback must stay empty. Wrapped, it would look set and throw std::bad_function_call
  // when called.
  if (onFailed) told = [onFailed](ExchangeFailure) { onFailed(); };
  SendExchange(std::move(make), std::move(headers), std::move(read), std::move(told));
}

void ServiceClientBase::SendExchange(MakeRequest make, HttpHeaders headers, ReadAnswer read,
                                     std::function<void(ExchangeFailure)> onFailed) const {
  Exchange(std::move(make), std::move(headers), std::move(read), std::move(onFailed), true);
}

void ServiceClientBase::Exchange(MakeRequest make, HttpHeaders headers, ReadAnswer read,
                                 std::function<void(ExchangeFailure)> onFailed, bool gated) const {
  // With the switch off a gated exchange ends without calling onFailed.
  if (gated && GameConfig::IS_CALL_API_REQUEST <= 0) return;
  engine::Behaviour* runner = host.get();
  if (!BackendSettings::Current().Configured() || !runner || !runner->isActiveAndEnabled()) {
    // This failure is reported synchronously, so the callback may run before the sending call
    // returns.
    if (onFailed) onFailed(ExchangeFailure::NoNetwork);
    return;
  }
  runner->StartCoroutine(
      BackendExchangeRun(httpClient, std::move(make), std::move(headers), std::move(read), std::move(onFailed)));
}

engine::Routine ServiceClientBase::WriteOnHost(engine::Ref<engine::Behaviour> host, std::string path,
                                               engine::Bytes bytes, std::shared_ptr<bool> written) {
  *written = false;
  // The result flag is shared with the callback; it stays false unless the store reports success,
  // and is meant to be read once this routine has finished.
  engine::Routine write = ApplicationStorageRegistry::Instance().FileStore().WriteAllBytesAsync(
      path, std::move(bytes), [written](bool ok) { *written = ok; });
  engine::Behaviour* runner = host.get();
  if (runner && runner->isActiveAndEnabled()) {
    // With a usable host the write runs as the host's own coroutine and this routine waits for it;
    // otherwise it is awaited directly, so the write still happens.
    engine::Coroutine started = runner->StartCoroutine(std::move(write));
    co_await started;
  } else {
    co_await std::move(write);
  }
}

}  // namespace game
