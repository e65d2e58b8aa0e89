#pragma once
// The install's device key on the backend: chosen by the install and kept
// before it asks, then asked for (POST "/identity/register" with the device
// id and that key; the first install to ask for an id wins, and the same
// question again is answered again) and kept in the stored settings. Every backend request carries
// it in the "deviceKey" header. A backend without the registration path
// (404) needs no key. The key never reaches a log.
#include <memory>
#include <optional>
#include <string>

#include "content/net/HttpRequestClient.h"
#include "engine/routines/Routine.h"

namespace game {

class BackendIdentity {
 public:
  enum class Outcome { Key, NotNeeded, Failed };
  struct Result {
    Outcome outcome = Outcome::Failed;
    std::string key;
    bool answered = false;  // the backend answered (a failure with none: no network)
  };

  // Gets the stored key or registers; one registration runs at a time and
  // later callers wait for it.
  static engine::Routine Ensure(std::shared_ptr<IHttpRequestClient> http, std::shared_ptr<Result> result);

  static constexpr const char* kStoredKey = "BackendDeviceKey";
  static constexpr const char* kAskedKey = "BackendDeviceKeyAsked";  // the key asked for, before an answer
  static constexpr size_t kMaxKeyBytes = 200;
  // The key of a registration answer: printable, short; none otherwise.
  static std::optional<std::string> KeyOfReply(const std::string& text);
  // Forgets the key (after the backend refused it); the next request registers again.
  static void Forget();
};

}  // namespace game
