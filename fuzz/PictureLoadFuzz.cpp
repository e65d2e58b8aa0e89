// Pictures from outside: the bytes the remote picture loader received or
// read back from its cache, and a stored picture file read by the picture
// helpers, then cropped, scaled and cut as the avatar and gallery screens do.
#include <algorithm>
#include <filesystem>

#include "engine/files/File.h"
#include "fuzz/FuzzEngine.h"
#include "ui/toolkit/ImageLoader.h"
#include "ui/toolkit/ImageUtils.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const auto bytes = fuzz::Bytes(data, size);
  auto decoded = game::ImageLoader::DecodePicture(bytes);
  RB_FUZZ_CHECK(!decoded || (decoded->width() > 0 && decoded->height() > 0));

  // The data folder is emptied before each input: its picture folder too.
  const std::string folder = fuzz::DataDir() + "/pictures";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/in.png";
  RB_FUZZ_CHECK(engine::File::WriteAllBytes(path, bytes));
  auto stored = game::ImageUtils::LoadTextureFromInternalPath(path);
  RB_FUZZ_CHECK(static_cast<bool>(stored) == static_cast<bool>(decoded));
  if (!stored || stored->width() * stored->height() > 1 << 20) return 0;
  auto square = game::ImageUtils::CropAndScaleTexture(*stored, 16, 16);
  RB_FUZZ_CHECK(square->width() == 16 && square->height() == 16);
  const int side = std::min(stored->width(), stored->height());
  auto cut =
      game::ImageUtils::Instance()->MakeCustomTexture(*stored, game::ImageUtils::ImageAnchor::CENTER, side, side);
  RB_FUZZ_CHECK(cut->width() == side);
  return 0;
}
