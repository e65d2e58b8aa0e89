/*
 * Draws and synthesises the music-loop toy's assets from one table of looks, giving each row a
 * normal and a horror version. MusicLoopFiles returns the pictures, the icons and the JSON cast
 * list, MusicLoopClips the loops as raw samples. Both build the clip names for themselves, so a
 * change to the ids or to the "-loop" numbering must be made in both. The noise has fixed seeds,
 * so the same sample rate gives the same loops again.
 */
#include "app/tools/MusicLoopContent.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

enum class LoopVoice { Kick, Bass, Chime, Clap, Hum, None };

// One row of the cast. The id becomes part of file names and JSON ids, and "empty" is also
// compared by name to draw the ghostly placeholder; clips is the number of loops both listed and
// rendered.
struct LoopLook {
  const char* id;
  LoopVoice voice;
  int clips;  // 0: silent (placeholder, switcher)
  Color32 body;
  bool turnOnHorror;
};

// The normal stage; each has a twin "<id>-horror".
const LoopLook kLoopLooks[] = {
    {"empty", LoopVoice::None, 0, Color32(90, 90, 110), false},
    {"thump", LoopVoice::Kick, 1, Color32(240, 110, 80), false},
    {"grumble", LoopVoice::Bass, 2, Color32(90, 160, 250), false},
    {"twinkle", LoopVoice::Chime, 1, Color32(250, 220, 90), false},
    {"snap", LoopVoice::Clap, 1, Color32(120, 230, 140), false},
    {"drone", LoopVoice::Hum, 2, Color32(210, 130, 250), false},
    {"shadow", LoopVoice::None, 0, Color32(60, 40, 60), true},
};

constexpr float kLoopPi = 3.14159265f;

// Pushes a colour towards dark red for the horror twin: (240, 110, 80) becomes (160, 27, 20). Red
// ends at 167 at most, so the bytes can't overflow.
Color32 LoopDarken(Color32 c) {
  return Color32(static_cast<uint8_t>(c.r / 2 + 40), static_cast<uint8_t>(c.g / 4), static_cast<uint8_t>(c.b / 4), 255);
}

// A round singer: body, eyes and a mouth; the horror twin has red eyes and teeth.
Canvas DrawLoopCharacter(Color32 body, bool horror, bool empty) {
  Canvas c(116, 180);
  const Color32 dark(20, 16, 30, 255);
  if (empty) {
    c.FillEllipse(58, 150, 44, 14, Color32(body.r, body.g, body.b, 120));
    c.FillEllipse(58, 96, 34, 46, Color32(body.r, body.g, body.b, 70));
    return c;
  }
  c.FillEllipse(58, 160, 44, 12, Color32(0, 0, 0, 90));
  c.FillEllipse(58, 98, 48, 62, dark);
  c.FillEllipse(58, 98, 45, 59, body);
  const Color32 eye = horror ? Color32(255, 40, 40, 255) : Color32(255, 255, 255, 255);
  c.FillEllipse(40, 80, 10, 12, eye);
  c.FillEllipse(76, 80, 10, 12, eye);
  c.FillEllipse(41, 83, 4, 5, dark);
  c.FillEllipse(77, 83, 4, 5, dark);
  c.FillEllipse(58, 124, 18, horror ? 12 : 8, dark);
  // Four teeth, at x 44, 51, 58 and 65, in the top of the taller mouth; drawn last so that the
  // mouth doesn't cover them.
  if (horror)
    for (int x = 44; x < 72; x += 7) c.FillRect(x, 114, x + 4, 121, Color32(240, 240, 230, 255));
  return c;
}

Canvas DrawLoopIcon(Color32 body, bool off) {
  Canvas c(104, 104);
  const Color32 face = off ? Color32(110, 110, 120, 255) : body;
  c.FillEllipse(52, 52, 48, 48, Color32(20, 16, 30, 255));
  c.FillEllipse(52, 52, 45, 45, face);
  c.FillEllipse(38, 44, 7, 8, Color32(255, 255, 255, 255));
  c.FillEllipse(66, 44, 7, 8, Color32(255, 255, 255, 255));
  c.FillEllipse(52, 72, 12, 6, Color32(20, 16, 30, 255));
  return c;
}

// Adds a decaying sine to what the buffer holds, so notes may overlap. Times are in seconds; a
// note reaching past the end of the buffer is cut, not wrapped to the start. A decay of 14 leaves
// about 1.5 % after 0.3 s.
void LoopAddTone(std::vector<float>& pcm, int rate, float start, float length, float hz, float gain, float decay) {
  const int from = static_cast<int>(start * static_cast<float>(rate));
  const int n = static_cast<int>(length * static_cast<float>(rate));
  for (int i = 0; i < n && from + i < static_cast<int>(pcm.size()); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    pcm[static_cast<size_t>(from) + static_cast<size_t>(i)] +=
        gain * std::sin(2 * kLoopPi * hz * t) * std::exp(-t * decay);
  }
}

