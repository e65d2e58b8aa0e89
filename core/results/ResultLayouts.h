#pragma once
// How the result screen arranges what it shows only once it knows the play:
// its navigation buttons side by side in a bar (whichever of them are
// shown), and the recommended songs as a list of rows in one or two
// columns sized to the space they have.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"

namespace game {

class SongUI;

// Spreads the shown buttons under its object evenly across its width, in
// sibling order, each at most its own width wide.
class ButtonRow : public engine::CopyableComponent<ButtonRow, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ButtonRow"; }
  float gap = 14;
  float buttonWidth = 160;

  void LateUpdate() override { Arrange(); }
  void Arrange();

 private:
  std::vector<engine::GameObject*> laidOut_;
  float width_ = -1;
};

// Lays the song rows under its object out top down: one column for a few,
// two for more or when one column's rows would be lower than minRowHeight
// (a banner under a short list), each row as tall as the space allows (up to
// rowHeight), so however many there are they stay inside it. `header` shows
// while there is a row. Lower than leastHeight (a banner and a prompt on the
// buttons leave it next to nothing) it shows none.
class SongRowList : public engine::CopyableComponent<SongRowList, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SongRowList"; }
  float gap = 10;
  float rowHeight = 92;
  float minRowHeight = 64;
  float leastHeight = 48;
  int oneColumnUpTo = 4;
  engine::Ref<engine::GameObject> header;

  void LateUpdate() override { Arrange(); }
  void Arrange();
  // Places a row's pieces for its size.
  static void FitRow(SongUI& row, float width, float height);

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(header);
    for (engine::Ref<engine::GameObject>& row : setAside_) remap(row);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> setAside_;
  std::vector<engine::GameObject*> laidOut_;
  float width_ = -1, height_ = -1;
};

}  // namespace game
