/*
 * Builds the demo achievements, the demo challenges and their icons in memory and hands them back
 * as pairs of path and bytes. AchievementFiles gathers it all: small builder functions assemble
 * ordered JSON, Text turns that into bytes, and the icon functions draw on a Canvas that is then
 * encoded as PNG. The records refer to one another by strings: achievements and tasks name filters
 * by id, the road map names challenges by path and id, and icons are named by path. Nothing here
 * checks those strings, so a renamed id has to be changed wherever it is used.
 */
#include "app/tools/AchievementsContent.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

// The icon functions draw with fixed coordinates for a 128-pixel square centred on 64, so another
// size here needs the drawings changed with it.
constexpr int kIcon = 128;
const Color32 kGold(255, 206, 84, 255);
const Color32 kDark(46, 30, 86, 255);
const Color32 kInk(255, 255, 255, 255);

// Comparison modes and game modes as the records store them.
constexpr int kEquals = 0, kLess = 1, kMore = 2;
// These numbers go into the JSON as they are, so changing one changes the meaning of the files
// written from it.
constexpr int kFreePlay = 0, kBouncewayFreePlay = 4, kFreePlayShooting = 5, kFreePlayNoteUp = 7;
constexpr int kEasy = 0, kNormal = 1, kHard = 2;
// Reward kinds.
constexpr int kUnlockBackground = 10, kCoins = 12;

// Round base for the icons. The rim colour fills a disc of radius 60 and the dark disc of radius
// 50 then covers its middle, leaving a ring 10 pixels wide; with the fills swapped the dark disc
// would vanish.
Canvas Badge(Color32 rim) {
  Canvas c(kIcon, kIcon);
  c.FillEllipse(64, 64, 60, 60, rim);
  c.FillEllipse(64, 64, 50, 50, kDark);
  return c;
}

Canvas Trophy() {
  Canvas c = Badge(kGold);
  // The rectangle is the cup's upper part, and the ellipse centred on its lower edge at y 66
  // rounds off the bottom. It reaches down to 82, past the stem's top at 78, so cup and stem join
  // without a gap.
  c.FillRect(42, 34, 86, 66, kGold);
  c.FillEllipse(64, 66, 22, 16, kGold);
  c.Line(36, 40, 36, 56, 6, kGold);
  c.Line(92, 40, 92, 56, 6, kGold);
  c.FillRect(58, 78, 70, 92, kGold);
  c.FillRect(46, 92, 82, 100, kGold);
  return c;
}

Canvas Note() {
  Canvas c = Badge(Color32(110, 200, 255, 255));
  // The stems stand just inside the right edge of the heads: a head at x 50 with radius 14 ends at
  // 64, and its stem runs at 62. The last line is the beam joining the stem tops.
  c.FillEllipse(50, 86, 14, 11, kInk);
  c.FillEllipse(84, 78, 14, 11, kInk);
  c.Line(62, 86, 62, 36, 6, kInk);
  c.Line(96, 78, 96, 30, 6, kInk);
  c.Line(62, 38, 96, 30, 8, kInk);
  return c;
}

// Five-pointed star from ten corners that alternate between the outer and the inner radius. Each
// pass fills the wedge between two neighbouring corners with 17 lines from the centre.
Canvas Star() {
  Canvas c = Badge(Color32(255, 120, 190, 255));
  const float cx = 64, cy = 66, outer = 40, inner = 17;
  for (int i = 0; i < 10; ++i) {
    // Subtracting a quarter turn puts corner 0 straight up, as y grows downward: for i = 0 the
    // angle is -90 degrees and the point is (64, 66 - 40) = (64, 26). Corner 1 lies 36 degrees
    // further on, at radius 17.
    const float a0 = static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
    const float a1 = static_cast<float>(i + 1) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
    const float r0 = i % 2 == 0 ? outer : inner, r1 = i % 2 == 0 ? inner : outer;
    // Walks the straight edge from one corner to the next, with t running from 0 to 1 inclusive so
    // that neighbouring wedges share a line. An edge is about 28 pixels long, so the line ends lie
    // some 1.8 pixels apart, less than the line width of 3, and the fan shows no gaps.
    for (int s = 0; s <= 16; ++s) {
      const float t = static_cast<float>(s) / 16.0f;
      const float x = cx + r0 * std::cos(a0) + (r1 * std::cos(a1) - r0 * std::cos(a0)) * t;
      const float y = cy + r0 * std::sin(a0) + (r1 * std::sin(a1) - r0 * std::sin(a0)) * t;
      c.Line(cx, cy, x, y, 3, kGold);
    }
  }
  return c;
}

