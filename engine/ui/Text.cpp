/*
 * Measures labels and fits rects to them. Widths come from the installed font measure, or else
 * from a count of UTF-16 units; heights come from the number of line breaks. Both read the text
 * through PlainText, except that an installed measure gets the label itself. ContentSizeFitter
 * copies the results into its rect's sizeDelta.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/ui/RichTextMarkup.h"

namespace engine {

size_t Utf16Length(const std::string& s) {
  size_t units = 0;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence's length; a stray byte counts as one. Four-byte sequences
    // lie beyond the 16-bit range and need two units.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is counted byte by byte, so nothing past the end
    // is skipped.
    if (i + len > s.size()) len = 1;
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

std::string TextLabel::PlainText() const { return richText ? RichTextMarkup::Strip(text) : text; }

namespace {
// One measure shared by all labels, built on first use so that static initialization order does
// not matter.
TextLabel::WidthMeasure& FontWidth() {
  static TextLabel::WidthMeasure measure;
  return measure;
}
}  // namespace

void TextLabel::SetWidthMeasure(WidthMeasure measure) { FontWidth() = std::move(measure); }
bool TextLabel::MeasuresFonts() { return static_cast<bool>(FontWidth()); }

float TextLabel::preferredWidth() const {
  if (const WidthMeasure& measure = FontWidth()) return measure(*this);
  std::string plain = PlainText();
  float widest = 0;
  size_t start = 0;
  while (true) {
    size_t end = plain.find('\n', start);
    std::string line = plain.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // At size 14, "ab\nabcd" is 4 * 0.5 * 14 = 28 wide.
    widest = std::max(widest, static_cast<float>(Utf16Length(line)) * kAdvancePerUnit * static_cast<float>(fontSize));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return widest;
}

float TextLabel::preferredHeight() const {
  std::string plain = PlainText();
  if (plain.empty()) return 0;
  // A closing line break counts as one more line; wrapping is not considered.
  float lines = static_cast<float>(std::count(plain.begin(), plain.end(), '\n') + 1);
  return lines * static_cast<float>(fontSize) * lineSpacing;
}

std::shared_ptr<FontAsset> FontAsset::defaultFontAsset() {
  static const std::shared_ptr<FontAsset> font = std::make_shared<FontAsset>("Default Font Asset");
  return font;
}

void ContentSizeFitter::SetLayout() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  auto* label = GetComponent<TextLabel>();
  if (!rt || !label) return;
  if (horizontalFit == FitMode::PreferredSize) rt->sizeDelta.x = label->preferredWidth();
  if (verticalFit == FitMode::PreferredSize) rt->sizeDelta.y = label->preferredHeight();
  if (horizontalFit == FitMode::MinSize) rt->sizeDelta.x = 0;
  if (verticalFit == FitMode::MinSize) rt->sizeDelta.y = 0;
}

Text::Text() = default;
Text::~Text() = default;

TextLabel::TextLabel() = default;
TextLabel::TextLabel(const TextLabel&) = default;
TextLabel::~TextLabel() = default;

}  // namespace engine
