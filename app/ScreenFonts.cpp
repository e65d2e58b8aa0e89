#include "app/ScreenFonts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopPresenter.h"

namespace app {

namespace {
// The fonts with no renderer: they lay out and measure, and draw nothing.
struct Fonts {
  explicit Fonts(std::string dir) : text(nullptr, std::move(dir)) {}
  platform::DesktopText text;
  std::vector<platform::DesktopText::Run> runs;
  int measured = 0;

  const std::vector<platform::TextLine>& Lay(const engine::TextLabel& label, float pixelsPerUnit, float wrapWidth,
                                             int fontSize = 0) {
    // Layouts not asked for again are let go, as the window's are.
    if (++measured % 512 == 0) text.EndFrame(4);
    platform::DesktopPresenter::LabelRuns(label, pixelsPerUnit, runs, fontSize);
    return text.Layout(runs, wrapWidth, label.lineSpacing, label.cutsLongWords);
  }
};
}  // namespace

ScreenCheck::Measure WindowFontsMeasure(std::string fontDir) {
  auto fonts = std::make_shared<Fonts>(std::move(fontDir));
  if (!fonts->text.ready()) return {};
  return [fonts](const engine::TextLabel& label, float pixelsPerUnit, float wrapWidth,
                 int fontSize) -> std::optional<ScreenCheck::TextBlock> {
    const auto& lines = fonts->Lay(label, pixelsPerUnit, wrapWidth, fontSize);
    if (lines.empty() || fonts->runs.empty()) return std::nullopt;
    ScreenCheck::TextBlock block;
    for (const platform::TextLine& line : lines) {
      block.width = std::max(block.width, line.width);
      block.lineHeights.push_back(line.height);
    }
    // What the last line's letters need of its height: its type size.
    if (lines.back().pieces.empty()) block.lastInk = static_cast<float>(fonts->runs.back().style.pixelSize);
    for (const platform::TextPiece& piece : lines.back().pieces)
      block.lastInk = std::max(block.lastInk, static_cast<float>(piece.style.pixelSize));
    return block;
  };
}

void MeasureLabelsInWindowFonts(std::string fontDir) {
  auto fonts = std::make_shared<Fonts>(std::move(fontDir));
  if (!fonts->text.ready()) return;
  engine::TextLabel::SetWidthMeasure([fonts](const engine::TextLabel& label) {
    float widest = 0;
    for (const platform::TextLine& line : fonts->Lay(label, 1, 0)) widest = std::max(widest, line.width);
    return widest;
  });
  // A field takes only what its label's face draws: an emoji would show as an empty box.
  engine::InputField::SetDrawsCharacter([fonts](const engine::TextLabel& label, char32_t c) {
    return fonts->text.Draws(c, platform::DesktopPresenter::LabelStyle(label, label.fontSize));
  });
}

}  // namespace app
