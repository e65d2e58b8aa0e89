#include "engine/json/Json.h"

#include <algorithm>

#include "engine/json/JsonView.h"

namespace engine {

namespace {

// Writing and copying a document recurse once per level, so a hostile
// document nested deep enough would overflow the stack later on.
constexpr size_t kMaxDepth = 512;

// Byte offset (from 1) of the first bracket past the depth limit, or 0.
size_t TooDeepAt(std::string_view text) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return 0;
}

std::string LineColumn(std::string_view text, size_t byte) {
  // Line and column of the offending byte (byte counts from 1).
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " + std::to_string(byte) + ")";
}

template <class Doc>
JsonResult<Doc> ParseAs(std::string_view text) {
  if (size_t at = TooDeepAt(text)) {
    return JsonResult<Doc>::Fail(
        "JSON parse error at " + LineColumn(text, at) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels",
        at);
  }
  try {
    return JsonResult<Doc>::Ok(Doc::parse(text.begin(), text.end()));
  } catch (const typename Doc::parse_error& e) {
    std::string what = e.what();
    size_t colon = what.find(": ", what.find("column"));
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return JsonResult<Doc>::Fail("JSON parse error at " + LineColumn(text, e.byte) + ": " + reason, e.byte);
  } catch (const std::exception& e) {
    return JsonResult<Doc>::Fail(std::string("JSON parse error: ") + e.what());
  }
}

}  // namespace

JsonResult<JsonNode> Json::Parse(std::string_view text) {
  auto doc = ParseAs<OrderedJson>(text);
  if (!doc) return JsonResult<JsonNode>::Fail(std::move(doc.error), doc.position);
  return JsonResult<JsonNode>::Ok(JsonNode(std::move(*doc.value)));
}

JsonResult<nlohmann::json> Json::ParseDocument(std::string_view text) { return ParseAs<nlohmann::json>(text); }

JsonResult<OrderedJson> Json::ParseOrderedDocument(std::string_view text) { return ParseAs<OrderedJson>(text); }

JsonResult<JsonViewDocument> Json::ParseView(std::string_view text) {
  JsonViewDocument doc;
  doc.parser_ = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element root;
  // The same depth limit as the other entry points: 512 levels read, 513 do not.
  auto error = doc.parser_->allocate(std::max<size_t>(text.size(), 64), kMaxDepth);
  if (!error) error = doc.parser_->parse(text.data(), text.size()).get(root);
  if (!error) {
    doc.root_ = JsonView(root);
    return JsonResult<JsonViewDocument>::Ok(std::move(doc));
  }
  // The fast parser names no position, and refuses a few texts the document
  // parser takes (a byte order mark, integers past 64 bits, a NUL byte after
  // the document). The document parser says why a text fails, with the usual
  // error text, or reads it, and its compact text is viewed in its place.
  auto ordered = ParseOrderedDocument(text);
  if (!ordered) return JsonResult<JsonViewDocument>::Fail(std::move(ordered.error), ordered.position);
  const std::string compact = ordered->dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
  error = doc.parser_->allocate(std::max<size_t>(compact.size(), 64), kMaxDepth);
  if (!error) error = doc.parser_->parse(compact).get(root);
  if (error)
    return JsonResult<JsonViewDocument>::Fail(std::string("JSON parse error: ") + simdjson::error_message(error));
  doc.root_ = JsonView(root);
  return JsonResult<JsonViewDocument>::Ok(std::move(doc));
}

namespace {

// One value's text parsed alone, nested `above` levels deep in the whole
// text, so the depth limit falls where it falls for the whole text.
bool ParsePart(simdjson::dom::parser& parser, std::string_view part, size_t above, JsonView& out) {
  if (parser.max_depth() != kMaxDepth - above &&
      parser.allocate(std::max<size_t>(part.size(), 4096), kMaxDepth - above))
    return false;
  simdjson::dom::element e;
  // The part lies inside the padded text, so it is read in place.
  if (parser.parse(part.data(), part.size(), false).get(e)) return false;
  out = JsonView(e);
  return true;
}

// The text of the value the iterator stands on (it moves past it).
bool RawValue(simdjson::ondemand::value& v, std::string_view& raw) {
  simdjson::ondemand::json_type type;
  if (v.type().get(type)) return false;
  if (type == simdjson::ondemand::json_type::array) {
    simdjson::ondemand::array a;
    return !v.get_array().get(a) && !a.raw_json().get(raw);
  }
  if (type == simdjson::ondemand::json_type::object) {
    simdjson::ondemand::object o;
    return !v.get_object().get(o) && !o.raw_json().get(raw);
  }
  raw = v.raw_json_token();
  return true;
}

}  // namespace

bool JsonMemberReader::Read(const simdjson::padded_string& text) const {
  // The outline parser checks only what it walks: a text the whole-text
  // parser refuses (a value in a key's place, say) is left to that reader.
  // The check's document is dropped before any record is made.
  {
    simdjson::dom::parser check;
    simdjson::dom::element e;
    if (check.allocate(std::max<size_t>(text.size(), 64), kMaxDepth) ||
        check.parse(text.data(), text.size(), false).get(e))
      return false;
  }
  simdjson::ondemand::parser outline;
  simdjson::ondemand::document doc;
  simdjson::ondemand::object root;
  if (outline.iterate(text).get(doc) || doc.get_object().get(root)) return false;
  simdjson::dom::parser parser;
  for (auto field : root) {
    std::string_view key;
    simdjson::ondemand::value value;
    if (field.unescaped_key().get(key) || field.value().get(value)) return false;
    if (key == listKey) {
      const std::string listName(key);  // the key's text is overwritten by the next one
      simdjson::ondemand::array elements;
      if (value.get_array().get(elements) || !list(listName)) return false;
      for (auto item : elements) {
        simdjson::ondemand::value e;
        std::string_view raw;
        JsonView view;
        if (item.get(e) || !RawValue(e, raw) || !ParsePart(parser, raw, 2, view) || !element(view)) return false;
      }
      continue;
    }
    const std::string name(key);
    std::string_view raw;
    JsonView view;
    if (!RawValue(value, raw) || !ParsePart(parser, raw, 1, view) || !member(name, view)) return false;
  }
  // Nothing but white space may follow the object.
  return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

}  // namespace engine
