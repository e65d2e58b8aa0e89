#pragma once
// The one message box of the whole game: a title, a message, up to four
// buttons with the caller's labels and actions, an optional icon, and a close
// by a touch outside the box when the caller allows it. One instance, made
// from the "CommonPopup" template on first use and kept across scenes.
// Callers pass texts already translated. A press runs its action and leaves
// the popup shown: an action that should close it calls Hide.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class ICommonPopup;

class CommonPopup : public CopyableComponent<CommonPopup, Behaviour> {
 public:
  static constexpr const char* kTemplateName = "CommonPopup";
  // The template's pictures among the game's resources.
  static constexpr const char* kIconGamePicture = "ui/popup/icon-game";
  static constexpr const char* kIconNoWifiPicture = "ui/popup/icon-no-connection";
  static constexpr int kButtons = 4;
  // The buttons' height and their captions' type, in canvas units.
  static constexpr float kButtonHeight = 84;
  static constexpr int kCaptionSize = 40;
  using Action = std::function<void()>;
  // Label and action of each button to show, in order (at most four).
  using Buttons = std::vector<std::pair<std::string, Action>>;

  std::string TypeName() const override { return "CommonPopup"; }

  // The instance, made first when there is none; none when the template is
  // missing or holds no popup.
  static CommonPopup* ins();
  // This popup behind the scene flow's popup slot (the game installs it at
  // start-up): it stands for no popup while the template holds none.
  static std::shared_ptr<ICommonPopup> Link();

  // Set in the template.
  Ref<Canvas> canvas;
  Ref<GameObject> bg;
  Ref<GameObject> container;  // the box; active exactly while shown
  Ref<Text> titleText;
  Ref<Text> messageText;
  std::array<Ref<Button>, kButtons> buttons;
  std::array<Ref<Text>, kButtons> buttonTexts;
  Ref<Button> buttonClose;  // the area around the box
  Ref<Image> icon;
  std::shared_ptr<Sprite> iconNoWifi;
  std::shared_ptr<Sprite> iconGame;

  std::array<Action, kButtons> buttonActions;
  bool closeWhenTouchOut = true;
  int defaultSortingOrder = 1002;

  void Awake() override;

  // Title and message only: the buttons stay as the last show left them.
  void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut = true);
  void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
            bool closeWhenTouchOut = true);
  void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
            const std::string& label2, Action action2, bool closeWhenTouchOut = true);
  void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
            const std::string& label2, Action action2, const std::string& label3, Action action3,
            bool closeWhenTouchOut = true);
  void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
            const std::string& label2, Action action2, const std::string& label3, Action action3,
            const std::string& label4, Action action4, bool closeWhenTouchOut = true);
  void Show(const std::string& title, const std::string& message, const Buttons& buttons,
            bool closeWhenTouchOut = true);
  // As Show, then the icon: shown with the picture, hidden without one.
  void ShowWithIcon(const std::string& title, const std::string& message, std::shared_ptr<Sprite> iconSprite,
                    const Buttons& buttons, bool closeWhenTouchOut = true);
  void Hide();
  bool isShown() const;

  // Keeps the box clear of the bottom banner: its bottom edge sits where a
  // screen's banner area ends (BannerArea::HeightIn), on the drawn banner's
  // top pixel, 10 units up with none. Worked out at each show only.
  void FitAboveBanner();
  // The shown banner's height over its width, as the ad manager publishes
  // it; 0 while none is shown.
  static float BannerHeightDivideWidth();
  // The box's bottom edge above its anchor.
  float BottomInset() const;

  // The card's rounded, rimmed picture at that size.
  static std::shared_ptr<Sprite> CardPicture(Vector2 size);

  void SetBGEnable(bool enable);
  void SetSortingOrder(int order);
  void ResetSortingOrder();

  // Press handlers, bound to the buttons in the template.
  void OnClickButton1() { Press(0); }
  void OnClickButton2() { Press(1); }
  void OnClickButton3() { Press(2); }
  void OnClickButton4() { Press(3); }
  void OnClickOutContainer();

  void RemapRefs(const RefRemap& remap) override;
  // A shown popup lays itself out again when the window changes shape.
  void LateUpdate() override;

 private:
  void Press(int index);
  // The card's wide form, wider and lower with its buttons in one row, is
  // kWideCardWidth units across: it is taken when the window is wide enough
  // to show it whole, the tall form otherwise.
  static constexpr float kWideCardWidth = 1560;
  static constexpr float kWideCanvasHeight = 1080;
  static constexpr float kCardMargin = 20;
  static constexpr int kCardRadius = 36;
  static bool WideCardFits();
  // The card, its texts and the shown buttons in that form.
  void Lay(bool wide);
  size_t shownButtons_ = kButtons;
  int laidWide_ = -1;
  void SetIcon(const std::shared_ptr<Sprite>& sprite);
  static inline Ref<CommonPopup> instance_;
};

// Registers the popup's template, drawn in code, and puts the popup behind
// the scene flow's popup slot when that is empty.
void RegisterCommonPopupTemplate();

}  // namespace game
