#pragma once
// Names, numbers and descriptions of an enumeration. Declare once beside the
// enum, either with the macro
//
//   enum class GameMode { Easy, Normal, Hard };
//   RB_ENUM(GameMode, Easy, Normal, Hard)
//
// or with a free function for descriptions:
//
//   inline void DescribeEnum(engine::EnumBuilder<GameMode>& e) {
//     e.Add(GameMode::Easy, "Easy", "For a first play");
//   }
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <class E>
class EnumBuilder {
 public:
  struct Entry {
    E value;
    std::string name;
    std::string description;
  };

  EnumBuilder& Add(E value, std::string name, std::string description = "") {
    entries_.push_back({value, std::move(name), std::move(description)});
    return *this;
  }
  // Values with their names given as one comma-separated text (the macro's).
  void AddNamed(const E* values, size_t count, std::string_view names) {
    for (size_t i = 0; i < count; ++i) {
      size_t comma = names.find(',');
      std::string_view n = names.substr(0, comma);
      while (!n.empty() && (n.front() == ' ' || n.front() == '\n' || n.front() == '\t')) n.remove_prefix(1);
      while (!n.empty() && (n.back() == ' ' || n.back() == '\n' || n.back() == '\t')) n.remove_suffix(1);
      Add(values[i], std::string(n));
      names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    }
  }
  std::vector<Entry>& entries() { return entries_; }

 private:
  std::vector<Entry> entries_;
};

namespace detail {
template <class E>
concept HasEnumDescription = requires(EnumBuilder<E>& b) {
  DescribeEnum(b);
};

inline bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Whole decimal number with optional sign and surrounding blanks.
std::optional<std::int64_t> ParseEnumNumber(std::string_view text);
}  // namespace detail

template <class E>
requires std::is_enum_v<E>
class EnumTable {
 public:
  using Entry = typename EnumBuilder<E>::Entry;
  using Underlying = std::underlying_type_t<E>;

  // Ascending by number; entries with the same number keep declaration order.
  static const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
      EnumBuilder<E> b;
      if constexpr (detail::HasEnumDescription<E>) DescribeEnum(b);
      auto e = b.entries();
      std::stable_sort(e.begin(), e.end(), [](const Entry& x, const Entry& y) {
        return static_cast<Underlying>(x.value) < static_cast<Underlying>(y.value);
      });
      return e;
    }();
    return entries;
  }

  static std::vector<E> Values() {
    std::vector<E> out;
    for (const auto& e : Entries())
      if (out.empty() || out.back() != e.value) out.push_back(e.value);
    return out;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : Entries()) out.push_back(e.name);
    return out;
  }
  static bool IsDefined(E v) { return Find(v) != nullptr; }

  // The member's name, or its decimal number when it has none.
  static std::string ToString(E v) {
    if (const Entry* e = Find(v)) return e->name;
    return std::to_string(static_cast<std::int64_t>(static_cast<Underlying>(v)));
  }
  // The description, else the name (else the number).
  static std::string Description(E v) {
    const Entry* e = Find(v);
    if (e && !e->description.empty()) return e->description;
    return ToString(v);
  }

  // A member name (exact, or ignoring ASCII case), else a decimal number in
  // the underlying range, which need not name a member.
  static std::optional<E> Parse(std::string_view text, bool ignoreCase = false) {
    for (const auto& e : Entries())
      if (e.name == text) return e.value;
    if (ignoreCase)
      for (const auto& e : Entries())
        if (detail::AsciiEqualsIgnoreCase(e.name, text)) return e.value;
    auto n = detail::ParseEnumNumber(text);
    if (!n) return std::nullopt;
    if constexpr (std::is_signed_v<Underlying>) {
      if (*n < static_cast<std::int64_t>(std::numeric_limits<Underlying>::min())) return std::nullopt;
    } else {
      if (*n < 0) return std::nullopt;
    }
    if (static_cast<std::uint64_t>(*n) > static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max()) && *n >= 0)
      return std::nullopt;
    return static_cast<E>(static_cast<Underlying>(*n));
  }
  static E Parse(std::string_view text, E fallback, bool ignoreCase) {
    if (text.empty()) return fallback;
    return Parse(text, ignoreCase).value_or(fallback);
  }

 private:
  static const Entry* Find(E v) {
    for (const auto& e : Entries())
      if (e.value == v) return &e;
    return nullptr;
  }
};

}  // namespace engine

#define RB_ENUM(E, ...)                                                    \
  [[maybe_unused]] inline void DescribeEnum(::engine::EnumBuilder<E>& b) { \
    using enum E;                                                          \
    const E values[] = {__VA_ARGS__};                                      \
    b.AddNamed(values, std::size(values), #__VA_ARGS__);                   \
  }
