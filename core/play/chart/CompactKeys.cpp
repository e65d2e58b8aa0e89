#include "core/play/chart/CompactKeys.h"

#include <array>
#include <cstring>

namespace game {

namespace {

struct ShortKey {
  char letter;  // the key is this letter followed by "1"
  std::string_view expanded;
};

// In the order they are expanded.
constexpr ShortKey kKeys[] = {
    {'a', "singer"},         {'b', "start_time"}, {'c', "min_length"}, {'d', "max_length"}, {'e', "num_note"},
    {'f', "mustHitSection"}, {'g', "track_1"},    {'h', "note_id"},    {'i', "sub_size_y"}, {'k', "size_y"},
    {'l', "extra_notes"},    {'n', "length"},     {'o', "notes"},      {'p', "num"},        {'q', "note_tag"},
};

// The single pass relies on this: no expanded key holds a short key or
// starts with "1", so the only text an expansion can make for a later key is
// its own last letter followed by a "1" of the text.
constexpr bool SinglePassHolds() {
  for (const ShortKey& k : kKeys) {
    if (k.expanded.empty() || k.expanded.front() == '1') return false;
    for (size_t i = 1; i < k.expanded.size(); ++i)
      if (k.expanded[i] == '1')
        for (const ShortKey& other : kKeys)
          if (k.expanded[i - 1] == other.letter) return false;
  }
  return true;
}
static_assert(SinglePassHolds());

// Order (from 1) of the key that starts with each letter; 0 for none.
// The hop set is the play set without its last key, so the single pass holds for it too.
constexpr std::array<unsigned char, 256> KeyOrder(size_t keys) {
  std::array<unsigned char, 256> order{};
  for (size_t i = 0; i < keys; ++i)
    order[static_cast<unsigned char>(kKeys[i].letter)] = static_cast<unsigned char>(i + 1);
  return order;
}
constexpr std::array<unsigned char, 256> kPlayOrder = KeyOrder(std::size(kKeys));
constexpr std::array<unsigned char, 256> kHopOrder = KeyOrder(std::size(kKeys) - 1);
static_assert(kKeys[std::size(kKeys) - 1].letter == 'q');

}  // namespace

std::string ExpandCompactKeys(std::string_view text, CompactKeySet keys) {
  const std::array<unsigned char, 256>& table = keys == CompactKeySet::Hop ? kHopOrder : kPlayOrder;
  std::string out;
  out.reserve(text.size() + text.size() / 2 + 64);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* done = begin;  // the text before this is written out
  const char* one = begin;
  while ((one = static_cast<const char*>(std::memchr(one, '1', static_cast<size_t>(end - one))))) {
    unsigned order = one > done ? table[static_cast<unsigned char>(one[-1])] : 0;
    if (order == 0) {
      ++one;
      continue;
    }
    out.append(done, static_cast<size_t>(one - 1 - done));
    out.append(kKeys[order - 1].expanded);
    done = ++one;
    // A "1" right after the expansion makes, with its last letter, a key
    // that a later replacement would still have expanded.
    while (done < end && *done == '1') {
      unsigned next = table[static_cast<unsigned char>(out.back())];
      if (next <= order) break;
      out.pop_back();
      out.append(kKeys[next - 1].expanded);
      order = next;
      one = ++done;
    }
  }
  out.append(done, static_cast<size_t>(end - done));
  return out;
}

}  // namespace game
