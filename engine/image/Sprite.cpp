/*
 * Cuts a rectangle out of a shared texture and measures it in world units. Create is the gate that
 * refuses bad input with a log and null, and OfAsset goes through it for whole textures. So bounds
 * can divide by pixelsPerUnit_ unchecked, and TakePicture copies another sprite's fields as they
 * are.
 */
#include "engine/image/Sprite.h"

#include "engine/log/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::OfAsset(const std::shared_ptr<Object>& asset) {
  if (auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) return sprite;
  // A texture of zero size gets no sprite: Create logs it and returns null.
  if (auto texture = std::dynamic_pointer_cast<Texture2D>(asset))
    return Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                  Vector2(0.5f, 0.5f));
  return nullptr;
}

std::shared_ptr<Sprite> Sprite::Create(const std::shared_ptr<Texture2D>& texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, unsigned, SpriteMeshType) {
  if (!texture || !texture->IsAlive()) {
    Debug::LogError("Sprite.Create: no texture");
    return nullptr;
  }
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > texture->width() ||
      rect.yMax() > texture->height()) {
    Debug::LogError("Sprite.Create: rect outside the texture '" + texture->name + "'");
    return nullptr;
  }
  // Negated so that NaN is refused along with zero and negatives.
  if (!(pixelsPerUnit > 0)) {
    Debug::LogError("Sprite.Create: pixelsPerUnit must be positive");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->name = texture->name;
  s->texture_ = texture;
  s->rect_ = rect;
  s->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
  s->pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

Bounds Sprite::bounds() const {
  const float ppu = pixelsPerUnit_;
  Vector3 size{rect_.width / ppu, rect_.height / ppu, 0.0f};
  // A 100 pixel wide rect with pivot 0 at 100 pixels per unit gives size 1 and center 0.5, so x
  // runs from 0 to 1.
  Vector3 center{(rect_.width * 0.5f - pivot_.x) / ppu, (rect_.height * 0.5f - pivot_.y) / ppu, 0.0f};
  return Bounds(center, size);
}

void Sprite::TakePicture(const Sprite& other) {
  if (&other == this) return;
  texture_ = other.texture_;
  rect_ = other.rect_;
  pivot_ = other.pivot_;
  pixelsPerUnit_ = other.pixelsPerUnit_;
}

}  // namespace engine
