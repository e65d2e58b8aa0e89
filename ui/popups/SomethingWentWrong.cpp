#include "ui/popups/SomethingWentWrong.h"

#include "engine/objects/GameObject.h"

namespace game {

void SomethingWentWrong::ShowWarning(const std::string& message) {
  if (Text* t = txtContent.get()) t->text = message;
  gameObject()->SetActive(true);
}

void SomethingWentWrong::Hide() { gameObject()->SetActive(false); }

}  // namespace game
