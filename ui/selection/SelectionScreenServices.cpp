#include "ui/selection/SelectionScreenServices.h"

#include "engine/log/Debug.h"

namespace game {

namespace {

// Stands in for the slot left empty, so the wiring fault is named at each use.
class MissingSelectionServices : public SelectionScreenServices {
 public:
  void ShowToast(const std::string& message) override { Missing("toast \"" + message + "\""); }
  void ShowPopup(const std::string& title, const std::string& message) override {
    Missing("popup \"" + title + "\": " + message);
  }

 private:
  static void Missing(const std::string& what) {
    engine::Debug::LogError("SelectionScreenServices is not installed; the " + what + " is dropped");
  }
};

}  // namespace

SelectionScreenServices& SelectionScreenServices::Get() {
  static MissingSelectionServices missing;
  return installed_ ? *installed_ : missing;
}

}  // namespace game
