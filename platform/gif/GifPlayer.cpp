#include "platform/gif/GifPlayer.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace platform {

void GifAnimation::ShowFrame(int index) {
  if (index == frame_ || index < 0 || index >= static_cast<int>(image.frames.size())) return;
  frame_ = index;
  if (texture) texture->SetPixels32(image.frames[index].pixels);
  if (texture) texture->Apply();
  if (onFrame) onFrame(*this);
}

GifHandle GifPlayer::Play(const std::vector<uint8_t>& bytes, const std::string& key, ProgressFn onProgress,
                          ErrorFn onError) {
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    auto& anim = it->second;
    anim->time_ = 0;
    anim->playing_ = true;
    anim->frame_ = -1;
    anim->ShowFrame(0);
    if (onProgress) onProgress(1.0f);
    return anim;
  }
  std::string why;
  ++decodes_;
  auto img = GifDecoder::Decode(bytes, &why, limits, onProgress);
  if (!img) {
    engine::Debug::LogError("GIF '" + key + "': " + why);
    if (onError) onError(why);
    return nullptr;
  }
  auto anim = std::make_shared<GifAnimation>();
  anim->key = key;
  anim->image = std::move(*img);
  anim->texture = std::make_shared<engine::Texture2D>(anim->image.width, anim->image.height);
  anim->texture->name = key;
  anim->texture->filterMode = engine::FilterMode::Point;
  anim->sprite = engine::Sprite::Create(
      anim->texture,
      engine::Rect(0, 0, static_cast<float>(anim->image.width), static_cast<float>(anim->image.height)),
      engine::Vector2(0.5f, 0.5f), 100.0f);
  anim->playing_ = true;
  anim->ShowFrame(0);
  byKey_[key] = anim;
  return anim;
}

void GifPlayer::Stop(const GifHandle& handle) {
  if (!handle) return;
  handle->playing_ = false;
  handle->time_ = 0;
  handle->ShowFrame(0);
}

void GifPlayer::SetSpeed(const GifHandle& handle, float speed) {
  if (handle) handle->speed_ = std::isfinite(speed) && speed > 0 ? speed : 0.0f;
}

float GifPlayer::TotalTime(const GifHandle& handle) const { return handle ? handle->TotalTime() : 0.0f; }

GifHandle GifPlayer::Find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

void GifPlayer::Release(const std::string& key) {
  auto it = byKey_.find(key);
  if (it == byKey_.end()) return;
  it->second->released_ = true;
  it->second->playing_ = false;
  if (it->second->texture) it->second->texture->MarkDestroyed();
  byKey_.erase(it);
}

void GifPlayer::ReleaseAll() {
  while (!byKey_.empty()) Release(byKey_.begin()->first);
}

void GifPlayer::Update(float dt) {
  for (auto& [key, anim] : byKey_) {
    if (!anim->playing_ || anim->image.frames.empty()) continue;
    const float total = anim->TotalTime();
    if (!(total > 0)) continue;
    anim->time_ = std::fmod(anim->time_ + dt * anim->speed_, total);
    float t = anim->time_;
    int index = 0;
    const int n = static_cast<int>(anim->image.frames.size());
    while (index < n - 1 && t >= anim->image.frames[index].delay) {
      t -= anim->image.frames[index].delay;
      ++index;
    }
    anim->ShowFrame(index);
  }
}

}  // namespace platform
