/*
 * Splits text with color, size, b and i tags into runs of uniform style. Parse scans for '<' and
 * lets ReadTag decide whether a known, well-formed tag starts there; if so the style state
 * changes, otherwise the character stays as text. Colors and sizes nest on stacks, bold and italic
 * in counters. Strip joins the runs of the same parse, so it drops exactly the tags that Parse
 * acts on.
 */
#include "engine/ui/RichTextMarkup.h"

#include <cctype>
#include <utility>

namespace engine {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  // Set for an opening color tag only; a closing one just ends the latest color.
  std::optional<Color> color;
  int size = 0;
  size_t length = 0;  // characters the tag takes in the text
};

// Reads a known tag at text[pos] == '<'.
std::optional<Tag> ReadTag(const std::string& text, size_t pos) {
  size_t end = text.find('>', pos + 1);
  // A '<' with no '>' after it is ordinary text.
  if (end == std::string::npos) return std::nullopt;
  std::string body = text.substr(pos + 1, end - pos - 1);
  Tag tag;
  tag.length = end - pos + 1;
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.erase(0, 1);
    if (body == "color") tag.kind = TagKind::Color;
    else if (body == "b") tag.kind = TagKind::Bold;
    else if (body == "i") tag.kind = TagKind::Italic;
    else if (body == "size") tag.kind = TagKind::Size;
    else return std::nullopt;
    return tag;
  }
  if (body == "b") {
    tag.kind = TagKind::Bold;
    return tag;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    return tag;
  }
  // Returns what follows "name=", without a matching pair of quotes: color="red" and color=red
  // both give red. A lone or mismatched quote stays in the value.
  auto value = [&](const std::string& name) -> std::optional<std::string> {
    if (body.rfind(name + "=", 0) != 0) return std::nullopt;
    std::string v = body.substr(name.size() + 1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v;
  };
  if (auto v = value("color")) {
    auto c = RichTextMarkup::ParseColor(*v);
    if (!c) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = c;
    return tag;
  }
  if (auto v = value("size")) {
    // At most six digits keeps the number within 999999, so std::stoi can't overflow and throw.
    if (v->empty() || v->size() > 6) return std::nullopt;
    for (char ch : *v)
      if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = std::stoi(*v);
    return tag;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Color> RichTextMarkup::ParseColor(const std::string& value) {
  if (!value.empty() && value[0] == '#') {
    std::string h = value.substr(1);
    // Checking all digits first means the helpers below never compute with Hex's -1.
    for (char c : h)
      if (Hex(c) < 0) return std::nullopt;
    // Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.5.
    auto byte = [&](size_t i) { return (Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.0f; };
    // A short form digit stands for itself doubled: f is 15 * 17 = 255, the same as ff.
    auto nib = [&](size_t i) { return (Hex(h[i]) * 17) / 255.0f; };
    if (h.size() == 6) return Color(byte(0), byte(2), byte(4), 1);
    if (h.size() == 8) return Color(byte(0), byte(2), byte(4), byte(6));
    if (h.size() == 3) return Color(nib(0), nib(1), nib(2), 1);
    if (h.size() == 4) return Color(nib(0), nib(1), nib(2), nib(3));
    return std::nullopt;
  }
  static const std::pair<const char*, Color> names[] = {
      {"black", Color(0, 0, 0, 1)},
      {"white", Color(1, 1, 1, 1)},
      {"red", Color(1, 0, 0, 1)},
      {"green", Color(0, 0.5f, 0, 1)},
      {"lime", Color(0, 1, 0, 1)},
      {"blue", Color(0, 0, 1, 1)},
      {"yellow", Color(1, 1, 0, 1)},
      {"cyan", Color(0, 1, 1, 1)},
      {"aqua", Color(0, 1, 1, 1)},
      {"magenta", Color(1, 0, 1, 1)},
      {"grey", Color(0.5f, 0.5f, 0.5f, 1)},
      {"gray", Color(0.5f, 0.5f, 0.5f, 1)},
      {"orange", Color(1, 0.647f, 0, 1)},
      {"purple", Color(0.5f, 0, 0.5f, 1)},
      {"brown", Color(0.647f, 0.165f, 0.165f, 1)},
  };
  // Names match in lower case only. An unknown name gives no color, and ReadTag then leaves the
  // whole tag in the text.
  for (const auto& [n, c] : names)
    if (value == n) return c;
  return std::nullopt;
}

std::vector<MarkupRun> RichTextMarkup::Parse(const std::string& text) {
  std::vector<MarkupRun> runs;
  std::vector<Color> colors;
  std::vector<int> sizes;
  int bold = 0, italic = 0;
  MarkupRun current;
  // Stores the text gathered so far under the style it began with, then loads the style now in
  // force. Empty text makes no run, so adjacent tags leave no blank entries.
  auto flush = [&] {
    if (!current.text.empty()) runs.push_back(current);
    current.text.clear();
    current.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    current.size = sizes.empty() ? std::nullopt : std::optional<int>(sizes.back());
    current.bold = bold > 0;
    current.italic = italic > 0;
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = ReadTag(text, i)) {
        // This call closes the text before the tag in its old style; the one after the switch
        // picks up the new style for what follows.
        flush();
        switch (tag->kind) {
          case TagKind::Color:
            // In "<color=red>a<color=blue>b</color>c" the closing tag uncovers red again for c. A
            // closing tag with nothing open is dropped from the text and changes nothing.
            if (!tag->closing) colors.push_back(*tag->color);
            else if (!colors.empty()) colors.pop_back();
            break;
          case TagKind::Size:
            if (!tag->closing) sizes.push_back(tag->size);
            else if (!sizes.empty()) sizes.pop_back();
            break;
          // Counting lets bold nest: in "<b><b>x</b>y</b>" the count is still 1 at y, so y is
          // bold. It stops at 0, so a stray closing tag can't cancel a later opening one.
          case TagKind::Bold: bold = tag->closing ? (bold > 0 ? bold - 1 : 0) : bold + 1; break;
          case TagKind::Italic: italic = tag->closing ? (italic > 0 ? italic - 1 : 0) : italic + 1; break;
        }
        flush();
        i += tag->length;
        continue;
      }
    }
    // Only the '<' of an unknown tag is taken here, so a real tag further on is still found: in "1
    // < 2 <b>x</b>" the x is bold.
    current.text += text[i++];
  }
  // Text after the last tag has no tag to close it, so it is stored here.
  flush();
  return runs;
}

std::string RichTextMarkup::Strip(const std::string& text) {
  std::string out;
  for (const auto& run : Parse(text)) out += run.text;
  return out;
}

}  // namespace engine
