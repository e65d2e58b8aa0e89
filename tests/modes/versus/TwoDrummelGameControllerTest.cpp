// The versus play's halves: which half a note, a touch and a wrong press
// belong to, its lines and bounds (inclusive where they meet), the order of
// tied candidates, and which player a hit or a miss counts for.
#include "modes/versus/TwoDrummelGameController.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/taps/TapAreaController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SlotRestore.h"
#include "modes/versus/TwoDrummelScene.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {
using RatingState = TextScoreBonusEffect::RatingState;

class TwoDrummelGameControllerTest : public PlayFixture {
 protected:
  engine::SlotRestore keep{PlayScreenServices::ads};
  static constexpr float kLine = 4;
  TwoDrummelGameController* vc = nullptr;

  GameController* MakeController(GameObject* root) override { return MakeTwoDrummelGameController(*root, nullptr); }
  void SetUp() override {
    PlayFixture::SetUp();
    vc = static_cast<TwoDrummelGameController*>(gc);
    gc->LoadConfig();
    gc->ChangeSpeed(gc->speed.defaultBoxSpeed);
    gc->tTapAreaPosition = Vector3(0, -kLine, 0);
    gc->bottom1Position = Vector3(0, -8, 0);
    vc->upperBottomPosition = Vector3(0, 8, 0);
    gc->UseTapAreas(gc->TapArea(), Create("TapArea2", gc->transform())->transform());
    gc->SecondTapArea()->set_position(Vector3(0, kLine, 0));
    vc->ResetTapAreaLayers();  // the upper line is read from its tap area
  }
  // A live note of a half at world (x, y); a length or a tag takes it from the long or a special pool.
  BoxBase* Place(bool up, float x, float y, int lane = 0, float length = 0, const std::string& tag = "") {
    BoxBase* b = gc->TakeBoxObject(length, tag)->GetComponent<BoxBase>();
    b->initBox(++gc->Boxes().generatedNoteCount, lane, lane, false, true, "", lane, 0, Vector3(x, y, 0), 0, 0);
    b->isNoteDownToUp = up;
    b->setScaleBox(GameConfig::DEFAULT_BOX_SIZE);
    b->boxPosition = Vector3(x, y, 0);
    return b;
  }
  void StartMatch() {
    vc->gamePlay = std::make_shared<TwoDrummelGamePlay>(
        std::make_shared<TwoDrummelPlayerScore>("Player 1", "P1", 10, 10, nullptr, 1.0f),
        std::make_shared<TwoDrummelPlayerScore>("Player 2", "P2", 10, 10, nullptr, 1.0f));
  }
};

TEST_F(TwoDrummelGameControllerTest, BothTapRowsDrawTheirGroupsAt99And98KeepingTheirSpacing) {
  auto row = [&](Transform* area, std::vector<int32_t> first, std::vector<int32_t> second) {
    auto* tap = area->gameObject()->AddComponent<TapAreaController>();
    auto add = [&](std::vector<Ref<SpriteRenderer>>& layer, const std::vector<int32_t>& orders) {
      for (int32_t o : orders) {
        auto* r = Create("Part", area)->AddComponent<SpriteRenderer>();
        r->sortingOrder = o;
        layer.emplace_back(r);
      }
    };
    add(tap->sNotesLayer1, first);
    add(tap->sNotesLayer2, second);
    return tap;
  };
  gc->UseTapAreas(Create("TapArea", gc->transform())->transform(), gc->SecondTapArea());
  TapAreaController* lower = row(gc->TapArea(), {3, 5}, {1});
  TapAreaController* upper = row(gc->SecondTapArea(), {10}, {20, 22});
  vc->ResetTapAreaLayers();
  auto orders = [](const std::vector<Ref<SpriteRenderer>>& layer) {
    std::vector<int32_t> out;
    for (const auto& r : layer) out.push_back(r->sortingOrder);
    return out;
  };
  EXPECT_EQ(orders(lower->sNotesLayer1), (std::vector<int32_t>{99, 101}));
  EXPECT_EQ(orders(lower->sNotesLayer2), (std::vector<int32_t>{98}));
  EXPECT_EQ(orders(upper->sNotesLayer1), (std::vector<int32_t>{99}));
  EXPECT_EQ(orders(upper->sNotesLayer2), (std::vector<int32_t>{98, 100}));
  vc->ResetTapAreaLayers();  // again: the same orders
  EXPECT_EQ(orders(upper->sNotesLayer2), (std::vector<int32_t>{98, 100}));
}

