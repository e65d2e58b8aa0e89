/*
 * Reads HTML-style colour texts into Color values and writes colours back as hex digits. A name
 * from the table and a run of hex digits both end up as one 32-bit value, red in the top byte and
 * alpha in the lowest, which FromRgba unpacks. Writing works channel by channel through Hex2.
 */
#include "engine/text/ColorUtil.h"

#include <cstdio>
#include <string>

#include "engine/text/Str.h"

namespace engine {

namespace {
struct Named {
  std::string_view name;
  uint32_t rgba;
};
constexpr Named kNames[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
};

int Nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color FromRgba(uint32_t v) {
  return Color32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                 static_cast<uint8_t>(v))
      .ToColor();
}

// The red slot only carries the channel through Color32's conversion to a byte; two digits and the
// terminator fit in buf.
std::string Hex2(float channel) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(Color32::From(Color(channel, 0, 0)).r));
  return buf;
}
}  // namespace

std::optional<Color> ColorUtil::TryParseHtml(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower = Str::ToLower(text);
    for (const Named& n : kNames)
      if (n.name == lower) return FromRgba(n.rgba);
    return std::nullopt;
  }
  std::string_view h = text.substr(1);
  // Checked before the shifts below, which would spread Nibble's -1 over the whole value.
  for (char c : h)
    if (Nibble(c) < 0) return std::nullopt;
  uint32_t v = 0;
  if (h.size() == 3 || h.size() == 4) {
    // Times 17 doubles a hex digit: F is 15 * 17 = 255, so "#F80" reads as FF8800, and the next
    // line adds the missing alpha as FF.
    for (char c : h) v = (v << 8) | static_cast<uint32_t>(Nibble(c) * 17);
    if (h.size() == 3) v = (v << 8) | 0xFF;
  } else if (h.size() == 6 || h.size() == 8) {
    for (char c : h) v = (v << 4) | static_cast<uint32_t>(Nibble(c));
    if (h.size() == 6) v = (v << 8) | 0xFF;
  } else {
    return std::nullopt;
  }
  return FromRgba(v);
}

std::string ColorUtil::ToHtmlRGB(Color c) { return Hex2(c.r) + Hex2(c.g) + Hex2(c.b); }
std::string ColorUtil::ToHtmlRGBA(Color c) { return ToHtmlRGB(c) + Hex2(c.a); }

}  // namespace engine
