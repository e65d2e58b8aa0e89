#pragma once
// The popup in which the player types and saves the name the boards show.
// Only ASCII letters, digits and the space stay in the field (at most 15),
// as the backend takes them; a save needs at least 4. The name stays on the
// device: the boards read it when they post.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/ui/InputField.h"

namespace game {

class PlayerNamePopup : public engine::CopyableComponent<PlayerNamePopup, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PlayerNamePopup"; }

  static constexpr size_t kShortest = 4;
  static constexpr size_t kLongest = 15;
  static constexpr const char* kTooShort = "Player name must be from 4 to 15 characters long";
  static constexpr const char* kName = "PlayerNamePopup";

  engine::Ref<engine::InputField> nameField;
  // Run on every hide; screens assign it or add to it, the popup never clears it.
  std::function<void()> onClose;
  // Raised with the new name after a save.
  engine::SceneEvent<std::string> ChangePlayerNameEvent;

  void Show();
  void Hide();
  bool IsShown() const;
  void SaveName();
  // Letters, digits and the space, cut to the longest name.
  static std::string FilterName(const std::string& text);

  void OnEnable() override;
  void OnDisable() override;

  // The popup under `area`, hidden.
  static PlayerNamePopup* Build(engine::Transform* area);

 private:
  void FilterNameInput(const std::string& text);
  bool filled_ = false;
};

}  // namespace game
