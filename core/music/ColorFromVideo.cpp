/*
 * Start chooses between recording a video's mean colours and replaying saved ones. When recording,
 * RecordColors waits for the video and subscribes OnFrameReady, which does the measuring; the
 * routine then merely logs until playback stops. Colors and ColorTimes are parallel lists,
 * appended together and walked by PlayColors with one index, so they must stay in step.
 */
#include "core/music/ColorFromVideo.h"

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/image/RenderTexture.h"
#include "engine/log/Debug.h"

namespace game {

void ColorFromVideo::Start() {
  if (Colors.empty() && Application::isEditor) {
    // The size is provisional: OnFrameReady resizes the texture to the frame before reading.
    readTexture = std::make_shared<Texture2D>(2, 2);
    Application::runInBackground = true;
    StartCoroutine(RecordColors());
    return;
  }
  if (!Colors.empty()) StartCoroutine(PlayColors());
}

Routine ColorFromVideo::RecordColors() {
  while (!videoPlayer || !videoPlayer->isPrepared()) co_await NextFrame();
  VideoPlayer* player = videoPlayer.get();
  videoTexture = player->texture();
  if (Renderer* r = rend.get())
    if (auto m = r->material()) m->set_mainTexture(videoTexture);
  player->sendFrameReadyEvents = true;
  player->frameReady.Add(this, &ColorFromVideo::OnFrameReady);
  Debug::Log("Playing Video");
  for (;;) {
    if (!videoPlayer || !videoPlayer->isPlaying()) {
      Debug::Log("Done Playing Video");
      co_return;
    }
    Debug::LogWarning("Video Time: " + std::to_string(static_cast<long long>(std::floor(videoPlayer->time()))));
    co_await NextFrame();
  }
}

void ColorFromVideo::OnFrameReady(VideoPlayer* source, int64_t frameIndex) {
  (void)frameIndex;
  if (!source || !readTexture) return;
  auto frame = std::dynamic_pointer_cast<RenderTexture>(source->texture());
  if (!frame) return;
  if (readTexture->width() != frame->width() || readTexture->height() != frame->height())
    readTexture->Reinitialize(frame->width(), frame->height());
  // ReadPixels is given no source, so the frame has to be the active target while it runs.
  RenderTexture::set_active(frame.get());
  readTexture->ReadPixels(Rect(0, 0, static_cast<float>(frame->width()), static_cast<float>(frame->height())), 0, 0);
  readTexture->Apply();
  RenderTexture::set_active(nullptr);
  const Color color = AverageColor(*readTexture);
  // The default of 5 lets a channel go from 100 to 104 unrecorded, but 106 is recorded. The
  // comparison is with the last recorded colour, not the previous frame, so a slow drift still
  // adds up to an entry.
  const float threshold = static_cast<float>(deltaColorChange) / 255.0f;
  if (std::fabs(color.r - lastColor.r) <= threshold && std::fabs(color.g - lastColor.g) <= threshold &&
      std::fabs(color.b - lastColor.b) <= threshold)
    return;
  lastColor = color;
  Colors.push_back(color);
  ColorTimes.push_back(source->time());
  if (SpriteRenderer* s = targetSpriteRenderer.get()) s->color = lastColor;
}

Color ColorFromVideo::AverageColor(const Texture2D& texture) {
  const auto& pixels = texture.pixels();
  if (pixels.empty()) return Color(0, 0, 0, 1);
  float r = 0, g = 0, b = 0;
  for (const Color32& p : pixels) {
    r += p.r;
    g += p.g;
    b += p.b;
  }
  const float count = static_cast<float>(pixels.size());
  // The cast cuts the fraction: a mean of 127.9 becomes 127, then 127/255.
  auto channel = [count](float sum) { return static_cast<float>(static_cast<int>(sum / count) & 0xFF) / 255.0f; };
  return Color(channel(r), channel(g), channel(b), 1);
}

Routine ColorFromVideo::PlayColors() {
  size_t index = 0;
  for (;;) {
    // Fetched anew each frame, since the player may go away while the routine is suspended.
    VideoPlayer* player = videoPlayer.get();
    if (!player || ColorTimes.empty() || player->time() >= ColorTimes.back()) co_return;
    // The index only moves forward: if the video is rewound, the sprite keeps its colour until the
    // clock passes the next unplayed entry.
    if (index < ColorTimes.size() && index < Colors.size() && player->time() > ColorTimes[index]) {
      if (SpriteRenderer* s = targetSpriteRenderer.get()) s->color = Colors[index];
      ++index;
    }
    co_await NextFrame();
  }
}

}  // namespace game
