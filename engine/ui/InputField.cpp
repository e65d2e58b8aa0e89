/*
 * Edits UTF-8 text for whichever field the shared focus reference names. Each frame
 * ProcessKeyboard reads the keys, claims them, and passes typed or pasted text through Type, which
 * filters it by code point and hands the result to Set. Set trims and stores the text, redraws it
 * through Show, and only then raises onValueChanged. LateUpdate calls Show again when the label's
 * width changes. Event handlers run in the middle of these steps, so ProcessKeyboard holds a Ref
 * and tests it before it goes on.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Splits by lead byte: 0xC3 0xA9 becomes one two-byte entry. A stray continuation byte or a
// sequence cut off at the end goes in as single bytes, so joining the entries gives the input
// back.
std::vector<std::string> CodePoints(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size()) len = 1;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

// Expects a non-empty entry from CodePoints. For 0xC3 0xA9 the lead byte gives 3, and 3 shifted by
// six bits with 0x29 added is 0xE9.
char32_t Decode(const std::string& cp) {
  unsigned char c = static_cast<unsigned char>(cp[0]);
  if (cp.size() == 1) return c;
  char32_t v = cp.size() == 2 ? (c & 0x1F) : cp.size() == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t i = 1; i < cp.size(); ++i) v = (v << 6) | (static_cast<unsigned char>(cp[i]) & 0x3F);
  return v;
}

Ref<InputField>& Focused() {
  static Ref<InputField> field;
  return field;
}

// The keys a text field answers or types with: kept from the screen's own readers.
bool FieldKey(KeyCode k) {
  const int v = static_cast<int>(k);
  return (k >= KeyCode::A && k <= KeyCode::Z) || (k >= KeyCode::Alpha0 && k <= KeyCode::Alpha9) ||
         (v >= static_cast<int>(KeyCode::Keypad0) && v <= static_cast<int>(KeyCode::Keypad9)) || k == KeyCode::Space ||
         k == KeyCode::Backspace || k == KeyCode::Return || k == KeyCode::KeypadEnter || k == KeyCode::Escape ||
         k == KeyCode::Delete;
}

InputField::DrawsCharacter& Draws() {
  static InputField::DrawsCharacter draws;
  return draws;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::Set(std::string v, bool notify) {
  if (lineType == LineType::SingleLine) {
    std::string one;
    for (char c : v)
      if (c != '\n' && c != '\r') one += c;
    v = one;
  }
  // Line breaks are already gone here, so in a single-line field they use up none of the limit.
  if (characterLimit > 0) {
    auto cps = CodePoints(v);
    if (static_cast<int>(cps.size()) > characterLimit) {
      v.clear();
      for (int i = 0; i < characterLimit; ++i) v += cps[static_cast<size_t>(i)];
    }
  }
  // Compared after trimming: with a limit of 3, setting "abcd" over "abc" changes nothing and
  // raises no event.
  if (v == text_) return;
  text_ = v;
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  const bool hidden = contentType == ContentType::Password || contentType == ContentType::Pin;
  if (auto* t = textComponent.get()) {
    // One star per code point, not per byte. Text being composed is left out, so it is not
    // revealed.
    if (hidden) t->text = std::string(CodePoints(text_).size(), '*');
    else t->text = text_ + composition_;
    auto* rect = dynamic_cast<RectTransform*>(t->transform());
    shownWidth_ = rect ? rect->rect().width : 0;
    if (lineType == LineType::SingleLine && shownWidth_ > 0) {
      t->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line, never a second
      // Measured at the smallest size a best-fit label takes, where it stops shrinking, with a
      // tenth to spare: type drawn small is hinted wider than it measures.
      const float room = shownWidth_ * 0.9f;
      const int size = t->fontSize;
      // A temporary size for measuring only; the label's own size is put back after the search.
      if (t->resizeTextForBestFit) t->fontSize = std::min(size, t->resizeTextMinSize);
      if (t->preferredWidth() > room) {
        // The longest end that fits, found by halves: a long paste measures a few times, not once a character.
        const std::string whole = t->text;
        const auto cps = CodePoints(whole);
        // Byte offsets where each code point starts, plus the end, so a cut never splits a
        // character.
        std::vector<size_t> at{0};
        for (const auto& cp : cps) at.push_back(at.back() + cp.size());
        // The whole text was just found too wide, and the empty end counts as fitting. With five
        // characters of which the last two fit, the tries are 2 (too wide) and 3 (fits), and the
        // text shows from 3.
        size_t fits = cps.size(), over = 0;  // the end from `fits` fits, the one from `over` does not
        while (fits - over > 1) {
          const size_t mid = over + (fits - over) / 2;
          t->text = whole.substr(at[mid]);
          (t->preferredWidth() > room ? over : fits) = mid;
        }
        t->text = whole.substr(at[std::min(fits, cps.size() - 1)]);  // the last character at least
      }
      t->fontSize = size;
    }
  }
  // A hidden field draws no composition, so its placeholder stays until real text arrives.
  if (auto* p = placeholder.get()) p->set_enabled(text_.empty() && (composition_.empty() || hidden));
}

// A window resized gives the line another width: the end that shows is fitted again.
void InputField::LateUpdate() {
  auto* t = textComponent.get();
  auto* rect = t ? dynamic_cast<RectTransform*>(t->transform()) : nullptr;
  if (rect && rect->rect().width != shownWidth_) Show();
}

void InputField::SetDrawsCharacter(DrawsCharacter draws) { Draws() = std::move(draws); }

// Judges c as the next character after current, since typing only appends.
bool InputField::Accepts(const std::string& current, char32_t c) const {
  // A line break and a tab are laid out, not drawn from a glyph.
  if (c != '\n' && c != '\t' && Draws() && textComponent.get() && !Draws()(*textComponent.get(), c)) return false;
  switch (contentType) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      return IsDigit(c) || (c == '-' && current.empty() && contentType == ContentType::IntegerNumber);
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return true;
      if (c == '-') return current.empty();
      // One separator of either kind: after "1.5" both a point and a comma are refused.
      if (c == '.' || c == ',') return current.find_first_of(".,") == std::string::npos;
      return false;
    case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
    // Refuses a leading space and a second space in a row.
    case ContentType::Name: return c >= 0x20 && (c != ' ' || (!current.empty() && current.back() != ' '));
    case ContentType::EmailAddress:
      return IsDigit(c) || IsAsciiLetter(c) ||
             (c > 0x20 && c < 0x7F && std::u32string(U"!#$%&'*+-/=?^_`{|}~@.").find(c) != std::u32string::npos);
    default: return c >= 0x20 || c == '\t' || (c == '\n' && lineType == LineType::MultiLineNewline);
  }
}

InputField* InputField::focusedField() {
  InputField* f = Focused().get();
  return f && f->focused_ ? f : nullptr;
}

void InputField::Focus() {
  // Type calls Focus on every batch of characters; without this return originalText_ would be
  // overwritten each time and Escape would undo only the last batch.
  if (focused_ && Focused().get() == this) return;
  // The other field's onEndEdit runs here, before this field takes the focus.
  if (InputField* other = focusedField(); other && other != this) other->DeactivateInputField();
  focused_ = true;
  originalText_ = text_;
  Focused() = Ref<InputField>(this);
}

void InputField::ActivateInputField() {
  if (IsInteractable()) Focus();
}

void InputField::DeactivateInputField() {
  // The reference and the flag are both cleared before onEndEdit, so a handler sees no focus here
  // and a nested call does not raise the event twice.
  if (Focused().get() == this) Focused() = Ref<InputField>();
  if (!composition_.empty()) {
    composition_.clear();
    Show();
  }
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

bool InputField::Type(const std::string& characters) {
  if (!IsInteractable() || readOnly) return false;
  Focus();
  std::string next = text_;
  size_t count = CodePoints(next).size();
  for (const auto& cp : CodePoints(characters)) {
    if (characterLimit > 0 && static_cast<int>(count) >= characterLimit) break;
    // Tested against the text built so far, so pasting "1.2.3" into an empty decimal field gives
    // "1.23".
    if (!Accepts(next, Decode(cp))) continue;
    next += cp;
    ++count;
  }
  // Set once for the whole batch, so onValueChanged is raised at most once by it.
  set_text(next);
  return true;
}

void InputField::Submit() {
  if (!focused_) return;
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputField::DeleteLastCharacter() {
  if (readOnly || text_.empty()) return;
  // Removes one code point: a letter followed by a combining accent loses just the accent.
  auto cps = CodePoints(text_);
  cps.pop_back();
  std::string shorter;
  for (const auto& cp : cps) shorter += cp;
  set_text(shorter);
}

void InputField::ProcessKeyboard() {
  InputField* field = focusedField();
  if (!field) return;
  if (!field->IsInteractable()) {
    field->DeactivateInputField();
    return;
  }
  Ref<InputField> keep(field);
  // The keys are the field's, whatever it does with them.
  const bool back = Input::GetKeyDown(KeyCode::Backspace);
  // Key states are read before the loop below claims the keys, so claiming cannot hide them from
  // the field itself.
  const bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  const bool escape = Input::GetKeyDown(KeyCode::Escape);
  const bool paste =
      Input::GetKeyDown(KeyCode::V) && (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl));
  for (int k = 0; k <= static_cast<int>(KeyCode::KeypadEnter); ++k)
    if (FieldKey(static_cast<KeyCode>(k))) Input::UseKeyDown(static_cast<KeyCode>(k));

  if (Input::compositionString() != field->composition_) {
    field->composition_ = Input::compositionString();
    field->Show();
  }
  if (!Input::inputString().empty()) field->Type(Input::inputString());
  // Pasted text passes the same filter and limit as typed text.
  if (paste && keep && field->composition_.empty()) field->Type(Clipboard::Text());
  // While an input method composes, Backspace is its own.
  if (back && keep && field->composition_.empty()) field->DeleteLastCharacter();
  if (escape && keep) {
    // Restoring comes before ending, so onEndEdit carries the original text. The return keeps an
    // Enter in the same frame from submitting.
    field->set_text(field->originalText_);
    if (keep) field->DeactivateInputField();
    return;
  }
  // A handler run by the typing above may have ended the editing, hence the fresh look at
  // focused_.
  if (enter && keep && field->focused_) {
    if (field->lineType == LineType::MultiLineNewline) field->Type("\n");
    else field->Submit();
  }
}

void InputField::PointerPressed(GameObject* pressed) {
  InputField* field = focusedField();
  if (!field) return;
  // Walks up from the pressed object, so a press on a child of the field keeps the focus; a null
  // press ends editing.
  for (GameObject* o = pressed; o; o = o->ParentObject())
    if (o == field->gameObject()) return;
  field->DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

// Leaving the screen ends editing quietly: handlers may be gone with it.
void InputField::OnDisable() {
  focused_ = false;
  composition_.clear();
  if (Focused().get() == this) Focused() = Ref<InputField>();
}

// Any further event or Ref member has to be added here too, or it would be left out of the
// remapping.
void InputField::RemapRefs(const RefRemap& remap) {
  onValueChanged.RemapRefs(remap);
  onEndEdit.RemapRefs(remap);
  onSubmit.RemapRefs(remap);
  Selectable::RemapRefs(remap);
  remap(textComponent);
  remap(placeholder);
}

InputField::InputField() = default;
InputField::~InputField() = default;

}  // namespace engine
