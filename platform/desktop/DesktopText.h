#pragma once
// Label text for the presenter: fonts from a folder of TrueType files, text
// laid out into lines of styled pieces, and each piece drawn once into a
// white texture that the presenter tints. Pieces are cached by string, size
// and style and let go when they have not been drawn for a while.
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextStyle {
  int pixelSize = 14;
  bool bold = false;
  bool italic = false;
  bool mono = false;  // the even-width face
  std::string face;   // a font file drawn instead of the built-in faces; empty: those
  bool operator==(const TextStyle&) const = default;
};

// One run of a line: its text, style, tint (none: the label's colour) and place.
struct TextPiece {
  std::string text;
  TextStyle style;
  std::optional<engine::Color> color;
  float x = 0;      // from the line's left edge, pixels
  float width = 0;  // pixels
  float ascent = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
  float height = 0;  // the tallest piece's line skip
  float ascent = 0;
};

class DesktopText {
 public:
  // Regular and bold faces of the default font, found in fontDir.
  static constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
  static constexpr const char* kMonoFile = "DejaVuSansMono.ttf";
  static constexpr const char* kMonoBoldFile = "DejaVuSansMono-Bold.ttf";
  static constexpr int kMaxPixelSize = 400;

  // Starts the font library; without it or without the font files, ready() is
  // false and every label draws as nothing (logged once, never an error).
  DesktopText(SDL_Renderer* renderer, std::string fontDir = kDefaultFontDir);
  ~DesktopText();
  DesktopText(const DesktopText&) = delete;
  DesktopText& operator=(const DesktopText&) = delete;

  bool ready() const { return ready_; }
  const std::string& problem() const { return problem_; }

  struct Run {
    std::string text;
    TextStyle style;
    std::optional<engine::Color> color;
  };
  // Breaks runs into lines at newlines and, when wrapWidth > 0, between words
  // that would pass it. Lines are cached by their content.
  // cutLongWords: a word wider than a whole line is cut where the line is
  // full instead of passing its edge.
  const std::vector<TextLine>& Layout(const std::vector<Run>& runs, float wrapWidth, float lineSpacing,
                                      bool cutLongWords = false);

  // The piece drawn in white; none when it cannot be drawn (or is empty).
  struct Drawn {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  Drawn Piece(const std::string& text, const TextStyle& style);

  // The style's face has a glyph for the character (else it draws an empty box).
  bool Draws(char32_t c, const TextStyle& style);

  // Lets go of pieces and layouts not used for `frames` calls; once a frame.
  void EndFrame(int frames = 120);

  int piecesDrawn() const { return piecesDrawn_; }  // cache misses so far
  size_t cachedPieces() const { return pieces_.size(); }

 private:
  TTF_Font* Font(const TextStyle& style);
  float Measure(const std::string& text, const TextStyle& style);

  struct PieceEntry {
    Drawn drawn;
    int64_t lastUsed = 0;
  };
  struct LayoutEntry {
    std::vector<TextLine> lines;
    int64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::string fontDir_;
  bool ready_ = false;
  bool ttfStarted_ = false;
  std::string problem_;
  std::map<std::tuple<int, int, std::string>, TTF_Font*> fonts_;  // (pixel size, style bits, face file)
  std::unordered_map<std::string, PieceEntry> pieces_;
  std::unordered_map<std::string, LayoutEntry> layouts_;
  std::string key_;
  int64_t frame_ = 0;
  int piecesDrawn_ = 0;
};

}  // namespace platform
