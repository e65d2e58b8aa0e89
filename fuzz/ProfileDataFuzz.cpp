// The profile's outside data: the avatar service's answer as the client
// reads it and an uploaded avatar as the backend judges it (a picture it
// takes is a JPEG within the side cap). The older install's points list is
// read by the points store, fuzzed with the stored texts.
#include <string>

#include "engine/image/JpegCodec.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"
#include "online/clients/AvatarRecords.h"
#include "online/clients/ServiceClientBase.h"
#include "server/AvatarStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto root = engine::Json::Parse(text))
    (void)game::ServiceClientBase::ReadRecord<game::UploadAvatarResponse>(*root);
  if (auto jpeg = backend::AvatarStore::CheckedJpeg(text)) {
    auto back = engine::JpegCodec::Decode(jpeg->data(), jpeg->size());
    RB_FUZZ_CHECK(back && back->width <= backend::AvatarStore::kMaxSide &&
                  back->height <= backend::AvatarStore::kMaxSide);
  }
  (void)backend::AvatarStore::IsAvatarId(text);
  return 0;
}