void LoopAddNoise(std::vector<float>& pcm, int rate, float start, float length, float gain, uint32_t seed) {
  const int from = static_cast<int>(start * static_cast<float>(rate));
  const int n = static_cast<int>(length * static_cast<float>(rate));
  for (int i = 0; i < n && from + i < static_cast<int>(pcm.size()); ++i) {
    // A xorshift step. The seed must not be 0, or it stays 0 and each sample gets the same value
    // before the decay. The low 16 bits then map to -1 up to just under 1.
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    pcm[static_cast<size_t>(from) + static_cast<size_t>(i)] +=
        gain * (static_cast<float>(seed & 0xFFFF) / 32768.0f - 1) * std::exp(-t * 30);
  }
}

// Eight beats of one voice; the horror twin plays slower and a third lower, minor.
std::vector<float> RenderLoop(LoopVoice voice, int variant, bool horror, int rate) {
  const float beat = horror ? 0.85f : 0.6f;
  std::vector<float> pcm(static_cast<size_t>(beat * 8 * static_cast<float>(rate)), 0.0f);
  const float root = horror ? 98.0f : 130.81f;
  // Frequency ratios of an equal-tempered minor and major third, three and four semitones up.
  const float third = horror ? 1.1892f : 1.2599f;
  for (int b = 0; b < 8; ++b) {
    const float at = beat * static_cast<float>(b);
    switch (voice) {
      case LoopVoice::Kick: LoopAddTone(pcm, rate, at, 0.3f, 55, 0.9f, 14); break;
      case LoopVoice::Bass: {
        // Beats 2 and 6 step up to the third; the second variant also drops its last four beats to
        // three quarters of the pitch. Normal stage, variant 1, beat 6: 130.81 * 1.2599 * 0.75 is
        // about 123.6 Hz.
        const float hz = root * (b % 4 == 2 ? third : 1.0f) * (variant == 1 && b >= 4 ? 0.75f : 1.0f);
        LoopAddTone(pcm, rate, at, beat * 0.9f, hz, 0.5f, 3);
        break;
      }
      case LoopVoice::Chime:
        if (b % 2 == 0) LoopAddTone(pcm, rate, at, beat * 1.5f, root * 4 * (b % 4 == 0 ? 1.0f : third), 0.35f, 4);
        break;
      case LoopVoice::Clap:
        if (b % 2 == 1) LoopAddNoise(pcm, rate, at, 0.2f, 0.5f, 0x1234u + static_cast<uint32_t>(b));
        break;
      case LoopVoice::Hum:
        if (b % 4 == 0) LoopAddTone(pcm, rate, at, beat * 4, root * 2 * (variant == 1 ? third : 1.0f), 0.25f, 0.6f);
        break;
      case LoopVoice::None: break;
    }
  }
  // The notes of a voice follow one another and no gain is above 0.9, so this only bites once
  // louder or overlapping notes are added.
  for (float& s : pcm) s = std::clamp(s, -0.95f, 0.95f);
  return pcm;
}

std::vector<uint8_t> LoopText(const Json& j) {
  const std::string s = j.dump(2) + "\n";
  return {s.begin(), s.end()};
}

}  // namespace

std::vector<ContentFile> MusicLoopFiles() {
  std::vector<ContentFile> files;
  Json cast = Json::array();
  for (const LoopLook& look : kLoopLooks) {
    for (bool horror : {false, true}) {
      const std::string id = std::string(look.id) + (horror ? "-horror" : "");
      const std::string twin = std::string(look.id) + (horror ? "" : "-horror");
      const std::string dir = "musicloop/" + id;
      const Color32 body = horror ? LoopDarken(look.body) : look.body;
      const bool empty = std::string(look.id) == "empty";
      files.emplace_back(dir + ".png", DrawLoopCharacter(body, horror, empty).EncodePNG());
      files.emplace_back(dir + "-icon.png", DrawLoopIcon(body, false).EncodePNG());
      files.emplace_back(dir + "-icon-off.png", DrawLoopIcon(body, true).EncodePNG());
      // Names without an ending, one per clip and numbered from 1; a silent character gets an
      // empty list, not a missing key.
      Json loops = Json::array();
      for (int k = 0; k < look.clips; ++k) loops.push_back(dir + "-loop" + std::to_string(k + 1));
      // The switcher's normal version turns horror on and its twin turns it off again; the other
      // rows have both false.
      cast.push_back(Json{{"id", id},
                          {"twin", twin},
                          {"horror", horror},
                          {"turnOnHorror", look.turnOnHorror && !horror},
                          {"turnOffHorror", look.turnOnHorror && horror},
                          {"picture", dir},
                          {"icon", dir + "-icon"},
                          {"iconOff", dir + "-icon-off"},
                          {"loops", loops}});
    }
  }
  files.emplace_back("musicloop/LoopCharacters.json", LoopText(Json{{"placeholder", "empty"}, {"characters", cast}}));
  return files;
}

std::vector<LoopClip> MusicLoopClips(int sampleRate) {
  std::vector<LoopClip> clips;
  for (const LoopLook& look : kLoopLooks)
    for (bool horror : {false, true})
      for (int k = 0; k < look.clips; ++k) {
        const std::string id = std::string(look.id) + (horror ? "-horror" : "");
        clips.push_back({"musicloop/" + id + "-loop" + std::to_string(k + 1) + ".ogg",
                         RenderLoop(look.voice, k, horror, sampleRate)});
      }
  return clips;
}

}  // namespace content
