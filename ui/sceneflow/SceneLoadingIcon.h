#pragma once
// The animated cover shown while leaving a play or a result screen: icons pop
// up one after another with a random picture, tilt and sound, and shrink away
// one after another when loading ends. Kept across scene loads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/ui/Image.h"

namespace game {
using namespace engine;

class SceneLoadingIcon : public CopyableComponent<SceneLoadingIcon, Behaviour> {
 public:
  static constexpr const char* kTemplateName = "SceneLoadingCanvasIcon";
  std::string TypeName() const override { return "SceneLoadingIcon"; }

  static inline Ref<SceneLoadingIcon> instance;
  static SceneLoadingIcon* Instance();

  Ref<GameObject> bg;
  Ref<GameObject> content;
  std::optional<SceneEvent<>> onShow;
  std::optional<SceneEvent<>> onHide;
  std::optional<SceneEvent<>> onBtnClick;
  float animTime = 0.2f;
  float iconAnimTime = 0.05f;
  float scaleTo = 1;
  // Reordered at every sequence; its order is the popping order.
  std::vector<Ref<Image>> loadingImage;
  std::vector<std::shared_ptr<Sprite>> loadingSprites;
  std::vector<std::shared_ptr<AudioClip>> soundFxIcons;

  // How long the pop-up takes: callers wait this long before changing scene.
  float AnimTime() const { return animTime; }
  void StartLoading();
  void EndLoading();
  void OnClick();
  // Ended, its icons popping away: what it covers is the screen the player gets.
  bool isLifting() const { return lifting_; }

  void Awake() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  void ShowIcons();
  void HidePanels();
  void Shuffle();
  void PlayIconSound();
  Routine PopUpIcons();
  Routine PopAwayIcons();
  Routine HideAfterIcons();

  int DrawIndex(size_t count);

  bool lifting_ = false;
  // Its looks draw from a generator of their own: how long it shows follows
  // real time, and the play's own picks must not.
  SystemRandom looks_{kLooksSeed};
  static constexpr int kLooksSeed = 7413;
};

}  // namespace game
