#pragma once
// The character screens' dialogs for tests: toasts and popups kept in order.
#include <string>
#include <vector>

#include "ui/selection/SelectionScreenServices.h"

namespace game::test {

class SelectionServicesDouble : public SelectionScreenServices {
 public:
  std::vector<std::string> toasts;
  std::vector<std::string> popups;  // "title: message"

  void ShowToast(const std::string& message) override { toasts.push_back(message); }
  void ShowPopup(const std::string& title, const std::string& message) override {
    popups.push_back(title + ": " + message);
  }
};

}  // namespace game::test
