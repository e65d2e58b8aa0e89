#include "app/DialogueReader.h"

#include <algorithm>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/dialogs/Dialog.h"

namespace app {

namespace {

// The boxes that showed a line, while they live.
std::vector<engine::Ref<game::Dialog>>& OpenBoxes() {
  static auto* open = new std::vector<engine::Ref<game::Dialog>>;
  return *open;
}

// Listening from the start: a box may show its first line before anyone reads.
const int kListening = game::Dialog::LineShown().Add([](game::Dialog* dialog) {
  auto& open = OpenBoxes();
  if (std::none_of(open.begin(), open.end(), [dialog](const auto& d) { return d.get() == dialog; }))
    open.emplace_back(dialog);
});

}  // namespace

std::optional<std::string> DialogueReader::ReadLine(bool readQuestions) {
  auto& open = OpenBoxes();
  std::erase_if(open, [](const engine::Ref<game::Dialog>& d) { return !d.get(); });
  // A hidden box is kept: it may be shown with its panel later.
  for (const engine::Ref<game::Dialog>& ref : open) {
    game::Dialog* dialog = ref.get();
    engine::GameObject* box = dialog->gameObject();
    // A box the play does not let a finger tap (paused, say) is not read on.
    if (!box->activeInHierarchy() || dialog->IsTyping() || !dialog->PlayAllowsTaps()) continue;
    if (!readQuestions && !box->GetComponentsInChildren<engine::Button>(false).empty()) continue;
    std::string line = "dialogue " + dialog->speaker.value_or("") + ": " + dialog->currentText;
    engine::EventSystem::PointerClick(box);
    return line;
  }
  return std::nullopt;
}

}  // namespace app
