#pragma once
// The music-loop toy's cast: five loop characters and a theme switcher, each
// with a horror twin, and the placeholder pair of the empty slots; their
// pictures, icons, the cast list and the loop clips (eight beats a loop: 4.8 s
// on the normal stage, 6.8 s on the horror one).
#include <string>
#include <utility>
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

struct LoopClip {
  std::string path;  // under assets/, with ".ogg"
  std::vector<float> pcm;
};

std::vector<ContentFile> MusicLoopFiles();
std::vector<LoopClip> MusicLoopClips(int sampleRate);

}  // namespace content
