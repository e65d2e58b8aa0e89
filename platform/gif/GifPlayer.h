#pragma once
// Plays decoded GIFs: frames advance with the time given to Update, looping.
// Animations are kept by key, so playing a key again restarts it without
// decoding the data again. The current frame is copied into `texture`, which
// `sprite` covers whole, so a renderer given `sprite` shows the animation;
// `onFrame` reports frame changes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "platform/gif/GifDecoder.h"

namespace platform {

class GifAnimation {
 public:
  std::string key;
  GifImage image;
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::Sprite> sprite;  // centred pivot, 100 pixels per unit
  std::function<void(const GifAnimation&)> onFrame;

  bool isPlaying() const { return playing_; }
  bool isReleased() const { return released_; }
  float time() const { return time_; }
  float speed() const { return speed_; }
  int currentFrame() const { return frame_; }
  float TotalTime() const { return image.TotalTime(); }

 private:
  friend class GifPlayer;
  void ShowFrame(int index);
  bool playing_ = false;
  bool released_ = false;
  float time_ = 0;
  float speed_ = 1;
  int frame_ = -1;
};

using GifHandle = std::shared_ptr<GifAnimation>;

class GifPlayer {
 public:
  using ProgressFn = std::function<void(float)>;
  using ErrorFn = std::function<void(const std::string&)>;

  GifLimits limits;

  // Decodes and starts playing; none after calling onError on bad data.
  GifHandle Play(const std::vector<uint8_t>& bytes, const std::string& key, ProgressFn onProgress = nullptr,
                 ErrorFn onError = nullptr);
  // Pauses and rewinds to the first frame.
  void Stop(const GifHandle& handle);
  // Negative speeds count as 0 (paused in place).
  void SetSpeed(const GifHandle& handle, float speed);
  float TotalTime(const GifHandle& handle) const;
  GifHandle Find(const std::string& key) const;
  void Release(const std::string& key);
  void ReleaseAll();
  // Advances every playing animation by dt seconds (scaled by its speed).
  void Update(float dt);

  size_t decodeCount() const { return decodes_; }

 private:
  std::map<std::string, GifHandle> byKey_;
  size_t decodes_ = 0;
};

}  // namespace platform
