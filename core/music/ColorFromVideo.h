#pragma once
// Tints a sprite with the mean colour of a video's frames. In tool mode
// (Application::isEditor) with nothing recorded yet it records: each frame
// is read back, and whenever its mean colour moves more than
// `deltaColorChange`/255 from the last recorded one in red, green or blue,
// the colour and the video time are added to the lists. Otherwise the saved
// lists are replayed against the video's clock, one entry a frame at most.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/video/VideoPlayer.h"

namespace game {
using namespace engine;

class ColorFromVideo : public CopyableComponent<ColorFromVideo, Behaviour> {
 public:
  std::string TypeName() const override { return "ColorFromVideo"; }

  Color lastColor{0, 0, 0, 0};
  Ref<VideoPlayer> videoPlayer;
  Ref<Renderer> rend;
  std::shared_ptr<Texture2D> videoTexture;
  std::vector<Color> Colors;
  std::vector<double> ColorTimes;
  int deltaColorChange = 5;
  Ref<SpriteRenderer> targetSpriteRenderer;
  std::shared_ptr<Texture2D> readTexture;

  void Start() override;
  void OnFrameReady(VideoPlayer* source, int64_t frameIndex);
  // The mean of every pixel's red, green and blue, each truncated to 8 bits; alpha 1.
  static Color AverageColor(const Texture2D& texture);
  void RemapRefs(const RefRemap& remap) override {
    remap(videoPlayer);
    remap(rend);
    remap(targetSpriteRenderer);
  }

 private:
  Routine RecordColors();
  Routine PlayColors();
};

}  // namespace game
