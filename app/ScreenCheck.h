#pragma once
// Looks at the UI a player sees now, as a person checking a screen would,
// and names each fault by the object's path and what is wrong with it:
// a text that does not fit its rect at the size it is drawn or runs past
// the button it labels, a text with a
// placeholder left in it ("~songName~", "{0}") or drawn too small to read,
// a text left in English in a run in another language (a line of it too), two pressable objects on top
// of each other (unless one holds the other, in the tree or on the screen as
// a card holds its button, or the front one is on a panel that covers what
// is behind), a shown object cut by the screen's edge (of what a scroll
// view shows of it through its viewport), an icon drawn over a text's
// letters, a picture with no sprite (drawn as a white square), a button
// nothing listens to, a panel covering most of the
// screen that lets a tap beside it reach what is behind it, a text drawn in
// front of such a panel's cover that stands neither on it nor on a screen
// opened over it (a button's caption aside), and a text or a
// pressable object drawn under what the device lays over the game (the
// advertising banner). What an opaque picture over most of the screen (the
// loading cover) hides whole is not seen, so it is not judged.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace app {

class ScreenCheck {
 public:
  // How a label lays out at type size `fontSize` (`pixelsPerUnit` screen
  // pixels per canvas unit, wrapped at `wrapWidth` pixels when above 0).
  struct TextBlock {
    float width = 0;                 // the widest line, pixels
    std::vector<float> lineHeights;  // each line's height, pixels
    float lastInk = 0;               // the last line's type size: what its letters need of its height
  };
  using Measure = std::function<std::optional<TextBlock>(const engine::TextLabel& label, float pixelsPerUnit,
                                                         float wrapWidth, int fontSize)>;

  // A panel's own picture covering this much of the screen (of what the
  // overlays leave of it) holds off taps on what is behind it.
  static constexpr float kPanelShare = 0.7f;
  // Pixels a text or rect may pass its bound by (rounding of the layout).
  static constexpr float kSlack = 1.5f;
  // A text drawn less than this many pixels tall is not measured.
  static constexpr float kSqueezed = 4.0f;
  // The smallest type a player reads on a phone's screen, pixels.
  static constexpr float kLegible = 8.0f;
  // Pixels a picture may reach into a text's letters by (a rounded corner, a glow).
  static constexpr float kLetterSlack = 3.0f;
  // A label's luminance against its button face's under this ratio does not read.
  static constexpr float kContrast = 1.5f;

  struct Finding {
    std::string path;    // the object's path, root first ("Home/Canvas/btnPlay")
    std::string rule;    // what is wrong ("is a button nothing listens to")
    std::string detail;  // what was measured ("96 px wide in 80 px")
    std::string Text() const { return path + ": " + rule + (detail.empty() ? "" : " (" + detail + ")"); }
    bool operator==(const Finding&) const = default;
  };

  // Without a measure the texts' fit is not looked at.
  explicit ScreenCheck(Measure measure = {}) : measure_(std::move(measure)) {}

  // What the device lays over the game's screens, in the run's own picture
  // of it (the advertising banner): a player neither sees nor reaches what
  // lies under it.
  std::function<std::vector<const engine::GameObject*>()> overlays;

  // Whether the run shows another language than English now, and that
  // language's text for an English text the game translates (none when it
  // has none or reads the same). Then a shown text that is English the
  // language has a text for, or that reads as English words, is named as
  // not in the player's language.
  std::function<bool()> otherLanguage;
  std::function<std::optional<std::string>(const std::string& english)> translation;
  // Texts a run in another language shows as they are (names of songs and
  // players, say), though they read as English.
  std::vector<std::string> alike;
  // Names from outside data the run holds now (a mod's song, singer and mod
  // names): shown as written in every language, so a text is judged without
  // them (a name cut short with "…" as well).
  std::function<std::vector<std::string>()> outsideNames;
  // `text` with each of `names` in it taken out, and a head of one cut short
  // before "…".
  static std::string WithoutNames(const std::string& text, std::vector<std::string> names);
  // The colour a face shows in its middle, its tint over what its sprite draws
  // there; none for a see-through face or a frame with an open middle.
  static std::optional<engine::Color> FaceColour(const engine::Image& face);
  // How far apart two colours' lightness stands, from 1 (alike) to 21 (black on white).
  static float Contrast(const engine::Color& a, const engine::Color& b);

  // Why the picture `cover` does not hide all of what `hidden` draws, or
  // nothing when it does: drawn in front of each of its graphics, and
  // opaque (its tint over its sprite) at every point of a grid over their
  // rectangle on the screen, a rounded corner or a see-through fill
  // showing it.
  static std::string WhyNotCovered(const engine::Image& cover, const engine::GameObject& hidden);

  // The text holds a word only English uses ("the", "your", "unlock"); a
  // word inside a tag or a placeholder does not count.
  static bool ReadsAsEnglish(const std::string& text);
  // The text without its last, unfinished word while it is still typing.
  static std::string WholeWords(std::string text, bool typing);

  // The type size a label is drawn at in a rect `width` x `height` pixels
  // on the screen: its own, or best fit's in the measure's fonts (the
  // engine's even advance without one).
  int DrawnTypeSize(const engine::TextLabel& label, float pixelsPerUnit, float width, float height) const;

  // Every fault on the screen as it is now.
  std::vector<Finding> Look() const;

  static std::string PathOf(const engine::GameObject* go);

 private:
  // A text of several lines (a row's name over its singer's): its first line
  // that is English the language has a text for, with that text.
  std::optional<std::pair<std::string, std::string>> TranslatedLine(const std::string& text) const;
  Measure measure_;
};

}  // namespace app