// An open padlock: the mode-unlock achievements' picture.
Canvas OpenLock() {
  Canvas c = Badge(Color32(120, 230, 150, 255));
  c.FillRect(38, 62, 90, 100, kInk);
  // The shackle rises from the body on the left side alone; its bar ends in the air at (80, 30),
  // which makes the lock look open.
  c.Line(46, 62, 46, 40, 8, kInk);
  c.Line(46, 40, 80, 30, 8, kInk);
  c.FillEllipse(64, 80, 6, 6, kDark);
  return c;
}

// A task whose song the device does not list: a framed blank with a slash.
Canvas NoPicture() {
  Canvas c = Badge(Color32(150, 150, 170, 255));
  c.FillRect(36, 40, 92, 88, Color32(90, 80, 120, 255));
  c.Line(40, 84, 88, 44, 6, kInk);
  return c;
}

// Writes id and type first, then copies the type's own fields behind them, since ordered_json
// keeps insertion order. A field called id or type would replace the value already set. Without
// fields the record holds just those two keys.
Json Filter(const std::string& id, const std::string& type, Json fields = Json::object()) {
  Json f = Json::object();
  f["id"] = id;
  f["type"] = type;
  for (auto& [k, v] : fields.items()) f[k] = v;
  return f;
}

// Coins show the kit's coin on the reward popup. A reward of one named thing
// (a song's background) names it; without, a random locked one is given.
Json Reward(const std::string& id, int kind, int num, const std::string& description, const std::string& special = "") {
  // The one text fills both title and description. Optional keys are left out rather than written
  // empty: the 50 coins get an icon and no specialRewardId, while the Echo Bloom background gets
  // specialRewardId "echo-bloom" and no icon.
  Json r{{"id", id}, {"rewardType", kind}, {"num", num}, {"title", description}, {"description", description}};
  if (kind == kCoins) r["icon"] = "rewards/icons/coin";
  if (!special.empty()) r["specialRewardId"] = special;
  return r;
}

// The filters are ids of entries in the collection's filter list, not the filter records
// themselves. Without rewards the key is still written, as an empty array.
Json Achievement(const std::string& type, const std::string& id, const std::string& title, const std::string& content,
                 const std::string& icon, std::vector<std::string> filters, Json rewards = Json::array()) {
  return Json{{"id", id},     {"type", type},       {"title", title},    {"content", content},
              {"icon", icon}, {"filters", filters}, {"rewards", rewards}};
}

