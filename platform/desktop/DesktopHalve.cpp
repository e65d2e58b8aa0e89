/*
 * Shrinks a picture by averaging blocks of one, two or four pixels, reading `px` while it writes
 * `out`, so the two must be different vectors.
 */
#include "platform/desktop/DesktopHalve.h"

#include <algorithm>

namespace platform {

void DesktopHalve(const std::vector<uint32_t>& px, int w, int h, bool across, bool down, int alpha,
                  std::vector<uint32_t>& out, int& ow, int& oh) {
  ow = across ? (w + 1) / 2 : w;
  oh = down ? (h + 1) / 2 : h;
  out.resize(static_cast<size_t>(ow) * oh);
  const int sx = across ? 2 : 1, sy = down ? 2 : 1;
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      uint32_t sum[4] = {0, 0, 0, 0}, weight = 0, n = 0;
      for (int dy = 0; dy < sy; ++dy)
        for (int dx = 0; dx < sx; ++dx) {
          // Clamping reads an odd last column or row twice, which leaves its own value as the
          // mean.
          const int fx = std::min(x * sx + dx, w - 1), fy = std::min(y * sy + dy, h - 1);
          const auto* c = reinterpret_cast<const uint8_t*>(&px[static_cast<size_t>(fy) * w + fx]);
          for (int k = 0; k < 4; ++k)
            if (k != alpha) sum[k] += c[k] * c[alpha];
          weight += c[alpha];
          ++n;
        }
      auto* o = reinterpret_cast<uint8_t*>(&out[static_cast<size_t>(y) * ow + x]);
      for (int k = 0; k < 4; ++k)
        if (k != alpha) o[k] = static_cast<uint8_t>(weight ? (sum[k] + weight / 2) / weight : 0);
      // Alpha is a plain rounded mean: one pixel at 255 beside three clear ones gives (255 + 2) /
      // 4 = 64.
      o[alpha] = static_cast<uint8_t>((weight + n / 2) / n);
    }
}

}  // namespace platform
