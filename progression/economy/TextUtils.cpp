/*
 * Groups numbers, folds Vietnamese letters and checks e-mail addresses by hand-written scanning.
 * The folding walks a fixed table of base letters and their marked forms. The address check cuts
 * the text at its first "@" and sends both sides through one dot splitter, each with its own rule
 * for a part.
 */
#include "progression/economy/TextUtils.h"

#include <string_view>
#include <utility>

#include "engine/text/Format.h"
#include "engine/text/Str.h"

namespace game {
using namespace engine;

namespace {
struct MarkRow {
  const char* base;
  // Strings rather than chars, since a marked letter takes several bytes in UTF-8.
  std::vector<const char*> letters;
};

const std::vector<MarkRow>& MarkTable() {
  static const std::vector<MarkRow> table = {
      {"a", {"á", "à", "ả", "ã", "ạ", "â", "ấ", "ầ", "ẩ", "ẫ", "ậ", "ă", "ắ", "ằ", "ẳ", "ẵ", "ặ"}},
      {"d", {"đ"}},
      {"e", {"é", "è", "ẻ", "ẽ", "ẹ", "ê", "ế", "ề", "ể", "ễ", "ệ"}},
      {"i", {"í", "ì", "ỉ", "ĩ", "ị"}},
      {"o", {"ó", "ò", "ỏ", "õ", "ọ", "ô", "ố", "ồ", "ổ", "ỗ", "ộ", "ơ", "ớ", "ờ", "ở", "ỡ", "ợ"}},
      {"u", {"ú", "ù", "ủ", "ũ", "ụ", "ư", "ứ", "ừ", "ử", "ữ", "ự"}},
      {"y", {"ý", "ỳ", "ỷ", "ỹ", "ỵ"}},
  };
  return table;
}

bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsAtomChar(char c) {
  return IsAsciiLetterOrDigit(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

// One or more parts separated by single dots, none empty.
template <class PartOk>
bool DotSeparated(std::string_view s, PartOk ok, size_t minParts) {
  // With a minimum of 2, "example.com" passes with two parts and "localhost" fails with one.
  size_t parts = 0, start = 0;
  while (true) {
    size_t dot = s.find('.', start);
    std::string_view part = s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (!ok(part)) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts >= minParts;
}

bool IsAtom(std::string_view a) {
  // Refusing an empty part is what rejects leading, trailing and doubled dots, as in "a..b".
  if (a.empty()) return false;
  for (char c : a)
    if (!IsAtomChar(c)) return false;
  return true;
}

bool IsLabel(std::string_view l) {
  // The empty test must come first, because front() and back() are undefined on an empty view. A
  // hyphen may stand inside a label but not at either end.
  if (l.empty() || !IsAsciiLetterOrDigit(l.front()) || !IsAsciiLetterOrDigit(l.back())) return false;
  for (char c : l)
    if (!IsAsciiLetterOrDigit(c) && c != '-') return false;
  return true;
}
}  // namespace

std::string TextUtils::FormatThousands(double value) { return Format("{0:#,###0}", value); }

std::string TextUtils::RemoveVietnameseMarks(const std::string& text) {
  std::string s = text;
  for (const MarkRow& row : MarkTable()) {
    const std::string upperBase = Str::ToUpper(row.base);
    for (const char* letter : row.letters) {
      s = Str::Replace(s, letter, row.base);
      // The table lists small letters only, so this relies on Str::ToUpper raising marked letters
      // too, such as "đ" to "Đ".
      s = Str::Replace(s, Str::ToUpper(letter), upperBase);
    }
  }
  return s;
}

bool TextUtils::IsValidEmail(const std::string& text) {
  std::string_view s = text;
  // Just one line feed is dropped; a second would stay in the last label and fail it.
  if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
  size_t at = s.find('@');
  if (at == std::string_view::npos) return false;
  std::string_view local = s.substr(0, at);
  std::string_view domain = s.substr(at + 1);
  // Atoms hold no "@", so a second one fails the domain's label check.
  return DotSeparated(local, IsAtom, 1) && DotSeparated(domain, IsLabel, 2);
}

}  // namespace game
