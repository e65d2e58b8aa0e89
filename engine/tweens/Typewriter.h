#pragma once
// Revealing a text character by character. With rich text, markup tags
// ("<color=#f00>", "</b>") are never cut: they appear whole, before the
// character that follows them, and count no time of their own.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Typewriter {
  // Characters (code points) shown, tags left out when richText.
  static size_t VisibleLength(std::string_view text, bool richText = true);
  // The text with its first `count` characters; tags up to the next hidden
  // character are kept, so the whole count gives the text back unchanged.
  static std::string Reveal(std::string_view text, size_t count, bool richText = true);
};

}  // namespace engine
