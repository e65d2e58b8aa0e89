#pragma once
// A frame animation for interface pieces: flips a list of sprites on the
// image or the sprite renderer of its own object, one frame per
// `timeChange` seconds of scaled time, looping or stopping on the last frame.
// Named lists beside the default one are picked by `Play(name)`.
#include <memory>
#include <string>
#include <vector>

#include "core/scoring/ScoringPlay.h"
#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

struct ImageAnimateData {
  std::string name;
  std::vector<std::shared_ptr<engine::Sprite>> spriteList;
};

class ImageAnimate : public engine::CopyableComponent<ImageAnimate, engine::Behaviour>, public ISpriteListAnimation {
 public:
  using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

  std::string TypeName() const override { return "ImageAnimate"; }

  SpriteList spriteList;
  SpriteList activeSprites;
  std::vector<ImageAnimateData> dataList;
  float timeChange = 0;
  bool isLoop = true;
  bool autoPlay = true;
  engine::Ref<engine::Image> uiImage;
  engine::Ref<engine::SpriteRenderer> spriteDrawer;
  float elapsed = 0;
  int frameIndex = 0;
  bool isPlaying = false;

  void Start() override;
  void Update() override;

  void Play();
  // The first named list of that name; the default list when none matches.
  void Play(const std::string& name);
  // Ends on the last frame of the list being shown.
  void Stop();
  void UpdateSprite(int index);
  void UpdateSpriteList(const SpriteList& sprites) override;
};

}  // namespace game
