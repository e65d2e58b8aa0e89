#pragma once
// The full-screen loading screen raised at every scene change and song start.
// Kept across scene loads and reached through Instance(). While up, the label
// creeps towards 99% by itself; EndLoading shows 100% and hides after
// animTime. One EndLoading ends it however many StartLoading came before.
// A failed load turns it into a failure popup whose button leads home.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class SceneLoading : public CopyableComponent<SceneLoading, Behaviour> {
 public:
  static constexpr const char* kTemplateName = "SceneLoadingCanvas";
  std::string TypeName() const override { return "SceneLoading"; }

  static inline Ref<SceneLoading> instance;
  // Creates the screen from its template on first use.
  static SceneLoading* Instance();

  // Set in the template.
  Ref<Text> loadingText;
  Ref<GameObject> bg;
  Ref<GameObject> content;
  std::optional<SceneEvent<>> onHide;
  float animTime = 0.2f;
  Ref<Image> loadingImage;
  std::vector<std::shared_ptr<Sprite>> loadingSprites;
  Ref<GameObject> btnSkip;
  std::function<void()> OnSkip;
  bool hideOnSkip = true;
  int percent = 0;
  std::string percentSuffix = "%";
  std::vector<int> percentSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
  bool isCustomText = false;
  std::shared_ptr<Font> defaultFont;

  // The failure popup on the same canvas (set in the template).
  Ref<GameObject> failPopup;
  Ref<Text> failText;

  void StartLoading();
  void EndLoading();
  void ShowCustomLoadingText(const std::string& text);
  void ShowCustomLoadingTextWithSkipButton(const std::string& text, std::function<void()> onSkip, bool hide);
  void OnClickSkip();

  // Ends the loading and shows the failure popup with the message; its
  // button (OnClickFailHome) hides everything and loads the home scene.
  void ShowLoadFailed(const std::string& message);
  void OnClickFailHome();
  bool isFailShown() const;
  // Ended and about to hide: what it covers is the screen the player gets.
  bool isLifting() const { return lifting_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  void RefreshPercentText();
  void AdvancePercent();
  void ShowPanels();
  void HidePanels();
  Routine HideAfterDelay();

  bool lifting_ = false;
  // Its looks draw from a generator of their own: how many frames a load
  // shows follows real time, and the play's own picks must not.
  SystemRandom looks_{kLooksSeed};
  static constexpr int kLooksSeed = 7411;
};

}  // namespace game
