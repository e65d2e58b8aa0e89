#include "engine/json/JsonRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonView.h"

namespace engine::detail {

namespace {

bool ReadInt(const OrderedJson& j, void* value, const TypeOps& t) {
  if (t.kind == FieldKind::Bool) {
    if (!j.is_boolean()) return false;
    t.setInt(value, j.get<bool>() ? 1 : 0);
    return true;
  }
  if (!j.is_number()) return false;
  std::int64_t v;
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    v = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
  } else if (j.is_number_integer()) {
    v = j.get<std::int64_t>();
  } else {
    double d = std::trunc(j.get<double>());
    if (std::isnan(d)) return false;
    v = d <= -9.2233720368547758e18 ? INT64_MIN : d >= 9.2233720368547758e18 ? INT64_MAX : static_cast<std::int64_t>(d);
  }
  t.setInt(value, v);
  return true;
}

std::int64_t Truncated(double d) {
  d = std::trunc(d);
  return d <= -9.2233720368547758e18  ? INT64_MIN
         : d >= 9.2233720368547758e18 ? INT64_MAX
                                      : static_cast<std::int64_t>(d);
}

// As ReadInt, over the view's number kinds; the element's kind is read once.
bool ReadViewInt(const JsonView& j, void* value, const TypeOps& t) {
  const simdjson::dom::element& e = j.raw();
  const JsonView::Kind kind = e.type();
  if (t.kind == FieldKind::Bool) {
    if (kind != JsonView::Kind::BOOL) return false;
    t.setInt(value, e.get_bool().value_unsafe() ? 1 : 0);
    return true;
  }
  std::int64_t v;
  switch (kind) {
    case JsonView::Kind::INT64: v = e.get_int64().value_unsafe(); break;
    case JsonView::Kind::UINT64: {
      auto u = e.get_uint64().value_unsafe();
      v = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
      break;
    }
    case JsonView::Kind::DOUBLE: {
      double d = e.get_double().value_unsafe();
      if (std::isnan(d)) return false;
      v = Truncated(d);
      break;
    }
    default: return false;
  }
  t.setInt(value, v);
  return true;
}

// Field names and keys are short: compared a word at a time, with no call.
bool SameName(const std::string& name, std::string_view key) {
  const size_t n = key.size();
  if (name.size() != n) return false;
  const char* a = name.data();
  const char* b = key.data();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// A record's written fields by name, for keys out of field order or of no
// field (a record of many fields would be searched whole for each). Only
// when no two written fields share a name: else the search finds the first
// from the last field found, as before.
struct NameIndex {
  bool unique = true;
  std::unordered_map<std::string_view, size_t> at;
};

const NameIndex& IndexOf(const FieldTable& table) {
  // Tables live as long as the program; each thread keeps its own index.
  thread_local std::unordered_map<const FieldTable*, NameIndex> indexes;
  auto [it, added] = indexes.try_emplace(&table);
  if (added)
    for (size_t i = 0; i < table.fields.size(); ++i)
      if (table.fields[i].serialized && !it->second.at.emplace(table.fields[i].name, i).second)
        it->second.unique = false;
  return it->second;
}

// Fields of a record small enough keep their member slots on the stack.
constexpr size_t kStackFields = 96;
static_assert(std::is_trivially_copyable_v<JsonView> && std::is_trivially_destructible_v<JsonView>);

}  // namespace

bool ReadJsonViewValue(const JsonView& j, void* value, const TypeOps& t) {
  if (j.IsMissing()) return false;
  const simdjson::dom::element& e = j.raw();
  switch (t.kind) {
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum:
    case FieldKind::Bool: return ReadViewInt(j, value, t);
    case FieldKind::Float:
    case FieldKind::Double:
      switch (e.type()) {
        case JsonView::Kind::INT64: t.setReal(value, static_cast<double>(e.get_int64().value_unsafe())); return true;
        case JsonView::Kind::UINT64: t.setReal(value, static_cast<double>(e.get_uint64().value_unsafe())); return true;
        case JsonView::Kind::DOUBLE: t.setReal(value, e.get_double().value_unsafe()); return true;
        default: return false;
      }
    case FieldKind::String: {
      // Only std::string fields are of this kind: assigned in place, one
      // copy of the text.
      std::string_view text;
      if (e.get_string().get(text)) return false;
      // Most texts of a large catalogue are empty: clearing is inline.
      if (text.empty()) static_cast<std::string*>(value)->clear();
      else static_cast<std::string*>(value)->assign(text);
      return true;
    }
    case FieldKind::Record: {
      simdjson::dom::object object;
      if (e.get_object().get(object)) return false;
      const std::vector<FieldInfo>& fields = t.record().fields;
      const size_t n = fields.size();
      // Slots are set before they are read: only the marks start cleared.
      alignas(JsonView) unsigned char onStack[kStackFields * sizeof(JsonView)];
      bool markOnStack[kStackFields];
      std::vector<JsonView> onHeap;
      std::vector<char> markOnHeap;
      JsonView* slots = reinterpret_cast<JsonView*>(onStack);
      bool* found = markOnStack;
      if (n > kStackFields) {
        onHeap.resize(n);
        markOnHeap.assign(n, 0);
        slots = onHeap.data();
        found = reinterpret_cast<bool*>(markOnHeap.data());
      } else {
        std::fill_n(markOnStack, n, false);
      }
      // One pass over the members; a key written twice ends on its last
      // value, as in the document. Members mostly come in field order, so
      // the search starts past the last field found.
      size_t cursor = 0;
      const NameIndex* index = nullptr;  // looked up at the first miss
      auto written = [&](size_t i, std::string_view key) {
        return i < n && fields[i].serialized && SameName(fields[i].name, key);
      };
      for (auto [key, member] : object) {
        size_t at = n;
        if (written(cursor, key)) {
          at = cursor;
        } else if (written(cursor + 1, key)) {
          at = cursor + 1;  // past a field that is not written
        } else {
          if (!index) index = &IndexOf(t.record());
          if (index->unique) {
            if (auto hit = index->at.find(key); hit != index->at.end()) at = hit->second;
          } else {
            for (size_t k = 0; k < n; ++k) {
              const size_t i = cursor + k < n ? cursor + k : cursor + k - n;
              if (!written(i, key)) continue;
              at = i;
              break;
            }
          }
        }
        if (at == n) continue;
        new (&slots[at]) JsonView(member);
        found[at] = true;
        cursor = at + 1 < n ? at + 1 : 0;
      }
      for (size_t i = 0; i < n; ++i) {
        if (!found[i]) continue;
        void* field = fields[i].Address(value);
        const TypeOps& type = *fields[i].type;
        // Texts and plain numbers, most of a record, without a call of their own.
        if (type.kind == FieldKind::String) {
          std::string_view text;
          if (slots[i].raw().get_string().get(text)) continue;
          if (text.empty()) static_cast<std::string*>(field)->clear();
          else static_cast<std::string*>(field)->assign(text);
        } else if (type.kind == FieldKind::Int || type.kind == FieldKind::Bool || type.kind == FieldKind::Enum) {
          ReadViewInt(slots[i], field, type);
        } else if (type.kind == FieldKind::Float || type.kind == FieldKind::Double) {
          const simdjson::dom::element& e = slots[i].raw();
          switch (e.type()) {
            case JsonView::Kind::INT64: type.setReal(field, static_cast<double>(e.get_int64().value_unsafe())); break;
            case JsonView::Kind::UINT64: type.setReal(field, static_cast<double>(e.get_uint64().value_unsafe())); break;
            case JsonView::Kind::DOUBLE: type.setReal(field, e.get_double().value_unsafe()); break;
            default: break;
          }
        } else {
          ReadJsonViewValue(slots[i], field, type);
        }
      }
      return true;
    }
    case FieldKind::List: {
      simdjson::dom::array array;
      if (e.get_array().get(array)) return false;
      t.listResize(value, 0);
      t.listResize(value, j.Count());
      size_t i = 0;
      for (simdjson::dom::element item : array) ReadJsonViewValue(JsonView(item), t.listAt(value, i++), *t.element);
      return true;
    }
    case FieldKind::Reference:
    case FieldKind::Other: return false;
  }
  return false;
}

bool ReadJsonValue(const OrderedJson& j, void* value, const TypeOps& t) {
  switch (t.kind) {
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum:
    case FieldKind::Bool: return ReadInt(j, value, t);
    case FieldKind::Float:
    case FieldKind::Double:
      if (!j.is_number()) return false;
      t.setReal(value, j.get<double>());
      return true;
    case FieldKind::String:
      if (!j.is_string()) return false;
      t.setString(value, j.get_ref<const std::string&>());
      return true;
    case FieldKind::Record: {
      if (!j.is_object()) return false;
      const FieldTable& table = t.record();
      for (const FieldInfo& f : table.fields) {
        if (!f.serialized) continue;
        auto it = j.find(f.name);
        if (it == j.end()) continue;
        ReadJsonValue(*it, f.Address(value), *f.type);
      }
      return true;
    }
    case FieldKind::List: {
      if (!j.is_array()) return false;
      t.listResize(value, 0);
      t.listResize(value, j.size());
      // An element of the wrong kind stays default, so positions hold.
      for (size_t i = 0; i < j.size(); ++i) ReadJsonValue(j[i], t.listAt(value, i), *t.element);
      return true;
    }
    case FieldKind::Reference:
    case FieldKind::Other: return false;
  }
  return false;
}

OrderedJson WriteJsonValue(const void* value, const TypeOps& t) {
  switch (t.kind) {
    case FieldKind::Bool: return OrderedJson(t.getInt(value) != 0);
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum: return OrderedJson(t.getInt(value));
    case FieldKind::Float: return FloatJson(static_cast<float>(t.getReal(value)));
    case FieldKind::Double: {
      double d = t.getReal(value);
      return std::isfinite(d) ? OrderedJson(d) : OrderedJson();
    }
    case FieldKind::String: return OrderedJson(t.getString(value));
    case FieldKind::Record: {
      OrderedJson o = OrderedJson::object();
      for (const FieldInfo& f : t.record().fields) {
        if (!f.serialized || f.kind == FieldKind::Reference || f.kind == FieldKind::Other) continue;
        o[f.name] = WriteJsonValue(f.Address(value), *f.type);
      }
      return o;
    }
    case FieldKind::List: {
      OrderedJson a = OrderedJson::array();
      size_t n = t.listSize(value);
      for (size_t i = 0; i < n; ++i) a.push_back(WriteJsonValue(t.listAt(const_cast<void*>(value), i), *t.element));
      return a;
    }
    case FieldKind::Reference:
    case FieldKind::Other: return OrderedJson();
  }
  return OrderedJson();
}

std::string DumpJson(const OrderedJson& json, bool pretty) {
  return json.dump(pretty ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace engine::detail
