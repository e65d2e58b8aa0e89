#include "app/DialogueReader.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/dialogs/Dialog.h"

namespace app {

std::optional<std::string> DialogueReader::ReadLine(bool readQuestions) {
  for (game::Dialog* dialog : engine::Object::FindObjectsOfType<game::Dialog>()) {
    engine::GameObject* box = dialog->gameObject();
    if (!box->activeInHierarchy() || dialog->IsTyping()) continue;
    if (!readQuestions && !box->GetComponentsInChildren<engine::Button>(false).empty()) continue;
    std::string line = "dialogue " + dialog->speaker.value_or("") + ": " + dialog->currentText;
    engine::EventSystem::PointerClick(box);
    return line;
  }
  return std::nullopt;
}

}  // namespace app
