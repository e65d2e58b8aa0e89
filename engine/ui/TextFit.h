#pragma once
// A label's words fitted to a width, measured as the label measures itself
// (preferredWidth: the window's fonts once the game measures in them), so a
// text is broken or set smaller only when it is drawn too wide. Every label
// that shrinks to its room shrinks by ShrinkToWidth.
#include <functional>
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

// Sets the label's type, and its best fit's largest size, to the largest
// size from `largest` down to `smallest` at which BreakToWidth breaks its
// text into at most `lines` lines no wider than `room`, and its text to
// those lines; at `smallest` broken so however many lines that takes.
// Returns the size set.
int BreakToLines(TextLabel& label, float room, int lines, int largest, int smallest, float widen = 1);

// `lead` then `text` on one line no wider than `room` at the label's type
// size: `text` cut at a letter, with "…" after it, when it is too long (a
// name from outside data); as it is when it fits. `lead` (markup, say) is
// kept whole. The label is left as it was.
std::string CutToWidth(TextLabel& label, const std::string& lead, const std::string& text, float room, float widen = 1);

// The width of the widest of `text`'s words (split at spaces) in the label's
// type. The label keeps its text.
float WidestWord(TextLabel& label, const std::string& text, float widen = 1);

// A label's lines laid out at one type size: the widest line and the lines'
// height, in the units of the box they are fitted to.
struct LaidText {
  float width = 0;
  float height = 0;
};
using LayoutAtSize = std::function<LaidText(int fontSize)>;

// The size a label is drawn at in a box `width` x `height`: its fontSize, or
// with best fit the largest from resizeTextMaxSize down to resizeTextMinSize
// at which `layout`'s lines fit the box within a unit (their height only
// while lines past the foot are cut); the smallest when none does. The
// drawer and whoever measures what it draws pass their own layout, so all
// agree on the size.
int BestFitSize(const TextLabel& label, float width, float height, const LayoutAtSize& layout);

// Best fit on, from the label's own size down to `smallest`: a text that
// fits keeps its size.
void ShrinkToFitBox(TextLabel& label, int smallest);

// The engine's own layout of a label's plain text at `fontSize`: the even
// advance of preferredWidth, words wrapped at spaces within `wrapWidth` when
// above 0 (a longer word whole on its line), each line fontSize x
// lineSpacing tall.
LaidText EvenAdvanceLayout(const TextLabel& label, int fontSize, float wrapWidth);

}  // namespace engine
