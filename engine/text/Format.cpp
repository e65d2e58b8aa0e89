/*
 * Expands composite templates: FormatArgs walks the text once, copies plain characters, and for
 * each "{index,width:format}" item asks the matching FormatArg to render itself, then pads the
 * result. Malformed text throws FormatError, so no partial output reaches the caller.
 */
#include "engine/text/Format.h"

#include "engine/text/Str.h"

namespace engine {

std::string FormatArg::Render(std::string_view format, const Culture& culture) const {
  switch (kind_) {
    case Kind::Number: return Number::Format(number_, format, culture);
    // custom_ is set only by the constructor that picks Kind::Custom, so the switch must come
    // before this call.
    case Kind::Custom: return custom_(format, culture);
    case Kind::Text: break;
  }
  return text_;  // texts ignore the format, as the platform does
}

std::string FormatArgs(const Culture& culture, std::string_view f, const std::vector<FormatArg>& args) {
  std::string out;
  size_t i = 0, n = f.size();
  // Tests the bound first, so it may be called with i at the end.
  auto digit = [&](size_t k) { return k < n && f[k] >= '0' && f[k] <= '9'; };
  auto skipSpaces = [&] {
    while (i < n && f[i] == ' ') ++i;
  };
  while (i < n) {
    char ch = f[i];
    if (ch == '}') {
      if (i + 1 < n && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw FormatError("unmatched '}' in format text");
    }
    if (ch != '{') {
      out += ch;
      ++i;
      continue;
    }
    if (i + 1 < n && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    if (!digit(i)) throw FormatError("format item without an index");
    size_t index = 0;
    while (digit(i)) {
      index = index * 10 + static_cast<size_t>(f[i++] - '0');
      // Checked after each digit, which stops a long run of digits from overflowing index.
      if (index > 1000000) throw FormatError("format index too large");
    }
    skipSpaces();
    bool left = false;
    size_t width = 0;
    if (i < n && f[i] == ',') {
      ++i;
      skipSpaces();
      if (i < n && f[i] == '-') {
        left = true;
        ++i;
      }
      if (!digit(i)) throw FormatError("format alignment without a width");
      while (digit(i)) {
        width = width * 10 + static_cast<size_t>(f[i++] - '0');
        if (width > 1000000) throw FormatError("format width too large");
      }
      skipSpaces();
    }
    std::string itemFormat;
    if (i < n && f[i] == ':') {
      ++i;
      // The first '}' ends the item, so an item format cannot contain one; "{{" in it yields a
      // single '{'.
      while (i < n && f[i] != '}') {
        if (f[i] == '{') {
          if (i + 1 < n && f[i + 1] == '{') {
            itemFormat += '{';
            i += 2;
            continue;
          }
          throw FormatError("'{' inside a format item");
        }
        itemFormat += f[i++];
      }
    }
    if (i >= n || f[i] != '}') throw FormatError("unterminated format item");
    ++i;
    if (index >= args.size()) throw FormatError("format index " + std::to_string(index) + " has no argument");
    // "{0,-5:F2}" with 1.5 renders "1.50", then goes to PadRight with width 5.
    std::string text = args[index].Render(itemFormat, culture);
    out += left ? Str::PadRight(text, width) : Str::PadLeft(text, width);
  }
  return out;
}

}  // namespace engine
