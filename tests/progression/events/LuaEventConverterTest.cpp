/*
 * Checks how Lua script text becomes NoteEventData, from single lines up to whole scripts.
 * ConvertStepConditionsToBeats works on text alone and comes first: it turns step equalities into
 * beat conditions, so what it rewrites is later found by the beat pass, ExtractEvents, and what it
 * leaves is found by the step pass, ExtractStepEvents. Both passes cut the script into blocks,
 * work out a block's values and give one event per call line and value, in the way ParseEventLine
 * does for a single line. Bad input has to surface as EventScriptError, which the last test checks
 * with randomly damaged scripts.
 */
#include <gtest/gtest.h>

#include <random>

#include "progression/events/LuaEventConverter.h"

namespace game {
namespace {

using C = LuaEventConverter;

// Keeps order and duplicates, so comparing the result also checks the sequence in which events
// come out.
std::vector<int> Beats(const std::vector<NoteEventData>& events) {
  std::vector<int> out;
  for (const auto& e : events) out.push_back(e.curBeat);
  return out;
}

TEST(LuaEventConverterTest, StepEqualitiesAndModuloBecomeBeats) {
  // Four steps make a beat and the remainder is dropped: 130 / 4 gives 32. In the next check 7 / 4
  // gives 1 and 8 / 4 gives 2, with runs of blanks around the operators reduced to one.
  EXPECT_EQ(C::ConvertStepConditionsToBeats("if curStep == 130 then"), "if curBeat == 32 then");
  EXPECT_EQ(C::ConvertStepConditionsToBeats("curStep==7 or curStep  %  8 or curStep % 2"),
            "curBeat == 1 or curBeat % 2 or curBeat % 0");
  // Range comparisons stay in steps. Steps 16 to 31 do not map one to one onto beats, and the step
  // pass still needs to find this block.
  EXPECT_EQ(C::ConvertStepConditionsToBeats("if curStep >= 16 and curStep < 32 then"),
            "if curStep >= 16 and curStep < 32 then");
  // The number does not fit a 32-bit int, and this has to come out as the converter's own error
  // type.
  EXPECT_THROW(C::ConvertStepConditionsToBeats("curStep == 99999999999"), EventScriptError);
  // Blanks hold nothing to convert, so the size alone, one byte over the limit, causes the error.
  EXPECT_THROW(C::ConvertStepConditionsToBeats(std::string(C::kMaxScriptBytes + 1, ' ')), EventScriptError);

  // Step 130 is beat 32: the block's calls land there, in the beat pass.
  const std::string text = C::ConvertStepConditionsToBeats("if curStep == 130 then\n  go(1)\nend");
  EXPECT_TRUE(C::ExtractStepEvents(text).empty()) << "no step block is left";
  EXPECT_EQ(Beats(C::ExtractEvents(text, true)), (std::vector<int>{32}));
}

TEST(LuaEventConverterTest, ConditionsGiveTheBlocksValues) {
  struct Case {
    const char* condition;
    std::vector<int> beats;
  };
  // A value named twice counts once, so 4, 8, 4 gives two beats. Crossed bounds give an empty
  // list, not an error. A modulo or ~= alone sets no bounds and gives nothing; beside bounds the
  // modulo does not filter, so 5 and 7 stay in the result.
  const std::vector<Case> cases = {
      {"curBeat == 4 or curBeat == 8 or curBeat == 4", {4, 8}},
      {"curBeat >= 16 and curBeat < 20", {16, 17, 18, 19}},
      {"curBeat > 16 and curBeat <= 20", {17, 18, 19, 20}},
      {"curBeat >= 20 and curBeat <= 10", {}},
      {"curBeat % 2 == 0", {}},
      {"curBeat % 2 == 0 and curBeat > 4 and curBeat < 8", {5, 6, 7}},
      {"curBeat ~= 3", {}},
  };
  for (const Case& c : cases) {
    // The block needs a call on its own line, since a block without calls gives no events whatever
    // its values are.
    const std::string script = std::string("if ") + c.condition + " then\n\tgo(1)\nend";
    EXPECT_EQ(Beats(C::ExtractEvents(script, true)), c.beats) << c.condition;
  }
  // The limit is on how many values a range holds, not on their size: -20000 to -1 is exactly
  // 20000 values and passes, while 0 to 20000 inclusive is one too many. The missing "end" does no
  // harm, as the block then runs to the end of the text.
  EXPECT_EQ(C::ExtractEvents("if curBeat >= -20000 and curBeat < 0 then\ngo(1)", true).size(), 20000u);
  EXPECT_THROW(C::ExtractEvents("if curBeat >= 0 and curBeat <= 20000 then\ngo(1)", true), EventScriptError)
      << "20001 values";
  // A call on its own condition line is no call.
  EXPECT_TRUE(C::ExtractEvents("if curBeat == 2 then go(1) end", true).empty());
  // Tabs and runs of blanks after "if" still open a block.
  EXPECT_EQ(Beats(C::ExtractEvents("if\t  curBeat == 3 then\ngo(1)", true)), (std::vector<int>{3}));
}

// A block ends only at the next "if curBeat" or "if curStep", not at "end" or at a new function.
// The header of onStepHit therefore still lies inside the first beat block and is read as a call.
TEST(LuaEventConverterTest, BlocksRunToTheNextMarkerAndWindowsStopAtStepBlocks) {
  const std::string script =
      "function onBeatHit()\n"
      "if curBeat == 8 or curBeat == 12 then\n"
      "  triggerEvent('Change Character', 'rival', 'ace')\n"
      "end\n"
      "function onStepHit()\n"
      "if curStep >= 4 and curStep <= 5 then\n"
      "  cameraShake('camGame', '0.05', '0.5')\n"
      "if curBeat == 20 then\n"
      "  later(1)\n";
  // Two lines of the block count as calls, the trigger and the onStepHit header, and each gives an
  // event for beat 8 and for beat 12.
  const auto beats = C::ExtractEvents(script, true);
  ASSERT_EQ(beats.size(), 4u) << "the beat block after the step block is outside the window";
  EXPECT_EQ(beats[0].tag, "Change Character- rival- ace");
  EXPECT_EQ(beats[0].eventName, "Change Character");
  EXPECT_EQ(beats[0].eventData1, "rival");
  EXPECT_EQ(beats[0].eventData2, "ace");
  // Events are grouped by line, not by beat: the first line's 8 and 12 come before the second
  // line's.
  EXPECT_EQ(Beats(beats), (std::vector<int>{8, 12, 8, 12}));
  // The event name is whatever stands before the opening bracket, and empty brackets leave the
  // data empty.
  EXPECT_EQ(beats[2].eventName, "function onStepHit");
  EXPECT_EQ(beats[2].eventData1, "");
  for (const auto& e : beats) {
    EXPECT_EQ(e.id, -1);
    EXPECT_TRUE(e.mustHitSection);
    // -1 marks the time field that does not apply: beat events carry no step, and step events
    // carry no beat.
    EXPECT_EQ(e.curStep, -1);
  }
  // The step pass reads to the end: the later beat block's call belongs to the step block.
  const auto steps = C::ExtractStepEvents(script);
  std::vector<std::pair<std::string, int>> got;
  for (const auto& e : steps) got.emplace_back(e.eventName, e.curStep);
  // The same order holds here: both steps of the shake come before both steps of the later call.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"Screen Shake", 4}, {"Screen Shake", 5}, {"later", 4}, {"later", 5}}));
  EXPECT_EQ(steps[0].curBeat, -1);
}

TEST(LuaEventConverterTest, SongStartCallsComeWithEachPassThatFindsABlock) {
  // Each pass has exactly one block with one value, beat 1 and step 0, so a second event in either
  // result can only come from onSongStart.
  const std::string both =
      "function onSongStart()\n  makeLuaText('set', 'intro', 'x')\nend\n"
      "if curBeat == 1 then\n a(1)\nend\nif curStep >= 0 and curStep < 1 then\n b(1)\nend";
  const auto beats = C::ExtractEvents(both, true);
  const auto steps = C::ExtractStepEvents(both);
  ASSERT_EQ(beats.size(), 2u);
  ASSERT_EQ(steps.size(), 2u);
  // The song-start event follows the block's own event. It is placed at step 0 with no beat even
  // in the beat pass, so both passes yield the same event.
  for (const NoteEventData* e : {&beats[1], &steps[1]}) {
    EXPECT_EQ(e->tag, "makeLuaText- intro");
    EXPECT_EQ(e->eventData1, "set");
    EXPECT_EQ(e->eventData3, " x");
    EXPECT_EQ(e->curStep, 0);
    EXPECT_EQ(e->curBeat, -1);
  }
  EXPECT_TRUE(C::ExtractEvents("function onSongStart()\n a(1)\nend", true).empty()) << "no block: not read";
  EXPECT_THROW(C::ExtractEvents("if curBeat == 1 then\nfunction onSongStart()\n a(1)\n", true), EventScriptError)
      << "a song-start function without an end";
}

TEST(LuaEventConverterTest, CallForms) {
  struct Case {
    const char* line;
    const char *tag, *name, *d1, *d2, *d3;
  };
  // Arguments are split at every comma, even inside quotes, and lose their quotes but keep the
  // blank after the comma: "don't, stop" ends up as " dont". Calls without a special form keep the
  // trimmed line as tag and the text before the bracket as name. For makeLuaText the first and
  // third arguments are kept only when the first is "set".
  const std::vector<Case> cases = {
      {"setTextString('lyr', 'hello')", "makeLuaText-lyr- hello", "Lyric", "lyr", " hello", ""},
      {"makeLuaText('set', 'line', 'x')", "makeLuaText- line", "Lyric", "set", " line", " x"},
      {"makeLuaText('other', 'line')", "makeLuaText- line", "Lyric", "", " line", ""},
      {"cameraShake('camGame', '0.05', '0.5')", "Screen Shake- 0.05- 0.5", "Screen Shake", " 0.05", " 0.5", ""},
      {"doTweenZoom('z', ' camGame ', 1.2, 0.5)", "doTweenZoom-  camGame - 1.2", "Set Cam Zoom", " 1.2", " 0.5", ""},
      {"  doTweenZoom('z', 'camHUD', 1.2, 0.5)  ", "doTweenZoom('z', 'camHUD', 1.2, 0.5)", "doTweenZoom", " camHUD",
       " 1.2", " 0.5"},
      {"triggerEvent('lyric', 'a', 'b')", "makeLuaText- a- b", "Lyric", " a", " b", ""},
      {"triggerEvent('Play Animation', 'hey', 'pal')", "Play Animation- hey- pal", "Play Animation", "hey", "pal", ""},
      {"triggerEvent('Flash', '1')", "triggerEvent('Flash', '1')", "Flash", " 1", "", ""},
      {"x = getProperty('a.b') -- (c)", "x = getProperty('a.b') -- (c)", "x = getProperty", "a.b", "", ""},
      {"setTextString('t', \"don't, stop\")", "makeLuaText-t- dont", "Lyric", "t", " dont", ""},
      {"log()", "log()", "log", "", "", ""},
  };
  for (const Case& c : cases) {
    const auto events = C::ParseEventLine(c.line, {}, {7});
    ASSERT_EQ(events.size(), 1u) << c.line;
    const NoteEventData& e = events[0];
    EXPECT_EQ(
        std::vector<std::string>({e.tag.value_or("<none>"), e.eventName, e.eventData1, e.eventData2, e.eventData3}),
        std::vector<std::string>({c.tag, c.name, c.d1, c.d2, c.d3}))
        << c.line;
    EXPECT_EQ(e.curBeat, 7);
  }
  EXPECT_TRUE(C::ParseEventLine("end", {1}, {}).empty());
  // Both lists count, so two steps and one beat give three events from one line.
  EXPECT_EQ(C::ParseEventLine("go(1)", {1, 2}, {3}).size(), 3u);
}

TEST(LuaEventConverterTest, MalformedScriptsAreCheckedErrors) {
  struct Case {
    const char* line;
    // Tells whether the line is parsed with a value. With empty lists no event is built, so the
    // cases without values show checks made before that point.
    bool withValues;
  };
  for (Case c : {Case{"triggerEvent('Lyric', 'a')", false}, Case{"triggerEvent", false},
                 Case{"triggerEvent('Change Character', 'x')", false}, Case{"cameraShake('a', 'b')", false},
                 Case{"setTextString('a')", false}, Case{"makeLuaText('a')", false}, Case{"a) b(", false},
                 Case{"doTweenZoom('z', 'camHUD')", true}, Case{"doTween", false}})
    EXPECT_THROW(C::ParseEventLine(c.line, {}, c.withValues ? std::vector<int>{1} : std::vector<int>{}),
                 EventScriptError)
        << c.line;
  EXPECT_TRUE(C::ParseEventLine("doTweenZoom('z', 'camHUD')", {}, {}).empty()) << "only a built event needs four";
  // Covers a missing "then" after an equality and after a range, an empty alternative after "or",
  // a word in place of a number and a number too large for int.
  for (const char* condition : {"if curBeat == 4\n", "if curBeat == 4 or then\n", "if curBeat == x then\n",
                                "if curBeat == 99999999999 then\n", "if curBeat > 1 and curBeat < 5\n"})
    EXPECT_THROW(C::ExtractEvents(condition, true), EventScriptError) << condition;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Damaged scripts: events or a checked error, never a crash, a hang or another error.
TEST(LuaEventConverterTest, DamagedScriptsConvertOrFailCleanly) {
  // Holds a song-start function, equalities, a range, a modulo and a step equality, so that random
  // damage can reach each of these paths.
  const std::string seed =
      "function onSongStart()\n  makeLuaText('set', 'intro', 'x')\nend\n"
      "function onBeatHit()\n  if curBeat == 4 or curBeat == 8 then\n    triggerEvent('Lyric', 'a', 'b')\n"
      "    doTweenZoom('z', 'camGame', 1.2, 0.5)\n  end\n  if curBeat % 2 == 0 and curBeat > 4 and curBeat < 8 then\n"
      "    cameraShake('camGame', '0.05', '0.5')\n  end\nend\n"
      "function onStepHit()\n  if curStep == 130 then\n    setTextString('t', 'hi')\n  end\n"
      "  if curStep >= 16 and curStep < 20 then\n    triggerEvent('Change Character', 'rival', 'ace')\n  end\nend\n";
  // Brackets, quotes and keywords upset the structure, while the numbers aim at the limits: one
  // overflows int and 19999 can stretch a range towards the 20000 values allowed.
  static const std::string pieces[] = {
      "(",     ")",    "'",   "\"", ",",  "==",         ">=",         "<", "%",           " or ",
      " and ", "then", "end", "\n", "\t", "if curBeat", "if curStep", "-", "99999999999", "19999"};
  // The fixed seed gives the same damaged scripts on every run, so a failure can be repeated.
  std::mt19937 rng(1230);
  int converted = 0, errors = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = seed;
    for (int e = 0, n = 1 + static_cast<int>(rng() % 5); e < n; ++e) {
      // The position may equal the size, which insert and erase accept as the end of the text.
      // Overwriting a character needs a real index, hence the check in the default case.
      const size_t at = rng() % (text.size() + 1);
      switch (rng() % 3) {
        case 0: text.insert(at, pieces[rng() % std::size(pieces)]); break;
        case 1: text.erase(at, rng() % 10); break;
        default:
          if (at < text.size()) text[at] = static_cast<char>(rng() % 256);
      }
    }
    // Only EventScriptError is caught, so another exception type escapes and fails the test.
    try {
      const std::string beats = LuaEventConverter::ConvertStepConditionsToBeats(text);
      LuaEventConverter::ExtractStepEvents(beats);
      LuaEventConverter::ExtractEvents(beats, true);
      ++converted;
    } catch (const EventScriptError&) {
      ++errors;
    }
  }
  // Without these floors the test could pass while nearly all scripts took the same way out and
  // the other was hardly tried.
  EXPECT_GT(converted, 1000);
  EXPECT_GT(errors, 100);
}

}  // namespace
}  // namespace game
