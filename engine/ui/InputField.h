#pragma once
// A one-line (or multi-line) text entry. Text set from code raises
// onValueChanged when it changes, as typing does; code-set text is cut to
// characterLimit but not filtered by contentType (callers still parse it).
// Typed characters are filtered by contentType, and a character the fonts
// cannot draw in the field's label (an emoji) is dropped as the filter drops
// a letter in a number: it would show as an empty box.
//
// One field at a time has the keyboard: a click on a field gives it the
// focus, a press anywhere else takes it away. The focused field takes the
// frame's typed text (Input::inputString), shows the text an input method is
// composing after its own, and answers the editing keys as any text field
// does: Backspace deletes the last character, Return submits a single-line
// field (a new line in a MultiLineNewline one), Escape puts back the text the
// editing began with and ends it, Control+V pastes the clipboard's text as if
// typed. Those keys and the ones that type are kept
// from the rest of the frame's readers while the field has the focus. A
// one-line field shows the end of a text too long for its line, as the caret
// keeps in sight.
#include <functional>
#include <string>

#include "engine/objects/SceneEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class TextLabel;

class InputField : public CopyableComponent<InputField, Selectable>, public IPointerClickHandler {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  InputField();
  ~InputField() override;
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
  };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  SceneEvent<std::string> onValueChanged;
  SceneEvent<std::string> onEndEdit;
  SceneEvent<std::string> onSubmit;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;  // code points; 0 = no limit
  bool readOnly = false;
  Ref<Text> textComponent;   // shows the text (dots for passwords)
  Ref<Graphic> placeholder;  // shown while empty

  const std::string& text() const { return text_; }
  void set_text(const std::string& v) { Set(v, true); }
  void SetTextWithoutNotify(const std::string& v) { Set(v, false); }

  bool isFocused() const { return focused_; }
  // The field that has the keyboard; none while no field is being edited.
  static InputField* focusedField();
  // Takes the keyboard (from any other field) when interactable.
  void ActivateInputField();
  // Ends editing: raises onEndEdit with the text when it was focused.
  // Disabling the field ends editing without it.
  void DeactivateInputField();

  // Whether the fonts draw a character in a label; the game sets it to the
  // fonts it draws with. None (as in tests): every character is drawn.
  using DrawsCharacter = std::function<bool(const TextLabel&, char32_t)>;
  static void SetDrawsCharacter(DrawsCharacter draws);

  // A player typing: focuses, then adds each character that the content type
  // and limit allow. Nothing happens when not interactable or read-only.
  bool Type(const std::string& characters);
  // Enter on a single-line field: onSubmit and onEndEdit, then unfocused.
  void Submit();

  // The focused field's share of a frame's input; the input loop calls it
  // once a frame after the pointer events.
  static void ProcessKeyboard();
  // A press went to `pressed`: a focused field elsewhere stops editing.
  static void PointerPressed(GameObject* pressed);

  void OnPointerClick(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  void Set(std::string v, bool notify);
  bool Accepts(const std::string& current, char32_t c) const;
  void Show();
  void Focus();
  void DeleteLastCharacter();
  std::string text_;
  std::string originalText_;  // as it was when the editing began
  std::string composition_;
  bool focused_ = false;
  float shownWidth_ = -1;  // the text's rect width the shown text was fitted to
};

}  // namespace engine
