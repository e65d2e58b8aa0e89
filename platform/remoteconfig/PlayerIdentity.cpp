#include "platform/remoteconfig/PlayerIdentity.h"

#include <filesystem>
#include <random>

#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"

namespace platform {

std::string PlayerIdentity::NewGuid() {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  uint64_t hi = gen(), lo = gen();
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return text;
}

bool PlayerIdentity::IsGuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string PlayerIdentity::LocalDeviceId(const std::string& dataFolder) {
  std::string id = StoredGuid(dataFolder, kDeviceFileName);
  std::string hex;
  for (char c : id)
    if (c != '-') hex += c;
  return hex;
}

std::string PlayerIdentity::StoredGuid(const std::string& dataFolder, const std::string& fileName) {
  std::string path = (std::filesystem::path(dataFolder) / fileName).string();
  if (auto lines = engine::File::ReadAllLines(path); lines && !lines->empty() && IsGuid(lines->front()))
    return lines->front();
  std::string id = NewGuid();
  engine::Directory::CreateDirectory(dataFolder);
  if (!engine::File::WriteAllText(path, id + "\n"))
    engine::Debug::LogWarning("An id could not be stored; a new one is made next run");
  return id;
}

}  // namespace platform
