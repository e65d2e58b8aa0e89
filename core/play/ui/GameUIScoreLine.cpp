/*
 * Splits a template into pieces once and then writes lines from those pieces without parsing
 * again. Compile first lets the general formatter try the template on sample values, so the
 * splitting after it can rely on well-formed items and checks little itself. A piece is either a
 * literal run, with index -1, or an item with its number, width, side and format. Write appends
 * the pieces in order to the caller's string; with nothing compiled it appends nothing.
 */
#include "core/play/ui/GameUIScoreLine.h"

#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

namespace {

using engine::Culture;

// The trial formatting only needs a value of the right type, so zero or an empty text stands for
// each kind.
engine::FormatArg SampleOf(GameUIScoreLine::Value::Kind kind) {
  switch (kind) {
    case GameUIScoreLine::Value::Kind::Int: return engine::FormatArg(0);
    case GameUIScoreLine::Value::Kind::Float: return engine::FormatArg(0.0f);
    case GameUIScoreLine::Value::Kind::Text: break;
  }
  return engine::FormatArg("");
}

}  // namespace

// Any kind but Float is read from the integer field, so Text must be handled before calling, as
// Write does.
void GameUIScoreLine::AppendNumber(std::string& out, const Value& v, std::string_view format, const Culture& culture) {
  const engine::NumberValue n =
      v.kind == Value::Kind::Float ? engine::NumberValue::Of(v.f) : engine::NumberValue::Of(v.i);
  engine::Number::AppendFormat(out, n, format, culture);
}

void GameUIScoreLine::Clear() {
  pieces_.clear();
  compiled_ = false;
}

bool GameUIScoreLine::Compile(std::string_view templ, std::span<const Value::Kind> kinds) {
  Clear();
  // The general formatter judges the template, so a translation fails here
  // exactly where it would fail there.
  std::vector<engine::FormatArg> samples;
  samples.reserve(kinds.size());
  for (Value::Kind k : kinds) samples.push_back(SampleOf(k));
  try {
    engine::FormatArgs(Culture::Invariant, templ, samples);
  } catch (const engine::FormatError&) {
    return false;
  }
  // Extends the last piece while it is literal and starts a new one only after an item, so
  // neighbouring characters share one piece.
  auto literal = [this](char ch) {
    if (pieces_.empty() || pieces_.back().index >= 0) pieces_.emplace_back();
    pieces_.back().literal += ch;
  };
  const size_t n = templ.size();
  size_t i = 0;
  auto number = [&] {
    size_t value = 0;
    while (i < n && templ[i] >= '0' && templ[i] <= '9') value = value * 10 + static_cast<size_t>(templ[i++] - '0');
    return value;
  };
  auto skipSpaces = [&] {
    while (i < n && templ[i] == ' ') ++i;
  };
  while (i < n) {
    const char ch = templ[i];
    // A doubled brace stands for one literal brace, and must be tested before a single "{" is
    // taken as an item.
    if ((ch == '{' || ch == '}') && i + 1 < n && templ[i + 1] == ch) {
      literal(ch);
      i += 2;
      continue;
    }
    if (ch != '{') {
      literal(ch);
      ++i;
      continue;
    }
    ++i;
    // "{5:0.#}" gives index 5, width 0 and format "0.#"; "{1,-6}" gives index 1, width 6 and left
    // set.
    Piece item;
    item.index = static_cast<int>(number());
    skipSpaces();
    if (i < n && templ[i] == ',') {
      ++i;
      skipSpaces();
      if (i < n && templ[i] == '-') {
        item.left = true;
        ++i;
      }
      item.width = number();
      skipSpaces();
    }
    if (i < n && templ[i] == ':') {
      ++i;
      while (i < n && templ[i] != '}') {
        item.format += templ[i];
        i += templ[i] == '{' ? 2 : 1;  // "{{" inside a format is one brace
      }
    }
    ++i;  // the closing brace
    pieces_.push_back(std::move(item));
  }
  compiled_ = true;
  return true;
}

void GameUIScoreLine::Write(std::string& out, std::span<const Value> values, const Culture& culture) const {
  for (const Piece& p : pieces_) {
    if (p.index < 0) {
      out.append(p.literal);
      continue;
    }
    // An item beyond the values given is left out rather than read out of bounds.
    if (static_cast<size_t>(p.index) >= values.size()) continue;
    const size_t start = out.size();
    const Value& v = values[static_cast<size_t>(p.index)];
    if (v.kind == Value::Kind::Text) out.append(v.text);
    else AppendNumber(out, v, v.asText.empty() ? std::string_view(p.format) : v.asText, culture);
    if (p.width == 0) continue;
    // Measures only what this item appended, in UTF-16 units and not bytes. With width 6, "42"
    // gets four spaces: after it if left is set, otherwise inserted at start, behind the text
    // already written.
    const size_t length = engine::Str::Utf16Length(std::string_view(out).substr(start));
    if (length >= p.width) continue;
    if (p.left) out.append(p.width - length, ' ');
    else out.insert(start, p.width - length, ' ');
  }
}

}  // namespace game
