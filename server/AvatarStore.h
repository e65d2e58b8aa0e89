#pragma once
// Uploaded avatar pictures, one JPEG file each under the backend's data
// folder. An upload is taken only when it is a PNG or a JPEG that decodes,
// within the byte and side caps; what is kept is the picture encoded anew,
// never the bytes as sent. Ids are made here ("custom" and random hex), and
// only ids of that form ever name a file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class AvatarStore {
 public:
  static constexpr size_t kMaxUploadBytes = 512 * 1024;
  static constexpr int kMaxSide = 1024;

  explicit AvatarStore(std::string folder) : folder_(std::move(folder)) {}

  // The picture re-encoded as JPEG; none (with why) when it is not one we take.
  static std::optional<std::vector<uint8_t>> CheckedJpeg(const std::string& bytes, std::string* why = nullptr);
  // "custom" then 1 to 64 of letters, digits, "_" and "-".
  static bool IsAvatarId(const std::string& id);
  // A new id; none when no randomness could be had.
  static std::optional<std::string> NewId();

  // Written whole or not at all.
  bool Save(const std::string& id, const std::vector<uint8_t>& jpeg);
  std::optional<std::string> Load(const std::string& id) const;

 private:
  std::string folder_;
};

}  // namespace backend
