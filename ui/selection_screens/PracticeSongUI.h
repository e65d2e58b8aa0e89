#pragma once
// The row of the practice free-play list: it always plays at the
// difficulty its selector shows and reports its plays as practice.
#include <string>

#include "ui/selection_screens/SongUI.h"

namespace game {

class PracticeSongUI : public SongUI {
 public:
  std::string TypeName() const override { return "PracticeSongUI"; }
  void StartGameWithSong() override;
};

}  // namespace game
