/*
 * Covers the mixed helpers of GameUtils: the template cache, date and number texts, hierarchy
 * searches, delayed routines, enum parsing, path pieces and the source branch name. The fixture
 * registers a template and a resource provider that counts loads, so the tests can tell a cached
 * answer from a fresh load. Tests that depend on number or date formats set the invariant culture
 * first, and routines are stepped by hand, without real waiting.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/util/GameUtils.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Culture.h"

namespace game {
namespace {

// The values run 0, 1, 2 in this order; parsing "2" as OutBack relies on it.
enum class Easing { Linear, InQuad, OutBack };
RB_ENUM(Easing, Linear, InQuad, OutBack)

struct Stage {
  int level = 0;
  std::string title;
  virtual ~Stage() = default;
  static void DescribeFields(FieldList<Stage>& f) {
    f.Add("level", &Stage::level);
    f.Add("title", &Stage::title);
  }
};

// Carries nothing; it lets a test recognise an object or a copy made from the template.
class Marker : public Behaviour {};

class GameUtilsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    loads = 0;
    Templates::Register("UtBox", [](GameObject& root) { root.AddComponent<Marker>(); });
    Resources::RegisterProvider<GameObject>([this](const std::string& path) -> std::shared_ptr<GameObject> {
      // Paths outside "ut/" are turned away before counting, so loads covers the tests' own paths
      // alone.
      if (path.rfind("ut/", 0) != 0) return nullptr;
      ++loads;
      // Counted before this check, so a failed load is counted as well.
      if (path != "ut/Box") return nullptr;
      // The pointer is borrowed from Templates, so the empty deleter keeps the shared_ptr from
      // destroying the object.
      return std::shared_ptr<GameObject>(Templates::Get("UtBox"), [](GameObject*) {});
    });
  }
  // The cache and the provider go before the base tear-down; the provider captures this and must
  // not be called once the fixture is gone.
  void TearDown() override {
    GameUtils::ClearTemplateCache();
    Resources::ResetForTests();
    EngineTest::TearDown();
  }
  int loads = 0;
};

TEST_F(GameUtilsTest, PreloadCachesEvenAFailedLoadUntilCleared) {
  GameUtils::PreloadTemplate("ut/Missing");
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameUtils::GetTemplate("ut/Missing"), nullptr);
  // The failed load is remembered as a null entry, so a second preload does not try again.
  GameUtils::PreloadTemplate("ut/Missing");
  EXPECT_EQ(loads, 1);
  GameUtils::ClearTemplateCache();
  EXPECT_EQ(GameUtils::GetTemplate("ut/Missing"), nullptr);
  EXPECT_EQ(loads, 2);
  // GetTemplate loaded without storing its result, so this preload has to load a third time.
  GameUtils::PreloadTemplate("ut/Missing");
  EXPECT_EQ(loads, 3);
}

TEST_F(GameUtilsTest, UncachedTemplatesLoadOnEveryCallAndPlaceCopies) {
  GameObject* a = GameUtils::GetTemplate("ut/Box");
  GameObject* b = GameUtils::GetTemplate("ut/Box");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  // Without a preload, two calls mean two loads, even though both return the same object.
  EXPECT_EQ(loads, 2);
  GameUtils::PreloadTemplate("ut/Box");
  // Served from the cache: the third load was the preload's.
  GameUtils::GetTemplate("ut/Box");
  EXPECT_EQ(loads, 3);

  GameObject* placed = GameUtils::InstantiateTemplate("ut/Box", Vector3(1, 2, 3), Quaternion::identity());
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->isLive());
  // The copy is placed at the top of the scene, with no parent.
  EXPECT_EQ(placed->transform()->parent(), nullptr);
  EXPECT_EQ(placed->transform()->position().y, 2);
  EXPECT_NE(placed->GetComponent<Marker>(), nullptr);
  LogCapture log;
  EXPECT_EQ(GameUtils::InstantiateTemplate("ut/Missing", Vector3(), Quaternion::identity()), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "instantiate is null"));
}

TEST_F(GameUtilsTest, UnixSecondsCountFromTheEpochOnTheValuesOwnClock) {
  // The time of day is cut off first: 23:59:59 on 2 January counts as that day's midnight, one day
  // or 86400 seconds after the epoch.
  EXPECT_EQ(GameUtils::DayStartUnixSeconds(DateTime(1970, 1, 2, 23, 59, 59)), 86400);
  EXPECT_EQ(GameUtils::DayStartUnixSeconds(DateTime(1969, 12, 31, 12, 0, 0)), -86400);
  const DateTime justAfter = DateTime(1970, 1, 1, 0, 0, 1).AddMilliseconds(900);
  EXPECT_EQ(GameUtils::ToUnixSecondsWhole(justAfter), 1);
  EXPECT_DOUBLE_EQ(GameUtils::ToUnixSeconds(justAfter), 1.9);
  // Half a second before the epoch is -0.5, which is cut towards zero and not rounded down to -1.
  EXPECT_EQ(GameUtils::ToUnixSecondsWhole(DateTime(1969, 12, 31, 23, 59, 59).AddMilliseconds(500)), 0);
  // The clock reading is taken as it stands even for a Local value, so the result is the same in
  // each time zone.
  const DateTime local(2021, 3, 4, 15, 7, 0, DateTimeKind::Local);
  EXPECT_EQ(GameUtils::ToUnixSecondsWhole(local), 1614870420);  // no time-zone shift

  DateTime zero = GameUtils::FromUnixSeconds(0);
  EXPECT_EQ(zero, DateTime(1970, 1, 1));
  EXPECT_EQ(zero.kind, DateTimeKind::Utc);
  EXPECT_EQ(GameUtils::FromUnixSeconds(86400.5), DateTime(1970, 1, 2).AddMilliseconds(500));
}

TEST_F(GameUtilsTest, DateTextsUseFixedPatternsAndAnUnparsedDateIsTheMinimum) {
  Culture::SetCurrent(Culture::Invariant);
  const std::string when = "2021-03-04 15:07";
  EXPECT_EQ(GameUtils::FormatDateSlashed(when), "2021/03/04");
  EXPECT_EQ(GameUtils::FormatDateYmdMarked(when), "2021年03月04日");
  EXPECT_EQ(GameUtils::FormatMonthDayMarked(when), "03月04日");
  // The short forms drop the leading zeros of month and day.
  EXPECT_EQ(GameUtils::FormatMonthDayMarkedShort(when), "3月4日");
  EXPECT_EQ(GameUtils::FormatMonthDayTimeMarked(when), "03月04日15:07");
  EXPECT_EQ(GameUtils::FormatMonthDayTimeMarkedShort(when), "3月4日15:07");

  LogCapture log;
  EXPECT_EQ(GameUtils::ParseDate("not a date"), DateTime::MinValue);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't convert to DateTime from string: not a date"));
  // Text that cannot be parsed still yields a date text, that of DateTime::MinValue, so a caller
  // cannot tell failure by an empty result.
  EXPECT_EQ(GameUtils::FormatDateSlashed("garbage"), "0001/01/01");
}

TEST_F(GameUtilsTest, NumberTexts) {
  Culture::SetCurrent(Culture::Invariant);
  EXPECT_EQ(GameUtils::FormatThousands(0), "0");
  EXPECT_EQ(GameUtils::FormatThousands(1234567), "1,234,567");
  EXPECT_EQ(GameUtils::FormatThousands(-1234), "-1,234");
  // This value does not fit in 32 bits, so it has to be passed as a 64-bit integer.
  EXPECT_EQ(GameUtils::FormatThousands(int64_t{9876543210}), "9,876,543,210");
  EXPECT_EQ(GameUtils::SignedNumberText(5), "+5");
  // Zero gets no sign.
  EXPECT_EQ(GameUtils::SignedNumberText(0), "0");
  EXPECT_EQ(GameUtils::SignedNumberText(-3), "-3");
}

TEST_F(GameUtilsTest, HierarchySearchesIncludeRootAndInactiveObjects) {
  // Panel holds Hidden, which holds the first Target; a second Target sits directly under Panel.
  // Hidden is switched off, which must not hide what is below it from the searches.
  GameObject* root = Create("Panel");
  GameObject* hidden = Create("Hidden", root->transform());
  GameObject* deep = Create("Target", hidden->transform());
  Create("Target", root->transform());
  hidden->SetActive(false);
  auto* marker = deep->AddComponent<Marker>();

  EXPECT_EQ(GameUtils::FindChildByName(root, "Panel"), root);
  // The deeper Target wins over the direct child because Hidden's branch is walked to its end
  // first.
  EXPECT_EQ(GameUtils::FindChildByName(root, "Target"), deep);  // hierarchy order: depth first
  EXPECT_EQ(GameUtils::FindChildByName(root, "None"), nullptr);
  EXPECT_EQ(GameUtils::FindComponentInChildren<Marker>(root), marker);

  GameObject* ui = GameObject::CreateUI("Cell", root->transform());
  auto* rect = dynamic_cast<RectTransform*>(ui->transform());
  // All four values start away from neutral, so a reset that missed one would show.
  rect->localScale = Vector3(2, 2, 2);
  rect->localPosition = Vector3(5, 5, 0);
  rect->anchoredPosition = Vector2(4, 4);
  rect->sizeDelta = Vector2(30, 10);
  GameUtils::ResetLayout(ui);
  EXPECT_EQ(rect->localScale, Vector3::one());
  EXPECT_EQ(rect->localPosition, Vector3::zero());
  EXPECT_EQ(rect->anchoredPosition, Vector2::zero());
  EXPECT_EQ(rect->sizeDelta, Vector2::zero());
}

// The first MoveNext hands out the wait and the second runs the action and ends. The routine does
// not measure time itself: whoever drives it has to honour the wait, so here no time passes.
// Further steps after the end do not call the action again, and a reset is refused.
TEST_F(GameUtilsTest, DelayedRoutinesCallOnceAndSkipAnEmptyAction) {
  int calls = 0;
  Routine delay = GameUtils::RunAfterDelay([&] { ++calls; }, 0.5f);
  EXPECT_TRUE(delay.MoveNext());
  EXPECT_EQ(delay.Current().kind, WaitKind::Seconds);
  EXPECT_FLOAT_EQ(delay.Current().seconds, 0.5f);
  EXPECT_FALSE(delay.MoveNext());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(delay.MoveNext());
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(delay.Reset(), std::logic_error);

  // Adding 10 instead of 1 tells this action from the first: 1 + 10 gives 11.
  Routine frame = GameUtils::RunNextFrame([&] { calls += 10; });
  EXPECT_TRUE(frame.MoveNext());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(frame.MoveNext());
  EXPECT_EQ(calls, 11);

  // A null action still goes through its wait and then ends without a call.
  Routine empty = GameUtils::RunAfterDelay(nullptr, 1.0f);
  EXPECT_TRUE(empty.MoveNext());
  EXPECT_FALSE(empty.MoveNext());

  std::string got;
  GameUtils::InvokeIfSet([&](const std::string& s) { got = s; }, "hi");
  GameUtils::InvokeIfSet(std::function<void(const std::string&)>(), "ignored");
  GameUtils::InvokeIfSet(std::function<void()>());
  EXPECT_EQ(got, "hi");
}

TEST_F(GameUtilsTest, ParseEnumIgnoresCaseTakesNumbersAndFallsBack) {
  EXPECT_EQ(GameUtils::ParseEnum("LINEAR", Easing::OutBack), Easing::Linear);
  EXPECT_EQ(GameUtils::ParseEnum("inquad", Easing::Linear), Easing::InQuad);
  EXPECT_EQ(GameUtils::ParseEnum("2", Easing::Linear), Easing::OutBack);
  // Empty text gives the fallback; InQuad is used because it is not the first value, so a plain
  // zero would fail here.
  EXPECT_EQ(GameUtils::ParseEnum("", Easing::InQuad), Easing::InQuad);
  EXPECT_EQ(GameUtils::ParseEnum("Bounce", Easing::Linear), Easing::Linear);
}

TEST_F(GameUtilsTest, CopyPublicFieldsCopiesEveryField) {
  Stage from;
  from.level = 4;
  from.title = "Week 4";
  Stage to;
  GameUtils::CopyPublicFields(from, to);
  EXPECT_EQ(to.level, 4);
  EXPECT_EQ(to.title, "Week 4");
}

TEST_F(GameUtilsTest, PathAndTextPieces) {
  struct Case {
    const char* path;
    const char* name;
    const char* folder;
  };
  // The extension is sought in the last piece alone, so the dot in "v1.2/track" does not count. A
  // path without a slash is returned whole as its folder, extension included: "c.txt" stays
  // "c.txt".
  for (const Case& c : {Case{"songs/track.ogg", "track", "songs"}, Case{"track", "track", "track"},
                        Case{"songs/track", "track", "songs"}, Case{"a/b/c.txt", "c", "a/b"},
                        Case{"c.txt", "c", "c.txt"}, Case{"v1.2/track", "track", "v1.2"}}) {
    EXPECT_EQ(GameUtils::FileNameWithoutExtension(c.path), c.name) << c.path;
    EXPECT_EQ(GameUtils::FolderPart(c.path), c.folder) << c.path;
  }
  EXPECT_EQ(GameUtils::ReverseText("abc"), "cba");
  EXPECT_EQ(GameUtils::ReverseText(""), "");
}

TEST_F(GameUtilsTest, SourceBranchNameComesFromTheCheckoutHeadFile) {
  Directory::CreateDirectory(dataDir() + "/proj/.git");
  // The data path ends in Assets, and the .git folder is looked for beside it, in proj.
  Application::set_dataPath(dataDir() + "/proj/Assets");
  EXPECT_EQ(GameUtils::GetSourceBranchName(), "default.branch");
  ASSERT_TRUE(File::WriteAllText(dataDir() + "/proj/.git/HEAD", "ref: refs/heads/feature/new\\ui\nsecond"));
  LogCapture log;
  EXPECT_EQ(GameUtils::GetSourceBranchName(), "feature.new.ui");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "feature/new\\ui"));
  // A bare commit id, as in a detached checkout, names no branch, so the default is returned.
  ASSERT_TRUE(File::WriteAllText(dataDir() + "/proj/.git/HEAD", "0123456789abcd\n"));
  EXPECT_EQ(GameUtils::GetSourceBranchName(), "default.branch");
  // A data path with no folder in front of it also ends in the default.
  Application::set_dataPath("Asset");
  EXPECT_EQ(GameUtils::GetSourceBranchName(), "default.branch");
}

}  // namespace
}  // namespace game