// The banner calls of a play, with their force flags.
class VersusBannerAds : public IPlayScreenAds {
 public:
  std::vector<std::string> calls;
  void ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()>) override {
    if (onShown) onShown(false);
  }
  void ShowRewardedAd(std::function<void()>, std::function<void()>, std::function<void()>, bool) override {}
  bool IsRewardedInterstitialAdReady() override { return false; }
  void showBannerView(bool force) override { calls.push_back(force ? "show(force)" : "show"); }
  void hideBannerView(bool force) override { calls.push_back(force ? "hide(force)" : "hide"); }
};

TEST_F(TwoDrummelGameControllerTest, TheBannerShowsAtTheStartOnlyWhereTheVersusLinesLeaveRoom) {
  VersusBannerAds ads;
  PlayScreenServices::ads = &ads;
  for (auto [enabled, start, resume] : {std::tuple{1, "show", "hide"}, {0, "hide(force)", "hide(force)"}}) {
    GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL = enabled;
    ads.calls.clear();
    vc->BeginPlay();
    ASSERT_FALSE(ads.calls.empty());
    EXPECT_EQ(ads.calls.back(), start) << enabled;
    vc->PauseGame();
    ads.calls.clear();
    vc->ResumeGame();
    ASSERT_FALSE(ads.calls.empty());
    EXPECT_EQ(ads.calls.back(), resume) << enabled;
  }
  GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL = 1;
  PlayScreenServices::ads = nullptr;
}

TEST_F(TwoDrummelGameControllerTest, EachHalfHasItsLinesAndBoundsIncludingWhereTheyMeet) {
  // h 0.8, e 0.8, m 1.5 at the start speed.
  struct Row {
    const char* test;
    bool up;
    float y;
    bool expected;
  };
  const Row rows[] = {
      {"perfect", false, -4.0f, true}, {"perfect", false, -3.99f, false}, {"perfect", true, 4.0f, true},
      {"perfect", true, 3.99f, false}, {"missed", false, -6.29f, false},  {"missed", false, -6.31f, true},
      {"missed", true, 6.29f, false},  {"missed", true, 6.31f, true},     {"over", false, -5.0f, true},
      {"over", false, -4.99f, false},  {"over", true, 5.0f, true},        {"over", true, 4.99f, false},
      {"exit", false, -9.61f, true},   {"exit", false, -9.59f, false},    {"exit", true, 9.61f, true},
      {"exit", true, 9.59f, false},
  };
  for (const Row& r : rows) {
    BoxBase* b = Place(r.up, 0, r.y);
    const std::string test = r.test;
    bool got = false;
    if (test == "perfect") got = vc->isTriggerPerfect(b);
    else if (test == "missed") got = vc->IsBoxPassTouchArea(b);
    else if (test == "over") got = vc->IsBoxOverLine(b, 1);
    else got = vc->isTriggerExitBottom1(b);
    EXPECT_EQ(got, r.expected) << r.test << (r.up ? " upper" : " lower") << " at " << r.y;
  }
  EXPECT_EQ(vc->GetPerfectAreaPosition(true).y, kLine);
  EXPECT_EQ(vc->GetPerfectAreaPosition(false).y, -kLine);
}

