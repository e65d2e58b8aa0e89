/*
 * Keeps a picture as one vector of pixels, row after row, with an optional painter that stands in
 * for the contents until they are needed. Reads go through pixels(), which runs a waiting painter.
 * Edits of single pixels or a rectangle run it first, while replacing the whole picture drops it
 * unrun. Code that changes the size also refills pixels_ or sets a painter, since the index y *
 * width_ + x relies on the two agreeing. Changes move pixelsVersion_ on so that copies held
 * elsewhere can be refreshed.
 */
#include "engine/image/Texture2D.h"

#include <algorithm>

#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/image/RenderTexture.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
// Negative sides become 0. The constructor and Painted clamp sizes this way, while Reinitialize
// refuses them.
int ClampSide(int v) { return std::clamp(v, 0, Texture2D::kMaxSide); }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(ClampSide(width)), height_(ClampSide(height)), format_(format), mipChain_(mipChain) {
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
}

// Moves x and y inside the picture. False means the picture is empty, so there is no pixel to read
// and the remainders below would divide by zero.
bool Texture2D::Wrap(int& x, int& y) const {
  if (width_ == 0 || height_ == 0) return false;
  if (wrapMode == TextureWrapMode::Repeat) {
    // The remainder of a negative number is negative or zero in C++, hence the second step: at
    // width 4, x = -1 gives -1, then 3.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
  } else {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
  }
  return true;
}

void Texture2D::SetPainter(Painter paint) {
  painter_ = std::move(paint);
  ++pixelsVersion_;
}

std::shared_ptr<Texture2D> Texture2D::Painted(int width, int height, std::function<Color(int, int)> paint) {
  // Not even cleared before its first use.
  auto texture = std::make_shared<Texture2D>(0, 0);
  texture->width_ = ClampSide(width);
  texture->height_ = ClampSide(height);
  const int w = texture->width_, h = texture->height_;
  // The lambda holds the size by value and not the texture, since a shared_ptr kept in the
  // texture's own painter would never be released. The size cannot go stale: Reinitialize and
  // LoadImage drop the painter when they change it.
  texture->SetPainter([w, h, paint = std::move(paint)](std::vector<Color32>& px) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = Color32::From(paint(x, y));
  });
  return texture;
}

void Texture2D::Paint() const {
  // The painter is taken out before it runs, so it runs once, and a painter that reads this same
  // texture does not start itself again. pixelsVersion_ stays put because SetPainter already
  // counted the change.
  Painter paint = std::move(painter_);
  painter_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
  paint(pixels_);
  // The painter gets the vector itself and could resize it. A wrong size is replaced by a
  // transparent picture, as later indexing would run past the end.
  if (pixels_.size() != static_cast<size_t>(width_) * height_) {
    Debug::LogError("Texture2D: the painter of '" + name + "' left " + std::to_string(pixels_.size()) +
                    " pixels for a " + std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0));
  }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (!Wrap(x, y)) return Color32(0, 0, 0, 0);
  return pixels()[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  // Writes outside the picture are dropped rather than wrapped.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // A painter left waiting would clear the picture at the next read and lose this pixel.
  if (painter_) Paint();
  pixels_[static_cast<size_t>(y) * width_ + x] = c;
  ++pixelsVersion_;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != static_cast<size_t>(width_) * height_) {
    Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colors for a " +
                    std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return;
  }
  painter_ = nullptr;
  pixels_ = colors;
  ++pixelsVersion_;
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  const auto& px = pixels();
  out.reserve(px.size());
  for (auto p : px) out.push_back(p.ToColor());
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
  painter_ = nullptr;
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
  // The casts drop fractions, so a source.x of 2.9 starts at column 2.
  const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
  const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  if (painter_) Paint();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
      // Each pixel is clipped on its own, so the rest keep their places: with source x = -2 and
      // destX = 0, columns 0 and 1 here stay as they were and source column 0 lands in column 2.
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
  // Decoding goes into a local image, and the members change only after the checks have passed.
  // That is what leaves the texture intact on failure.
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
  painter_ = nullptr;
  pixels_ = std::move(img->pixels);
  ++pixelsVersion_;
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return PngCodec::Encode(width_, height_, pixels()); }

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  return JpegCodec::Encode(width_, height_, pixels(), quality);
}

}  // namespace engine
