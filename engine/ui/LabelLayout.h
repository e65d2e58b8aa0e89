#pragma once
// A parent that places its label by the label's words (a button face that
// centres an icon beside it). Whoever writes new words into a label outside
// the frame loop (a language switch) asks the parent to lay out again, so
// the longer word has its room in the frame it is shown.
namespace engine {

class Text;

class ILabelLayout {
 public:
  virtual ~ILabelLayout() = default;
  // Lays the parent out again when `label` is the label it places.
  virtual void LabelChanged(const Text& label) = 0;
};

}  // namespace engine
