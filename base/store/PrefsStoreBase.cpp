/*
 * Moves typed values between callers and the engine's settings, which know only integer, float and
 * text entries. SetValue picks the entry from the kind held in the value, and GetValueOf from the
 * kind of its default, so both must use the same kind for a key. ReadValueByTypeCode and
 * WriteValueFromText work from a bare kind number instead, and treat every kind other than integer
 * and float as text where the typed pair throws.
 */
#include "base/store/PrefsStoreBase.h"

#include <limits>

#include "engine/log/Debug.h"
#include "engine/text/Number.h"

namespace game {

using engine::Debug;
using engine::Settings;

std::string TypeCodeName(TypeCode code) {
  switch (code) {
    case TypeCode::Empty: return "Empty";
    case TypeCode::Object: return "Object";
    case TypeCode::DBNull: return "DBNull";
    case TypeCode::Boolean: return "Boolean";
    case TypeCode::Char: return "Char";
    case TypeCode::SByte: return "SByte";
    case TypeCode::Byte: return "Byte";
    case TypeCode::Int16: return "Int16";
    case TypeCode::UInt16: return "UInt16";
    case TypeCode::Int32: return "Int32";
    case TypeCode::UInt32: return "UInt32";
    case TypeCode::Int64: return "Int64";
    case TypeCode::UInt64: return "UInt64";
    case TypeCode::Single: return "Single";
    case TypeCode::Double: return "Double";
    case TypeCode::Decimal: return "Decimal";
    case TypeCode::DateTime: return "DateTime";
    case TypeCode::String: return "String";
  }
  // Reached only by a number cast to the enum that has no enumerator, such as 17, which gives
  // "17".
  return std::to_string(static_cast<int>(code));
}

TypeCode TypeCodeOf(const StoredValue& value) {
  return std::visit(
      [](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Handled apart because TypeCodeFor would report monostate as Object, and SetValue has its
        // own refusal for Empty.
        if constexpr (std::is_same_v<T, std::monostate>) return TypeCode::Empty;
        else return TypeCodeFor<T>();
      },
      value);
}

// The bounds are compared in 64 bits before narrowing, so 3000000000 gives 2147483647 instead of a
// wrapped negative number.
int PrefsStoreBase::ClampToInt(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(v);
}

void PrefsStoreBase::ThrowUnsupportedRead(TypeCode code) {
  throw UnsupportedTypeError("Unsupport type: " + TypeCodeName(code) + ", " + TypeCodeName(code));
}

void PrefsStoreBase::SetValue(const std::string& key, const StoredValue& value) {
  TypeCode code = TypeCodeOf(value);
  Debug::Log("typecode: " + TypeCodeName(code) + ", " + std::to_string(static_cast<int>(code)));
  switch (code) {
    case TypeCode::Int16: Settings::SetInt(key, std::get<int16_t>(value)); return;
    case TypeCode::Int32: Settings::SetInt(key, std::get<int32_t>(value)); return;
    case TypeCode::Int64: {
      int64_t v = std::get<int64_t>(value);
      int clamped = ClampToInt(v);
      // The clamped value widens back to 64 bits here, so any difference means the number was out
      // of range.
      if (clamped != v) {
        Debug::LogWarning("Value " + std::to_string(v) + " of " + key + " does not fit 32 bits; stored " +
                          std::to_string(clamped));
      }
      Settings::SetInt(key, clamped);
      return;
    }
    case TypeCode::Single: Settings::SetFloat(key, std::get<float>(value)); return;
    case TypeCode::String: Settings::SetString(key, std::get<std::string>(value)); return;
    // The throw comes before any write, so a refused value leaves the entry as it was.
    case TypeCode::Empty: throw UnsupportedTypeError("Unsupport type: no value");
    default: throw UnsupportedTypeError("Unsupport type: " + TypeCodeName(code));
  }
}

// The default's kind selects the GetValue instance, and the result holds that same kind. A bool or
// double default compiles but throws when read.
StoredValue PrefsStoreBase::GetValueOf(const std::string& key, const StoredValue& defaultValue) {
  return std::visit(
      [&](const auto& d) -> StoredValue {
        using T = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          throw UnsupportedTypeError("Unsupport type: Empty, Empty");
        } else {
          return GetValue<T>(key, d);
        }
      },
      defaultValue);
}

void PrefsStoreBase::DeleteValue(const std::string& key) { Settings::DeleteKey(key); }

StoredValue PrefsStoreBase::ReadValueByTypeCode(const std::string& key, TypeCode code) {
  switch (code) {
    case TypeCode::Int16:
    case TypeCode::Int32:
    // All three integer codes come back as int32_t, so a value asked for as Int64 (11) reports
    // Int32 (9) from TypeCodeOf.
    case TypeCode::Int64: return static_cast<int32_t>(Settings::GetInt(key, 0));
    case TypeCode::Single: return Settings::GetFloat(key, 0.0f);
    default: return Settings::GetString(key, "");
  }
}

void PrefsStoreBase::WriteValueFromText(const std::string& key, const std::string& text, TypeCode code) {
  try {
    switch (code) {
      case TypeCode::Int16:
      case TypeCode::Int32:
      // Unreadable text overwrites the entry with 0; it does not keep the previous number.
      case TypeCode::Int64: Settings::SetInt(key, engine::Number::TryParseInt(text).value_or(0)); break;
      case TypeCode::Single:
        Settings::SetFloat(
            key, engine::Number::TryParseFloat(text, engine::NumberStyle::FloatThousands, engine::Culture::Current())
                     .value_or(0.0f));
        break;
      default: Settings::SetString(key, text); break;
    }
  } catch (const std::exception& e) {
    // Logged and swallowed, so one failing entry does not stop a caller that writes several.
    Debug::LogException(e);
  }
}

}  // namespace game
