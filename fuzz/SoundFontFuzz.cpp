// Sound font region lists (a character's "voice" regions file) from
// downloads and mods. A text gives regions or is refused with
// std::invalid_argument; a font with regions finds one for every key, and
// its regions sing notes of any length on the voice player to their end.
#include <memory>
#include <stdexcept>

#include "content/soundfont/SoundFontData.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/EngineLoop.h"
#include "fuzz/FuzzEngine.h"
#include "modes/piano/PianoSoundController.h"

namespace {

class Singer : public game::ISoundFontSinger {
 public:
  Singer(game::SoundFontData& font, engine::AudioClip* clip) : font_(font), clip_(clip) {}
  game::SoundFontData* soundFont() override { return &font_; }
  engine::AudioClip* SoundFontClip() override { return clip_; }
  bool IsVoiceEnabled() const override { return true; }

 private:
  game::SoundFontData& font_;
  engine::AudioClip* clip_;
};

void Sing(game::SoundFontData& font) {
  auto clip = engine::AudioClip::Create("voice", 22050, 1, 22050);
  auto* piano = game::PianoSoundController::Instance();
  RB_FUZZ_CHECK(piano != nullptr);
  Singer singer(font, clip.get());
  for (auto [midi, length] : {std::pair{60, 0.0f}, std::pair{21, 0.4f}, std::pair{108, 1.5f}}) {
    game::BoxBaseData note;
    note.midi = midi;
    note.length = length;
    piano->PlaySound(note, &singer, 0);
  }
  engine::EngineLoop::RunSeconds(2.0);
  piano->StopSound();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  try {
    game::SoundFontData font(nullptr, fuzz::Text(data, size));
    const bool any = font.Items && !font.Items->empty();
    for (int key : {0, 21, 60, 108, 127}) RB_FUZZ_CHECK((font.FindRegion(key) != nullptr) == any);
    font.SetOctaveOffset(60);
    if (any) Sing(font);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
