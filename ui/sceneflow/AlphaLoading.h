#pragma once
// A full-screen overlay that fades in over the current screen while the game
// waits for something that does not change the scene. Ending it fades it out
// and destroys it; the next Instance() makes a fresh one at 0%.
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class AlphaLoading : public CopyableComponent<AlphaLoading, Behaviour> {
 public:
  static constexpr const char* kTemplateName = "AlphaLoadingCanvas";
  std::string TypeName() const override { return "AlphaLoading"; }

  // Seconds up after which the overlay ends itself.
  int maxTimeDestroy = 999999;
  static inline Ref<AlphaLoading> instance;
  static AlphaLoading* Instance();

  Ref<Text> loadingText;
  Ref<Image> bg;
  int percent = 0;
  std::string percentSuffix = "%";
  std::vector<int> percentSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
  float elapsed = 0;
  bool isCustomText = false;

  void StartLoading(float fadeTime);
  void EndLoading(float fadeTime);
  void ShowCustomLoadingText(const std::string& text);
  // Ended: fading out, and gone once faded.
  bool isLifting() const { return lifting_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ResetOverlay();
  void FadeOutAndDestroy(float fadeTime);
  void AdvancePercent();
  void FadeTo(float alpha, float duration);
  void StayUnderSceneCovers();
  Routine DestroyAfterDelay(float loadingTime);

  bool lifting_ = false;
  // The template's drawing order, kept while no scene cover is shown.
  int ownOrder_ = 0;
  // Its looks draw from a generator of their own: how many frames it shows
  // follows real time, and the play's own picks must not.
  SystemRandom looks_{kLooksSeed};
  static constexpr int kLooksSeed = 7412;
};

}  // namespace game
