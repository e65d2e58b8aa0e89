/*
 * Creates, writes and reads 16-byte identifiers. ToString and TryParse both take the bytes in
 * array order, two hex digits each with the high half first, so a written id reads back equal.
 */
#include "engine/text/Guid.h"

#include <random>

#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace engine {

Guid Guid::NewGuid() {
  // One device-seeded engine per thread; ids need uniqueness, not secrecy.
  thread_local std::mt19937_64 engine = [] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    return std::mt19937_64(seq);
  }();
  std::array<uint8_t, 16> b{};
  uint64_t hi = engine(), lo = engine();
  // hi fills bytes 0 to 7 and lo bytes 8 to 15, lowest byte first.
  for (int i = 0; i < 8; ++i) {
    b[static_cast<size_t>(i)] = static_cast<uint8_t>(hi >> (i * 8));
    b[8 + static_cast<size_t>(i)] = static_cast<uint8_t>(lo >> (i * 8));
  }
  // The masks keep the other random bits: 0xAB becomes 0x4B here, so Version() returns 4.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Guid(b);
}

std::string Guid::ToString(std::string_view format) const {
  static const char* hex = "0123456789abcdef";
  std::string digits;
  for (uint8_t v : bytes_) {
    digits += hex[v >> 4];
    digits += hex[v & 15];
  }
  if (format == "N" || format == "n") return digits;
  std::string d = digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
                  digits.substr(16, 4) + "-" + digits.substr(20);
  if (format.empty() || format == "D" || format == "d") return d;
  if (format == "B" || format == "b") return "{" + d + "}";
  if (format == "P" || format == "p") return "(" + d + ")";
  throw FormatError("unknown id format '" + std::string(format) + "'");
}

std::optional<Guid> Guid::TryParse(std::string_view input) {
  std::string t = Str::Trim(input);
  std::string_view s = t;
  // 38 is the dashed form plus two brackets, which must be of the same kind. Bracketed text
  // without dashes is refused.
  if (s.size() == 38 && ((s.front() == '{' && s.back() == '}') || (s.front() == '(' && s.back() == ')')))
    s = s.substr(1, 36);
  std::string digits;
  if (s.size() == 36) {
    for (size_t i = 0; i < 36; ++i) {
      bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      // Refuses both a missing dash at these four places and a dash anywhere else.
      if (dash != (s[i] == '-')) return std::nullopt;
      if (!dash) digits += s[i];
    }
  } else if (s.size() == 32) {
    digits = std::string(s);
  } else {
    return std::nullopt;
  }
  std::array<uint8_t, 16> b{};
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Both accepted lengths leave exactly 32 characters here, so the indexes stay in range; whether
  // they are hex is checked now.
  for (size_t i = 0; i < 16; ++i) {
    int h = nibble(digits[2 * i]), l = nibble(digits[2 * i + 1]);
    if (h < 0 || l < 0) return std::nullopt;
    b[i] = static_cast<uint8_t>(h * 16 + l);
  }
  return Guid(b);
}

}  // namespace engine
