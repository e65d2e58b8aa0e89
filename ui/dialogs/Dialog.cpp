#include "ui/dialogs/Dialog.h"

#include <sstream>

#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

void Dialog::Load(const std::string& name, std::function<void()> onFinished) {
  dialogueName = dialogTextId.empty() ? name : "maps/" + dialogTextId;
  onFinished_ = std::move(onFinished);
  lines.clear();
  lineIndex = 0;
  if (auto asset = Resources::Load<TextAsset>(dialogueName)) {
    std::istringstream in(asset->text);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) lines.push_back(line);
    }
  } else {
    Debug::LogWarning("Dialogue not found: " + dialogueName);
  }
  open_ = true;
  gameObject()->SetActive(true);
  if (lines.empty()) {
    Close();
    return;
  }
  Show();
}

void Dialog::Next() {
  if (!open_) return;
  if (++lineIndex >= static_cast<int>(lines.size())) {
    Close();
    return;
  }
  Show();
}

void Dialog::Close() {
  if (!open_) return;
  open_ = false;
  gameObject()->SetActive(false);
  // Taken out first: the callback may load the next dialogue.
  auto done = std::move(onFinished_);
  onFinished_ = nullptr;
  if (done) done();
}

void Dialog::Show() {
  if (Text* t = txtContent.get()) t->text = lines[lineIndex];
}

}  // namespace game
