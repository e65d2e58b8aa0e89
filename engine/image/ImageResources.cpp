#include "engine/image/ImageResources.h"

#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
std::shared_ptr<Texture2D> ReadImage(const std::string& file) {
  auto bytes = File::ReadAllBytes(file);
  if (!bytes) return nullptr;
  auto tex = std::make_shared<Texture2D>(2, 2);
  tex->name = Path::GetFileNameWithoutExtension(file);
  if (!tex->LoadImage(*bytes)) return nullptr;
  return tex;
}
}  // namespace

void RegisterImageLoaders() {
  Resources::RegisterStandingLoader<Texture2D>("image textures", {".png", ".jpg", ".jpeg"}, ReadImage);
  Resources::RegisterStandingLoader<Sprite>(
      "image sprites", {".png", ".jpg", ".jpeg"}, [](const std::string& file) -> std::shared_ptr<Sprite> {
        auto tex = ReadImage(file);
        if (!tex) return nullptr;
        return Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                              Vector2(0.5f, 0.5f), 100.0f);
      });
}

}  // namespace engine
