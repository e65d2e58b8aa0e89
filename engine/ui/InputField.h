#pragma once
// A one-line (or multi-line) text entry. Text set from code raises
// onValueChanged when it changes, as typing does; code-set text is cut to
// characterLimit but not filtered by contentType (callers still parse it).
// Typed characters are filtered by contentType.
#include <string>

#include "engine/objects/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public CopyableComponent<InputField, Selectable> {
 public:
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
  void ActivateInputField();
  // Ends editing: raises onEndEdit with the text when it was focused.
  // Disabling the field ends editing without it.
  void DeactivateInputField();

  // A player typing: focuses, then adds each character that the content type
  // and limit allow. Nothing happens when not interactable or read-only.
  bool Type(const std::string& characters);
  // Enter on a single-line field: onSubmit and onEndEdit, then unfocused.
  void Submit();

  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  void Set(std::string v, bool notify);
  bool Accepts(const std::string& current, char32_t c) const;
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
