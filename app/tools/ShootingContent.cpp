/*
 * Builds pictures, JSON lists and a sound for the shooting mode from constants alone.
 * ShootingFiles walks the gun and weapon tables once each: a row's colours fill its pictures, its
 * position sets the barrel's or blade's width, and its picture paths go into the JSON without the
 * ".png". Reordering rows therefore changes shapes as well as list order. RenderGunShot stands
 * apart and returns raw samples, which ShootingFiles does not add to its list. Nothing is kept
 * between calls.
 */
#include "app/tools/ShootingContent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

struct GunLook {
  const char* id;
  const char* name;
  Color32 body;
  Color32 trim;
  Color32 sight;
  // Written to the JSON as text and never drawn, unlike the three colours above.
  const char* burst;
};

const GunLook kGunLooks[] = {
    {"gun-1", "Spark Pistol", Color32(70, 80, 110), Color32(120, 220, 255), Color32(120, 255, 200), "#9CF7FF"},
    {"gun-2", "Ember Blaster", Color32(110, 50, 40), Color32(255, 150, 60), Color32(255, 200, 80), "#FFB347"},
    {"gun-3", "Violet Ray", Color32(60, 40, 100), Color32(210, 120, 255), Color32(255, 130, 230), "#E08CFF"},
};

// A gun seen from behind, its muzzle up: a barrel over a grip, lit trim.
Canvas DrawGunBody(const GunLook& look, int variant) {
  Canvas c(96, 160);
  const Color32 dark(30, 30, 40, 255);
  // Half the barrel's width: 14, 17 and 20 pixels for variants 0 to 2. The dark outline adds 2
  // more on each side.
  const int barrel = 14 + variant * 3;
  c.FillRect(48 - barrel - 2, 8, 48 + barrel + 2, 100, dark);
  c.FillRect(48 - barrel, 10, 48 + barrel, 98, look.body);
  c.FillRect(48 - barrel, 10, 48 + barrel, 18, look.trim);
  c.FillRect(46, 18, 50, 96, look.trim);
  c.FillEllipse(48, 110, 36, 22, dark);
  c.FillEllipse(48, 110, 33, 19, look.body);
  c.FillRect(30, 112, 66, 156, dark);
  c.FillRect(33, 114, 63, 154, look.body);
  c.FillRect(33, 140, 63, 146, look.trim);
  return c;
}

// A crosshair: a ring, four ticks and a centre dot, dark-rimmed to stand out.
Canvas DrawSight(Color32 color) {
  Canvas c(96, 96);
  const Color32 shade(20, 20, 30, 200);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      // Pixels run from 0 to 95, so the middle lies at 47.5; measuring from 48 would push the ring
      // off centre.
      const float d = std::hypot(static_cast<float>(x) - 47.5f, static_cast<float>(y) - 47.5f);
      if (d >= 28 && d <= 40) c.Blend(x, y, shade);
      if (d >= 30 && d <= 38) c.Blend(x, y, color);
    }
  // Only the first element spells out its type; the list's element type is deduced from it, so the
  // bare braces after it depend on it.
  for (auto [x0, y0, x1, y1] : {std::array<int, 4>{44, 0, 52, 30}, {44, 66, 52, 96}, {0, 44, 30, 52}, {66, 44, 96, 52}})
    c.FillRect(x0, y0, x1, y1, shade);
  // The same ticks inset by 2 pixels on each side, drawn second so that the shade stays visible as
  // a rim.
  for (auto [x0, y0, x1, y1] : {std::array<int, 4>{46, 2, 50, 28}, {46, 68, 50, 94}, {2, 46, 28, 50}, {68, 46, 94, 50}})
    c.FillRect(x0, y0, x1, y1, color);
  c.FillEllipse(48, 48, 7, 7, shade);
  c.FillEllipse(48, 48, 5, 5, color);
  return c;
}

// The shooting field's tap line: a bright band with soft edges.
Canvas DrawTapLine() {
  Canvas c(900, 24);
  for (int y = 0; y < 24; ++y) {
    const float d = std::fabs(static_cast<float>(y) - 11.5f) / 12.0f;
    // The clamp matters at the edges: at y = 0, d is about 0.96 and the term falls to about -0.29,
    // which must not be cast to an unsigned byte. Row 2 gets alpha 31 and row 11 gets 254.
    const auto a = static_cast<uint8_t>(255 * std::max(0.0f, 1 - d * d * 1.4f));
    c.FillRect(0, y, 900, y + 1, Color32(255, 90, 90, a));
  }
  c.FillRect(0, 10, 900, 14, Color32(255, 240, 240, 255));
  return c;
}

