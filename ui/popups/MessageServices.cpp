/*
 * Registers the popup and toast templates, then fills the hooks through which the scene flow,
 * play, result and selection screens ask for messages and translated text. Each helper looks its
 * singleton up at the moment of the call and has an answer for its absence: text comes back
 * untranslated, and a popup falls back to a toast.
 */
#include "ui/popups/MessageServices.h"

#include <memory>
#include <optional>
#include <string>

#include "base/localisation/TextTranslator.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/countin/TimeCountDown.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/results/ResultServices.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/localisation/LanguageSettingPopup.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/popups/RatePopup.h"
#include "ui/popups/ToastManager.h"
#include "ui/selection/SelectionScreenServices.h"

namespace game {

namespace {

std::string ByContent(const std::string& text) {
  TextTranslator* t = TextTranslator::Instance();
  return t ? t->GetCurrentLanguageTextByContentDefault(text) : text;
}

// The key's text in the current language, with def as the fallback given to the translator; with
// no translator def itself is returned.
std::string ByKey(const std::string& key, const std::string& def) {
  TextTranslator* t = TextTranslator::Instance();
  return t ? t->GetCurrentLanguageText(key, def) : def;
}

void ShowNotice(const std::string& message) {
  if (ToastManager* m = ToastManager::Instance()) m->showToast(message, 0, nullptr);
}

// Gives the result screen the same lookup by content as the others; as ByContent returns a plain
// string, the optional is never empty here.
class ResultTranslator : public ITextTranslator {
 public:
  std::optional<std::string> Lookup(const std::string& english) override { return ByContent(english); }
};

class GameSelectionServices : public SelectionScreenServices {
 public:
  void ShowToast(const std::string& message) override { ShowNotice(message); }
  void ShowPopup(const std::string& title, const std::string& message) override {
    CommonPopup* popup = CommonPopup::ins();
    if (!popup) {
      ShowNotice(message);
      return;
    }
    // The press looks the popup up again instead of keeping the pointer, which may be gone by
    // then.
    popup->Show(title, message, ByKey("text_3014", "OK"), [] {
      if (CommonPopup* p = CommonPopup::ins()) p->Hide();
    });
  }
};

}  // namespace

void InstallMessageServices() {
  RegisterCommonPopupTemplate();
  RegisterToastTemplates();
  RegisterExitGamePopupTemplate();
  RatePopup::RegisterTemplate();
  RegisterLanguageSettingPopupTemplate();

  // A hook someone installed already (a test's recording double) stays.
  auto fill = [](auto& hook, auto value) {
    // The hooks differ in type, so the lambda is generic and tests each for emptiness; on a second
    // run those filled by the first stay.
    if (!hook) hook = std::move(value);
  };
  fill(SceneFlowServices::translateKey, ByKey);
  fill(SceneFlowServices::translateContent, ByContent);
  fill(SceneFlowServices::fontForLanguage, [](std::shared_ptr<Font> font) {
    TextTranslator* t = TextTranslator::Instance();
    return t ? t->GetFontByCurrentLanguage(std::move(font)) : font;
  });
  fill(SceneFlowServices::showToast, ShowNotice);
  fill(SceneFlowServices::showToastWithin, [](const std::string& message, RectTransform* band) {
    if (ToastManager* m = ToastManager::Instance()) m->showToastWithin(message, band);
  });
  fill(PlayScreenServices::translateContent, ByContent);
  fill(PlayScreenServices::translateKey, ByKey);
  fill(PlayScreenServices::showCommonPopup, [](const std::string& title, const std::string& message,
                                               const std::string& button, std::function<void()> onButton) {
    CommonPopup* popup = CommonPopup::ins();
    if (!popup) {
      ShowNotice(message);
      return;
    }
    popup->Show(title, message, button, [onButton = std::move(onButton)] {
      // Hidden before the caller's action runs, so an action that opens the popup again does not
      // have its new message closed.
      if (CommonPopup* p = CommonPopup::ins()) p->Hide();
      if (onButton) onButton();
    });
  });
  fill(PlayScreenServices::hideCommonPopup, [](const std::string& message) {
    CommonPopup* popup = CommonPopup::ins();
    if (!popup || !popup->isShown()) return;
    // Closes only the message named: if another has replaced it, that one stays. The comparison is
    // exact, so the caller must pass the text as it was shown, translation included.
    if (Text* shown = popup->messageText.get(); shown && shown->text == message) popup->Hide();
  });
  fill(TimeCountDown::translate, ByContent);
  if (!ResultServices::translator) ResultServices::translator = std::make_shared<ResultTranslator>();
  // Handed over on every run, without the check for an earlier one that the hooks above get.
  SelectionScreenServices::Install(std::make_shared<GameSelectionServices>());
}

}  // namespace game
