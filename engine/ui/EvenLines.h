#pragma once
// A wrapped label whose lines are broken evenly across its rect's width
// (BreakToWidth): a sentence a little too long for one line goes on two of
// about one length, not a full line with its last word or two alone under
// it. The words as given are kept and broken again whenever they, the font,
// the type's size or the rect's width change.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/ui/Text.h"

namespace engine {

class EvenLines : public CopyableComponent<EvenLines, Behaviour> {
 public:
  std::string TypeName() const override { return "EvenLines"; }
  // A margin over the label's measure: the window draws at whole pixel
  // sizes, a shade wider or narrower, and must not wrap a line again.
  float widen = 1.06f;

  void OnEnable() override { Break(); }
  void LateUpdate() override { Break(); }
  // The lines for the label's words now, without waiting for the frame's end.
  void Break();

 private:
  std::string given_, laid_;
  std::shared_ptr<Font> laidFont_;
  int laidSize_ = 0;
  float laidWidth_ = 0;
};

}  // namespace engine
