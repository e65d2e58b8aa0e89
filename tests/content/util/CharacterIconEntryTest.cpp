// Finding character icons by what the player types in the avatar picker.
#include <gtest/gtest.h>

#include "content/util/CharacterIconEntry.h"

namespace game {
namespace {

// Builds an entry whose song defaults to the same title, so a search for that title matches each
// entry made without its own.
CharacterIconEntry Entry(std::string icon, std::string singer, std::string week, std::string song = "Night Drive") {
  CharacterIconEntry e;
  e.IconName = std::move(icon);
  e.Singer = std::move(singer);
  e.WeekId = std::move(week);
  e.SongName = std::move(song);
  e.SongId = "song-1";
  return e;
}

TEST(CharacterIconEntryTest, SearchMatchesAnyFieldOnceInListOrder) {
  std::vector<CharacterIconEntry> entries;
  EXPECT_TRUE(CharacterIconEntry::AddUnique(entries, Entry("hero-icon", "KA-Mix", "week-1")));
  EXPECT_TRUE(CharacterIconEntry::AddUnique(entries, Entry("rival-icon", "Pal", "week-ka")));
  EXPECT_TRUE(CharacterIconEntry::AddUnique(entries, Entry("pal-icon", "Pal", "week-2")));
  // The icon name alone decides what a duplicate is: another singer and week do not help, and the
  // entry added first stays.
  EXPECT_FALSE(CharacterIconEntry::AddUnique(entries, Entry("hero-icon", "Other", "week-9"))) << "one per icon name";
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Singer, "KA-Mix");

  struct Case {
    std::string text;
    std::vector<std::string> icons;
  };
  // Letter case is ignored, and results keep the list's order: "pal" matches pal-icon by both icon
  // name and singer, yet rival-icon, matched by singer alone, still comes first. Empty text
  // matches everything.
  const Case cases[] = {
      {"Ka", {"hero-icon", "rival-icon"}},  // a singer, a week
      {"pal", {"rival-icon", "pal-icon"}},  // twice matched, listed once
      {"NIGHT", {"hero-icon", "rival-icon", "pal-icon"}},
      {"", {"hero-icon", "rival-icon", "pal-icon"}},
      {"nobody", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> icons;
    for (const CharacterIconEntry* e : CharacterIconEntry::Search(entries, c.text)) icons.push_back(e->IconName);
    EXPECT_EQ(icons, c.icons);
  }
}

}  // namespace
}  // namespace game
