// Sound font region lists (the voices a character sings with) from
// downloads and mods. A text gives regions or is refused with
// std::invalid_argument; a font with regions finds one for every key.
#include <stdexcept>

#include "content/soundfont/SoundFontData.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    game::SoundFontData font(nullptr, fuzz::Text(data, size));
    const bool any = font.Items && !font.Items->empty();
    for (int key : {0, 21, 60, 108, 127}) RB_FUZZ_CHECK((font.FindRegion(key) != nullptr) == any);
    font.SetOctaveOffset(60);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
