#pragma once
// A label's words fitted to a width, measured as the label measures itself
// (preferredWidth: the window's fonts once the game measures in them), so a
// text is broken or set smaller only when it is drawn too wide. Every label
// that shrinks to its room shrinks by ShrinkToWidth.
#include <string>

#include "engine/ui/Text.h"

namespace engine {

// The label's text with its lines broken at spaces into the fewest lines no
// wider than `room` (its own breaks kept), evened out so the lines run about
// as long; the text as it is when it fits. A word wider than `room` stays
// whole on a line of its own. `widen` scales the measure (a margin for the
// window's rounding). The label is left as it was.
std::string BreakToWidth(TextLabel& label, float room, float widen = 1);

// Sets the label's type to the largest size from `largest` down to
// `smallest` at which its text is no wider than `room`; `smallest` when none
// is. Returns the size set.
int ShrinkToWidth(TextLabel& label, float room, int largest, int smallest, float widen = 1);

// The width of the widest of `text`'s words (split at spaces) in the label's
// type. The label keeps its text.
float WidestWord(TextLabel& label, const std::string& text, float widen = 1);

}  // namespace engine