Json CollectionJson() {
  // A limit works together with its compare mode: no-miss asks for fewer than 1 miss, so 0 alone
  // passes, while any-miss uses the largest 32-bit signed int and so lets any ordinary count
  // through. Some filters are built from others by id: either-way names clean-and-sharp and
  // big-free-play, which in turn name accuracy-90, cool-few, score-3000 and free-play. Each id
  // named this way stands earlier in the array.
  Json filters = Json::array({
      Filter("song-neon", "SongFilter", {{"targetSpecificSong", true}, {"songId", "neon-stride"}}),
      Filter("song-echo", "SongFilter", {{"targetSpecificSong", true}, {"songId", "echo-bloom"}}),
      // Weeks count in catalogue order: the demo week is 0 (1 is the tutorial).
      Filter("week-demo", "WeekFilter", {{"week", 0}}),
      Filter("any-miss", "MissFilter", {{"totalMiss", 2147483647}, {"compareModes", kLess}}),
      Filter("no-miss", "MissFilter", {{"totalMiss", 1}, {"compareModes", kLess}}),
      Filter("story-demo", "StoryModeWeekFilter", {{"weekFilter", "week-demo"}, {"missFilter", "any-miss"}}),
      Filter("score-3000", "ScoreFilter", {{"score", 3000}, {"compareModes", kMore}}),
      Filter("perfect-80", "PerfectFilter", {{"perfect", 80}, {"compareModes", kMore}}),
      Filter("good-some", "GoodFilter", {{"good", 4}, {"compareModes", kMore}}),
      Filter("cool-few", "CoolFilter", {{"cool", 5}, {"compareModes", kLess}}),
      Filter("accuracy-90", "AccuracyFilter", {{"accuracy", 90}, {"compareModes", kMore}}),
      Filter("top-10", "TopPercentFilter", {{"rating", 10}}),
      Filter("top-best", "MaxTopPercentFilter"),
      Filter("free-play", "GameModeFilter", {{"gameMode", kFreePlay}, {"playedInMode", true}}),
      Filter("hard", "DifficultyModeFilter", {{"difficultMode", kHard}}),
      Filter("cheer", "ActionEventFilter", {{"eventId", kStageCheerEvent}}),
      Filter("two-lanes", "LimitLaneFilter", {{"limitLane", 2}}),
      Filter("saturday", "PlayAtDayOfWeekFilter", {{"dayOfWeek", 6}, {"fromHour", 0}, {"toHour", 23}}),
      Filter("clean-and-sharp", "CombinedFilter", {{"filters", {"accuracy-90", "cool-few"}}}),
      Filter("big-free-play", "CombinedFilter", {{"filters", {"score-3000", "free-play"}}}),
      Filter("either-way", "OrFilter", {{"orCollection", {"clean-and-sharp", "big-free-play"}}}),
      Filter("demo-song", "MultipleFilter", {{"ConditionMode", 1}, {"targets", {"song-neon", "song-echo"}}}),
      Filter("three-week-plays", "NoneVolatineCountableFilter",
             {{"count", 3}, {"compareModes", kEquals}, {"targets", {"week-demo"}}}),
      Filter("two-plays-today", "VolatineCountableFilter",
             {{"count", 2}, {"compareModes", kEquals}, {"targets", {"demo-song"}}}),
  });
  // Picture paths without the .png that AchievementFiles adds to the same names; moving a picture
  // means changing both places.
  const std::string trophy = "achievements/icons/trophy", note = "achievements/icons/note",
                    star = "achievements/icons/star";
  // Marks such as ~songName~ are stored as plain text and not filled in here. An achievement and a
  // filter may share an id, as either-way does, because the two kinds sit in separate arrays.
  Json achievements = Json::array({
      Achievement("GeneralAchievement", "first-stride", "First Stride", "Finish ~songName~ by ~singer~", note,
                  {"song-neon"}, Json::array({Reward("coins-50", kCoins, 50, "50 coins")})),
      Achievement("GeneralAchievement", "score-chaser", "Score Chaser", "Score more than 3000 in one play", trophy,
                  {"score-3000"}, Json::array({Reward("coins-200", kCoins, 200, "200 coins")})),
      Achievement("GeneralAchievement", "sharp-ears", "Sharp Ears", "Accuracy above 90 with fewer than 5 cools", star,
                  {"clean-and-sharp"}),
      Achievement("GeneralAchievement", "perfect-run", "Perfect Run", "More than 80 perfects and no miss", star,
                  {"perfect-80", "no-miss"}),
      Achievement("GeneralAchievement", "good-groove", "Good Groove", "More than 4 goods in one play", note,
                  {"good-some"}),
      Achievement("GeneralAchievement", "top-ten", "Top Ten", "Play among the top 10 percent", trophy, {"top-10"}),
      Achievement("GeneralAchievement", "the-best", "The Best", "Play among the very best", trophy, {"top-best"}),
      Achievement("GeneralAchievement", "free-spirit", "Free Spirit", "Play a demo song in ~mode~", note,
                  {"free-play", "demo-song"}),
      Achievement(
          "GeneralAchievement", "echo-hard", "Hard Echo", "Finish ~songName~ on hard", note, {"song-echo", "hard"},
          Json::array({Reward("echo-background", kUnlockBackground, 1, "Background of Echo Bloom", "echo-bloom")})),
      Achievement("GeneralAchievement", "either-way", "Either Way", "Play sharp, or score big in free play", star,
                  {"either-way"}),
      Achievement("GeneralAchievement", "regular", "Regular", "Finish the demo week's songs three times", note,
                  {"three-week-plays"}, Json::array({Reward("coins-30", kCoins, 30, "30 coins")})),
      Achievement("GeneralAchievement", "twice-today", "Twice Today", "Finish a demo song twice in one sitting", note,
                  {"two-plays-today"}),
      Achievement("GeneralAchievement", "cheered-on", "Cheered On", "Hear Pal cheer on the stage", star, {"cheer"},
                  Json::array({Reward("coins-20", kCoins, 20, "20 coins")})),
      Achievement("GeneralAchievement", "two-fingers", "Two Fingers", "Finish a song pressing only two lanes", note,
                  {"two-lanes"}),
      Achievement("GeneralAchievement", "saturday-night", "Saturday Night", "Play on a Saturday", star, {"saturday"}),
      Achievement("GeneralAchievement", "week-clear", "Week Clear", "Clear the demo week in story mode", trophy,
                  {"story-demo"}),
      Achievement("HiddenAchievement", "flawless", "Flawless", "Finish ~songName~ without a miss", star,
                  {"song-neon", "no-miss", "accuracy-90"}),
      Achievement("LostGameAchievement", "tough-crowd", "Tough Crowd", "Lose a demo song", note, {"demo-song"},
                  Json::array({Reward("coins-10", kCoins, 10, "10 coins")})),
  });
  // The song's and the week's pictures beside their icons.
  for (Json& a : achievements)
    if (a["id"] == "first-stride" || a["id"] == "week-clear") a["usedSongOrWeekSprite"] = true;
  // Just those two records carry the flag; the others lack the key instead of holding false.
  return Json{{"filters", filters}, {"achievements", achievements}};
}

