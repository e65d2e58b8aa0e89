#pragma once
// The game's own picture handling: textures kept as PNG or JPEG files under
// the data folder, read back as textures or sprites, cut by rectangle or
// anchor, and cropped to an aspect and scaled to an exact size.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/singletons/Singleton.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routines/Routine.h"

namespace game {

class ImageUtils : public Singleton<ImageUtils> {
 public:
  std::string TypeName() const override { return "ImageUtils"; }

  enum class ImageAnchor : int { TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER };

  // Paths are the callers'; relative ones are taken under the data folder and
  // none may leave it (refused paths are logged and nothing is read or written).
  // PNG when the extension is exactly "png", else JPEG at quality 75.
  static void SaveTextureToInternalPath(const std::string& pathWithoutExtension, const engine::Texture2D& texture,
                                        const std::string& extension);
  // PNG when the path ends in exactly ".png", else JPEG at quality 75.
  static void SaveTextureToInternalPath(const std::string& fullPath, const engine::Texture2D& texture);
  // None for a missing, empty, unreadable or undecodable file.
  static std::shared_ptr<engine::Texture2D> LoadTextureFromInternalPath(const std::string& fullPath);
  static std::shared_ptr<engine::Texture2D> LoadTextureFromInternalPath(const std::string& pathWithoutExtension,
                                                                        const std::string& extension);
  // A missing file is no error.
  static void DeleteTextureFromInternalPath(const std::string& pathWithoutExtension, const std::string& extension);
  static std::shared_ptr<engine::Sprite> LoadSpriteFromInternalPath(const std::string& fullPath);
  // Reads a local picture through the web loader ("file://" + path); cb gets
  // none when the loader refuses or fails.
  static engine::Routine LoadTextureFromPath(std::string path,
                                             std::function<void(std::shared_ptr<engine::Texture2D>)> cb);

  // Crops centred on the long axis to the target's aspect, then scales.
  static std::shared_ptr<engine::Texture2D> CropAndScaleTexture(const engine::Texture2D& source, int width, int height);
  // Bilinear resample to exactly width x height (both positive).
  static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int width, int height);

  // The rectangle must lie inside the source; throws otherwise.
  std::shared_ptr<engine::Texture2D> MakeCustomTexture(const engine::Texture2D& source, int x, int y, int width,
                                                       int height);
  std::shared_ptr<engine::Texture2D> MakeCustomTexture(const engine::Texture2D& source, ImageAnchor anchor, int width,
                                                       int height);
  std::shared_ptr<engine::Sprite> MakeCustomSprite(const std::shared_ptr<engine::Texture2D>& source, int x, int y,
                                                   int width, int height);
  std::shared_ptr<engine::Sprite> MakeCustomSprite(const std::shared_ptr<engine::Texture2D>& source, ImageAnchor anchor,
                                                   int width, int height);

  // Lower-left corner of a width x height block placed by anchor.
  static std::pair<int, int> GetAnchoredOrigin(int sourceWidth, int sourceHeight, ImageAnchor anchor, int width,
                                               int height);
  // The crop CropAndScaleTexture takes: x, y, width, height.
  struct Crop {
    int x, y, width, height;
  };
  static Crop CropFor(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight);
  // Where a caller's path lands: under the data folder, or none when it
  // would leave it.
  static std::optional<std::string> ResolvePath(const std::string& path);
};

}  // namespace game
