#pragma once
// What every service client stands on: the host component that runs its
// routines across frames, and its own HTTP client.
#include <memory>
#include <string>

#include "content/net/HttpRequestClient.h"
#include "engine/files/File.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class IServiceClient {
 public:
  virtual ~IServiceClient() = default;
};

class ServiceClientBase {
 public:
  virtual ~ServiceClientBase() = default;

 protected:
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
};

}  // namespace game
