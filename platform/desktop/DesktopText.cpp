/*
 * Lays styled text out into lines and renders the pieces as white textures, both through
 * string-keyed caches whose entries are stamped with the frame they were last used in. Layout
 * measures with fonts opened on demand, and the text and style of the pieces it returns are what
 * Piece later takes as its key. Both build that key in the one shared buffer key_. EndFrame
 * advances the frame count and drops stale entries, so a reference from Layout lasts only while
 * its entry stays in use. If the constructor cannot bring the fonts up, Layout and Piece return
 * empty results from then on.
 */
#include "platform/desktop/DesktopText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/log/Debug.h"

namespace platform {

namespace {
// One bit per flag, so the result is 0 to 7 and fits one digit of a key: bold and mono give 1 + 4
// = 5.
int StyleBits(const TextStyle& s) { return (s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.mono ? 4 : 0); }

// The separator keeps digits at the end of the text apart from the size: without it "Hi1" at size
// 4 and "Hi" at size 14 would share a key.
void AppendKey(std::string& key, const std::string& text, const TextStyle& s) {
  key += text;
  key += '\x1f';
  key += std::to_string(s.pixelSize);
  key += static_cast<char>('0' + StyleBits(s));
  key += s.face;
}
}  // namespace

DesktopText::DesktopText(SDL_Renderer* renderer, std::string fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
  if (TTF_Init() != 0) {
    problem_ = std::string("the font library did not start: ") + TTF_GetError();
  } else {
    ttfStarted_ = true;
    std::error_code ec;
    // Only the regular and bold files are required. The mono ones are not checked here, because
    // Font falls back to the regular file when they do not open.
    for (const char* file : {kRegularFile, kBoldFile}) {
      const auto path = std::filesystem::path(fontDir_) / file;
      if (!std::filesystem::is_regular_file(path, ec)) {
        problem_ = "no font file " + path.string() + " (install fonts-dejavu-core)";
        break;
      }
    }
    if (problem_.empty() && !Font(TextStyle{})) problem_ = std::string("the font does not open: ") + TTF_GetError();
  }
  ready_ = problem_.empty();
  if (!ready_) engine::Debug::LogWarning("desktop: texts are not drawn: " + problem_);
}

DesktopText::~DesktopText() {
  for (auto& [key, e] : pieces_)
    if (e.drawn.texture) SDL_DestroyTexture(e.drawn.texture);
  // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* DesktopText::Font(const TextStyle& style) {
  // Sizes outside the range share the font at its end: 0 opens size 1, and 1000 opens size 400.
  const int size = std::clamp(style.pixelSize, 1, kMaxPixelSize);
  auto key = std::make_tuple(size, StyleBits(style), style.face);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const char* file = style.mono ? (style.bold ? kMonoBoldFile : kMonoFile) : (style.bold ? kBoldFile : kRegularFile);
  const auto path = std::filesystem::path(fontDir_) / file;
  TTF_Font* font = style.face.empty() ? nullptr : TTF_OpenFont(style.face.c_str(), size);
  if (font && style.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A face that does not open falls back to the built-in ones.
  if (!font) font = TTF_OpenFont(path.c_str(), size);
  // A missing face falls back to the regular one.
  if (!font && style.mono) font = TTF_OpenFont((std::filesystem::path(fontDir_) / kRegularFile).c_str(), size);
  if (font && style.italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
  // A null result is stored too, so a style whose files do not open is not tried on disk again at
  // each call.
  fonts_[key] = font;
  return font;
}

// Asks the font that Font settles on, so for a face file that does not open the answer is about
// the built-in font drawn in its place.
bool DesktopText::Draws(char32_t c, const TextStyle& style) {
  TTF_Font* font = ready_ ? Font(style) : nullptr;
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

float DesktopText::Measure(const std::string& text, const TextStyle& style) {
  TTF_Font* font = text.empty() ? nullptr : Font(style);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// The returned reference points into layouts_. Adding other layouts does not move it, but EndFrame
// may erase it.
const std::vector<TextLine>& DesktopText::Layout(const std::vector<Run>& runs, float wrapWidth, float lineSpacing,
                                                 bool cutLongWords) {
  key_.clear();
  for (const Run& r : runs) {
    AppendKey(key_, r.text, r.style);
    // The colour belongs in the key because the cached pieces carry it, although it does not
    // change where they lie.
    if (r.color)
      key_ += std::to_string(r.color->r) + "," + std::to_string(r.color->g) + "," + std::to_string(r.color->b) + "," +
              std::to_string(r.color->a);
    key_ += '\x1e';
  }
  key_ +=
      std::to_string(static_cast<int>(wrapWidth)) + "|" + std::to_string(lineSpacing) + (cutLongWords ? "|cut" : "");
  auto [it, fresh] = layouts_.try_emplace(key_);
  it->second.lastUsed = frame_;
  if (!fresh || !ready_) return it->second.lines;

  auto& lines = it->second.lines;
  lines.emplace_back();
  // Appends the piece at the line's current right end: after a piece 30 wide, one 20 wide gets x =
  // 30 and the line becomes 50 wide. The piece is moved from, so a caller that goes on needs a new
  // one. An empty piece adds nothing.
  auto finishPiece = [&](TextPiece& p) {
    if (p.text.empty()) return;
    TextLine& line = lines.back();
    p.x = line.width;
    p.width = Measure(p.text, p.style);
    if (TTF_Font* f = Font(p.style)) p.ascent = static_cast<float>(TTF_FontAscent(f));
    line.width += p.width;
    line.pieces.push_back(std::move(p));
  };
  auto newLine = [&] { lines.emplace_back(); };
  // A line wrapped where a run begins ends on the space the run before left:
  // it takes no room, so the line is as wide as its letters.
  auto endAtLetters = [&](TextLine& line) {
    if (line.pieces.empty()) return;
    TextPiece& last = line.pieces.back();
    if (last.text.empty() || last.text.back() != ' ') return;
    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
    // A piece of nothing but spaces stays in the line with no text and no width.
    last.width = last.text.empty() ? 0.0f : Measure(last.text, last.style);
    line.width = last.x + last.width;
  };
  auto lineMetrics = [&](TextLine& line, const TextStyle& style) {
    if (TTF_Font* f = Font(style)) {
      line.height = std::max(line.height, TTF_FontLineSkip(f) * lineSpacing);
      line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(f)));
    }
  };
  for (const Run& run : runs) {
    size_t start = 0;
    // The equality lets text that ends in a newline run once more with an empty segment, so "a\n"
    // gives two lines. An empty run also passes once and lends its line the font's height.
    while (start <= run.text.size()) {
      size_t nl = run.text.find('\n', start);
      const std::string segment = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      lineMetrics(lines.back(), run.style);
      TextPiece piece{"", run.style, run.color};
      if (wrapWidth <= 0) {
        piece.text = segment;
      } else {
        // Word by word: a word that would pass the edge starts a new line
        // (unless the line is empty, where it stays and overflows, or is cut
        // where the line is full when the label asks for it).
        std::vector<std::string> words;
        // Each word keeps one space after it, so joining the words gives the segment back: "ab
        // cd" becomes "ab ", " " and "cd".
        for (size_t pos = 0; pos < segment.size();) {
          size_t sp = segment.find(' ', pos);
          const size_t end = sp == std::string::npos ? segment.size() : sp + 1;
          std::string word = segment.substr(pos, end - pos);
          pos = end;
          auto inked = [&](std::string w) {
            while (!w.empty() && w.back() == ' ') w.pop_back();
            return Measure(w, run.style);
          };
          while (cutLongWords && inked(word) > wrapWidth) {
            // The longest head that fits, a whole letter at least, cut between letters.
            size_t cut = 0;
            for (size_t next = 1; next <= word.size(); ++next) {
              // Bytes of the form 10xxxxxx continue a UTF-8 letter, so no cut may fall before one.
              // For the two bytes C3 A9 a cut at 1 is skipped and the first allowed is at 2.
              if (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80) continue;
              if (cut > 0 && Measure(word.substr(0, next), run.style) > wrapWidth) break;
              cut = next;
            }
            // What is left is a single letter wider than the line. It stays whole and overflows,
            // since cutting it would gain nothing.
            if (cut == 0 || cut >= word.size()) break;
            words.push_back(word.substr(0, cut));
            word.erase(0, cut);
          }
          words.push_back(std::move(word));
        }
        for (const std::string& word : words) {
          // The width of finished pieces only. The pending piece is counted through trial,
          // measured as one string with the new word: 60 before and 50 for the trial pass a wrap
          // width of 100.
          const float before = lines.back().width;
          const std::string trial = piece.text + word;
          std::string trimmed = trial;
          while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
          if (before + Measure(trimmed, run.style) > wrapWidth && (before > 0 || !piece.text.empty())) {
            while (!piece.text.empty() && piece.text.back() == ' ') piece.text.pop_back();
            finishPiece(piece);
            // If the wrap falls on the run's first word, the piece was empty and the line still
            // ends with the previous run's piece, whose spaces are trimmed here.
            endAtLetters(lines.back());
            piece = TextPiece{"", run.style, run.color};
            newLine();
            lineMetrics(lines.back(), run.style);
            // Only a word that is a lone space begins with one. The break swallows it, so the new
            // line does not start indented.
            size_t w = 0;
            while (w < word.size() && word[w] == ' ') ++w;
            piece.text = word.substr(w);
          } else {
            piece.text = trial;
          }
        }
      }
      // Spaces at the end of a segment keep their width here, so the next run on the same line
      // starts after them.
      finishPiece(piece);
      if (nl == std::string::npos) break;
      newLine();
      start = nl + 1;
    }
  }
  // Lines that got no piece still take their height from the font.
  for (TextLine& line : lines)
    if (line.height == 0) lineMetrics(line, runs.empty() ? TextStyle{} : runs.front().style);
  return lines;
}

DesktopText::Drawn DesktopText::Piece(const std::string& text, const TextStyle& style) {
  if (!ready_ || text.empty()) return {};
  key_.clear();
  AppendKey(key_, text, style);
  // The entry exists before the drawing is tried, so a failed piece is remembered as empty and not
  // tried again while it stays in use.
  auto [it, fresh] = pieces_.try_emplace(key_);
  it->second.lastUsed = frame_;
  if (!fresh) return it->second.drawn;
  TTF_Font* font = Font(style);
  // White times a tint is the tint itself, so one texture serves every colour and the key needs
  // none.
  SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      it->second.drawn = Drawn{t, surface->w, surface->h};
    }
    SDL_FreeSurface(surface);
  }
  ++piecesDrawn_;
  return it->second.drawn;
}

// With frames = 120, an entry last used in frame 0 survives the call that makes frame_ 120 (0 < 0
// is false) and goes at the next one (0 < 1). Fonts are not aged and stay open until the
// destructor.
void DesktopText::EndFrame(int frames) {
  ++frame_;
  const int64_t oldest = frame_ - frames;
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (it->second.lastUsed < oldest) {
      if (it->second.drawn.texture) SDL_DestroyTexture(it->second.drawn.texture);
      it = pieces_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(layouts_, [&](const auto& kv) { return kv.second.lastUsed < oldest; });
}

}  // namespace platform
