#pragma once
// Reveals a text resource on a label block by block, a line at a time in
// upper case, each line followed by a wait counted in beats of a fixed tempo.
// A block may offer other wordings, one picked at random each time it shows.
// After the last block the component removes its own object; a click skips
// to the next block.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class SetUITextFromFile : public engine::CopyableComponent<SetUITextFromFile, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SetUITextFromFile"; }

  static constexpr float kDefaultBpm = 103;
  static inline const std::string kBlockSeparator = "\n--";
  static inline const std::string kWordingSeparator = "++";
  static inline const std::string kLineSeparator = "--";

  engine::Ref<engine::Text> uiText;
  std::shared_ptr<engine::TextAsset> textFile;
  std::vector<float> textDisplayBeat = {3, 1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1};
  float bpm = kDefaultBpm;
  std::vector<std::string> blocks;
  int blockIndex = 0;

  void Start() override;
  void OnClick();

 private:
  engine::Routine RevealBlocks();
  // The beats after the next line; an empty pattern waits one beat.
  float NextBeats(int& timeIndex) const;
  void Remove();

  engine::Coroutine reveal_;
};

}  // namespace game
