#pragma once
// 128-bit identifiers; new ones are random (version 4).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
 public:
  constexpr Guid() = default;
  explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  static Guid NewGuid();
  static constexpr Guid Empty() { return Guid(); }

  // "D" (default) 8-4-4-4-12, "N" 32 digits, "B" {D}, "P" (D); lower case.
  // Other formats throw FormatError.
  std::string ToString(std::string_view format = "D") const;
  // Accepts the D, N, B and P forms, hex in any case, surrounding white space.
  static std::optional<Guid> TryParse(std::string_view text);

  int Version() const { return bytes_[6] >> 4; }
  const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
  bool operator==(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
