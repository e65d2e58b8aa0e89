#pragma once
// A readable RGBA32 picture held in memory. Row 0 is the bottom row, so
// (0, 0) is the bottom-left pixel; PNG rows are flipped on load and save.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/objects/Object.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture2D : public Object {
 public:
  // Largest side LoadImage and Reinitialize accept; bigger pictures are refused.
  static constexpr int kMaxSide = 16384;

  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  std::string TypeName() const override { return "Texture2D"; }

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }
  bool isReadable() const { return true; }

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  int anisoLevel = 1;

  // Coordinates outside the picture follow wrapMode (repeat or clamp to edge).
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  Color32 GetPixel32(int x, int y) const;
  void SetPixel32(int x, int y, Color32 c);

  std::vector<Color32> GetPixels32() const { return pixels(); }
  // Needs exactly width*height entries; anything else is logged and ignored.
  void SetPixels32(const std::vector<Color32>& colors);
  std::vector<Color> GetPixels() const;
  void SetPixels(const std::vector<Color>& colors);
  const std::vector<Color32>& pixels() const {
    if (painter_) Paint();
    return pixels_;
  }

  // A picture drawn on first use: `paint` fills the width*height pixels,
  // cleared to transparent, the first time anything reads or edits them,
  // so one that is never shown costs nothing. Replacing the pixels or the
  // size first drops it.
  using Painter = std::function<void(std::vector<Color32>&)>;
  void SetPainter(Painter paint);
  bool isPainted() const { return !painter_; }
  // A width x height picture whose pixel (x, y) is paint(x, y), drawn on first use.
  static std::shared_ptr<Texture2D> Painted(int width, int height, std::function<Color(int x, int y)> paint);

  // Uploads to the renderer in the original engine; here it only counts, so
  // tests and the presenter can tell that pending edits were committed.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int applyCount() const { return applyCount_; }
  // Moves on every change of size or pixels (and on Apply), so a renderer
  // that keeps a copy knows when to refresh it.
  uint64_t pixelsVersion() const { return pixelsVersion_; }

  // Resizes (contents cleared to transparent black).
  bool Reinitialize(int width, int height);
  // Copies the `source` rectangle of the active render texture to (destX,
  // destY) here, both clipped to the pictures; nothing (an error logged)
  // when no render texture is active.
  void ReadPixels(Rect source, int destX, int destY);

  // Decodes PNG or JPEG bytes (told apart by their content) into this
  // texture and takes their size. Bad data leaves the texture as it was,
  // logs an error and returns false.
  bool LoadImage(const std::vector<uint8_t>& bytes, bool markNonReadable = false);
  bool LoadImage(const uint8_t* data, size_t size, bool markNonReadable = false);
  std::vector<uint8_t> EncodeToPNG() const;
  // Alpha is dropped; quality 1..100.
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

 private:
  bool Wrap(int& x, int& y) const;
  void Paint() const;

  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipChain_ = false;
  int applyCount_ = 0;
  uint64_t pixelsVersion_ = 0;
  // Filled by the painter on first use; both change under const reads.
  mutable std::vector<Color32> pixels_;
  mutable Painter painter_;
};

}  // namespace engine
