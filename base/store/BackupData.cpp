/*
 * Decides which stored settings may travel in a cloud backup and moves one entry between the
 * settings and its text form. Keys are recognised by their spelling: IsBackedUpKey accepts a form,
 * GatheredTypeCode derives the value's kind from it, and CheckRestorable holds an incoming entry
 * to that kind. Writing runs those checks first, then the catalogue lookup in NamesKnownResource,
 * and parses the text last, because the parse results are used there without a further test.
 */
#include "base/store/BackupData.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/store/GameModeValue.h"
#include "base/store/LevelState.h"
#include "base/store/PrefsStoreBase.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Number.h"

namespace game {

namespace {

// substr clamps the count, so a text shorter than the prefix compares unequal instead of throwing.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
// The size test must come first: without it the unsigned subtraction would wrap and substr would
// throw std::out_of_range.
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The prefixes of the unlock and in-use keys: partners, heroes (none),
// opponents, note themes, maps, songs and the four custom objects.
constexpr std::string_view kResourcePrefixes[] = {"PT-",   "",           "OP-",          "NOTE-",      "MAP-",
                                                  "SONG-", "healthbar-", "toucheffect-", "combotext-", "countdown-"};

bool IsModeName(std::string_view name) {
  for (int m = 0; m < kGameModeCount; ++m)
    if (name == GameModeName(m)) return true;
  return false;
}

// prefix + something + "-" + a game mode's name.
bool IsWeekKey(std::string_view key, std::string_view prefix) {
  if (!StartsWith(key, prefix)) return false;
  // Searching from the end lets the week itself contain dashes. The prefixes passed in end in a
  // dash, so one is found whenever the prefix matches; it must lie beyond the prefix, which
  // rejects an empty week as in "WeekUnlock--" plus a mode.
  const size_t dash = key.rfind('-');
  return dash > prefix.size() && IsModeName(key.substr(dash + 1));
}

// Makes a key fit for a log line: cut to 200 bytes, with control characters shown as question
// marks so a line break cannot split the message.
std::string Printable(const std::string& key) {
  std::string out = key.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

// The song of a "Rating_" + mode + "_" + id + "_" + difficulty key; empty for other keys.
std::string_view SongOfRatingKey(std::string_view key) {
  constexpr std::string_view prefix = "Rating_";
  if (!StartsWith(key, prefix)) return {};
  const std::string_view rest = key.substr(prefix.size());
  const size_t first = rest.find('_');
  const size_t last = rest.rfind('_');
  // The mode ends at the first underscore and the difficulty starts after the last, so the id may
  // hold underscores: with a mode M and a difficulty D, "M_a_b_D" gives first 1, last 5 and the id
  // "a_b". A lone underscore makes last equal first, and an empty id makes it first + 1; both are
  // refused.
  if (first == std::string_view::npos || last <= first + 1 || !IsModeName(rest.substr(0, first))) return {};
  const std::string_view difficulty = rest.substr(last + 1);
  for (int d = 0; d < 4; ++d)
    if (difficulty == DifficultyName(d)) return rest.substr(first + 1, last - first - 1);
  return {};
}

// The song a "unlock_song_" + mode + "_" + id key or a rating key names, or the week a
// "WeekUnlock-"/"WeekComplete-" + week + "-" + mode key names; empty for other keys.
std::string_view SongOfKey(std::string_view key) {
  if (const std::string_view rated = SongOfRatingKey(key); !rated.empty()) return rated;
  constexpr std::string_view prefix = "unlock_song_";
  if (!StartsWith(key, prefix)) return {};
  const std::string_view rest = key.substr(prefix.size());
  const size_t underscore = rest.find('_');
  if (underscore == std::string_view::npos || !IsModeName(rest.substr(0, underscore))) return {};
  return rest.substr(underscore + 1);
}
std::string_view WeekOfKey(std::string_view key) {
  for (std::string_view prefix : {std::string_view("WeekUnlock-"), std::string_view("WeekComplete-")})
    if (IsWeekKey(key, prefix)) return key.substr(prefix.size(), key.rfind('-') - prefix.size());
  return {};
}

}  // namespace

bool BackupData::NamesKnownResource(const std::string& key) {
  const std::string_view song = SongOfKey(key);
  const std::string_view week = WeekOfKey(key);
  // Keys that name neither, such as the coin balance or a high score, pass without a look at the
  // catalogue.
  if (song.empty() && week.empty()) return true;
  const std::vector<LevelSongRef> songs = LevelState::SongList();
  // With no catalogue in place there is nothing to tell another install's songs by.
  if (songs.empty()) return true;
  for (const LevelSongRef& s : songs)
    if ((!song.empty() && s.id == song) || (!week.empty() && s.weekId == week)) return true;
  return false;
}

bool BackupData::IsBackedUpKey(const std::string& text) {
  const std::string_view key = text;
  if (key == "PlayerAvatarIdKey" || key == "PlayerNameKey" || key == "PlayerCoin") return true;
  for (std::string_view prefix : kResourcePrefixes) {
    // The empty prefix matches every key, which lets the bare "InUseCharacter" form through. A
    // mismatch only moves on to the next prefix: "PT-UnlockCharacter5" fails under the empty one
    // but passes under "PT-".
    if (!StartsWith(key, prefix)) continue;
    const std::string_view rest = key.substr(prefix.size());
    if (rest == "InUseCharacter") return true;
    if (StartsWith(rest, "UnlockCharacter") && rest.size() > std::string_view("UnlockCharacter").size()) return true;
  }
  for (std::string_view colour : {"NOTE-Color-R-", "NOTE-Color-G-", "NOTE-Color-B-"})
    if (StartsWith(key, colour) && key.size() > colour.size()) return true;
  // The event's week unlocks: event id + "current-week-unlock", and the note-up form.
  if (EndsWith(key, "current-week-unlock")) return true;
  if (StartsWith(key, "current-week-unlock_") && EndsWith(key, "note-up")) return true;
  // Best scores in every form (per mode and song, and the legacy totals).
  if (StartsWith(key, "high_score_") && key.size() > std::string_view("high_score_").size()) return true;
  if (!SongOfRatingKey(key).empty()) return true;
  if (StartsWith(key, "unlock_song_")) {
    const std::string_view rest = key.substr(std::string_view("unlock_song_").size());
    const size_t underscore = rest.find('_');
    if (underscore != std::string_view::npos && underscore + 1 < rest.size() && IsModeName(rest.substr(0, underscore)))
      return true;
  }
  return IsWeekKey(key, "WeekUnlock-") || IsWeekKey(key, "WeekComplete-");
}

std::optional<int> BackupData::GatheredTypeCode(const std::string& key) {
  if (!IsBackedUpKey(key)) return std::nullopt;
  // The loose suffix and prefix tests here rely on IsBackedUpKey having filtered the key; what
  // remains after them is kept as an integer.
  if (key == "PlayerAvatarIdKey" || key == "PlayerNameKey" || EndsWith(key, "InUseCharacter"))
    return static_cast<int>(TypeCode::String);
  if (StartsWith(key, "NOTE-Color-")) return static_cast<int>(TypeCode::Single);
  return static_cast<int>(TypeCode::Int32);
}

bool BackupData::CheckRestorable(std::string* why) const {
  auto refuse = [&](const std::string& reason) {
    if (why) *why = "\"" + Printable(key) + "\" " + reason;
    return false;
  };
  const std::optional<int> gathered = GatheredTypeCode(key);
  if (!gathered) return refuse("is not a backed-up setting");
  const auto code = static_cast<TypeCode>(typeCode);
  const bool integer = code == TypeCode::Int16 || code == TypeCode::Int32 || code == TypeCode::Int64;
  // An integer key takes any of the three integer codes, so 11 fits where 9 is gathered. Floats
  // and texts need their exact code.
  const bool fits = *gathered == static_cast<int>(TypeCode::Int32) ? integer : typeCode == *gathered;
  if (!fits) return refuse("has type code " + std::to_string(typeCode) + ", not " + std::to_string(*gathered));
  if (data.size() > kMaxTextBytes) return refuse("holds too long a value");
  if (*gathered == static_cast<int>(TypeCode::String)) {
    // A name or id with control characters comes from no screen of the game.
    for (char c : data)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse("holds a control character");
    return true;
  }
  if (data.empty()) return true;
  if (integer) {
    // A 64-bit code may carry a wider number than the settings keep: refused, not cut.
    const std::optional<int64_t> value =
        engine::Number::TryParseLong(data, engine::NumberStyle::Integer, engine::Culture::Invariant);
    // Parsing as 64 bits first allows a range test: "3000000000" parses but exceeds 2147483647, so
    // it is refused.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return refuse("holds no 32-bit integer");
    return true;
  }
  const std::optional<float> value =
      engine::Number::TryParseFloat(data, engine::NumberStyle::Float, engine::Culture::Invariant);
  if (!value || !std::isfinite(*value)) return refuse("holds no number");
  return true;
}

std::shared_ptr<BackupData> BackupData::ReadFromSettings(const std::string& key, int typeCode) {
  // The placeholder carries no key, so a caller that needs the name must remember it.
  if (key.empty() || !engine::Settings::HasKey(key)) return std::make_shared<EmptyBackupData>();
  StoredValue value = PrefsStoreBase::ReadValueByTypeCode(key, static_cast<TypeCode>(typeCode));
  std::string text;
  if (auto* i = std::get_if<int32_t>(&value)) {
    text = std::to_string(*i);
  } else if (auto* f = std::get_if<float>(&value)) {
    // WriteToSettings parses with the same invariant culture, so the two must change together.
    text = engine::Number::ToString(*f, {}, engine::Culture::Invariant);
  } else if (auto* s = std::get_if<std::string>(&value)) {
    text = *s;
  }
  return std::make_shared<BackupData>(key, std::move(text), typeCode);
}

void BackupData::WriteToSettings() const {
  // Empty text passes CheckRestorable, yet parsing it as a number would yield nothing to
  // dereference below, so it has to leave here.
  if (data.empty()) return;
  std::string why;
  if (!CheckRestorable(&why)) {
    engine::Debug::LogError("Restore: " + why + "; not written");
    return;
  }
  if (!NamesKnownResource(key)) {
    engine::Debug::LogWarning("Restore: \"" + Printable(key) +
                              "\" names a song or week this install does not have; not written");
    return;
  }
  const auto code = static_cast<TypeCode>(typeCode);
  if (code == TypeCode::Int16 || code == TypeCode::Int32 || code == TypeCode::Int64) {
    // Dereferencing is valid only because CheckRestorable has parsed this text with the same style
    // and culture and checked the 32-bit range. Loosening that check would break this line.
    engine::Settings::SetInt(
        key, *engine::Number::TryParseInt(data, engine::NumberStyle::Integer, engine::Culture::Invariant));
  } else if (code == TypeCode::Single) {
    engine::Settings::SetFloat(
        key, *engine::Number::TryParseFloat(data, engine::NumberStyle::Float, engine::Culture::Invariant));
  } else {
    engine::Settings::SetString(key, data);
  }
}

void BackupData::DeleteFromSettings() const { engine::Settings::DeleteKey(key); }

// Goes by the object's type, not its text: a stored empty string gives an ordinary entry with
// empty data, which is not empty in this sense. Copying a placeholder into a plain BackupData
// loses the distinction.
bool BackupData::IsEmpty() const { return dynamic_cast<const EmptyBackupData*>(this) != nullptr; }

}  // namespace game
