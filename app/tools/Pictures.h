#pragma once
// Pictures drawn in code: stage characters (sprite sheets of idle, sing and
// miss poses), health-bar icons, count-in signs, the list pictures of note
// themes, touch effects, combo texts and health bars, and stage backgrounds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace content {

// Top-down drawing surface; converted to the engine's bottom-up rows on export.
class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  engine::Color32 At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  void Blend(int x, int y, engine::Color32 c, float coverage = 1.0f);
  void FillRect(int x0, int y0, int x1, int y1, engine::Color32 c);
  void FillEllipse(float cx, float cy, float rx, float ry, engine::Color32 c);
  void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color32 c);
  // Blocky 5x7 text in the block letters (engine/text/PixelFont.h), each font
  // pixel `scale` wide; a character the font lacks, or one beyond ASCII, aborts the tool.
  void Text(const std::string& s, int x, int y, int scale, engine::Color32 c);
  static int TextWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * 6 * scale - scale; }
  void Paste(const Canvas& src, int x, int y);
  std::vector<uint8_t> EncodePNG() const;

 private:
  int w_, h_;
  std::vector<engine::Color32> px_;
};

// Draws in a picture's own pixels onto a canvas `k` times as fine.
struct Fine {
  Canvas& c;
  float k;
  void Line(float x0, float y0, float x1, float y1, float thickness, engine::Color32 col) const {
    c.Line(x0 * k, y0 * k, x1 * k, y1 * k, thickness * k, col);
  }
  void FillEllipse(float cx, float cy, float rx, float ry, engine::Color32 col) const {
    c.FillEllipse(cx * k, cy * k, rx * k, ry * k, col);
  }
  void FillRect(int x0, int y0, int x1, int y1, engine::Color32 col) const;
};

struct CharacterLook {
  std::string name;
  engine::Color32 body;
  engine::Color32 accent;
  engine::Color32 skin;
  bool facesLeft = false;  // the player's character looks at the opponent on the left
  float height = 1.0f;     // relative figure height
};

// The stage characters "hero", "rival" and "pal" as the stage draws them, so
// their week cards and icons show the same figure; another name draws as the rival.
CharacterLook StageLook(const std::string& name);

enum class Pose { Idle, Left, Down, Up, Right };

constexpr int kFrameW = 64;
constexpr int kFrameH = 96;

// One frame of a character. `frame` animates small things (bob, mouth);
// `fine` times kFrameW x kFrameH pixels, the same figure drawn finer.
Canvas DrawCharacter(const CharacterLook& look, Pose pose, bool miss, int frame, int fine = 1);
constexpr int kIconSize = 48;
// Health-bar icon: 0 normal, 1 losing, 2 winning; `fine` times kIconSize
// pixels square, the same face drawn finer.
Canvas DrawIcon(const CharacterLook& look, int mood, int fine = 1);
// The health bar shows a face over three times kIconSize across in a large
// phone window; the stage's characters ship theirs this many times finer.
constexpr int kIconFine = 4;
// A character's list picture (its normal icon) also stands alone as a
// locked one's face in the collection, 300 units across: 450 pixels in a
// large phone window, so it is drawn as fine as the built-in avatars.
constexpr int kFaceFine = 10;
// Count-in sign: "3", "2", "1" or "GO!".
Canvas DrawCountIn(const std::string& text);
// The same sign in its own colour, dark-edged.
Canvas DrawCountIn(const std::string& text, engine::Color32 fill);
// A note theme's list picture: its four notes, left, down, up and right.
enum class NoteThemeLook { Classic, Glow, Ember, Tide };
Canvas DrawNoteTheme(NoteThemeLook look);
// A lane's note head (0 left, 1 down, 2 up, 3 right), 96 pixels square:
// the arrow filled, its rim lighter.
Canvas DrawNoteHead(int lane, engine::Color32 fill, engine::Color32 rim);
// A lane's tap target, 96 pixels square: the arrow's outline on a faint fill.
Canvas DrawNoteTarget(int lane, engine::Color32 rim);
// A combo digit ('0' to '9') in its colour, dark-edged.
Canvas DrawComboDigit(char digit, engine::Color32 fill);
// A touch effect's list picture: the hit ring in its tint.
Canvas DrawTouchEffect(engine::Color32 tint);
// A combo text's list picture: a combo count in its colour.
Canvas DrawComboText(engine::Color32 tint);
// A health bar's list picture: the bar, the opponent's share left, with the two faces where they meet.
Canvas DrawHealthBarLook(engine::Color32 opponent, engine::Color32 player);
// A stage's backdrop, 1120 x 180 pixels at 100 a unit; `fine` times as many
// pixels each way, the same picture drawn finer.
Canvas DrawBackground(uint64_t seed, engine::Color32 top, engine::Color32 bottom, int fine = 1);
// The stage shows its backdrop nearly four times its 100 pixels a unit in a
// large phone window: the shipped ones are drawn this many times finer.
constexpr int kBackdropFine = 4;

constexpr int kLampW = 32;
constexpr int kLampH = 64;
// A stage lamp on a pole: dim, or lit with a glow around the bulb.
Canvas DrawLamp(engine::Color32 light, bool lit);

}  // namespace content
