#include "app/tools/BouncewayContent.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tools/ContentBuilder.h"
#include "app/tools/Pictures.h"
#include "app/tools/SongPlan.h"

namespace content {

namespace {

using engine::Color32;

// A rounded tile, lighter at its rim, drawn white so the theme can tint it.
Canvas DrawHopPlatform() {
  Canvas c(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float dx = std::fabs(static_cast<float>(x) - 31.5f), dy = std::fabs(static_cast<float>(y) - 31.5f);
      const float corner = std::hypot(std::max(dx - 22, 0.0f), std::max(dy - 22, 0.0f));
      if (corner > 10) continue;
      const bool rim = dx > 27 || dy > 27 || corner > 6;
      c.Blend(x, y, rim ? Color32(255, 255, 255, 255) : Color32(210, 225, 240, 255));
    }
  return c;
}

// The floor strip: a soft band, brighter along its middle.
Canvas DrawHopStrip() {
  Canvas c(64, 16);
  for (int y = 0; y < 16; ++y) {
    const float v = 1 - std::fabs(static_cast<float>(y) - 7.5f) / 8;
    c.FillRect(0, y, 64, y + 1, Color32(255, 255, 255, static_cast<uint8_t>(90 + 165 * v)));
  }
  return c;
}

// The ball: a disc with a highlight toward its upper left.
Canvas DrawHopBall() {
  Canvas c(48, 48);
  c.FillEllipse(23.5f, 23.5f, 23, 23, Color32(200, 140, 30, 255));
  c.FillEllipse(21, 26, 19, 19, Color32(255, 200, 70, 255));
  c.FillEllipse(16, 32, 6, 6, Color32(255, 245, 200, 255));
  return c;
}

// The road: dark lanes with faint dividers between the five of them.
Canvas DrawHopRoad() {
  Canvas c(110, 32);
  c.FillRect(0, 0, 110, 32, Color32(255, 255, 255, 255));
  for (int lane = 1; lane < 5; ++lane) c.FillRect(lane * 22 - 1, 0, lane * 22 + 1, 32, Color32(200, 200, 200, 255));
  return c;
}

// The landing ring: a thin white band, soft at both edges, tinted by the theme.
Canvas DrawHopRing() {
  Canvas c(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float r = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
      const float v = 1 - std::fabs(r - 27) / 4;
      if (v > 0) c.Blend(x, y, Color32(255, 255, 255, static_cast<uint8_t>(255 * v)));
    }
  return c;
}

std::vector<uint8_t> HopText(const nlohmann::ordered_json& j) {
  const std::string s = j.dump(2) + "\n";
  return {s.begin(), s.end()};
}

}  // namespace

std::vector<ContentFile> BouncewayFiles() {
  std::vector<ContentFile> files;
  files.emplace_back("bounceway/platform.png", DrawHopPlatform().EncodePNG());
  files.emplace_back("bounceway/strip.png", DrawHopStrip().EncodePNG());
  files.emplace_back("bounceway/ball.png", DrawHopBall().EncodePNG());
  files.emplace_back("bounceway/track.png", DrawHopRoad().EncodePNG());
  files.emplace_back("bounceway/ring.png", DrawHopRing().EncodePNG());
  for (const SongPlan& plan : DemoSongs())
    files.emplace_back("Songs/" + plan.id + ".json",
                       HopText({{"songClip", "MusicData/" + plan.id + (plan.hasVoice ? "_Inst" : "")},
                                {"BPM", plan.tempo.BpmAtBar(0)},
                                {"stars", 0}}));
  return files;
}

}  // namespace content
