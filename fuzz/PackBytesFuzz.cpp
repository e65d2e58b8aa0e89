// Stretches of a pack file the loading scene reads pictures from: where and
// how long a stretch is comes with the game's data, the file is on disk.
// Input: the offset and the byte count (8 bytes each, little-endian, signed),
// then the file's bytes. A stretch inside the file and under the entry cap
// reads exactly those bytes; any other is refused. A missing file and a
// folder in the file's place are refused too.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/archives/AssetArchive.h"
#include "fuzz/FuzzEngine.h"
#include "ui/helpers/SceneAssetRequest.h"

namespace {

int64_t ReadInt64(const uint8_t* data) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | data[i];
  int64_t out;
  std::memcpy(&out, &value, sizeof out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 16) return 0;
  fuzz::Reset();
  const int64_t offset = ReadInt64(data);
  const int64_t count = ReadInt64(data + 8);
  const std::vector<uint8_t> file(data + 16, data + size);
  const std::string path = fuzz::DataDir() + "/pack.bytes";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const bool inside = offset >= 0 && count >= 0 &&
                      static_cast<uint64_t>(count) <= engine::AssetArchive::kMaxEntrySize &&
                      static_cast<uint64_t>(offset) <= file.size() &&
                      static_cast<uint64_t>(count) <= file.size() - static_cast<uint64_t>(offset);
  const auto read = game::SceneAssetRequest("fuzz", path, nullptr, count, offset).ReadPackBytes();
  RB_FUZZ_CHECK(read.has_value() == inside);
  if (read) {
    RB_FUZZ_CHECK(read->size() == static_cast<size_t>(count));
    RB_FUZZ_CHECK(std::equal(read->begin(), read->end(), file.begin() + offset));
  }
  RB_FUZZ_CHECK(!game::SceneAssetRequest("fuzz", path + ".none", nullptr, count, offset).ReadPackBytes());
  RB_FUZZ_CHECK(!game::SceneAssetRequest("fuzz", fuzz::DataDir(), nullptr, count, offset).ReadPackBytes());
  return 0;
}
