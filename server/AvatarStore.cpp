/*
 * Checks, names and stores uploaded avatar pictures as files in one folder. An upload goes through
 * CheckedJpeg, gets a name from NewId and is written by Save; Load reads it back by that name.
 * Save and Load both ask IsAvatarId before they build a path, so the folder holds the only files
 * they can reach.
 */
#include "server/AvatarStore.h"

#include <openssl/rand.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"

namespace backend {

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> AvatarStore::CheckedJpeg(const std::string& bytes, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<std::vector<uint8_t>> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (bytes.empty() || bytes.size() > kMaxUploadBytes) return fail("picture too large or empty");
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  std::optional<engine::DecodedImage> image;
  // The format is told from the bytes themselves, not from a file name or a declared type.
  if (engine::PngCodec::IsPng(data, bytes.size())) image = engine::PngCodec::Decode(data, bytes.size());
  else if (engine::JpegCodec::IsJpeg(data, bytes.size())) image = engine::JpegCodec::Decode(data, bytes.size());
  else return fail("not a PNG or JPEG picture");
  if (!image || image->width <= 0 || image->height <= 0) return fail("the picture does not decode");
  if (image->width > kMaxSide || image->height > kMaxSide) return fail("picture too large");
  return engine::JpegCodec::Encode(image->width, image->height, image->pixels, 75);
}

bool AvatarStore::IsAvatarId(const std::string& id) {
  const std::string head = "custom";
  // "custom" alone is refused, and the longest id is 6 + 64 = 70 characters.
  if (id.rfind(head, 0) != 0 || id.size() <= head.size() || id.size() > head.size() + 64) return false;
  for (size_t i = head.size(); i < id.size(); ++i) {
    const char c = id[i];
    // Neither a dot nor a slash is allowed, so an id can't climb out of the folder or bring its
    // own extension.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  }
  return true;
}

std::optional<std::string> AvatarStore::NewId() {
  unsigned char raw[16];
  // Sixteen random bytes become 32 hex digits, so an id has 38 characters and passes IsAvatarId.
  if (RAND_bytes(raw, sizeof raw) != 1) return std::nullopt;
  static const char* kHex = "0123456789abcdef";
  std::string id = "custom";
  for (unsigned char b : raw) {
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

bool AvatarStore::Save(const std::string& id, const std::vector<uint8_t>& jpeg) {
  if (!IsAvatarId(id)) return false;
  std::error_code ec;
  // The error is not looked at here, because a folder that could not be made shows as a failed
  // open below.
  fs::create_directories(folder_, ec);
  const fs::path target = fs::path(folder_) / (id + ".jpeg");
  const fs::path temp = fs::path(folder_) / (id + ".jpeg.part");
  {
    // The inner scope closes the stream, and so flushes it, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    if (!out) return false;
  }
  // The temporary file lies in the same folder, so the rename stays on one file system and a
  // reader never meets a half-written picture under the final name.
  fs::rename(temp, target, ec);
  if (!ec) return true;
  // The failed rename's error stands: removing the leftover must not clear it.
  std::error_code ignored;
  fs::remove(temp, ignored);
  return false;
}

std::optional<std::string> AvatarStore::Load(const std::string& id) const {
  // A malformed id and a missing file give the same answer.
  if (!IsAvatarId(id)) return std::nullopt;
  std::ifstream in(fs::path(folder_) / (id + ".jpeg"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace backend
