#pragma once
// The screen check's measure of a label in the window's own fonts: the font
// files lay a text out without a window, so a headless run measures what the
// window would draw.
#include <string>

#include "app/ScreenCheck.h"
#include "platform/desktop/DesktopText.h"

namespace app {

// No measure when the fonts cannot be opened (said once in the log).
ScreenCheck::Measure WindowFontsMeasure(std::string fontDir = platform::DesktopText::kDefaultFontDir);
// Labels sized to their text (a fitted toast, a button's face) take the
// width the window draws them at, headless too; and a text field takes only
// the characters its label's face draws. Unchanged without the fonts.
void MeasureLabelsInWindowFonts(std::string fontDir = platform::DesktopText::kDefaultFontDir);

}  // namespace app
