#pragma once
// Value kinds of the preference stores and the numbering that travels with
// every backed-up value (part of the backup format).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/text/DateTime.h"

namespace game {

enum class TypeCode : int {
  Empty = 0,
  Object = 1,
  DBNull = 2,
  Boolean = 3,
  Char = 4,
  SByte = 5,
  Byte = 6,
  Int16 = 7,
  UInt16 = 8,
  Int32 = 9,
  UInt32 = 10,
  Int64 = 11,
  UInt64 = 12,
  Single = 13,
  Double = 14,
  Decimal = 15,
  DateTime = 16,
  String = 18,
};

// "Int32", "String", ...; a number that names no kind gives its decimal text.
std::string TypeCodeName(TypeCode code);

// A dynamically typed value; monostate is "no value" (Empty).
using StoredValue = std::variant<std::monostate, bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                                 int64_t, uint64_t, float, double, engine::DateTime, std::string>;

TypeCode TypeCodeOf(const StoredValue& value);

template <class T>
constexpr TypeCode TypeCodeFor() {
  if constexpr (std::is_same_v<T, bool>) return TypeCode::Boolean;
  else if constexpr (std::is_same_v<T, char>) return TypeCode::Char;
  else if constexpr (std::is_same_v<T, int8_t>) return TypeCode::SByte;
  else if constexpr (std::is_same_v<T, uint8_t>) return TypeCode::Byte;
  else if constexpr (std::is_same_v<T, int16_t>) return TypeCode::Int16;
  else if constexpr (std::is_same_v<T, uint16_t>) return TypeCode::UInt16;
  else if constexpr (std::is_same_v<T, int32_t>) return TypeCode::Int32;
  else if constexpr (std::is_same_v<T, uint32_t>) return TypeCode::UInt32;
  else if constexpr (std::is_same_v<T, int64_t>) return TypeCode::Int64;
  else if constexpr (std::is_same_v<T, uint64_t>) return TypeCode::UInt64;
  else if constexpr (std::is_same_v<T, float>) return TypeCode::Single;
  else if constexpr (std::is_same_v<T, double>) return TypeCode::Double;
  else if constexpr (std::is_same_v<T, engine::DateTime>) return TypeCode::DateTime;
  else if constexpr (std::is_same_v<T, std::string>) return TypeCode::String;
  else return TypeCode::Object;
}

// Raised for a value or requested type that a preference entry cannot hold.
class UnsupportedTypeError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace game
