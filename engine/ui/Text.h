#pragma once
// A text label. Rich-text markup stays in `text`; PlainText() is what reads
// on screen. Headless measuring gives every UTF-16 unit the same advance, so
// widths are stable across machines.
#include <memory>
#include <string>

#include "engine/math/Vector.h"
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
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public CopyableComponent<Text, Graphic> {
 public:
  static constexpr float kAdvancePerUnit = 0.5f;  // of the font size, per UTF-16 unit

  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;  // markup is read as markup
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;

  // The text without markup (as is when richText is off).
  std::string PlainText() const;
  // Widest line of the plain text, and the height of its lines.
  float preferredWidth() const;
  float preferredHeight() const;
};

// A drop shadow behind a label or image; Outline draws it on four sides.
class Shadow : public CopyableComponent<Shadow, Behaviour> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

class Outline : public CopyableComponent<Outline, Shadow> {};

// Makes its object's rect follow the preferred size of its label.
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
