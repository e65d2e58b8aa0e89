/*
 * Exercises the shared helpers of CommonUtils in groups: text and number forms, comparisons, scene
 * objects, widgets, asset copies and download paths. Small local enums, components and data types
 * stand in for the game's own, since the helpers accept whatever type they are given. Scene tests
 * distinguish destruction that waits for the end of a frame from removal that acts at once, so
 * RunFrame comes before the checks of the first kind. Tests of failing input also capture the log,
 * because some helpers report a problem there and return a fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Culture.h"
#include "progression/economy/CommonUtils.h"

namespace game {
namespace {

// The lower-case labels matter: DifficultySuffix builds its result from the label itself, as in
// hard giving -hard.
enum class TestLevel { easy, normal, hard, hell };
enum class RemoteKey { DEFAULT, LUCKY, PLAIN };
inline void DescribeEnum(EnumBuilder<RemoteKey>& e) {
  e.Add(RemoteKey::DEFAULT, "DEFAULT", "ODEFAULT");
  e.Add(RemoteKey::LUCKY, "LUCKY", "OLUCKY");
  // Registered without a description on purpose, to reach the case where a known value has no text
  // to return.
  e.Add(RemoteKey::PLAIN, "PLAIN");
}

struct BannerList : DataAsset {
  int count = 0;
};

struct Payload {
  int id = 7;
  std::string name = "x";
  // Lists the fields for the JSON writer; a field left out here would not be named to it.
  static void DescribeFields(FieldList<Payload>& f) {
    f.Add("id", &Payload::id);
    f.Add("name", &Payload::name);
  }
};

class Tag : public Behaviour {};
class ClickCounter : public Behaviour {
 public:
  int clicks = 0;
  void OnClicked() { ++clicks; }
};
// Runs during static initialisation, so the method name is known before a test adds a listener by
// that name. The result is kept to be asserted in the button test.
const bool kClickRegistered = Messages::Register("OnClicked", &ClickCounter::OnClicked);
class Other : public Behaviour {};

class CommonUtilsTest : public EngineTest {};

TEST_F(CommonUtilsTest, OrdinalsAreEnglishAndNonPositiveNumbersFail) {
  struct Case {
    int n;
    const char* text;
  };
  // The ending follows the last digit unless the last two digits are 11, 12 or 13. So 101 takes
  // st, while 111 and 1013 take th.
  for (const Case& c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                        Case{12, "12th"}, Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"},
                        Case{101, "101st"}, Case{111, "111th"}, Case{112, "112th"}, Case{1013, "1013th"}}) {
    EXPECT_EQ(CommonUtils::ToOrdinal(c.n), c.text);
  }
  for (int bad : {0, -4}) {
    try {
      // A throw skips the FAIL below it, so reaching FAIL means that the bad number was accepted.
      CommonUtils::ToOrdinal(bad);
      FAIL() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "number " + std::to_string(bad) + " is invalid order");
    }
  }
}

TEST_F(CommonUtilsTest, RemainingTimeCountsDaysApart) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Three arguments are hours, minutes and seconds; four begin with days. Thirty hours therefore
  // become one day and 06:00:00, and the day part appears from a full day on. A negative span
  // keeps its sign on the part that carries it.
  for (const Case& c : {Case{TimeSpan(0, 0, 59), "00:00:59"}, Case{TimeSpan(23, 59, 59), "23:59:59"},
                        Case{TimeSpan(1, 0, 0, 0), "01d - 00:00:00"}, Case{TimeSpan(30, 0, 0), "01d - 06:00:00"},
                        Case{TimeSpan(100, 1, 2, 3), "100d - 01:02:03"}, Case{TimeSpan(0, 0, -5), "00:00:-05"}}) {
    EXPECT_EQ(CommonUtils::FormatRemainingTime(c.span), c.text);
  }
}

TEST_F(CommonUtilsTest, SuffixesKeysAndDescriptions) {
  EXPECT_EQ(CommonUtils::DifficultySuffix(TestLevel::easy), "-easy");
  // The normal level has no suffix, and neither has a value outside the enum.
  EXPECT_EQ(CommonUtils::DifficultySuffix(TestLevel::normal), "");
  EXPECT_EQ(CommonUtils::DifficultySuffix(TestLevel::hard), "-hard");
  EXPECT_EQ(CommonUtils::DifficultySuffix(TestLevel::hell), "-hell");
  EXPECT_EQ(CommonUtils::DifficultySuffix(static_cast<TestLevel>(9)), "");

  // Letters, digits, dots and underscores stay; the colon, slashes, space, hyphen, question mark
  // and equals sign are dropped, not replaced.
  EXPECT_EQ(CommonUtils::ToStorageKey("https://cdn.example.com/a b/c_d-1.png?x=1"), "httpscdn.example.comabc_d1.pngx1");
  // The accented letter goes as well, so a text without a single allowed character ends up empty.
  EXPECT_EQ(CommonUtils::ToStorageKey("://?# é"), "");

  EXPECT_EQ(CommonUtils::GetEnumDescription(RemoteKey::LUCKY), "OLUCKY");
  EXPECT_EQ(CommonUtils::GetEnumDescription(RemoteKey::PLAIN), "");
  // A value with no enumerator is answered like one with no description, without failing.
  EXPECT_EQ(CommonUtils::GetEnumDescription(static_cast<RemoteKey>(42)), "");

  Culture::SetCurrent(Culture::Invariant);
  EXPECT_EQ(CommonUtils::FormatDateTime(DateTime(2021, 3, 4, 15, 7, 9)), DateTime(2021, 3, 4, 15, 7, 9).ToString());
  EXPECT_NE(CommonUtils::ToPrettyJson(Payload{}).find('\n'), std::string::npos);
  EXPECT_NE(CommonUtils::ToPrettyJson(Payload{}).find("\"id\": 7"), std::string::npos);
}

TEST_F(CommonUtilsTest, ComparisonsAndTheirWords) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(CommonUtils::Compare(CompareMode::MORE_THAN, 5, 4));
  EXPECT_FALSE(CommonUtils::Compare(CompareMode::LESS_THAN, 4, 4));
  EXPECT_TRUE(CommonUtils::Compare(CompareMode::EQUALS, 4, 4));
  // A mode outside the enum is judged as equality, which agrees with the equals sign
  // CompareModeSymbol gives for such a mode.
  EXPECT_TRUE(CommonUtils::Compare(static_cast<CompareMode>(9), 4, 4));
  // The second number is the very next float after 0.1, so equality here has no tolerance, and the
  // next line shows that the order still sees the gap.
  EXPECT_FALSE(CommonUtils::Compare(CompareMode::EQUALS, 0.1f, std::nextafter(0.1f, 1.0f)));
  EXPECT_TRUE(CommonUtils::Compare(CompareMode::LESS_THAN, 0.1f, std::nextafter(0.1f, 1.0f)));
  for (CompareMode m : {CompareMode::EQUALS, CompareMode::LESS_THAN, CompareMode::MORE_THAN}) {
    // NaN compares false in each mode and on either side. Deriving one mode by negating another
    // would turn some of these true.
    EXPECT_FALSE(CommonUtils::Compare(m, nan, 1.0f));
    EXPECT_FALSE(CommonUtils::Compare(m, 1.0f, nan));
  }
  EXPECT_EQ(CommonUtils::CompareModeWords(CompareMode::EQUALS), "equal");
  EXPECT_EQ(CommonUtils::CompareModeWords(CompareMode::LESS_THAN), "less than");
  EXPECT_EQ(CommonUtils::CompareModeWords(CompareMode::MORE_THAN), "more than");
  EXPECT_EQ(CommonUtils::CompareModeSymbol(CompareMode::LESS_THAN, ""), "<");
  EXPECT_EQ(CommonUtils::CompareModeSymbol(CompareMode::MORE_THAN, "#00FF00"), "<color=#00FF00>></color>");
  EXPECT_EQ(CommonUtils::CompareModeSymbol(static_cast<CompareMode>(7), ""), "=");
}

TEST_F(CommonUtilsTest, SceneChores) {
  GameObject* parent = Create("List");
  parent->transform()->localScale = Vector3(2, 2, 2);
  GameObject* item = Create("Item");
  item->transform()->localScale = Vector3(3, 3, 3);
  item->transform()->set_position(Vector3(4, 0, 0));
  CommonUtils::AttachToParent(item->transform(), parent->transform());
  EXPECT_EQ(item->transform()->parent(), parent->transform());
  // The item had scale 3 and its new parent has 2. The local scale is reset to one while the world
  // position stays at x 4, so attaching changes the size but does not move the item.
  EXPECT_EQ(item->transform()->localScale, Vector3::one());
  EXPECT_FLOAT_EQ(item->transform()->position().x, 4.0f);

  Ref<GameObject> a = Create("A", parent->transform());
  Ref<GameObject> b = Create("B", parent->transform());
  CommonUtils::DestroyChildren(parent);
  EXPECT_TRUE(a.IsAlive());  // end of frame
  RunFrame();
  EXPECT_FALSE(a.IsAlive());
  EXPECT_FALSE(b.IsAlive());
  // Zero children means that Item, attached earlier, went along with A and B.
  EXPECT_EQ(parent->transform()->childCount(), 0);
  CommonUtils::DestroyChildren(parent);  // nothing to do

  GameObject* root = Create("Root");
  root->AddComponent<Tag>();
  Ref<GameObject> tagged = Create("Tagged", root->transform());
  tagged->AddComponent<Tag>();
  Ref<GameObject> hidden = Create("Hidden", root->transform());
  hidden->AddComponent<Tag>();
  hidden->SetActive(false);
  // Taken before the call, because the raw pointer could not tell after the frame whether its
  // object is still there.
  Ref<GameObject> rootRef = root;
  CommonUtils::DestroyChildrenWithComponent<Tag>(root);
  RunFrame();
  EXPECT_FALSE(rootRef.IsAlive());  // the object itself carried one
  EXPECT_FALSE(tagged.IsAlive());

  GameObject* holder = Create("Holder");
  Tag* existing = holder->AddComponent<Tag>();
  EXPECT_EQ(CommonUtils::FindOrAddComponent<Tag>(holder), existing);
  Other* added = CommonUtils::FindOrAddComponent<Other>(holder);
  ASSERT_NE(added, nullptr);
  // The added component must be the single one of its type on the holder.
  EXPECT_EQ(holder->GetComponents<Other>().size(), 1u);
  CommonUtils::RemoveComponent<Tag>(holder);
  EXPECT_EQ(holder->GetComponent<Tag>(), nullptr);  // at once
  // Nothing is left to remove, and the second call has to pass quietly.
  CommonUtils::RemoveComponent<Tag>(holder);

  Ref<GameObject> gone = Create("Gone");
  Object::DestroyImmediate(gone.get());
  // A reference to a destroyed object and one that never had an object both give null, and no
  // component is added.
  EXPECT_EQ(CommonUtils::FindOrAddComponent<Tag>(gone), nullptr);
  EXPECT_EQ(CommonUtils::FindOrAddComponent<Tag>(Ref<GameObject>()), nullptr);
}

TEST_F(CommonUtilsTest, SpriteImageAndButtonChores) {
  auto texture = std::make_shared<Texture2D>(200, 100);
  auto* renderer = Create("Icon")->AddComponent<SpriteRenderer>();
  // At 100 pixels per unit the 200 by 100 texture measures 2 by 1 units.
  renderer->sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), Vector2(0.5f, 0.5f), 100.0f);
  ASSERT_NE(renderer->sprite, nullptr);  // two units wide, one high
  // The smaller ratio wins so that the sprite fits both ways: 4 / 2 is 2 and 4 / 1 is 4, so the
  // scale is 2.
  EXPECT_FLOAT_EQ(CommonUtils::FitSpriteInArea(renderer, 4, 4, 1), 2.0f);
  EXPECT_EQ(renderer->transform()->localScale, Vector3(2, 2, 1));
  // Measured from the sprite's own size, not from the scale set above: the smaller of 4 / 2 and 1
  // / 1 is 1.
  EXPECT_FLOAT_EQ(CommonUtils::FitSpriteInArea(renderer, 4, 1, 0.5f), 1.0f);
  CommonUtils::ShowInsideMask(renderer);
  EXPECT_EQ(renderer->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);

  auto* image = GameObject::CreateUI("Img")->AddComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
  CommonUtils::SetAlpha(image, 0.25f);
  EXPECT_FLOAT_EQ(image->color.r, 0.2f);
  EXPECT_FLOAT_EQ(image->color.b, 0.6f);
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);

  ASSERT_TRUE(kClickRegistered);
  GameObject* go = GameObject::CreateUI("Play");
  auto* counter = go->AddComponent<ClickCounter>();
  auto* button = go->AddComponent<Button>();
  button->onClick.AddPersistentListener(counter, "OnClicked");
  int runtimeCalls = 0;
  button->onClick.AddListener([&] { ++runtimeCalls; });
  button->onClick.Invoke();
  // Both listeners must have fired once before clicks are disabled, or the unchanged counts below
  // would prove nothing.
  ASSERT_EQ(counter->clicks, 1);
  ASSERT_EQ(runtimeCalls, 1);
  CommonUtils::DisableButtonClicks(button);
  button->onClick.Invoke();
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(runtimeCalls, 1);
  // The listeners go silent but the button stays interactable, so its state does not show that
  // clicks are off.
  EXPECT_TRUE(button->interactable);
}

TEST_F(CommonUtilsTest, CloneDataAssetKeepsTheNameOrFallsBackToADefault) {
  auto source = std::make_shared<BannerList>();
  source->name = "Banners";
  source->count = 3;
  auto copy = CommonUtils::CloneDataAsset(Ref<BannerList>(source.get()));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), source.get());
  EXPECT_EQ(copy->name, "Banners");
  EXPECT_EQ(copy->count, 3);

  // The reference is made while the asset is alive. The shared pointer keeps the memory valid
  // after MarkDestroyed, yet the reference then counts as missing.
  Ref<BannerList> missing(source.get());
  source->MarkDestroyed();
  LogCapture log;
  auto fallback = CommonUtils::CloneDataAsset(missing);
  ASSERT_NE(fallback, nullptr);
  // A count of 0 and not 3 shows a default-built asset, not a copy of the destroyed one.
  EXPECT_EQ(fallback->count, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BannerList"));
}

TEST_F(CommonUtilsTest, DownloadPathKeepsHostDotsDropsPathDotsAndMakesTheFolder) {
  LogCapture log;
  const std::string url = "https://cdn.example.com/banner/icon.png";
  // The double slash comes from joining the host and a slash to a URL path that starts with its
  // own. The host keeps its dots, while icon.png loses its dot.
  const std::string expected = dataDir() + "/CacheImage/12/icon/cdn.example.com//banner/iconpng";
  EXPECT_EQ(CommonUtils::PrepareDownloadPath(url, "CacheImage/12/icon"), expected);
  EXPECT_TRUE(Directory::Exists(dataDir() + "/CacheImage/12/icon/cdn.example.com/banner"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Creat folder for file " + expected));
  // The folder exists by now, and the path must come out the same.
  EXPECT_EQ(CommonUtils::PrepareDownloadPath(url, "CacheImage/12/icon"), expected);
  // The percent sign, brackets and dot are dropped without decoding, so a%20b(1).png becomes
  // a20b1png.
  EXPECT_EQ(CommonUtils::PrepareDownloadPath("https://h.io/a%20b(1).png", "c"), dataDir() + "/c/h.io//a20b1png");

  // Without a scheme there is no host to build from, so the result is empty and the error names
  // the input.
  EXPECT_EQ(CommonUtils::PrepareDownloadPath("banner/icon.png", "CacheImage"), "");
  EXPECT_TRUE(log.Contains(LogLevel::Error, " - banner/icon.png"));
  // Two steps up from CacheImage leave the data folder. The path is refused before a folder is
  // made, as the next check shows.
  EXPECT_EQ(CommonUtils::PrepareDownloadPath(url, "CacheImage/../../outside"), "");
  EXPECT_FALSE(Directory::Exists(dataDir() + "/../outside"));
}

}  // namespace
}  // namespace game
