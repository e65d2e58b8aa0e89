#pragma once
// The compact chart format writes its keys short. Expanding them is plain
// text replacement over the whole text, values included, one key after the
// other in a fixed order: a key expanded early can end in a letter that,
// with the "1" written after it, forms a key expanded later ("b11" gives
// "start_time1" and then "start_timnum_note"). ExpandCompactKeys gives that
// result in a single pass.
#include <string>
#include <string_view>

namespace game {

// The play's charts also shorten "note_tag" to "q1"; the hop mode's charts
// do not, and keep "q1" as written.
enum class CompactKeySet { Play, Hop };

std::string ExpandCompactKeys(std::string_view text, CompactKeySet keys = CompactKeySet::Play);

}  // namespace game
