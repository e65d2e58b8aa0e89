#include "online/clients/ServiceClientBase.h"

#include "content/storage/ApplicationStorageRegistry.h"

namespace game {

ServiceClientBase::ServiceClientBase(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : host(hostComponent), httpClient(http ? std::move(http) : std::make_shared<HttpRequestClient>()) {}

engine::Routine ServiceClientBase::WriteOnHost(engine::Ref<engine::Behaviour> host, std::string path,
                                               engine::Bytes bytes, std::shared_ptr<bool> written) {
  *written = false;
  engine::Routine write = ApplicationStorageRegistry::Instance().FileStore().WriteAllBytesAsync(
      path, std::move(bytes), [written](bool ok) { *written = ok; });
  engine::Behaviour* runner = host.get();
  if (runner && runner->isActiveAndEnabled()) {
    engine::Coroutine started = runner->StartCoroutine(std::move(write));
    co_await started;
  } else {
    co_await std::move(write);
  }
}

}  // namespace game
