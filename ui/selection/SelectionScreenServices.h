#pragma once
// What the character screens ask of the shared dialogs: a toast and the
// message popup (their texts translate as all content does, through
// SceneFlowServices::TranslateContent). The game installs its own
// (ui/popups/MessageServices.cpp); tests install a double.
#include <memory>
#include <string>
#include <utility>

namespace game {

class SelectionScreenServices {
 public:
  virtual ~SelectionScreenServices() = default;
  virtual void ShowToast(const std::string& message) = 0;
  virtual void ShowPopup(const std::string& title, const std::string& message) = 0;

  // The installed services. None installed: each call logs an error naming
  // the slot and shows nothing.
  static SelectionScreenServices& Get();
  static void Install(std::shared_ptr<SelectionScreenServices> services) { installed_ = std::move(services); }

 private:
  static inline std::shared_ptr<SelectionScreenServices> installed_;
};

}  // namespace game
