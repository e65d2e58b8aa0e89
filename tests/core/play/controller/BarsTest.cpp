// A level's own health bar and time bar taking the display's place, and the
// time bar following the song.
#include <memory>
#include <string>
#include <vector>

#include "base/store/PlayerDataStore.h"
#include "core/music/MusicTimeBar.h"
#include "core/notes/INoteHost.h"
#include "core/timing/BPMTick.h"
#include "core/timing/ITickable.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"
#include "ui/toolkit/ShowAnimation.h"

namespace game {
namespace {

// Found by its type name, as the map finds its health listeners.
class HealthListener : public CopyableComponent<HealthListener, Behaviour> {
 public:
  std::string TypeName() const override { return "GameHealthChangeEventHandler"; }
};

// An icon that moves on the beat.
class BeatIcon : public CopyableComponent<BeatIcon, Behaviour>, public ITickable {
 public:
  // Does nothing, because the test looks at which objects are listed for the beat and not at what
  // a beat does.
  void Tick(int32_t) override {}
};

class HudScreens : public IPlayScreens {
 public:
  // Handed out by pointer, so a bar swapped in by the play shows up here. SetUp fills the slots in
  // a fixed order: 0 the score, 1 the health bar, 2 the time bar.
  std::vector<Ref<GameObject>> listStartGame;
  std::vector<Ref<GameObject>>* StartGameObjects() override { return &listStartGame; }
};

// Stands in for the player's choice of health bar. A test sets whether there is a choice, whether
// a bar is cached and what a load would give.
class FakeSelection : public IHealthBarSelection {
 public:
  bool custom = true;
  GameObject* cached = nullptr;
  GameObject* loaded = nullptr;
  int progressSteps = 0;
  bool HasCustomHealthBar() override { return custom; }
  GameObject* CachedHealthBar() override { return cached; }
  Generator<HealthBarLoadStep> GetCustomHealthBar() override {
    // Named first: g++ 12 destroys temporaries of a co_yield operand twice.
    HealthBarLoadStep progress;
    co_yield progress;
    // Counted after the first yield, so it rises only when the caller comes back for more after a
    // step without a bar. Zero therefore means no load was carried through.
    ++progressSteps;
    co_await Seconds(100);  // passed over: the loader is driven within the frame
    HealthBarLoadStep result{Ref<GameObject>(loaded)};
    // With nothing to load the generator ends without a result step.
    if (loaded) co_yield result;
  }
};

class BarsTest : public PlayFixture {
 protected:
  HudScreens screens;
  FakeSelection selection;
  MapData* map = nullptr;
  GameObject* hud = nullptr;
  GameObject* oldBar = nullptr;
  GameObject* oldTime = nullptr;
  // Owned by the fixture; the play is given a plain pointer to it, so it has to live as long as
  // the play uses its health.
  std::unique_ptr<HealthBarLink> link;
  int savedEnable = 1;