TEST_F(TwoDrummelGameControllerTest, ATouchReachesOnlyItsOwnHalfAtItsLine) {
  BoxBase* lower = Place(false, 0, -kLine);
  BoxBase* upper = Place(true, 0, kLine);
  // World y 0 is the upper half's; the finger's height within the half does not matter.
  std::vector<BoxBase*> found;
  vc->FindBoxesAtTouch(Vector3(0, 0, 0), false, false, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], upper);
  vc->FindBoxesAtTouch(Vector3(0, -0.01f, 0), false, false, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], lower);
  vc->FindBoxesAtTouch(Vector3(0, 11, 0), false, false, found);
  EXPECT_EQ(found.size(), 1u);
  // The strict zone ends 0.79 off the note's x, both ends in.
  EXPECT_TRUE(vc->IsBoxUnderTouch(Vector3(0.79f, kLine, 0), upper, false, false));
  EXPECT_FALSE(vc->IsBoxUnderTouch(Vector3(0.8f, kLine, 0), upper, false, false));
  // An upper note reaches down from its head: e below, h above.
  EXPECT_TRUE(vc->IsBoxUnderTouch(Vector3(0, kLine - 0.8f, 0), upper, false, false));
  EXPECT_FALSE(vc->IsBoxUnderTouch(Vector3(0, kLine + 0.81f, 0), upper, false, false));
  // A touched note is no candidate, except a long one a finger keeps holding.
  upper->isTouched = true;
  EXPECT_FALSE(vc->IsBoxUnderTouch(Vector3(0, kLine, 0), upper, false, false));
  EXPECT_TRUE(vc->IsBoxUnderTouch(Vector3(0, kLine, 0), upper, true, true));
}

TEST_F(TwoDrummelGameControllerTest, AHeldFingerKeepsOnlyTheLongPoolsNotesAndSpecialNotesCountAsShort) {
  BoxBase* special = Place(true, 0, kLine, 0, 0, "spark");
  BoxBase* specialLong = Place(true, 0, kLine, 0, 1, "spark");
  BoxBase* longNote = Place(true, 0, kLine, 0, 1);
  for (BoxBase* b : {special, specialLong, longNote}) b->isTouched = true;
  std::vector<BoxBase*> found;
  // Held, and let go: only the long pool's note, however long the special one is.
  vc->FindBoxesAtTouch(Vector3(0, 1, 0), true, true, found);
  EXPECT_EQ(found, std::vector<BoxBase*>{longNote});
  vc->FindBoxesAtTouch(Vector3(0, 1, 0), false, true, found);
  EXPECT_EQ(found, std::vector<BoxBase*>{longNote});
  // A new press takes the untouched special notes of either pool, as short ones.
  special->isTouched = specialLong->isTouched = false;
  vc->FindBoxesAtTouch(Vector3(0, 1, 0), false, false, found);
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(std::count(found.begin(), found.end(), longNote), 0);
  vc->FindBoxesAtTouch(Vector3(0, 1, 0), true, true, found);
  EXPECT_EQ(found, std::vector<BoxBase*>{longNote});
}

TEST_F(TwoDrummelGameControllerTest, TiedCandidatesGoNearestTheLineThenByNoteId) {
  BoxBase* a = Place(true, 0, kLine - 0.2f);
  BoxBase* b = Place(true, 0, kLine - 0.2f);
  BoxBase* nearer = Place(true, 0, kLine + 0.1f);  // further up: the upper line is passed from below
  std::vector<BoxBase*> found;
  vc->FindBoxesAtTouch(Vector3(0, 1, 0), false, false, found);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], nearer);
  EXPECT_EQ(found[1], a->boxID < b->boxID ? a : b);
  EXPECT_EQ(found[2], a->boxID < b->boxID ? b : a);
}

TEST_F(TwoDrummelGameControllerTest, AnUpperWrongPressTakesTheUpperLaneAndCountsForItsPlayer) {
  StartMatch();
  // The upper lanes mirror the lower ones: player 2's first lane is on the world's right.
  EXPECT_EQ(vc->GetLanePress(3, 1), 0);
  EXPECT_EQ(vc->GetLanePress(3, 0), 3);
  vc->CheckWrongPress(Vector3(3, 2, 0), false);
  ASSERT_FALSE(feedback.anims.empty());
  EXPECT_EQ(feedback.anims.back(), std::make_tuple(std::string("touch"), 0, true));
  // Player 1 plays the song's own character (the default): the upper half is the second player's.
  EXPECT_EQ(vc->gamePlay->SecondPlayer().Miss(), 1);
  EXPECT_EQ(vc->gamePlay->FirstPlayer().Miss(), 0);
  // No miss while a note of that half has passed its line untouched, nor when a touch hit a note.
  Place(true, 0, 7);
  vc->CheckWrongPress(Vector3(3, 2, 0), false);
  vc->CheckWrongPress(Vector3(-3, -2, 0), true);
  EXPECT_EQ(vc->gamePlay->SecondPlayer().Miss(), 1);
  EXPECT_EQ(vc->gamePlay->FirstPlayer().Miss(), 0);
  vc->CheckWrongPress(Vector3(-3, -2, 0), false);
  EXPECT_EQ(vc->gamePlay->FirstPlayer().Miss(), 1);
}

