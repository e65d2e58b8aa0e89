#pragma once
// The character screens' dialogs for tests: toasts and popups kept in order,
// every text left in English.
#include <string>
#include <vector>

#include "ui/selection/SelectionScreenServices.h"

namespace game::test {

class SelectionServicesDouble : public SelectionScreenServices {
 public:
  std::vector<std::string> toasts;
  std::vector<std::string> popups;  // "title: message"

  void ShowToast(const std::string& message) override { toasts.push_back(message); }
  std::string Translate(const std::string& english) override { return english; }
  void ShowPopup(const std::string& title, const std::string& message) override {
    popups.push_back(title + ": " + message);
  }
};

}  // namespace game::test
