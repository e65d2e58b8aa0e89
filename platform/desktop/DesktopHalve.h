#pragma once
// A picture halved, the step of a mipmap: both the software copies and the
// accelerated textures' smaller levels are made with it.
#include <cstdint>
#include <vector>

namespace platform {

// The picture `px` (w x h, 4 bytes a pixel, alpha at byte `alpha`) halved
// across and/or down into `out`, each pixel the mean of the two or four it
// stands for, their colours weighted by their alpha so a clear pixel's
// colour does not darken an edge. An odd last row or column is taken alone.
void DesktopHalve(const std::vector<uint32_t>& px, int w, int h, bool across, bool down, int alpha,
                  std::vector<uint32_t>& out, int& ow, int& oh);

}  // namespace platform
