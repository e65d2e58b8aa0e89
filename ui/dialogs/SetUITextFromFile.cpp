/*
 * Runs a coroutine that walks the blocks and writes their lines to the label between timed waits.
 * The coroutine and the click handler share blockIndex: either moves it on, and whichever takes it
 * past the last block removes the object.
 */
#include "ui/dialogs/SetUITextFromFile.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Str.h"

namespace game {
using namespace engine;

void SetUITextFromFile::Start() {
  blocks = Str::Split(textFile ? std::string_view(textFile->text) : std::string_view(), kBlockSeparator);
  blockIndex = 0;
  reveal_ = StartCoroutine(RevealBlocks());
}

float SetUITextFromFile::NextBeats(int& timeIndex) const {
  const size_t count = textDisplayBeat.size();
  // The pattern wraps: with 12 entries the 13th line takes the first one again.
  const float beats = count == 0 ? 1.0f : textDisplayBeat[static_cast<size_t>(timeIndex) % count];
  ++timeIndex;
  return beats;
}

void SetUITextFromFile::Remove() { Object::Destroy(gameObject()); }

Routine SetUITextFromFile::RevealBlocks() {
  int timeIndex = 0;
  // A tempo of 0 (or none at all) would wait for ever: the designed tempo stands in.
  const float beatTime = 60.0f / (bpm > 0 ? bpm : kDefaultBpm);
  while (blockIndex < static_cast<int>(blocks.size())) {
    const std::vector<std::string> wordings = Str::Split(blocks[static_cast<size_t>(blockIndex)], kWordingSeparator);
    const std::string& wording =
        wordings.size() >= 2 ? wordings[static_cast<size_t>(Random::Range(0, static_cast<int>(wordings.size())))]
                             : wordings[0];
    const std::vector<std::string> lines = Str::Split(wording, kLineSeparator);
    if (Text* t = uiText.get()) t->text.clear();
    for (const std::string& line : lines) {
      const float beats = NextBeats(timeIndex);
      if (Text* t = uiText.get()) t->text += "\n" + Str::ToUpper(line);
      // At 103 bpm a beat lasts about 0.58 s, so 3 beats hold a line for about 1.75 s.
      co_await Seconds(beats * beatTime);
    }
    ++blockIndex;
  }
  Remove();
}

void SetUITextFromFile::OnClick() {
  ++blockIndex;
  if (blockIndex >= static_cast<int>(blocks.size())) {
    Remove();
    return;
  }
  // The old routine must stop first, or two would write to the same label and both advance
  // blockIndex.
  StopCoroutine(reveal_);
  reveal_ = StartCoroutine(RevealBlocks());
}

}  // namespace game
