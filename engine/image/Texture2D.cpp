#include "engine/image/Texture2D.h"

#include <algorithm>

#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/image/RenderTexture.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
int ClampSide(int v) { return std::clamp(v, 0, Texture2D::kMaxSide); }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(ClampSide(width)), height_(ClampSide(height)), format_(format), mipChain_(mipChain) {
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
}

bool Texture2D::Wrap(int& x, int& y) const {
  if (width_ == 0 || height_ == 0) return false;
  if (wrapMode == TextureWrapMode::Repeat) {
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
  } else {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
  }
  return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (!Wrap(x, y)) return Color32(0, 0, 0, 0);
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  // Writes outside the picture are dropped rather than wrapped.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
  ++pixelsVersion_;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != pixels_.size()) {
    Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colors for a " +
                    std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return;
  }
  pixels_ = colors;
  ++pixelsVersion_;
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (auto p : pixels_) out.push_back(p.ToColor());
  return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
  std::vector<Color32> c;
  c.reserve(colors.size());
  for (auto p : colors) c.push_back(Color32::From(p));
  SetPixels32(c);
}

void Texture2D::Apply(bool, bool) {
  ++applyCount_;
  ++pixelsVersion_;
}

bool Texture2D::Reinitialize(int width, int height) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
  ++pixelsVersion_;
  return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  const RenderTexture* from = RenderTexture::active();
  if (!from) {
    Debug::LogError("ReadPixels: no render texture is active");
    return;
  }
  const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
  const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
      if (sx < 0 || sy < 0 || sx >= from->width() || sy >= from->height()) continue;
      if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
      pixels_[static_cast<size_t>(dy) * width_ + dx] = from->pixels()[static_cast<size_t>(sy) * from->width() + sx];
    }
  ++pixelsVersion_;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, bool markNonReadable) {
  return LoadImage(bytes.data(), bytes.size(), markNonReadable);
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size, bool) {
  std::string why;
  std::optional<DecodedImage> img;
  if (JpegCodec::IsJpeg(data, size)) img = JpegCodec::Decode(data, size, &why);
  else if (PngCodec::IsPng(data, size)) img = PngCodec::Decode(data, size, &why);
  else why = "not PNG or JPEG data";
  if (!img || img->width > kMaxSide || img->height > kMaxSide) {
    Debug::LogError("Texture2D.LoadImage failed for '" + name + "': " + (img ? "image too large" : why));
    return false;
  }
  width_ = img->width;
  height_ = img->height;
  pixels_ = std::move(img->pixels);
  ++pixelsVersion_;
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return PngCodec::Encode(width_, height_, pixels_); }

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  return JpegCodec::Encode(width_, height_, pixels_, quality);
}

}  // namespace engine
