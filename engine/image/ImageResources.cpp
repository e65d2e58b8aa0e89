/*
 * Connects PNG and JPEG files to the resource system, as textures and as sprites. Both loaders go
 * through ReadImage, which takes one of two paths: a PNG with an acceptable header becomes a
 * texture of the right size that keeps the compressed bytes for later, and everything else is
 * loaded at once. A file that cannot be read gives null, which the sprite loader passes on.
 */
#include "engine/image/ImageResources.h"

#include <cstring>
#include <optional>
#include <utility>

#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/image/PngCodec.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// The size a PNG's header states, when it is one and the size is allowed.
std::optional<std::pair<int, int>> PngSize(const std::vector<uint8_t>& b) {
  // The signature (8), length (4), type (4), IHDR data (13) and checksum (4) make 33 bytes, so the
  // reads at 12, 16 and 20 below stay inside the buffer. The length test must come before the
  // memcmp.
  if (!PngCodec::IsPng(b.data(), b.size()) || b.size() < 33 || std::memcmp(&b[12], "IHDR", 4) != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  if (!PngCodec::SizeAllowed(w, h) || w > Texture2D::kMaxSide || h > Texture2D::kMaxSide) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::shared_ptr<Texture2D> ReadImage(const std::string& file) {
  auto bytes = File::ReadAllBytes(file);
  if (!bytes) return nullptr;
  const std::string name = Path::GetFileNameWithoutExtension(file);
  // A PNG is decoded when first shown: its header gives the size the
  // sprites need, and a sheet whose pictures nobody shows costs nothing.
  if (auto size = PngSize(*bytes)) {
    auto tex = Texture2D::Painted(size->first, size->second, [](int, int) { return Color(0, 0, 0, 0); });
    tex->name = name;
    // The painter runs after this function has returned, so it owns its name, size and file bytes.
    // The decoded size must equal the header's, since the texture was made with that size;
    // otherwise px is left untouched.
    tex->SetPainter([name, png = std::move(*bytes), w = size->first, h = size->second](std::vector<Color32>& px) {
      std::string why;
      std::optional<DecodedImage> img = PngCodec::Decode(png.data(), png.size(), &why);
      if (img && img->width == w && img->height == h) px = std::move(img->pixels);
      else Debug::LogError("Texture '" + name + "' cannot be drawn: " + (img ? "its size changed" : why));
    });
    return tex;
  }
  auto tex = std::make_shared<Texture2D>(2, 2);
  tex->name = name;
  if (!tex->LoadImage(*bytes)) return nullptr;
  return tex;
}

}  // namespace

void RegisterImageLoaders() {
  Resources::RegisterStandingLoader<Texture2D>("image textures", {".png", ".jpg", ".jpeg"}, ReadImage);
  Resources::RegisterStandingLoader<Sprite>(
      "image sprites", {".png", ".jpg", ".jpeg"}, [](const std::string& file) -> std::shared_ptr<Sprite> {
        // The sprite's rectangle needs only the texture's size, so making it does not call for the
        // PNG's pixels.
        auto tex = ReadImage(file);
        if (!tex) return nullptr;
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                              Vector2(0.5f, 0.5f), 100.0f);
      });
}

}  // namespace engine
