#pragma once
// The web-game scene: makes the chosen page a local file (copied from the
// assets or downloaded from the list's host and checked against its
// SHA-256), opens it full screen in the web view, starts it with a script,
// counts the page's taps for interstitials and goes back to the mode hub
// when the player closes the view.
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "online/ads/banners/Html5GameData.h"
#include "platform/nativekit/WebView.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class Html5Game : public CopyableComponent<Html5Game, SceneController> {
 public:
  std::string TypeName() const override { return "Html5Game"; }

  static constexpr float kAdGapSeconds = 30;
  static constexpr const char* kScheme = "vexa";
  static constexpr const char* kStopScript = "vm.runtime.stopAll()";

  std::shared_ptr<platform::WebView> webView;
  Html5GameData html5GameData;
  std::string jsStartGame = "vm.runtime.start()";
  int tapCount = 0;
  Ref<Text> loadingText;
  Ref<GameObject> pageShown;  // stands for the page while the view shows it
  Ref<Text> pageText;         // optional: the page's title and text, as far as the stand-in reads them
  Ref<GameObject> failurePanel;
  Ref<Text> failureText;

  static inline Ref<Html5Game> current;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Routine LoadWebGameRoutine();
  Routine RunScriptAfter(std::string script, float seconds);
  static std::map<std::string, std::string> ParseQuery(const std::string& query);
  void OnTapScreen();
  void OnGoToHome();
  void OnClickButton();
  // The player closes the view.
  void Close();

  // The page in the open view navigates (how tests and routes make the page's calls).
  static bool NavigateCurrent(const std::string& address);
  const std::string& failure() const { return failure_; }

 private:
  void OnShown(platform::WebView& view);
  void OnHidden(platform::WebView& view);
  void OnPageStarted(platform::WebView& view);
  void OnPageFinished(platform::WebView& view, const std::string& error);
  void OnPageCall(platform::WebView& view, const std::string& url);
  void Fail(const std::string& why);
  void EndLoadingOverlay();
  Routine FetchPage(std::string path);

  std::string failure_;
  float lastAdAt_ = -std::numeric_limits<float>::infinity();
  bool fetched_ = false;
};

}  // namespace game
