#pragma once
// Plays decoded GIFs: frames advance with the time given to Update, looping.
// Animations are kept by key, so playing a key again restarts it without
// decoding the data again. The current frame is copied into `texture`, which
// `sprite` covers whole, so a renderer given `sprite` shows the animation;
// `onFrame` reports frame changes.
//
// With `decodeOnWorker` the data is decoded on a worker thread (big user
// GIFs take longer than a frame): Play returns the handle at once, progress
// and the outcome arrive through the main-thread queue, and the animation
// starts once decoded.
//
// Shared() is the game's player: decoding on a worker within the default
// limits, advanced by the loop every frame with the scaled frame time, and
// emptied when the engine resets.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/gif/GifDecoder.h"

namespace platform {

class GifAnimation {
 public:
  std::string key;
  GifImage image;
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::Sprite> sprite;  // centred pivot, 100 pixels per unit
  std::function<void(const GifAnimation&)> onFrame;
  // Shown on this renderer once decoded (none: only the texture changes).
  engine::Ref<engine::SpriteRenderer> target;

  bool isLoaded() const { return loaded_; }
  bool isPlaying() const { return playing_; }
  bool isReleased() const { return released_; }
  float time() const { return time_; }
  float speed() const { return speed_; }
  int currentFrame() const { return frame_; }
  float TotalTime() const { return image.TotalTime(); }

 private:
  friend class GifPlayer;
  void ShowFrame(int index);
  void Install(GifImage decoded);
  void ShowOnTarget();
  bool loaded_ = false;
  bool playing_ = false;
  bool released_ = false;
  float time_ = 0;
  float speed_ = 1;
  int frame_ = -1;
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};

using GifHandle = std::shared_ptr<GifAnimation>;

class GifPlayer {
 public:
  using ProgressFn = std::function<void(float)>;
  using ErrorFn = std::function<void(const std::string&)>;

  GifPlayer();
  ~GifPlayer();

  static GifPlayer& Shared();
  GifPlayer(const GifPlayer&) = delete;
  GifPlayer& operator=(const GifPlayer&) = delete;

  GifLimits limits;
  bool decodeOnWorker = false;

  // Decodes and starts playing. Bad data calls onError; the result is then
  // none (decoded here) or a handle that never loads and is forgotten.
  GifHandle Play(const std::vector<uint8_t>& bytes, const std::string& key, ProgressFn onProgress = nullptr,
                 ErrorFn onError = nullptr);
  // The same, shown on `renderer` (its sprite becomes the animation's).
  GifHandle Play(const std::vector<uint8_t>& bytes, engine::SpriteRenderer* renderer, const std::string& key,
                 ProgressFn onProgress = nullptr, ErrorFn onError = nullptr);
  // Pauses and rewinds to the first frame.
  void Stop(const GifHandle& handle);
  // Negative speeds count as 0 (paused in place).
  void SetSpeed(const GifHandle& handle, float speed);
  float TotalTime(const GifHandle& handle) const;
  GifHandle Find(const std::string& key) const;
  // Forgets the key; a decode still running for it is cancelled.
  void Release(const std::string& key);
  void ReleaseAll();
  // Advances every playing animation by dt seconds (scaled by its speed).
  void Update(float dt);

  size_t decodeCount() const { return decodes_; }

 private:
  void DecodeOnWorker(const GifHandle& anim, std::vector<uint8_t> bytes, ProgressFn onProgress, ErrorFn onError);
  void Reap(bool all);

  std::map<std::string, GifHandle> byKey_;
  size_t decodes_ = 0;
  // Posted results check this before touching the player.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
    std::shared_ptr<std::atomic<bool>> cancel;
  };
  std::list<Worker> workers_;
};

}  // namespace platform
