/*
 * Keeps one GifAnimation per key and takes it from encoded bytes to a changing texture. Play
 * either restarts a known key or decodes, in place or on a worker thread, and both ways end in
 * Install, which builds the texture and sprite and shows frame 0. From then on Update turns
 * elapsed time into a frame index and ShowFrame copies that frame's pixels. Worker results return
 * as posted functions that first check that the player and the animation still stand.
 */
#include "platform/gif/GifPlayer.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/threads/MainThread.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace platform {

// An animation that has not loaded has no frames, so every index is turned away and Stop may call
// this during a decode. frame_ is set before onFrame runs, so the callback reads the new
// currentFrame().
void GifAnimation::ShowFrame(int index) {
  if (index == frame_ || index < 0 || index >= static_cast<int>(image.frames.size())) return;
  frame_ = index;
  if (texture) texture->SetPixels32(image.frames[index].pixels);
  if (texture) texture->Apply();
  if (onFrame) onFrame(*this);
}

void GifAnimation::Install(GifImage decoded) {
  image = std::move(decoded);
  texture = std::make_shared<engine::Texture2D>(image.width, image.height);
  texture->name = key;
  texture->filterMode = engine::FilterMode::Point;
  sprite = engine::Sprite::Create(texture,
                                  engine::Rect(0, 0, static_cast<float>(image.width), static_cast<float>(image.height)),
                                  engine::Vector2(0.5f, 0.5f), 100.0f);
  loaded_ = true;
  // -1 matches no index, so ShowFrame(0) is not skipped as already shown. The pixels go in before
  // ShowOnTarget hands the sprite over. playing_ is left alone: a Stop made during the decode
  // leaves the animation resting on frame 0.
  frame_ = -1;
  ShowFrame(0);
  ShowOnTarget();
}

void GifAnimation::ShowOnTarget() {
  if (engine::SpriteRenderer* r = target.get(); r && sprite) r->sprite = sprite;
}

GifPlayer& GifPlayer::Shared() {
  static GifPlayer& player = []() -> GifPlayer& {
    static GifPlayer p;
    p.decodeOnWorker = true;
    engine::EngineLoop::AddHook(engine::FrameStage::Tweens, [] { p.Update(engine::Time::deltaTime()); });
    engine::EngineStatics::OnReset([] { p.ReleaseAll(); });
    return p;
  }();
  return player;
}

GifHandle GifPlayer::Play(const std::vector<uint8_t>& bytes, engine::SpriteRenderer* renderer, const std::string& key,
                          ProgressFn onProgress, ErrorFn onError) {
  if (auto it = byKey_.find(key); it != byKey_.end() && !it->second->released_) {
    it->second->target = renderer;
    it->second->ShowOnTarget();
  }
  GifHandle anim = Play(bytes, key, std::move(onProgress), std::move(onError));
  // A new key had no target while Play ran. If it decoded in place, Install is already over, so
  // the sprite is handed over here; on a worker there is no sprite yet and Install does it later.
  if (anim && anim->target.get() != renderer) {
    anim->target = renderer;
    anim->ShowOnTarget();
  }
  return anim;
}

GifPlayer::GifPlayer() = default;

GifPlayer::~GifPlayer() {
  *alive_ = false;
  // Every decode is told to cancel before the first join, so the waits overlap instead of adding
  // up.
  for (auto& w : workers_) *w.cancel = true;
  Reap(true);
  for (auto& [key, anim] : byKey_) anim->released_ = true;
}

void GifPlayer::Reap(bool all) {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (all || *it->finished) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

GifHandle GifPlayer::Play(const std::vector<uint8_t>& bytes, const std::string& key, ProgressFn onProgress,
                          ErrorFn onError) {
  if (auto it = byKey_.find(key); it != byKey_.end() && it->second->released_) byKey_.erase(it);
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    auto& anim = it->second;
    anim->time_ = 0;
    anim->playing_ = true;
    if (anim->loaded_) {
      // Forgetting the frame makes ShowFrame(0) run in full, onFrame included, even when frame 0
      // is already up.
      anim->frame_ = -1;
      anim->ShowFrame(0);
      if (onProgress) onProgress(1.0f);
    }
    return anim;
  }
  ++decodes_;
  auto anim = std::make_shared<GifAnimation>();
  anim->key = key;
  anim->playing_ = true;
  if (decodeOnWorker) {
    // Listed before the decode ends, so Find sees it and a second Play of the key starts no second
    // decode. The in-place path below lists it only on success.
    byKey_[key] = anim;
    DecodeOnWorker(anim, bytes, std::move(onProgress), std::move(onError));
    return anim;
  }
  std::string why;
  auto img = GifDecoder::Decode(bytes, &why, limits, onProgress);
  if (!img) {
    engine::Debug::LogError("GIF '" + key + "': " + why);
    if (onError) onError(why);
    return nullptr;
  }
  anim->Install(std::move(*img));
  byKey_[key] = anim;
  return anim;
}

