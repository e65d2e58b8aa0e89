#include "engine/ui/InputField.h"

#include <vector>

#include "engine/ui/Text.h"

namespace engine {

namespace {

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

char32_t Decode(const std::string& cp) {
  unsigned char c = static_cast<unsigned char>(cp[0]);
  if (cp.size() == 1) return c;
  char32_t v = cp.size() == 2 ? (c & 0x1F) : cp.size() == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t i = 1; i < cp.size(); ++i) v = (v << 6) | (static_cast<unsigned char>(cp[i]) & 0x3F);
  return v;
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
  if (characterLimit > 0) {
    auto cps = CodePoints(v);
    if (static_cast<int>(cps.size()) > characterLimit) {
      v.clear();
      for (int i = 0; i < characterLimit; ++i) v += cps[static_cast<size_t>(i)];
    }
  }
  if (v == text_) return;
  text_ = v;
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (auto* t = textComponent.get()) {
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
      t->text = std::string(CodePoints(text_).size(), '*');
    else t->text = text_;
  }
  if (auto* p = placeholder.get()) p->set_enabled(text_.empty());
}

bool InputField::Accepts(const std::string& current, char32_t c) const {
  switch (contentType) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      return IsDigit(c) || (c == '-' && current.empty() && contentType == ContentType::IntegerNumber);
    case ContentType::DecimalNumber:
      if (IsDigit(c)) return true;
      if (c == '-') return current.empty();
      if (c == '.' || c == ',') return current.find_first_of(".,") == std::string::npos;
      return false;
    case ContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name: return c >= 0x20 && (c != ' ' || (!current.empty() && current.back() != ' '));
    case ContentType::EmailAddress:
      return IsDigit(c) || IsAsciiLetter(c) ||
             (c > 0x20 && c < 0x7F && std::u32string(U"!#$%&'*+-/=?^_`{|}~@.").find(c) != std::u32string::npos);
    default: return c >= 0x20 || c == '\t' || (c == '\n' && lineType == LineType::MultiLineNewline);
  }
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

bool InputField::Type(const std::string& characters) {
  if (!IsInteractable() || readOnly) return false;
  focused_ = true;
  std::string next = text_;
  size_t count = CodePoints(next).size();
  for (const auto& cp : CodePoints(characters)) {
    if (characterLimit > 0 && static_cast<int>(count) >= characterLimit) break;
    if (!Accepts(next, Decode(cp))) continue;
    next += cp;
    ++count;
  }
  set_text(next);
  return true;
}

void InputField::Submit() {
  if (!focused_) return;
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

// Leaving the screen ends editing quietly: handlers may be gone with it.
void InputField::OnDisable() { focused_ = false; }

void InputField::RemapRefs(const RefRemap& remap) {
  onValueChanged.RemapRefs(remap);
  onEndEdit.RemapRefs(remap);
  onSubmit.RemapRefs(remap);
  Selectable::RemapRefs(remap);
  remap(textComponent);
  remap(placeholder);
}

}  // namespace engine