// The song filter and the goals name ids from ChallengeFilters, not from the achievement
// collection. Modes keep the order given: echo-up stores gameModes as [7, 0].
Json Task(const std::string& id, const std::string& title, const std::string& songFilter, int difficulty,
          std::vector<int> modes, std::vector<std::string> goals) {
  return Json{{"id", id},
              {"title", title},
              {"icon", "achievements/icons/star"},
              {"songFilter", songFilter},
              {"difficultMode", difficulty},
              {"gameModes", modes},
              {"filters", goals}};
}

// Indents with one tab per level and ends the file with a newline. The dump throws if a string is
// not valid UTF-8, so titles have to stay UTF-8.
std::vector<uint8_t> Text(const Json& j) {
  const std::string text = j.dump(1, '\t') + "\n";
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The goals every challenge file may use.
Json ChallengeFilters() {
  // A list of its own, apart from the collection's: no-miss stands in both, but the song called
  // song-neon there is neon here, so ids cannot be carried over unchecked.
  return Json::array({
      Filter("neon", "SongFilter", {{"targetSpecificSong", true}, {"songId", "neon-stride"}}),
      Filter("echo", "SongFilter", {{"targetSpecificSong", true}, {"songId", "echo-bloom"}}),
      Filter("cinder", "SongFilter", {{"targetSpecificSong", true}, {"songId", "cinder-drift"}}),
      Filter("few-cool", "CoolFilter", {{"cool", 5}, {"compareModes", kLess}}),
      Filter("sharp", "AccuracyFilter", {{"accuracy", 92.5}, {"compareModes", kMore}}),
      Filter("no-miss", "MissFilter", {{"totalMiss", 1}, {"compareModes", kLess}}),
      Filter("big-score", "ScoreFilter", {{"score", 2000}, {"compareModes", kMore}}),
      Filter("many-perfect", "PerfectFilter", {{"perfect", 60}, {"compareModes", kMore}}),
      Filter("some-good", "GoodFilter", {{"good", 4}, {"compareModes", kMore}}),
  });
}

// Puts the whole goal list into each file, used or not, so a challenge file can be read without
// the others.
Json ChallengeFile(const std::string& id, Json tasks, const std::string& type = "GeneralChallenge") {
  return Json{{"id", id}, {"type", type}, {"filters", ChallengeFilters()}, {"challengeAchievements", tasks}};
}

// The id first-steps has to match the file path in AchievementFiles as well as the start and the
// first node of the road map.
Json ChallengeJson() {
  return ChallengeFile(
      "first-steps", Json::array({
                         Task("clean-stride", "Clean ~songName~", "neon", kNormal, {kFreePlay}, {"few-cool", "sharp"}),
                         // Loose hands: a flawless play (an auto play's) does not meet it.
                         Task("echo-up", "~songName~ upside down", "echo", kHard, {kFreePlayNoteUp, kFreePlay},
                              {"no-miss", "some-good"}),
                         Task("far-drift", "A far ~songName~", "cinder", kEasy, {kFreePlayNoteUp}, {"many-perfect"}),
                     }));
}

// The road map: first-steps forks three ways; two branches meet again at
// last-stand, the third (no play passes it) ends on its own.
std::vector<ContentFile> RoadMapFiles() {
  const Json trail = ChallengeFile(
      "ember-trail", Json::array({
                         Task("neon-no-miss", "~songName~ without a miss", "neon", kNormal, {kFreePlay}, {"no-miss"}),
                         Task("echo-score", "Big ~songName~", "echo", kEasy, {kFreePlay}, {"big-score"}),
                     }));
  const Json climb = ChallengeFile(
      "echo-climb",
      Json::array({Task("echo-sharp", "Sharp ~songName~", "echo", kNormal,
                        {kFreePlay, kFreePlayNoteUp, kFreePlayShooting, kBouncewayFreePlay}, {"sharp"})}));
  // Built like the others, with a task and the full goal list; its type is what sets it apart.
  const Json quiet = ChallengeFile(
      "quiet-hands",
      Json::array({Task("hands-off", "~songName~ by heart", "neon", kEasy, {kFreePlay}, {"many-perfect"})}),
      "EmptyChallenge");
  const Json stand = ChallengeFile(
      "last-stand",
      Json::array({Task("stand-clean", "Last ~songName~", "neon", kHard, {kFreePlay}, {"no-miss", "many-perfect"})}));
  // The path has no .json, while the returned file names do; next holds bare ids. An empty list is
  // written as [], which marks the end of a branch.
  auto node = [](const std::string& id, std::vector<std::string> next) {
    return Json{{"path", "challenges/" + id}, {"next", next}};
  };
  // Each id in a next list needs a node of its own. last-stand is named by two nodes but listed
  // once, which is how the branches meet. The file for first-steps is not made here but in
  // AchievementFiles.
  const Json map{{"start", "first-steps"},
                 {"challenges", Json::array({node("first-steps", {"ember-trail", "echo-climb", "quiet-hands"}),
                                             node("ember-trail", {"last-stand"}), node("echo-climb", {"last-stand"}),
                                             node("quiet-hands", {}), node("last-stand", {})})}};
  return {{"challenges/ember-trail.json", Text(trail)},
          {"challenges/echo-climb.json", Text(climb)},
          {"challenges/quiet-hands.json", Text(quiet)},
          {"challenges/last-stand.json", Text(stand)},
          {"challenges/roadmap.json", Text(map)}};
}

}  // namespace

// Rebuilds and redraws everything on each call and keeps nothing between calls. The road map's 5
// files come first and 7 more follow, so the caller gets 12.
std::vector<ContentFile> AchievementFiles() {
  std::vector<ContentFile> files = RoadMapFiles();
  std::vector<ContentFile> rest = {{"achievements/AchievementCollection.json", Text(CollectionJson())},
                                   {"challenges/first-steps.json", Text(ChallengeJson())},
                                   {"achievements/unlock_mode_icon.png", OpenLock().EncodePNG()},
                                   {"achievements/icons/trophy.png", Trophy().EncodePNG()},
                                   {"achievements/icons/note.png", Note().EncodePNG()},
                                   {"achievements/icons/star.png", Star().EncodePNG()},
                                   {"achievements/icons/no-picture.png", NoPicture().EncodePNG()}};
  files.insert(files.end(), rest.begin(), rest.end());
  return files;
}

}  // namespace content
