#pragma once
// A dialogue shown over the stage: the lines of a named script, one at a
// time. The player steps through them (or closes it); when the last line is
// passed the dialogue's object deactivates itself, which is what a waiting
// sequence watches for.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class Dialog : public Behaviour {
 public:
  std::string TypeName() const override { return "Dialog"; }

  Ref<Text> txtContent;  // optional: shows the current line
  std::string dialogueName;
  // The script this box plays of its own; set, it stands in for the name given to Load as "maps/" + id.
  std::string dialogTextId;
  std::vector<std::string> lines;
  int lineIndex = 0;

  // Loads the text asset `name` (one line of dialogue per text line, blank
  // lines skipped) and shows the first line. A script that is missing or
  // empty closes at once, so nothing waits on a dialogue that cannot show.
  void Load(const std::string& name, std::function<void()> onFinished = nullptr);
  // The player's tap: the next line, or the close after the last one.
  void Next();
  // The close button: ends the dialogue wherever it stands.
  void Close();
  bool isOpen() const { return open_; }

 private:
  void Show();
  std::function<void()> onFinished_;
  bool open_ = false;
};

}  // namespace game
