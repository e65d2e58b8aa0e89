#include "engine/ui/EvenLines.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/TextFit.h"

namespace engine {

void EvenLines::Break() {
  Text* label = GetComponent<Text>();
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!label || !rect) return;
  const float width = rect->rect().width;
  // Words written since the last break are the label's words from now on.
  const bool rewritten = label->text != laid_;
  if (!rewritten && label->font == laidFont_ && label->fontSize == laidSize_ && width == laidWidth_) return;
  if (rewritten) given_ = label->text;
  laidFont_ = label->font;
  laidSize_ = label->fontSize;
  laidWidth_ = width;
  label->text = given_;
  // Words that fit as the label measures them stand as given; broken, the lines keep the margin.
  if (width > 0 && label->preferredWidth() > width) label->text = BreakToWidth(*label, width, widen);
  laid_ = label->text;
}

}  // namespace engine
