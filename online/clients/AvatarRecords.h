#pragma once
// The avatar upload's request (a picture the player picked, sent as a JPEG
// form part with the device id) and the service's answer.
#include <memory>
#include <string>

#include "engine/image/Texture2D.h"
#include "online/clients/BackendRecords.h"

namespace game {

class UploadAvatarRequest : public ExtendedRequest {
 public:
  std::string fileName;
  // Held, not owned or copied.
  std::shared_ptr<engine::Texture2D> texture;

  UploadAvatarRequest() = default;
  UploadAvatarRequest(std::string name, std::shared_ptr<engine::Texture2D> picture)
      : fileName(std::move(name)), texture(std::move(picture)) {}
};

class UploadAvatarResponse : public IJsonRecord {
 public:
  bool success = false;
  std::string avatarId;

  // Missing members keep their defaults; present ones must be of their kind.
  static bool IsWellFormed(const engine::JsonNode& root) {
    if (!root.IsObject()) return false;
    const engine::JsonNode success = root["success"], id = root["avatarId"];
    return (success.IsMissing() || success.IsBool()) && (id.IsMissing() || id.IsString());
  }
  static void DescribeFields(engine::FieldList<UploadAvatarResponse>& f) {
    f.Add("success", &UploadAvatarResponse::success);
    f.Add("avatarId", &UploadAvatarResponse::avatarId);
  }
};

}  // namespace game