TEST_F(TwoDrummelGameControllerTest, HitsGoToTheNotesPlayerAndNoneBeforeTheRecord) {
  BoxBase* early = Place(true, 0, kLine);
  vc->HandleTouchSuccessNote(early);  // the load has not made the record yet: nobody scores
  EXPECT_EQ(vc->gamePlay, nullptr);
  StartMatch();
  BoxBase* upper = Place(true, 0, kLine + 0.6f);
  BoxBase* lower = Place(false, 0, -kLine);
  vc->HandleTouchSuccessNote(upper);
  vc->HandleTouchSuccessNote(lower);
  EXPECT_EQ(vc->gamePlay->SecondPlayer().Good(), 1);
  EXPECT_EQ(vc->gamePlay->FirstPlayer().Perfect(), 1);
  EXPECT_EQ(upper->judgement, RatingState::GOOD);
  // Player 1 takes the opponent's character: the upper half is then the song's own side.
  level->isSelectPlayer1 = false;
  vc->HandleTouchSuccessNote(Place(true, 0, kLine));
  EXPECT_EQ(vc->gamePlay->FirstPlayer().Perfect(), 2);
  EXPECT_EQ(vc->MyPlayerNumber(), "2");
  // A missed note counts for its player once it is untouched.
  BoxBase* missed = Place(false, 0, -7);
  vc->HandleMissNote(missed);
  EXPECT_EQ(vc->gamePlay->SecondPlayer().Miss(), 1);
  missed->isTouched = true;
  vc->HandleMissNote(missed);
  EXPECT_EQ(vc->gamePlay->SecondPlayer().Miss(), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(TwoDrummelGameControllerTest, TheStageTurnsToTheFirstCharacterTheNotesTagNamesOnTheFocusedSide) {
  GameObject* stage = Create("Map");
  auto* map = stage->AddComponent<MapData>();
  auto character = [&](const std::string& name, const std::string& tag) {
    auto* c = Create(name, stage->transform())->AddComponent<Character>();
    c->tags = {tag};
    return c;
  };
  Character* hero = character("Hero", "lead");
  Character* rival = character("Rival", "lead");
  Character* pal = character("Pal", "duet");
  map->myPlayer = hero;
  map->opPlayer = rival;
  map->myPlayers = {Ref<Character>(hero)};
  map->opPlayers = {Ref<Character>(rival), Ref<Character>(pal)};
  gc->SetStageMap(map);
  std::vector<Character*> focused;
  gc->Effects().GetPlayCamera().focusRule = [&](Character* c) { focused.push_back(c); };

  BoxBase* first = Place(false, 0, 0);
  first->isOpponent = true;
  first->noteTag = "duet";
  vc->OnBoxTriggerPrefectLine(first);
  ASSERT_EQ(focused.size(), 1u) << "the first note turns the stage at once";
  EXPECT_EQ(focused[0], pal) << "the opponent the tag names, not the side's main one";
  EXPECT_TRUE(first->isTriggerPerfect);
  vc->OnBoxTriggerPrefectLine(first);
  EXPECT_EQ(focused.size(), 1u) << "a note turns it once";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(TwoDrummelGameControllerTest, ALostOrWonEndOpensTheVersusResultAndClearingBringsBothHalvesBack) {
  for (GameResult end : {GameResult::LOSE, GameResult::WIN}) {
    outcome.scenes.clear();
    gc->GoToResultScreen(end);
    EXPECT_EQ(outcome.scenes, (std::vector<std::string>{"TwoDrummelGameResult"}));
  }
  vc->boxsContainer2 = Create("Boxes2", gc->transform())->transform();
  vc->boxsContainer2->localPosition = Vector3(0, -7, 0);
  gc->Wiring().boxsContainer->set_position(Vector3(0, 5, 0));
  gc->ResetNotes(false);
  EXPECT_EQ(vc->boxsContainer2->localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(gc->Wiring().boxsContainer->position(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace game
