#pragma once
// A text label. Rich-text markup stays in `text`; PlainText() is what reads
// on screen. Unless the game measures in the fonts it draws with
// (SetWidthMeasure), every UTF-16 unit has the same advance, so widths are
// stable across machines.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font : public Object {
 public:
  Font() = default;
  explicit Font(std::string name_) : Object(std::move(name_)) {}
  std::string TypeName() const override { return "Font"; }
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// What both label kinds share: the text, its markup and its measuring.
class TextLabel : public Graphic {
 public:
  ~TextLabel() override;
  static constexpr float kAdvancePerUnit = 0.5f;  // of the font size, per UTF-16 unit

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;  // markup is read as markup
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Best fit: the text is drawn at the largest size from resizeTextMaxSize
  // down to resizeTextMinSize at which its lines fit the rect (BestFitSize),
  // in place of fontSize.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // Wrapping, a word wider than a whole line (an address in a text box) is
  // cut where the line is full; otherwise it keeps whole and overflows.
  bool cutsLongWords = false;

  // Replaces the text in place: the label keeps its buffer, so a text that
  // fits it allocates nothing (a score line rewritten at every hit).
  void SetText(std::string_view value) { text.assign(value.data(), value.size()); }
  // The text without markup (as is when richText is off).
  std::string PlainText() const;
  // Widest line of the plain text, and the height of its lines.
  float preferredWidth() const;
  // How wide the label's widest line is drawn, in canvas units at its own
  // size; the game sets it to its fonts' measure. None: the even advance.
  using WidthMeasure = std::function<float(const TextLabel&)>;
  static void SetWidthMeasure(WidthMeasure measure);
  static bool MeasuresFonts();
  float preferredHeight() const;

 protected:
  // Out of line, as its subclasses' are.
  TextLabel();
  TextLabel(const TextLabel&);
};

class Text : public CopyableComponent<Text, TextLabel> {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  Text();
  ~Text() override;
  std::shared_ptr<Font> font;
};

// The font type of the second label kind.
class FontAsset : public Object {
 public:
  FontAsset() = default;
  explicit FontAsset(std::string name_) : Object(std::move(name_)) {}
  std::string TypeName() const override { return "FontAsset"; }
  // The label package's own default; the same object for the whole run.
  static std::shared_ptr<FontAsset> defaultFontAsset();
};

// The second label kind: the same contract as Text with its own font type.
class RichText : public CopyableComponent<RichText, TextLabel> {
 public:
  std::shared_ptr<FontAsset> font;
};

// A drop shadow behind a label or image; Outline draws it on four sides.
class Shadow : public CopyableComponent<Shadow, Behaviour> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

class Outline : public CopyableComponent<Outline, Shadow> {};

// Makes its object's rect follow the preferred size of its label (either kind).
class ContentSizeFitter : public CopyableComponent<ContentSizeFitter, Behaviour> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  // Applies the fit now (the loop applies it every LateUpdate).
  void SetLayout();
  void LateUpdate() override { SetLayout(); }
};

// Counts UTF-16 code units of UTF-8 text (invalid bytes count one each).
size_t Utf16Length(const std::string& utf8);

}  // namespace engine