  // The base goes first because it supplies the play that everything here is attached to. The HUD
  // is then built as the play would find it: score, health bar and time bar as siblings in that
  // order, with the latter two wired to the play.
  void SetUp() override {
    PlayFixture::SetUp();
    savedEnable = GameConfig::CUSTOM_HEALTH_BAR_ENABLE;
    map = Create("Map")->AddComponent<MapData>();
    gc->SetStageMap(map);
    PlayWiringStandIn::Wiring(*gc).gameUI = &screens;
    PlayWiringStandIn::Services(*gc).healthBarSelection = &selection;
    hud = GameObject::CreateUI("HUD");
    screens.listStartGame.emplace_back(GameObject::CreateUI("Score", hud->transform()));
    oldBar = GameObject::CreateUI("HealthBar", hud->transform());
    auto* rect = static_cast<RectTransform*>(oldBar->transform());
    // The anchors, position and scale are unusual on purpose, so that a replacement which kept its
    // own layout would be noticed.
    rect->anchorMin = Vector2(0, 1);
    rect->anchorMax = Vector2(1, 1);
    rect->anchoredPosition = Vector2(4, -60);
    rect->localScale = Vector3(0.8f, 0.8f, 1);
    HealthBar* bar = oldBar->AddComponent<HealthBar>();
    // Part-used health, so that a bar starting afresh can be told from one that took over the
    // value.
    bar->currentHealth = 12;
    bar->MAX_HEALTH = 30;
    screens.listStartGame.emplace_back(oldBar);
    oldTime = GameObject::CreateUI("TimeBar", hud->transform());
    PlayWiringStandIn::Wiring(*gc).timeBar = Ref<MusicTimeBar>(oldTime->AddComponent<MusicTimeBar>());
    static_cast<RectTransform*>(oldTime->transform())->anchoredPosition = Vector2(0, -20);
    screens.listStartGame.emplace_back(oldTime);
    gc->Health().healthBarWidget = Ref<HealthBar>(bar);
    link = std::make_unique<HealthBarLink>(bar);
    gc->Health().healthBar = link.get();
    RunFrames(1);  // the map's start collects its own listeners
  }
  void TearDown() override {
    // This switch and the debug flag outlive the test, so both are put back here before the base
    // takes the play down.
    GameConfig::CUSTOM_HEALTH_BAR_ENABLE = savedEnable;
    PlayerDataStore::ThisRun().debugMode = false;
    PlayFixture::TearDown();
  }

