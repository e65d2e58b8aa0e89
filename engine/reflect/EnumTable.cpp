/*
 * Reads enum text as a 64-bit number for EnumTable's Parse, which tries member names first and
 * checks the underlying range afterwards.
 */
#include "engine/reflect/EnumTable.h"

#include <charconv>

namespace engine::detail {

std::optional<std::int64_t> ParseEnumNumber(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  // from_chars accepts a minus but rejects a plus.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace engine::detail