struct WeaponLook {
  const char* id;
  int coin;
  Color32 blade;
};

// The first row is also the shop's default weapon, so a new row placed on top would replace it.
const WeaponLook kWeaponLooks[] = {
    {"laser-blade-1", 0, Color32(110, 230, 255)},
    {"laser-blade-2", 0, Color32(120, 255, 140)},
    {"plasma-saber", 500, Color32(255, 110, 200)},
    {"ion-lance", 1500, Color32(255, 210, 90)},
};

// A blade standing on its hilt, glowing in its colour.
Canvas DrawWeapon(const WeaponLook& look, int variant) {
  Canvas c(128, 128);
  const Color32 glow(look.blade.r, look.blade.g, look.blade.b, 90);
  // Half the blade's width: 6, 8, 10 and 12 pixels for the four rows. The glow reaches 5 pixels
  // further on each side and the white core takes half.
  const int width = 6 + variant * 2;
  c.FillRect(64 - width - 5, 8, 64 + width + 5, 92, glow);
  c.FillRect(64 - width, 10, 64 + width, 90, look.blade);
  c.FillRect(64 - width / 2, 12, 64 + width / 2, 88, Color32(255, 255, 255, 255));
  c.FillRect(44, 90, 84, 98, Color32(90, 90, 110, 255));
  c.FillRect(56, 98, 72, 122, Color32(60, 60, 80, 255));
  return c;
}

std::vector<uint8_t> ShootingText(const Json& j) {
  const std::string s = j.dump(2) + "\n";
  return {s.begin(), s.end()};
}

}  // namespace

std::vector<float> RenderGunShot(int sampleRate) {
  // A sixth of a second: 8000 samples at 48000 Hz. A rate from 0 to 5 gives an empty sound; a
  // negative one must not be passed.
  const int n = sampleRate / 6;
  std::vector<float> pcm(static_cast<size_t>(n));
  // Must not be zero, since xorshift would then yield zeros for ever. Starting from a constant
  // makes each call repeat the same noise.
  uint32_t noise = 0x2545F491u;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
    const float white = static_cast<float>(noise & 0xFFFF) / 32768.0f - 1.0f;
    // The pitch heard is the slope of the phase, 180 - 1200t Hz, so it falls twice as fast as the
    // bracket suggests and reaches zero at 0.15 s.
    const float thump = std::sin(2 * 3.14159265f * (180 - 600 * t) * t);
    // The noise fades faster than the thump: after 0.05 s their envelopes are about 0.14 and 0.41,
    // leaving the low tail to end the shot.
    pcm[static_cast<size_t>(i)] = 0.6f * white * std::exp(-t * 40) + 0.5f * thump * std::exp(-t * 18);
  }
  return pcm;
}

std::vector<ContentFile> ShootingFiles() {
  std::vector<ContentFile> files;
  Json guns = Json::array();
  int variant = 0;
  for (const GunLook& look : kGunLooks) {
    const std::string dir = std::string("guns/") + look.id;
    files.emplace_back(dir + "-body.png", DrawGunBody(look, variant++).EncodePNG());
    files.emplace_back(dir + "-sight.png", DrawSight(look.sight).EncodePNG());
    guns.push_back(Json{{"id", look.id},
                        {"name", look.name},
                        {"body", dir + "-body"},
                        {"sight", dir + "-sight"},
                        {"shot", "guns/shot"},
                        {"burst", look.burst}});
  }
  files.emplace_back("guns/GunsConfig.json", ShootingText(Json{{"guns", guns}}));
  files.emplace_back("shooting/tapline.png", DrawTapLine().EncodePNG());
  Json weapons = Json::array();
  int weaponVariant = 0;
  for (const WeaponLook& look : kWeaponLooks) {
    const std::string picture = std::string("shooting/weapons/") + look.id;
    files.emplace_back(picture + ".png", DrawWeapon(look, weaponVariant++).EncodePNG());
    weapons.push_back(Json{{"id", look.id}, {"picture", picture}, {"coin", look.coin}});
  }
  // The explicit array keeps "defaults" a list even with a single id in it.
  files.emplace_back("shooting/WeaponShop.json",
                     ShootingText(Json{{"defaults", Json::array({kWeaponLooks[0].id})}, {"weapons", weapons}}));
  return files;
}

}  // namespace content