void GifPlayer::DecodeOnWorker(const GifHandle& anim, std::vector<uint8_t> bytes, ProgressFn onProgress,
                               ErrorFn onError) {
  Reap(false);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto cancel = anim->cancel_;
  std::weak_ptr<bool> alive = alive_;
  GifLimits lim = limits;
  auto progress = std::make_shared<ProgressFn>(std::move(onProgress));
  auto thread = std::thread(
      [anim, bytes = std::move(bytes), finished, cancel, alive, lim, progress, onError = std::move(onError)]() mutable {
        // Only the decode runs here; everything the player owns is touched in
        // the posted functions, on the main thread.
        std::string why;
        // 1.0 is held back here; it is sent only after Install, when the handle is loaded.
        auto report = [&](float p) {
          if (*progress && p < 1.0f)
            engine::MainThread::Post([alive, anim, progress, p] {
              if (!alive.expired() && !anim->released_) (*progress)(p);
            });
        };
        auto img = GifDecoder::Decode(bytes, &why, lim, report, cancel.get());
        auto shared = std::make_shared<std::optional<GifImage>>(std::move(img));
        if (!*cancel)
          engine::MainThread::Post([alive, anim, progress, shared, why, onError = std::move(onError)] {
            if (alive.expired() || anim->released_) return;
            if (!*shared) {
              engine::Debug::LogError("GIF '" + anim->key + "': " + why);
              anim->released_ = true;
              anim->playing_ = false;
              if (onError) onError(why);
              return;
            }
            anim->Install(std::move(**shared));
            if (*progress) (*progress)(1.0f);
          });
        *finished = true;
      });
  workers_.push_back(Worker{std::move(thread), finished, cancel});
}

void GifPlayer::Stop(const GifHandle& handle) {
  if (!handle) return;
  handle->playing_ = false;
  handle->time_ = 0;
  handle->ShowFrame(0);
}

// Infinity and NaN also become 0, which keeps the fmod in Update from turning time_ into NaN.
void GifPlayer::SetSpeed(const GifHandle& handle, float speed) {
  if (handle) handle->speed_ = std::isfinite(speed) && speed > 0 ? speed : 0.0f;
}

float GifPlayer::TotalTime(const GifHandle& handle) const { return handle ? handle->TotalTime() : 0.0f; }

GifHandle GifPlayer::Find(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() || it->second->released_ ? nullptr : it->second;
}

// `key` may refer to the map's own entry, as it does from ReleaseAll, so the erase comes last and
// nothing reads key or anim after it. Handles held elsewhere stay valid and report isReleased().
void GifPlayer::Release(const std::string& key) {
  auto it = byKey_.find(key);
  if (it == byKey_.end()) return;
  auto& anim = it->second;
  anim->released_ = true;
  anim->playing_ = false;
  *anim->cancel_ = true;
  if (anim->texture) anim->texture->MarkDestroyed();
  byKey_.erase(it);
}

void GifPlayer::ReleaseAll() {
  while (!byKey_.empty()) Release(byKey_.begin()->first);
}

void GifPlayer::Update(float dt) {
  for (auto it = byKey_.begin(); it != byKey_.end();) {
    auto anim = it->second;
    // A worker decode that failed leaves its key free for another try.
    if (anim->released_) {
      it = byKey_.erase(it);
      continue;
    }
    // Moving on first keeps `it` valid if onFrame releases this very key; the copied handle keeps
    // the animation alive meanwhile.
    ++it;
    if (!anim->loaded_ || !anim->playing_ || anim->image.frames.empty()) continue;
    const float total = anim->TotalTime();
    if (!(total > 0)) continue;
    // With delays 0.1, 0.2 and 0.1 and a total of 0.4, time 0.35 plus 0.1 wraps to 0.05, which is
    // frame 0. A time of 0.25 leaves 0.15 after the first delay, which is frame 1.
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
