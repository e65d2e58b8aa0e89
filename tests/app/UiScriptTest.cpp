// The ui script reader: every line from outside is checked and a bad one named.
#include "app/UiScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace app {
namespace {

using Kind = UiStep::Kind;
// The actions as the parser lists them in parentheses after an unknown action or a time with no
// step. The cases below compare whole messages, so a change to the parser's list, its order or its
// commas must be made here too, or the cases for 'soon', 'press' and a lone '0' fail.
constexpr const char* kVerbs =
    "tap, tap?, tap*, tap2, wheel, drag, type, key, wait, expect, absent, shot, page, touches, autoplay, background, "
    "hidden, unfocused, close, "
    "resize, "
    "network, expect-number, count, gap, gap-down, type-size, line-share, room, contrast, shadow, inside, "
    "drawn-inside, covers, "
    "box, stretch, picture, corner, on-note, "
    "stored, "
    "coins, "
    "best, "
    "achievement, music or sound";

// One small script covers the three ways a line may begin (comment, blank, step) and all four
// spellings of a tap. They share one kind and differ in flags only: tap2 sets twice, tap? sets
// ifShown, and tap* sets ifShown and repeat.
TEST(UiScriptTest, ReadsTapsWithPathsCommentsAndBlankLines) {
  std::string error;
  auto script = UiScript::Parse(
      "# start\n\n0 tap btnEnter\n1.5 tap StoryMode/btnBack   # close\ntap? Popup/btnClose\ntap* Reward/btnClose\n"
      "tap2 Shop/btnBuy\n",
      "s", &error);
  // An ASSERT ends the test here when parsing fails, so the dereferences below never touch an
  // empty result; the parser's own message is printed with the failure.
  ASSERT_TRUE(script) << error;
  // Seven lines give five steps, since the comment line and the blank line leave nothing behind.
  ASSERT_EQ(script->steps().size(), 5u);
  // A double tap: a plain tap, made twice.
  EXPECT_EQ(script->steps()[4].kind, UiStep::Kind::Tap);
  EXPECT_TRUE(script->steps()[4].twice);
  EXPECT_FALSE(script->steps()[4].ifShown);
  EXPECT_EQ(script->steps()[4].PathText(), "Shop/btnBuy");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(script->steps()[i].twice);
  // The path is stored as its parts, split at each slash; PathText() joins them again, so a path
  // with no slash is a list of one.
  EXPECT_EQ(script->steps()[0].path, (std::vector<std::string>{"btnEnter"}));
  EXPECT_FALSE(script->steps()[2].repeat);
  // The star implies the question mark: a run of popups may also be an empty run, so a repeated
  // tap must not demand its object.
  EXPECT_TRUE(script->steps()[3].ifShown);
  EXPECT_TRUE(script->steps()[3].repeat) << "a run of popups";
  EXPECT_FALSE(script->steps()[0].ifShown);
  // A tap on a popup that may not come.
  EXPECT_EQ(script->steps()[2].kind, UiStep::Kind::Tap);
  EXPECT_TRUE(script->steps()[2].ifShown);
  EXPECT_EQ(script->steps()[2].PathText(), "Popup/btnClose");
  EXPECT_DOUBLE_EQ(script->steps()[1].time, 1.5);
  EXPECT_EQ(script->steps()[1].PathText(), "StoryMode/btnBack");
  EXPECT_EQ(script->steps()[1].line, 4);
}

// Only the key step carries a leading time here. The others begin with their action, so the parser
// has to decide from the first word whether it is a time or an action.
TEST(UiScriptTest, ReadsEveryKindOfStepWithOrWithoutATime) {
  std::string error;
  auto script = UiScript::Parse(
      "tap Search/Field\n"
      "type neon   stride   # the song\n"
      "type \"  a #1 \"\n"
      "2 key Return\n"
      "wait 1.25\n"
      "expect SongRow:neon-stride\n"
      "expect Title CHOOSE A MODE\n"
      "expect Field \"\"\n"
      "expect Row/Label \"Rival\\n--\\nNeon Stride\"\n"
      "shot after-search\n"
      "absent SongRow:neon-stride\n"
      "absent! Cards\n",
      "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 12u);
  EXPECT_EQ(s[0].kind, Kind::Tap);
  // A step written without a time gets 0, the same value as one written with a 0 in front.
  EXPECT_DOUBLE_EQ(s[0].time, 0);
  EXPECT_EQ(s[1].kind, Kind::Type);
  // Text without quotes keeps the run of spaces inside it, but loses the comment and the spaces
  // that stood before it.
  EXPECT_EQ(s[1].text, "neon   stride");
  // Quotes keep the outer spaces and make '#' an ordinary character, so this is the way to type a
  // text that a bare line would trim or cut short.
  EXPECT_EQ(s[2].text, "  a #1 ");
  EXPECT_EQ(s[3].kind, Kind::Key);
  EXPECT_EQ(s[3].key, engine::KeyCode::Return);
  EXPECT_DOUBLE_EQ(s[3].time, 2);
  EXPECT_EQ(s[4].kind, Kind::Wait);
  // The length of a wait is held in seconds, apart from time, which is the optional number in
  // front of a step.
  EXPECT_DOUBLE_EQ(s[4].seconds, 1.25);
  EXPECT_EQ(s[5].kind, Kind::Expect);
  // With a path alone, expect asks nothing about the text. hasText records this, because an empty
  // text field could not tell it from the quoted empty text two steps further on.
  EXPECT_FALSE(s[5].hasText);
  EXPECT_TRUE(s[6].hasText);
  EXPECT_EQ(s[6].text, "CHOOSE A MODE");
  EXPECT_TRUE(s[7].hasText);
  // Written as a pair of quotes, an empty text is a real demand: hasText is true and the text has
  // no characters.
  EXPECT_EQ(s[7].text, "");
  // The script holds a backslash and an n here, as the doubled backslash in the C++ literal shows;
  // inside quotes the parser turns the pair into a line break, which lets one script line expect
  // several lines of text.
  EXPECT_EQ(s[8].text, "Rival\n--\nNeon Stride");
  EXPECT_EQ(s[9].kind, Kind::Shot);
  EXPECT_EQ(s[9].text, "after-search");
  EXPECT_EQ(s[10].kind, Kind::Absent);
  EXPECT_EQ(s[10].PathText(), "SongRow:neon-stride");
  EXPECT_FALSE(s[10].atOnce);
  EXPECT_EQ(s[11].kind, Kind::Absent);
  // The bang is not part of the path or of the kind: it sets atOnce and nothing else, so absent
  // and absent! run through the same Kind::Absent.
  EXPECT_TRUE(s[11].atOnce) << "absent! does not wait for the object to go";
  EXPECT_EQ(s[11].PathText(), "Cards");
}

// The size is one word, split at the x into width and height in that order. The second line uses
// unequal numbers, so a swap of the two would show, which the square 700x700 could not reveal.
TEST(UiScriptTest, AResizeStepGivesTheWindowItsNewWidthAndHeight) {
  std::string error;
  auto script = UiScript::Parse("resize 700x700\n3 resize 2400x1000\n", "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, Kind::Resize);
  EXPECT_EQ(s[0].width, 700);
  EXPECT_EQ(s[0].height, 700);
  EXPECT_EQ(s[1].width, 2400);
  EXPECT_EQ(s[1].height, 1000);
  EXPECT_DOUBLE_EQ(s[1].time, 3);
}

// The words joined by plus signs are split so that the last becomes key and those before it go to
// held, in the order written. LeftShift+RightControl+Alpha1 thus holds two keys and presses
// Alpha1.
TEST(UiScriptTest, AKeyStepHoldsTheKeysNamedBeforeItsLast) {
  std::string error;
  auto script = UiScript::Parse("key LeftControl+V\nkey LeftShift+RightControl+Alpha1\nkey V\n", "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].key, engine::KeyCode::V);
  EXPECT_EQ(s[0].held, std::vector<engine::KeyCode>{engine::KeyCode::LeftControl});
  EXPECT_EQ(s[1].key, engine::KeyCode::Alpha1);
  EXPECT_EQ(s[1].held, (std::vector<engine::KeyCode>{engine::KeyCode::LeftShift, engine::KeyCode::RightControl}));
  // A key on its own leaves held empty, so a plain press needs no special case.
  EXPECT_TRUE(s[2].held.empty());
  // Each part must be a full key name: Ctrl is no short form of LeftControl, and a plus sign at
  // the end leaves an empty last part, which is refused as well.
  for (const char* wrong : {"key Ctrl+V\n", "key LeftControl+\n"}) {
    EXPECT_FALSE(UiScript::Parse(wrong, "s", &error)) << wrong;
    EXPECT_NE(error.find("is not a key name"), std::string::npos) << error;
  }
}

// The sign of number carries the direction: 4 turns down the page, -2.5 turns back up. Fractions
// of a notch are accepted, and a trailing comment is dropped before the number is read.
TEST(UiScriptTest, AWheelStepTurnsDownThePageOrUpItOverItsObject) {
  std::string error;
  auto script = UiScript::Parse("wheel songList 4\n3 wheel Panel/List -2.5  # back up\n", "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, Kind::Wheel);
  EXPECT_EQ(s[0].PathText(), "songList");
  EXPECT_DOUBLE_EQ(s[0].number, 4);
  EXPECT_EQ(s[1].PathText(), "Panel/List");
  EXPECT_DOUBLE_EQ(s[1].number, -2.5);
  EXPECT_DOUBLE_EQ(s[1].time, 3);
}

// The two distances follow the path, across first and then down, and are kept signed in dx and dy;
// 0 and -600 is a finger moving straight up.
TEST(UiScriptTest, ADragStepSlidesAFingerFromItsObjectAcrossAndDown) {
  std::string error;
  auto script = UiScript::Parse("drag SongScroll 0 -600\ndrag TabStrip 120.5 0\n", "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, Kind::Drag);
  EXPECT_EQ(s[0].PathText(), "SongScroll");
  EXPECT_DOUBLE_EQ(s[0].dx, 0);
  EXPECT_DOUBLE_EQ(s[0].dy, -600);
  EXPECT_DOUBLE_EQ(s[1].dx, 120.5);
  // In turn: a missing second distance, a drag that goes nowhere, a distance beyond the limit, a
  // word for a number, and a word too many. One of the two distances may be 0, as the accepted
  // lines show, but not both.
  for (const char* wrong : {"drag SongScroll 0\n", "drag SongScroll 0 0\n", "drag SongScroll 0 20000\n",
                            "drag SongScroll up 10\n", "drag SongScroll 0 10 more\n"})
    EXPECT_FALSE(UiScript::Parse(wrong, "s", &error)) << wrong;
}

// Parse is called without an error pointer here, so a caller that does not want the message may
// leave it out.
TEST(UiScriptTest, APageStepCarriesTheAddressThePageGoesTo) {
  auto script = UiScript::Parse("2 page vexa://tap?level=3\n", "s");
  ASSERT_TRUE(script);
  ASSERT_EQ(script->steps().size(), 1u);
  EXPECT_EQ(script->steps()[0].kind, UiStep::Kind::Page);
  // The address is kept as written, question mark and equals sign included; it is a text and is
  // not split into parts as an object path is.
  EXPECT_EQ(script->steps()[0].text, "vexa://tap?level=3");
  EXPECT_DOUBLE_EQ(script->steps()[0].time, 2);
  // The built-in web route has to finish on an expect step, so that a run of it ends with a check
  // and not merely with an action.
  EXPECT_EQ(UiScript::WebGameRoute().steps().back().kind, UiStep::Kind::Expect);
}

// Each row pairs a bad script with the whole message it must give: the name passed to Parse, the
// line number, then the reason. Comparing in full means that a reworded message has to be changed
// here as well.
TEST(UiScriptTest, ABadLineIsNamedWithItsNumber) {
  struct Case {
    const char* text;
    std::string message;
  };
  // The first word decides the path: 'soon' is read as an action and reported as unknown, while
  // '-1' and 'nan' are read as times and refused as such. 'gap A' is too short and gets the plain
  // form; in 'gap Bar/A <= 8' the 8 stands where the operator belongs, so the message lists the
  // operators too. The limits are tried just outside: 99 for a window side whose least is 100, and
  // -101 for a wheel that stops at -100.
  for (const Case& c : {
           Case{"0 tap a\nsoon tap b\n", std::string("s:2: unknown action 'soon' (") + kVerbs + ")"},
           Case{"-1 tap a\n", "s:1: '-1' is not a time in seconds from 0"},
           Case{"nan tap a\n", "s:1: 'nan' is not a time in seconds from 0"},
           Case{"0 press a\n", std::string("s:1: unknown action 'press' (") + kVerbs + ")"},
           Case{"0 tap\n", "s:1: expected 'tap <object path>'"},
           Case{"0\n", std::string("s:1: expected a step after the time (") + kVerbs + ")"},
           Case{"0 tap a b\n", "s:1: unexpected 'b' after the object path"},
           Case{"0 tap a//b\n", "s:1: 'a//b' is not an object path"},
           Case{"0 tap a/\n", "s:1: 'a/' is not an object path"},
           Case{"type\n", "s:1: expected 'type <text>'"},
           Case{"type \"open\n", "s:1: a text with an opening quote and no closing one"},
           Case{"key Enter\n", "s:1: 'Enter' is not a key name (Return, Escape, Backspace, A, Alpha1, F1, ...)"},
           Case{"key 13\n", "s:1: '13' is not a key name (Return, Escape, Backspace, A, Alpha1, F1, ...)"},
           Case{"key Mouse0\n", "s:1: 'Mouse0' is not a key name (Return, Escape, Backspace, A, Alpha1, F1, ...)"},
           Case{"key A B\n", "s:1: unexpected 'B' after the key name"},
           Case{"wait\n", "s:1: expected 'wait <seconds>'"},
           Case{"wait soon\n", "s:1: 'soon' is not a time in seconds from 0"},
           Case{"hidden\n", "s:1: expected 'hidden <seconds>'"},
           Case{"unfocused -2\n", "s:1: '-2' is not a time in seconds from 0"},
           Case{"shot ../up\n", "s:1: '../up' is not a picture name (letters, digits, '-', '_', '.')"},
           Case{"resize\n", "s:1: expected 'resize <width>x<height>'"},
           Case{"resize 99x800\n", "s:1: '99x800' is not a window size (WIDTHxHEIGHT in pixels, 100 to 8000 each)"},
           Case{"resize 700x\n", "s:1: '700x' is not a window size (WIDTHxHEIGHT in pixels, 100 to 8000 each)"},
           Case{"resize 700x700px\n",
                "s:1: '700x700px' is not a window size (WIDTHxHEIGHT in pixels, 100 to 8000 each)"},
           Case{"resize 700x700 now\n", "s:1: unexpected 'now' after the size"},
           Case{"type a\x01\n", "s:1: a control character"},
           Case{"type \xff\xfe\n", "s:1: not UTF-8 text"},
           Case{"# nothing\n", "s:1: no steps"},
           Case{"page\n", "s:1: expected 'page <address>'"},
           Case{"page vexa://tap x\n", "s:1: unexpected 'x' after the address"},
           Case{"touches\n", "s:1: expected 'touches <file>'"},
           Case{"autoplay now\n", "s:1: unexpected 'now' after autoplay"},
           Case{"coins about 3\n", "s:1: expected 'coins <op> <number>' with <op> one of == != < <= > >="},
           Case{"coins >= many\n", "s:1: 'many' is not a number"},
           Case{"coins >= 1e3\n", "s:1: '1e3' is not a number"},
           Case{"coins >= 3 4\n", "s:1: unexpected '4' after the value"},
           Case{"stored lang < fr\n", "s:1: 'fr' is not a number"},
           Case{"expect-number a//b > 1\n", "s:1: 'a//b' is not an object path"},
           Case{"count a//b > 1\n", "s:1: 'a//b' is not an object path"},
           Case{"count Rows\n", "s:1: expected 'count <object path> <op> <number>' with <op> one of == != < <= > >="},
           Case{"gap Bar/A <= 8\n",
                "s:1: expected 'gap <object path> <object path> <op> <pixels>' with <op> one of == "
                "!= < <= > >="},
           Case{"gap A\n", "s:1: expected 'gap <object path> <object path> <op> <pixels>'"},
           Case{"gap A b/ < 3\n", "s:1: 'b/' is not an object path"},
           Case{"gap A B < wide\n", "s:1: 'wide' is not a number"},
           Case{"gap-down A\n", "s:1: expected 'gap-down <object path> <object path> <op> <pixels>'"},
           Case{"type-size Panel\n",
                "s:1: expected 'type-size <object path> <op> <pixels>' with <op> one of == != < <= > >="},
           Case{"type-size Panel >= big\n", "s:1: 'big' is not a number"},
           Case{"line-share Blurb\n",
                "s:1: expected 'line-share <object path> <op> <share>' with <op> one of == != < <= > >="},
           Case{"room Caption\n",
                "s:1: expected 'room <object path> <op> <pixels> [in <object path>]' with <op> one of == != < <= > "
                ">="},
           Case{"room a//b >= 8\n", "s:1: 'a//b' is not an object path"},
           Case{"contrast btnRanking >=\n", "s:1: expected 'contrast <object path> <op> <ratio>'"},
           Case{"contrast btnRanking >= dim\n", "s:1: 'dim' is not a number"},
           Case{"shadow EventName ==\n", "s:1: expected 'shadow <object path> <op> <pixels>'"},
           Case{"shadow a//b == 0\n", "s:1: 'a//b' is not an object path"},
           Case{"stretch Figure <=\n", "s:1: expected 'stretch <object path> <op> <pixels>'"},
           Case{"stretch Figure about 1\n",
                "s:1: expected 'stretch <object path> <op> <pixels>' with <op> one of == != < <= > >="},
           Case{"corner Row/Card >=\n", "s:1: expected 'corner <object path> <op> <pixels>'"},
           Case{"corner a//b >= 4\n", "s:1: 'a//b' is not an object path"},
           Case{"painted Box >= whole\n", "s:1: 'whole' is not a number"},
           Case{"room Value >= 4 in\n", "s:1: expected 'room <object path> <op> <pixels> [in <object path>]'"},
           Case{"room Value >= 4 in a//b\n", "s:1: 'a//b' is not an object path"},
           Case{"room Value >= 4 in Value Row\n", "s:1: unexpected 'Row' after the object path"},
           Case{"gap A B >= 4 in C\n", "s:1: unexpected 'in' after the value"},
           Case{"inside Line\n", "s:1: expected 'inside <object path> <object path> [<pixels>]'"},
           Case{"inside Line a//b\n", "s:1: 'a//b' is not an object path"},
           Case{"inside Line Panel >= 3\n", "s:1: '>=' is not a room in pixels from 0"},
           Case{"inside Line Panel -2\n", "s:1: '-2' is not a room in pixels from 0"},
           Case{"inside Line Panel 3 4\n", "s:1: unexpected '4' after the room"},
           Case{"drawn-inside Row\n", "s:1: expected 'drawn-inside <object path> <object path> [<pixels>]'"},
           Case{"covers Card\n", "s:1: expected 'covers <object path> <object path>'"},
           Case{"covers Card a//b\n", "s:1: 'a//b' is not an object path"},
           Case{"covers Card Button 3\n", "s:1: unexpected '3' after the second path"},
           Case{"picture Tile/Icon\n", "s:1: expected 'picture <object path> <name>'"},
           Case{"picture a//b coin\n", "s:1: 'a//b' is not an object path"},
           Case{"picture Tile/Icon coin ticket\n", "s:1: unexpected 'ticket' after the name"},
           Case{"on-note\n", "s:1: expected 'on-note <object path>'"},
           Case{"on-note a//b\n", "s:1: 'a//b' is not an object path"},
           Case{"on-note Hand Note\n", "s:1: unexpected 'Note' after the path"},
           Case{"box A\n", "s:1: expected 'box <object path> <left|right|top|bottom|width|height> <op> <pixels>'"},
           Case{"box A middle >= 3\n",
                "s:1: expected 'box <object path> <left|right|top|bottom|width|height> <op> <pixels>'"},
           Case{"box A top about 3\n",
                "s:1: expected 'box <object path> <left|right|top|bottom|width|height> <op> <pixels>'"},
           Case{"box A top >= high\n", "s:1: 'high' is not a number"},
           Case{"box A top >= 3 4\n", "s:1: unexpected '4' after the value"},
           Case{"box a//b top >= 3\n", "s:1: 'a//b' is not an object path"},
           Case{"best :neon > 1\n", "s:1: ':neon' is not <mode>:<song>"},
           Case{"best neon\n", "s:1: expected 'best [<mode>:]<song> <op> <number>' with <op> one of == != < <= > >="},
           Case{"achievement first-song\n", "s:1: expected 'achievement <id> collected' (or 'not collected')"},
           Case{"achievement first-song done\n", "s:1: expected 'achievement <id> collected' (or 'not collected')"},
           Case{"background now\n", "s:1: unexpected 'now' after background"},
           Case{"network\n", "s:1: expected 'network down' or 'network up'"},
           Case{"network off\n", "s:1: expected 'network down' or 'network up'"},
           Case{"network up again\n", "s:1: unexpected 'again' after up"},
           Case{"music\n", "s:1: expected 'music playing' (or 'music not playing')"},
           Case{"wheel songList\n",
                "s:1: expected 'wheel <object path> <notches>' (down the page from 0, up below it)"},
           Case{"wheel a//b 2\n", "s:1: 'a//b' is not an object path"},
           Case{"wheel songList 0\n", "s:1: '0' is not a turn of the wheel (notches, 1 to 100 down, -1 to -100 up)"},
           Case{"wheel songList -101\n",
                "s:1: '-101' is not a turn of the wheel (notches, 1 to 100 down, -1 to -100 up)"},
           Case{"wheel songList far\n",
                "s:1: 'far' is not a turn of the wheel (notches, 1 to 100 down, -1 to -100 up)"},
           Case{"wheel songList 2 3\n", "s:1: unexpected '3' after the notches"},
           Case{"music paused\n", "s:1: expected 'music playing' (or 'music not playing')"},
           Case{"music playing loud\n", "s:1: unexpected 'loud' after playing"},
           Case{"sound\n", "s:1: expected 'sound <clip> started' or 'sound <clip> playing' (or not)"},
           Case{"sound clickSong\n", "s:1: expected 'sound <clip> started' or 'sound <clip> playing' (or not)"},
           Case{"sound clickSong heard\n", "s:1: expected 'sound <clip> started' or 'sound <clip> playing' (or not)"},
           Case{"sound clickSong started twice\n", "s:1: unexpected 'twice' after started"},
       }) {
    // A new string for each row, so a message left by the row before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(UiScript::Parse(c.text, "s", &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

// A picture measure with "!" looks once, at the frame the last step left;
// without it, it waits as the other outcome steps do. Only those take it.
TEST(UiScriptTest, APictureMeasureWithABangLooksOnceNow) {
  std::string error;
  auto script = UiScript::Parse(
      "stretch! Panel <= 1\n"
      "corner! Panel >= 4\n"
      "picture! Panel/Icon partner\n"
      "stretch Panel <= 1\n",
      "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 4u);
  // The last line repeats the first without its bang, so the same kind appears with atOnce both
  // set and clear.
  const Kind kinds[] = {Kind::Stretch, Kind::Corner, Kind::Picture, Kind::Stretch};
  for (size_t i = 0; i < 4; ++i) {
    // Adds the step's index to any failure inside the loop, which the bare comparisons would not
    // tell.
    SCOPED_TRACE(i);
    EXPECT_EQ(s[i].kind, kinds[i]);
    EXPECT_EQ(s[i].atOnce, i < 3);
  }
  EXPECT_EQ(s[1].PathText(), "Panel");
  EXPECT_DOUBLE_EQ(s[1].number, 4);
  EXPECT_EQ(s[2].text, "partner");
  // Where the bang is not allowed it stays part of the word, so the parser looks up 'count!' whole
  // and reports it as an unknown action, not as a misplaced mark.
  EXPECT_FALSE(UiScript::Parse("count! Panel == 1\n", "s", &error));
  EXPECT_NE(error.find("unknown action 'count!'"), std::string::npos) << error;
}

// The checks below reach steps by index, counted from 0 in the order of the script lines, and are
// not themselves in that order. Add new lines at the end of the script; one put in the middle
// shifts every index after it.
TEST(UiScriptTest, ReadsThePlayAndOutcomeSteps) {
  std::string error;
  auto script = UiScript::Parse(
      "touches taps.txt\n"
      "autoplay\n"
      "expect-number Result/Score >= 100\n"
      "stored language_code == fr\n"
      "stored PlayCount != 0\n"
      "coins < -2.5\n"
      "best neon-stride > 0\n"
      "best BouncewayFreePlay:neon-stride <= 10\n"
      "achievement first-clear collected\n"
      "achievement week-two not collected\n"
      "music playing\n"
      "music not playing\n"
      "background\n"
      "count List/Row:echo-bloom == 1\n"
      "gap Bar/BoostHealth Bar/BoostLuckyStar <= 8\n"
      "type-size Panel >= 18.5\n"
      "inside Area/arrivalLine noteView\n"
      "box Home/Logo height > 130.5\n"
      "room btnTest/caption >= 6\n"
      "room Quality/value > 2 in Quality/value\n"
      "contrast MoreCanvas/btnRanking >= 4.5\n"
      "drawn-inside List/Row:echo-bloom List 2\n"
      "shadow btnEvent/EventName <= 0.5\n"
      "covers Popup/Card Profile/btnName\n"
      "stretch Bench/reed(Clone) <= 1.2\n"
      "picture Wheel/Tile4/Icon partner\n"
      "corner PreviewRow:echo-bloom/Card >= 4\n"
      "sound clickSong started\n"
      "sound * not started\n"
      "sound hub not playing\n"
      "on-note tutorial-hand(Clone)\n"
      "painted dialogue/BoxCanvas/Box >= 0.8\n",
      "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 32u);
  EXPECT_EQ(s[31].kind, Kind::Painted);
  EXPECT_EQ(s[31].PathText(), "dialogue/BoxCanvas/Box");
  EXPECT_EQ(s[31].op, UiStep::Op::Ge);
  EXPECT_DOUBLE_EQ(s[31].number, 0.8);
  EXPECT_EQ(s[30].kind, Kind::OnNote);
  EXPECT_EQ(s[30].PathText(), "tutorial-hand(Clone)");
  for (size_t i : {27u, 28u, 29u}) EXPECT_EQ(s[i].kind, Kind::Sound);
  EXPECT_EQ(s[27].text, "clickSong");
  // For sounds and music, collected means the claim is made without 'not'. started tells 'started'
  // from 'playing', and a positive claim leaves atOnce false.
  EXPECT_TRUE(s[27].started && s[27].collected && !s[27].atOnce);
  // The 'not' form sets atOnce as well, without a bang in the script. The star stands in the
  // clip's place.
  EXPECT_TRUE(s[28].started && !s[28].collected && s[28].atOnce) << "what is not heard: looked at once";
  EXPECT_EQ(s[29].text, "hub");
  EXPECT_TRUE(!s[29].started && !s[29].collected && s[29].atOnce);
  EXPECT_EQ(s[26].kind, Kind::Corner);
  EXPECT_EQ(s[26].PathText(), "PreviewRow:echo-bloom/Card");
  EXPECT_EQ(s[26].op, UiStep::Op::Ge);
  EXPECT_DOUBLE_EQ(s[26].number, 4);
  EXPECT_EQ(s[24].kind, Kind::Stretch);
  EXPECT_EQ(s[24].PathText(), "Bench/reed(Clone)");
  EXPECT_EQ(s[24].op, UiStep::Op::Le);
  EXPECT_DOUBLE_EQ(s[24].number, 1.2);
  EXPECT_EQ(s[25].kind, Kind::Picture);
  EXPECT_EQ(s[25].PathText(), "Wheel/Tile4/Icon");
  EXPECT_EQ(s[25].text, "partner");
  EXPECT_EQ(s[23].kind, Kind::Covers);
  EXPECT_EQ(s[23].PathText(), "Popup/Card");
  // The second path is a bare list of parts in other, so it is joined by the free PathText
  // function and not by the step's own method.
  EXPECT_EQ(PathText(s[23].other), "Profile/btnName");
  EXPECT_EQ(s[22].kind, Kind::Shadow);
  EXPECT_EQ(s[22].PathText(), "btnEvent/EventName");
  EXPECT_EQ(s[22].op, UiStep::Op::Le);
  EXPECT_DOUBLE_EQ(s[22].number, 0.5);
  EXPECT_EQ(s[21].kind, Kind::Inside);
  // drawn-inside has no kind of its own: it is Kind::Inside with drawn set, and the plain inside
  // at index 16 has it clear. Code that switches on the kind must look at drawn too.
  EXPECT_TRUE(s[21].drawn);
  EXPECT_FALSE(s[16].drawn);
  EXPECT_EQ(PathText(s[21].other), "List");
  // For the inside steps number holds the optional room in pixels, the 2 after the second path.
  EXPECT_DOUBLE_EQ(s[21].number, 2);
  EXPECT_EQ(s[20].kind, Kind::Contrast);
  EXPECT_EQ(s[20].PathText(), "MoreCanvas/btnRanking");
  EXPECT_EQ(s[20].op, UiStep::Op::Ge);
  EXPECT_DOUBLE_EQ(s[20].number, 4.5);
  EXPECT_EQ(s[18].kind, Kind::Room);
  EXPECT_EQ(s[18].PathText(), "btnTest/caption");
  EXPECT_EQ(s[18].op, UiStep::Op::Ge);
  EXPECT_DOUBLE_EQ(s[18].number, 6);
  // An empty other is how a room step says that no 'in' part was written.
  EXPECT_TRUE(s[18].other.empty());
  EXPECT_EQ(s[19].kind, Kind::Room);
  // The path after 'in' may be the very object being measured; the parser does not refuse the
  // repeat.
  EXPECT_EQ(PathText(s[19].other), "Quality/value");
  EXPECT_EQ(s[19].op, UiStep::Op::Gt);
  EXPECT_DOUBLE_EQ(s[19].number, 2);
  EXPECT_EQ(s[17].kind, Kind::Box);
  EXPECT_EQ(s[17].PathText(), "Home/Logo");
  EXPECT_EQ(s[17].measure, UiStep::Measure::Height);
  EXPECT_EQ(s[17].op, UiStep::Op::Gt);
  EXPECT_DOUBLE_EQ(s[17].number, 130.5);
  EXPECT_EQ(s[15].kind, Kind::TypeSize);
  EXPECT_EQ(s[15].PathText(), "Panel");
  EXPECT_EQ(s[15].op, UiStep::Op::Ge);
  EXPECT_DOUBLE_EQ(s[15].number, 18.5);
  EXPECT_EQ(s[16].kind, Kind::Inside);
  EXPECT_EQ(s[16].PathText(), "Area/arrivalLine");
  EXPECT_EQ(PathText(s[16].other), "noteView");
  EXPECT_EQ(s[13].kind, Kind::Count);
  // A colon inside an object path belongs to the name and stays there; a best step is where a
  // colon splits its word in two.
  EXPECT_EQ(s[13].PathText(), "List/Row:echo-bloom");
  EXPECT_EQ(s[13].op, UiStep::Op::Eq);
  EXPECT_DOUBLE_EQ(s[13].number, 1);
  EXPECT_EQ(s[0].kind, Kind::Touches);
  EXPECT_EQ(s[0].text, "taps.txt");
  EXPECT_EQ(s[1].kind, Kind::AutoPlay);
  EXPECT_EQ(s[2].kind, Kind::ExpectNumber);
  EXPECT_EQ(s[2].PathText(), "Result/Score");
  EXPECT_EQ(s[2].op, UiStep::Op::Ge);
  EXPECT_DOUBLE_EQ(s[2].number, 100);
  EXPECT_EQ(s[3].kind, Kind::Stored);
  // The value of a stored step may be a word or a number, and hasNumber records which. A word goes
  // with == here, while 'stored lang < fr' is refused above because an ordering needs a number.
  EXPECT_FALSE(s[3].hasNumber) << "a word is a text";
  EXPECT_EQ(s[3].value, "fr");
  // The 0 of PlayCount reads as a number, so hasNumber must be asked; a test for a value other
  // than 0 would miss it.
  EXPECT_TRUE(s[4].hasNumber);
  EXPECT_EQ(s[4].op, UiStep::Op::Ne);
  EXPECT_EQ(s[5].kind, Kind::Coins);
  EXPECT_EQ(s[5].op, UiStep::Op::Lt);
  EXPECT_DOUBLE_EQ(s[5].number, -2.5);
  EXPECT_EQ(s[6].kind, Kind::Best);
  EXPECT_EQ(s[6].text, "neon-stride");
  // With no colon the whole word is the song and mode stays empty. With one, the part before it is
  // the mode, and ':neon' is refused above because that part would be empty.
  EXPECT_EQ(s[6].mode, "");
  EXPECT_EQ(s[7].mode, "BouncewayFreePlay");
  EXPECT_EQ(s[7].text, "neon-stride");
  EXPECT_EQ(s[7].op, UiStep::Op::Le);
  EXPECT_EQ(s[8].kind, Kind::Achievement);
  EXPECT_EQ(s[8].text, "first-clear");
  EXPECT_TRUE(s[8].collected);
  // The word 'not' changes only the flag: both achievement lines give the same kind, with the id
  // in text.
  EXPECT_FALSE(s[9].collected);
  EXPECT_EQ(s[10].kind, Kind::Music);
  EXPECT_TRUE(s[10].collected);
  EXPECT_EQ(s[11].kind, Kind::Music);
  EXPECT_FALSE(s[11].collected) << "music not playing";
  EXPECT_EQ(s[12].kind, Kind::Background);
  EXPECT_EQ(s[14].kind, Kind::Gap);
  EXPECT_EQ(s[14].PathText(), "Bar/BoostHealth");
  EXPECT_EQ(PathText(s[14].other), "Bar/BoostLuckyStar");
  EXPECT_EQ(s[14].op, UiStep::Op::Le);
  EXPECT_DOUBLE_EQ(s[14].number, 8);
}

// The number after the action is how long the window is put away and goes to seconds, as for wait.
// It is required, while a time in front stays optional.
TEST(UiScriptTest, ReadsTheWindowPutAwayForATime) {
  std::string error;
  auto script = UiScript::Parse("hidden 8\nunfocused 0.5\n", "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, Kind::Hidden);
  EXPECT_DOUBLE_EQ(s[0].seconds, 8);
  EXPECT_EQ(s[1].kind, Kind::Unfocused);
  EXPECT_DOUBLE_EQ(s[1].seconds, 0.5);
}

// A close must be the last step. The comment after it is allowed, since comments are removed
// before the rule is applied.
TEST(UiScriptTest, CloseEndsTheScriptAndNothingMayFollowIt) {
  std::string error;
  auto script = UiScript::Parse("tap btnSpin\nclose  # mid-spin\n", "s", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps().size(), 2u);
  EXPECT_EQ(script->steps()[1].kind, Kind::Close);
  // Two different faults: a further step on a later line, and a stray word on the close line
  // itself.
  for (const char* bad : {"close\nwait 1\n", "close now\n"}) {
    // Parse is given the same string each time, so it is emptied first; otherwise the message from
    // the previous script could satisfy the search below.
    error.clear();
    EXPECT_FALSE(UiScript::Parse(bad, "s", &error)) << bad;
    EXPECT_NE(error.find("s:"), std::string::npos) << error;
  }
  EXPECT_FALSE(UiScript::Parse("close\ntap btnEnter\n", "s", &error));
  EXPECT_NE(error.find("after close"), std::string::npos) << error;
}

// Both directions are one kind, told apart by up, and each may carry its own time like any other
// step.
TEST(UiScriptTest, ReadsTheNetworkGoingAndComing) {
  std::string error;
  auto script = UiScript::Parse("network down\n3 network up\n", "s", &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].kind, Kind::Network);
  EXPECT_FALSE(s[0].up);
  EXPECT_EQ(s[1].kind, Kind::Network);
  EXPECT_TRUE(s[1].up);
  EXPECT_DOUBLE_EQ(s[1].time, 3);
}

// Holds takes the found value on the left and the wanted one on the right, so 'Lt' with 2 and 3
// asks whether 2 < 3. Most rows sit at equality, where Lt and Le, or Gt and Ge, part ways.
TEST(UiScriptTest, ComparisonsHoldAsWritten) {
  using Op = UiStep::Op;
  struct Case {
    double found;
    Op op;
    double wanted;
    bool holds;
  };
  for (const Case c : {Case{3, Op::Eq, 3, true}, Case{3, Op::Ne, 3, false}, Case{2, Op::Lt, 3, true},
                       Case{3, Op::Lt, 3, false}, Case{3, Op::Le, 3, true}, Case{4, Op::Gt, 3, true},
                       Case{3, Op::Gt, 3, false}, Case{3, Op::Ge, 3, true}, Case{2, Op::Ge, 3, false}})
    EXPECT_EQ(Holds(c.found, c.op, c.wanted), c.holds) << c.found << OpText(c.op) << c.wanted;
}

// A touches line names a file, and LoadFile, which knows where the script lies, turns that name
// into a path. Each of the three lines takes a different way: beside the script, in the data
// folder next to it, or absolute.
TEST(UiScriptTest, ATimelineIsFoundBesideTheScriptElseInItsDataFolder) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / "ui-script-touches";
  // Creates the parent along with data, and does not fail if an earlier run left them there.
  fs::create_directories(dir / "data");
  // The stream is a temporary, so it is flushed and closed at the end of this statement; a named
  // stream would still be open when LoadFile reads the files.
  std::ofstream(dir / "beside.txt") << "0 down 0\n";
  std::ofstream(dir / "data" / "kept.txt") << "0 down 0\n";
  std::ofstream(dir / "route.ui") << "touches beside.txt\ntouches kept.txt\ntouches /abs/taps.txt\n";
  std::string error;
  auto script = UiScript::LoadFile((dir / "route.ui").string(), &error);
  ASSERT_TRUE(script) << error;
  // The step's text is replaced by the found path, so later users need not know the script's
  // folder.
  EXPECT_EQ(script->steps()[0].text, (dir / "beside.txt").string());
  EXPECT_EQ(script->steps()[1].text, (dir / "data" / "kept.txt").string());
  // An absolute path passes through unchanged, and loading does not depend on this test having
  // made such a file.
  EXPECT_EQ(script->steps()[2].text, "/abs/taps.txt");
}

TEST(UiScriptTest, TheDemoRouteGoesHomeAgain) {
  const UiScript route = UiScript::DemoRoute();
  const auto& steps = route.steps();
  // Stops the test on an empty route, because front() and back() of an empty list are undefined.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().PathText(), "btnEnter");
  // The last tap must be the home button, so the route ends by leaving whatever screen it reached.
  EXPECT_EQ(steps.back().PathText(), "btnHome");
}

}  // namespace
}  // namespace app
