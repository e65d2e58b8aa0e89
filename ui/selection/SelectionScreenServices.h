#pragma once
// What the character screens ask of the shared dialogs: a toast, the text
// of the current language and the message popup. The game installs its own
// (ui/popups/MessageServices.cpp); tests install a double.
#include <memory>
#include <string>
#include <utility>

namespace game {

class SelectionScreenServices {
 public:
  virtual ~SelectionScreenServices() = default;
  virtual void ShowToast(const std::string& message) = 0;
  // The current language's text, the English text when it has none.
  virtual std::string Translate(const std::string& english) = 0;
  virtual void ShowPopup(const std::string& title, const std::string& message) = 0;

  // The installed services. None installed: each call logs an error naming
  // the slot, shows nothing and answers the English text.
  static SelectionScreenServices& Get();
  static void Install(std::shared_ptr<SelectionScreenServices> services) { installed_ = std::move(services); }

 private:
  static inline std::shared_ptr<SelectionScreenServices> installed_;
};

}  // namespace game
