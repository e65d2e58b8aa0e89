#pragma once
// What the character screens ask of the shared dialogs: a toast, the text
// of the current language and the message popup. Until the
// dialogs are built, the stand-in logs toasts and popups and answers the
// English text; tests install a recording one.
#include <memory>
#include <string>

#include "engine/log/Debug.h"

namespace game {

class SelectionScreenServices {
 public:
  virtual ~SelectionScreenServices() = default;
  virtual void ShowToast(const std::string& message) { engine::Debug::Log("Toast: " + message); }
  // The current language's text, the English text when it has none.
  virtual std::string Translate(const std::string& english) { return english; }
  virtual void ShowPopup(const std::string& title, const std::string& message) {
    engine::Debug::Log("Popup: " + title + ": " + message);
  }

  static SelectionScreenServices& Get() {
    if (!installed_) installed_ = std::make_shared<SelectionScreenServices>();
    return *installed_;
  }
  // None: the stand-in.
  static void Install(std::shared_ptr<SelectionScreenServices> services) { installed_ = std::move(services); }

 private:
  static inline std::shared_ptr<SelectionScreenServices> installed_;
};

}  // namespace game