  // A custom bar: a free template (no parent) or an object already in the scene.
  GameObject* CustomBar(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->AddComponent<HealthBar>();
    // The listener sits on a child and not on the bar itself, so finding it takes a search through
    // the bar's whole hierarchy.
    GameObject* child = GameObject::CreateUI("Glow", go->transform());
    child->AddComponent<HealthListener>();
    child->SetActive(false);  // inactive listeners count too
    return go;
  }
  void Load() {
    Coroutine c = gc->StartCoroutine(gc->LoadCustomHealthBar(map));
    // A load that does not end in time fails here, but that leaves only this helper; the calling
    // test goes on.
    ASSERT_TRUE(RunUntil([&] { return !c.IsRunning(); }, 20));
  }
};

TEST_F(BarsTest, LoadedTemplateIsCopiedIntoTheOldBarsPlace) {
  GameObject* templ = CustomBar("NeonBar", nullptr);
  // Inactive and without a parent: the sign of a template, which is copied and not moved into the
  // HUD.
  templ->SetActive(false);
  auto* oldShow = oldBar->AddComponent<ShowAnimation>();
  // The old bar's entry position and animation type are set here and not on the template, so
  // finding them on the new bar proves they were carried over.
  oldShow->set_DefaultPosition(Vector3(10, -20, 0));
  oldShow->showAnimType = ShowAnimType::SHAKE;
  templ->AddComponent<ShowAnimation>();
  HealthBar* templBar = templ->GetComponent<HealthBar>();
  // The loop goes through the addresses of the two icon fields, so it can fill them in. Both icons
  // get a component that can tick, without which they would have no reason to be listed for the
  // beat.
  for (Ref<Image>* icon : {&templBar->myIcon, &templBar->opIcon}) {
    GameObject* go = GameObject::CreateUI("Icon", templ->transform());
    go->AddComponent<BeatIcon>();
    *icon = Ref<Image>(go->AddComponent<Image>());
  }
  selection.loaded = templ;
  gc->songClock.beats = Create("Ticker")->AddComponent<BPMTick>();
  // Taken before the load because this reference compares equal to null once its object is gone,
  // which the plain oldBar pointer cannot show.
  Ref<GameObject> oldRef(oldBar);

  Load();

  EXPECT_EQ(oldRef, nullptr) << "the old bar goes at once";
  HealthBar* now = gc->Health().healthBarWidget.get();
  ASSERT_NE(now, nullptr);
  GameObject* bar = now->gameObject();
  EXPECT_NE(bar, templ);
  EXPECT_EQ(templ->transform()->parent(), nullptr) << "the template stays as it was";
  EXPECT_EQ(bar->transform()->parent(), hud->transform());
  // Index 1 is the old bar's place between the score and the time bar; sibling order decides what
  // is drawn over what.
  EXPECT_EQ(bar->transform()->GetSiblingIndex(), 1);
  auto* rect = static_cast<RectTransform*>(bar->transform());
  EXPECT_EQ(rect->anchorMin, Vector2(0, 1));
  EXPECT_EQ(rect->anchorMax, Vector2(1, 1));
  EXPECT_EQ(rect->localScale, Vector3(0.8f, 0.8f, 1));
  auto* show = bar->GetComponent<ShowAnimation>();
  EXPECT_EQ(show->DefaultPosition(), Vector3(10, -20, 0));
  EXPECT_EQ(show->showAnimType, ShowAnimType::SHAKE);
  // Its first activation plays the entry, then the replay at the new place.
  EXPECT_EQ(show->playCount, 2);
  EXPECT_FALSE(bar->activeSelf()) << "shown only once the play has started";
  // The start list has to hold the new bar in the old one's slot, or the play would go on to show
  // an object that no longer exists.
  EXPECT_EQ(screens.listStartGame[1].get(), bar);
  EXPECT_EQ(selection.progressSteps, 1);
  // The play's health now lives on the new bar.
  EXPECT_EQ(now->currentHealth, 12);
  EXPECT_EQ(now->MAX_HEALTH, 30);
  // Goes through the play's link and not the widget: 12 - 2 = 10 on the new bar shows that the
  // link now points to it.
  gc->Health().healthBar->Decrease(2, 0);
  EXPECT_EQ(now->currentHealth, 10);
  // The new bar's own icons move on the beat.
  const std::vector<Ref<GameObject>> ticked = {now->myIcon->gameObject(), now->opIcon->gameObject()};
  // Compares the whole list in order, so a leftover icon of the old bar or of the template would
  // fail it. The parent check below makes sure the icon belongs to the copy.
  EXPECT_EQ(gc->songClock.beats->listTick, ticked);
  EXPECT_EQ(now->myIcon->transform()->parent(), bar->transform());
  ASSERT_EQ(map->listGameHealthChangeHandlers.size(), 1u);
  // The handler's parent is the copy, so the map listens through the new bar and not through the
  // template's own child.
  EXPECT_EQ(map->listGameHealthChangeHandlers[0]->gameObject()->transform()->parent(), bar->transform());
}

TEST_F(BarsTest, BarAlreadyInTheSceneIsUsedItselfEvenWithCustomBarsOff) {
  // The switch covers the player's choice of bar. A bar the level brings itself is used
  // regardless.
  GameConfig::CUSTOM_HEALTH_BAR_ENABLE = 0;
  GameObject* stage = Create("Stage");
  GameObject* inScene = CustomBar("StageBar", stage->transform());
  map->healthBarCustom = Ref<GameObject>(inScene);
  Component* listener = inScene->GetComponentInChildren<HealthListener>(true);
  // Listed beforehand, as the map would have done for an object in its scene, so that the swap
  // meets a listener it already knows.
  map->listGameHealthChangeHandlers.emplace_back(listener);
  // With the play already started the bar has to be visible at once, unlike the template case,
  // where it waits inactive.
  gc->MarkGameStarted(true);

  Load();

  EXPECT_EQ(gc->Health().healthBarWidget->gameObject(), inScene);
  EXPECT_EQ(inScene->transform()->parent(), hud->transform());
  EXPECT_EQ(static_cast<RectTransform*>(inScene->transform())->anchoredPosition, Vector2(4, -60));
  EXPECT_TRUE(inScene->activeSelf());
  EXPECT_EQ(map->listGameHealthChangeHandlers.size(), 1u) << "listed once";
}

TEST_F(BarsTest, ReplacementBarEndsThePlayThroughItsOwnDeathEvent) {
  HealthBar* first = oldBar->GetComponent<HealthBar>();
  // Ties the first bar's death to the play. The swap has to do the same for the new bar, or
  // running out of health there would end nothing.
  gc->LinkHealthBar(first);
  selection.loaded = CustomBar("NeonBar", nullptr);
  Load();
  HealthBar* now = gc->Health().healthBarWidget.get();
  ASSERT_TRUE(now && now != first);
  EXPECT_FLOAT_EQ(gc->Health().healthBar->currentHealth(), 12) << "the play reads the new bar";
  gc->gameState = GameState::PLAYING;
  // The new bar took over 12 health, so 100 empties it. The call is made on the widget itself, so
  // the game over can come only from that bar's own event.
  now->Decrease(100);
  EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
}

TEST_F(BarsTest, CachedBarIsTakenAndNoChoiceKeepsTheDefault) {
  // With no choice made, the load ends and leaves the default bar in place; the second half of the
  // test relies on that same bar still being there.
  selection.custom = false;
  Load();
  EXPECT_EQ(gc->Health().healthBarWidget->gameObject(), oldBar);

  selection.custom = true;
  GameObject* cached = CustomBar("Cached", nullptr);
  selection.cached = cached;
  Load();
  // The cached bar is noted on the map, while the bar in use is checked only for no longer being
  // the default.
  EXPECT_EQ(map->healthBarCustom.get(), cached);
  EXPECT_EQ(selection.progressSteps, 0) << "the cache spares the load";
  EXPECT_NE(gc->Health().healthBarWidget->gameObject(), oldBar);
}

TEST_F(BarsTest, LevelTimeBarReplacesTheDisplaysAndIsPlacedUnderTheHealthBar) {
  GameObject* templ = GameObject::CreateUI("LevelTimeBar");
  templ->AddComponent<MusicTimeBar>();
  templ->AddComponent<ShowAnimation>();
  templ->SetActive(false);
  map->timeBarCustom = Ref<GameObject>(templ);
  HealthBar* health = gc->Health().healthBarWidget.get();
  health->timeBarTransformPosition = Ref<Transform>(Create("TimeBarSpot")->transform());
  // An offset from the health bar's own entry position: -50 and -30 give the -80 expected below.
  health->timeBarPosition = Vector3(0, -30, 0);
  oldBar->AddComponent<ShowAnimation>()->set_DefaultPosition(Vector3(0, -50, 0));
  Ref<GameObject> oldRef(oldTime);

  gc->ApplyCustomTimeBar();

  // The play's own reference is cleared, so the new time bar is reached through slot 2 of the
  // start list.
  EXPECT_EQ(gc->Wiring().timeBar, nullptr);
  GameObject* entry = screens.listStartGame[2].get();
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry, oldTime);
  EXPECT_EQ(entry->transform()->parent(), hud->transform());
  EXPECT_FALSE(entry->activeSelf());
  auto* show = entry->GetComponent<ShowAnimation>();
  EXPECT_EQ(show->DefaultPosition(), Vector3(0, -80, 0));
  EXPECT_GE(show->playCount, 1) << "the entry is replayed";
  // The old time bar is looked at only after a frame has run, whereas the old health bar is
  // expected to be gone as soon as its load ends.
  RunFrames(1);
  EXPECT_EQ(oldRef, nullptr);
}

TEST_F(BarsTest, LevelWithoutTimeBarKeepsItsOwnAtTheHealthBarsSpot) {
  HealthBar* health = gc->Health().healthBarWidget.get();
  gc->MarkGameStarted(true);
  // Hidden first, so that both outcomes can be seen: without a spot it stays hidden, with one it
  // is placed and shown because the play has started.
  oldTime->SetActive(false);
  // Without a spot on the health bar the time bar stays where it is.
  gc->ApplyCustomTimeBar();
  EXPECT_EQ(gc->Wiring().timeBar->gameObject(), oldTime);
  EXPECT_FALSE(oldTime->activeSelf());

  health->timeBarTransformPosition = Ref<Transform>(Create("TimeBarSpot")->transform());
  health->timeBarPosition = Vector3(0, -30, 0);
  oldBar->transform()->localPosition = Vector3(5, 100, 0);
  gc->ApplyCustomTimeBar();
  EXPECT_EQ(gc->Wiring().timeBar->gameObject(), oldTime);
  EXPECT_TRUE(oldTime->activeSelf());
  // The health bar stands at (5, 100) and the offset is (0, -30), which gives (5, 70).
  EXPECT_EQ(oldTime->transform()->position(), Vector3(5, 70, 0));
}

// Song time moves only when a test sets it, so the number of frames run has no effect on the texts
// checked.
class SteppedMusic : public ChartPlayMusic {
 public:
  float now = 0;
  double GetCurrentTimePlay() override { return now; }
};

TEST_F(BarsTest, TimeBarFollowsTheSongTimeWhilePlaying) {
  SteppedMusic stepped;
  gc->musicController = &stepped;
  stepped.songLength = 100;
  PlayerDataStore::ThisRun().debugMode = true;
  GameObject* songBar = GameObject::CreateUI("SongBar", hud->transform());
  auto* slider = GameObject::CreateUI("Slider", songBar->transform())->AddComponent<Slider>();
  auto* left = GameObject::CreateUI("Left", songBar->transform())->AddComponent<Text>();
  auto* played = GameObject::CreateUI("Played", songBar->transform())->AddComponent<Text>();
  auto* skip = GameObject::CreateUI("Skip", songBar->transform());
  MusicTimeBar* bar = songBar->AddComponent<MusicTimeBar>();
  ASSERT_TRUE(engine::Dependencies::OfScene().Provide<INoteHost>(gc));  // as the play scene hands its play down
  bar->buttonSkipTime = skip;
  bar->sliderTime = slider;
  bar->txtTimeLeft = left;
  bar->txtTime = played;
  gc->gameState = GameState::PREPARING;
  // A time well into the song, so that a bar which did not wait for PLAYING would show it.
  stepped.now = 30;
  RunFrames(2);
  EXPECT_EQ(left->text, "00:00") << "still before the play";
  EXPECT_EQ(slider->value(), 0);
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_TRUE(played->gameObject()->activeSelf()) << "debug mode shows the time played";

  gc->gameState = GameState::PLAYING;
  struct Case {
    float time;
    float slider;
    std::string left, played;
  };
  // The song lasts 100 s. At 12.37 there are 87.63 left, rounded up to 88 and shown as 01:28; at
  // 99.75 the last quarter second still shows 01. The time played is cut to one decimal and not
  // rounded, so 99.75 gives 99.7, and a whole 41 has no decimals. The slider is the time divided
  // by the length.
  for (const Case& c : {Case{12.37f, 0.1237f, "01:28", "12.3"}, Case{38.5f, 0.385f, "01:02", "38.5"},
                        Case{41.0f, 0.41f, "59", "41"}, Case{99.75f, 0.9975f, "01", "99.7"}}) {
    stepped.now = c.time;
    RunFrames(1);
    EXPECT_NEAR(slider->value(), c.slider, 1e-4) << c.time;
    EXPECT_EQ(left->text, c.left) << c.time;
    EXPECT_EQ(played->text, c.played) << c.time;
  }
  gc->gameState = GameState::PAUSE;
  stepped.now = 10;
  RunFrames(1);
  // At 10 s a running bar would show 01:30; while paused it keeps the text of the last playing
  // frame.
  EXPECT_EQ(left->text, "01");
}

TEST_F(BarsTest, ClockTextOfWholeSeconds) {
  const std::vector<std::pair<long long, std::string>> cases = {
      {5, "05"}, {65, "01:05"}, {600, "10:00"}, {3725, "1:02:05"}, {3600, "1:00"}, {90061, "1:1:01:01"}};
  // Minutes appear from 60 s on, and hours and days are written without a leading zero: 90061 is
  // 86400 + 3600 + 60 + 1, which gives 1:1:01:01.
  for (const auto& [s, text] : cases) EXPECT_EQ(MusicTimeBar::FormatSeconds(s), text) << s;
}

}  // namespace
}  // namespace game
