// The note colour picker, the avatar picker, the menu closer, the regular
// event button, the testers' console commands and play buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/LevelState.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/NoteThemeData.h"
#include "content/songs/SongData.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelServices.h"
#include "core/play/session/PlaySession.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/render/AnimatorController.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SlotRestore.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/toolkit/ColorPicker.h"
#include "ui/toolkit/DebugList.h"
#include "ui/toolkit/InGameDebugController.h"
#include "ui/toolkit/NormalPlayerUI.h"
#include "ui/toolkit/RegularEventButtonController.h"
#include "ui/toolkit/RemoteConfigLoad.h"
#include "ui/toolkit/SceneController.h"
#include "ui/toolkit/UIManager.h"

namespace game {
using namespace engine;
namespace {

// The name is what marks a sprite in these tests: assertions read it back to see which sprite
// reached which image, as the picture itself is the same 4 by 4 square each time.
std::shared_ptr<Sprite> NamedSprite(const std::string& name) {
  auto s = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
  s->name = name;
  return s;
}

// Each test starts with an empty scene and one LevelController. The base set-up runs first, then
// the scene is built, and only then is the controller created, so that it belongs to the new
// scene.
class KitPanelsTest : public SceneFlowTest {
 protected:
  // The avatar test overwrites the static SceneFlowServices::ads and does not put it back itself,
  // so this guard has to be a member that outlives the test body.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    SceneFlowTest::SetUp();
    BuildScene("Panels", [] {});
    level = GameObject::Create("LevelController")->AddComponent<LevelController>();
  }
  // Owned by its scene object, not by the fixture. Tests swap its song data, weeks or event
  // service before they make the panel that reads them.
  LevelController* level = nullptr;
};

// ---- note colour picker ----

ColorPicker* MakePicker(NoteThemeData*& theme) {
  // Builds by hand what a scene would hold. Index i means the same lane in the box's sprites, the
  // icon images and the selection marks, so the three lists must keep equal length and order.
  GameObject* t = GameObject::Create("Theme");
  theme = t->AddComponent<NoteThemeData>();
  GameObject* note = GameObject::Create("short", t->transform());
  auto* box = note->AddComponent<BoxBase>();
  for (int i = 0; i < 4; ++i) box->iconSpriteList.push_back(NamedSprite("lane" + std::to_string(i)));
  theme->shortNote = note;
  GameObject* panel = GameObject::CreateUI("Picker");
  auto* p = panel->AddComponent<ColorPicker>();
  p->container = panel;
  for (int i = 0; i < 4; ++i) {
    p->listNotesIcon.emplace_back(GameObject::CreateUI("icon", panel->transform())->AddComponent<Image>());
    p->listNotesSelected.emplace_back(GameObject::CreateUI("mark", panel->transform()));
  }
  // Pointers to the three members let one loop build and wire the sliders. The order red, green,
  // blue carries no meaning here, as each slider lands in its own named field.
  Ref<Slider>* slots[3] = {&p->rSlider, &p->gSlider, &p->bSlider};
  for (Ref<Slider>* s : slots) {
    auto* slider = GameObject::CreateUI("slider", panel->transform())->AddComponent<Slider>();
    // The range of 0 to 1 is that of a colour channel, so a slider value of 0.25 is stored as 0.25
    // without scaling.
    slider->set_minValue(0);
    slider->set_maxValue(1);
    // The test never calls OnColorChangedSlider itself. Moving a slider with set_value reaches the
    // picker through this listener.
    slider->onValueChanged.AddPersistentListener(p, &ColorPicker::OnColorChangedSlider, "OnColorChangedSlider");
    *s = slider;
  }
  return p;
}

// Follows one edit through the settings. A key joins channel, theme and lane: green of theme T on
// lane 2 is NOTE-Color-G-T_2, so neither another lane nor another theme can share it.
TEST_F(KitPanelsTest, ColorPickerKeysPerThemeAndLane) {
  NoteThemeData* theme = nullptr;
  ColorPicker* p = MakePicker(theme);
  p->OpenCustomNoteColorDetail(theme, "T");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p->listNotesIcon[static_cast<size_t>(i)]->sprite->name, "lane" + std::to_string(i));
    EXPECT_EQ(p->listNotesIcon[static_cast<size_t>(i)]->color, Color(1, 1, 1, 1)) << "never stored: white";
  }
  EXPECT_FLOAT_EQ(p->rSlider->value(), 1);
  EXPECT_TRUE(p->listNotesSelected[0]->activeSelf());

  p->OnSelectNote(2);
  EXPECT_TRUE(p->listNotesSelected[2]->activeSelf());
  EXPECT_FALSE(p->listNotesSelected[0]->activeSelf());
  p->gSlider->set_value(0.25f);
  // The default of -1 lies outside the channel range, so a key that was never written cannot pass
  // for a stored value.
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-G-T_2", -1), 0.25f);
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-R-T_2", -1), 1) << "the lane's other channels are written too";
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-B-T_2", -1), 1);
  EXPECT_EQ(p->listNotesIcon[2]->color, Color(1, 0.25f, 1, 1));
  // Here the default is 1, so the check holds whether lane 0 has no key or has white stored.
  // Either way it shows as white.
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-G-T_0", 1), 1) << "the lane left keeps its colour";

  p->OnSelectNote(0);
  EXPECT_FLOAT_EQ(p->gSlider->value(), 1) << "sliders move to the lane's colour";
  // Selecting lane 0 moved the green slider from 0.25 to 1. That move must not be written to the
  // lane being left, or lane 2 would lose its colour here.
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-G-T_2", -1), 0.25f);

  // Lane 2 is selected again before closing, so that the index found after reopening can be told
  // from a fresh start at lane 0.
  p->OnSelectNote(2);
  p->CloseCustomNoteColorDetail();
  EXPECT_FALSE(p->container->activeSelf());
  p->OpenCustomNoteColorDetail(theme, "U");
  EXPECT_EQ(p->selectedNoteIndex, 2) << "reopens on the lane last edited";
  EXPECT_EQ(p->listNotesIcon[2]->color, Color(1, 1, 1, 1)) << "another theme keeps its own colours";
  p->OpenCustomNoteColorDetail(theme, "T");
  EXPECT_EQ(p->listNotesIcon[2]->color, Color(1, 0.25f, 1, 1));
  // GetNoteColor takes theme and lane already joined, the same ending as the keys above, and
  // gathers the three channels into one opaque colour.
  EXPECT_EQ(PlayerDataStore::GetNoteColor("T_2"), Color(1, 0.25f, 1, 1)) << "what the play screens read";
}

// ---- avatar picker ----

TEST_F(KitPanelsTest, AvatarPickerPreselectsTheStoredIconAndStoresAChoice) {
  // Counts the requests and drops both callbacks. A choice must therefore be stored without
  // waiting for the ad to report back.
  struct RecordingAds : game::test::SceneAdsDouble {
    int shown = 0;
    void ShowAdsAndLoading(bool isMain, std::function<void(bool)>, std::function<void()>) override {
      EXPECT_TRUE(isMain);
      ++shown;
    }
  };
  auto ads = std::make_shared<RecordingAds>();
  SceneFlowServices::ads = ads;
  level->songData = std::make_shared<SongData>();
  for (const char* name : {"hero-icon", "rival-icon", "pal-icon"})
    level->songData->AddCharacterIconData(NamedSprite(name), name, "", "", "", "", "");
  // The icons were added in the order hero, rival, pal, so the stored id stands at index 2, a
  // value the dropdown would not show by merely starting at the first entry.
  Settings::SetString("PlayerAvatarIdKey", "pal-icon");
  // The fields are filled before the caller runs a frame, since the options and the preselected
  // value are looked for right after that first frame.
  auto make = [this] {
    GameObject* go = GameObject::CreateUI("Avatar");
    auto* ui = go->AddComponent<NormalPlayerUI>();
    ui->level = level;
    ui->dropdownAvatar = GameObject::CreateUI("list", go->transform())->AddComponent<Dropdown>();
    return ui;
  };
  NormalPlayerUI* first = make();
  RunFrame();
  ASSERT_EQ(first->dropdownAvatar->options.size(), 3u);
  EXPECT_EQ(first->dropdownAvatar->value(), 2);
  EXPECT_EQ(ads->shown, 0) << "the preselection asks for nothing";

  first->dropdownAvatar->set_value(1);
  EXPECT_EQ(Settings::GetString("PlayerAvatarIdKey"), "rival-icon");
  EXPECT_EQ(ads->shown, 1);

  // A second panel shares the first one's icons, whatever the song data says now.
  level->songData = std::make_shared<SongData>();
  // The stored id now matches none of the three shared icons. The value must be -1, as 0 would
  // look like a choice of the first icon.
  Settings::SetString("PlayerAvatarIdKey", "nobody");
  NormalPlayerUI* second = make();
  RunFrame();
  EXPECT_EQ(second->dropdownAvatar->options.size(), 3u);
  EXPECT_EQ(second->dropdownAvatar->value(), -1) << "no icon matches";
}

// ---- menu closer ----

TEST_F(KitPanelsTest, CloseMenuSetsTheCloseTriggerAndShowsTheGameInterface) {
  GameObject* go = GameObject::CreateUI("Menu");
  auto* ui = go->AddComponent<UIManager>();
  // The Close parameter has to exist as a trigger on the controller that CloseMenu drives, so it
  // is added before the controller is given to the animator.
  auto states = std::make_shared<AnimatorController>();
  states->AddState("Open", std::make_shared<AnimationClip>("Open", 1.0f, true));
  states->AddParameter("Close", AnimatorControllerParameterType::Trigger);
  ui->menuAnim = go->AddComponent<Animator>();
  ui->menuAnim->set_runtimeAnimatorController(states);
  ui->gameUI = GameObject::CreateUI("GameUI");
  ui->gameUI->SetActive(false);
  EXPECT_EQ(UIManager::Instance(), ui);
  // With the interface hidden both before and after this call, its showing later can only come
  // from CloseMenu.
  ui->ShowHUD(false);
  EXPECT_FALSE(ui->gameUI->activeSelf());
  // Two calls in a row must set the trigger twice: closing does not remember that it has already
  // been asked.
  ui->CloseMenu();
  ui->CloseMenu();
  EXPECT_TRUE(ui->gameUI->activeSelf());
  // Counts the recorded calls rather than reading the parameter, because a trigger that is set
  // twice looks the same as one set once.
  int triggers = 0;
  for (const AnimatorCall& call : ui->menuAnim->calls())
    if (call.method == "SetTrigger" && call.name == "Close") ++triggers;
  EXPECT_EQ(triggers, 2);
}

// ---- regular event button ----

class ModeScreen : public SceneController {
 public:
  std::string TypeName() const override { return "ModeScreen"; }
};

// Answers with the same event whatever type is asked for, null until a test sets one. The event
// belongs to the shared pointer, so a raw pointer handed out lasts only while that event is kept.
struct Events : IEventService {
  std::shared_ptr<EventDataMaster> active;
  std::vector<std::string> selected;
  const EventDataMaster* currentEvent() const override { return nullptr; }
  std::vector<std::string> GetActiveEventWeekIds() const override { return {}; }
  const EventDataMaster* GetActiveEvent(EventDataMaster::EventType) const override { return active.get(); }
  void SelectEvent(const std::string& id) override { selected.push_back(id); }
};

TEST_F(KitPanelsTest, RegularEventButtonShowsOnlyARunningEventAndLeadsIntoIt) {
  auto events = std::make_shared<Events>();
  level->eventService = events;
  // The click ends in a scene change, so the target scene needs a builder registered under the
  // name the button loads.
  SceneManager::Register(SceneController::SCENE_EVENT_REGULAR, [] { GameObject::Create("EventScene"); });
  GameObject::Create("ModeScreen")->AddComponent<ModeScreen>();
  // The banner flag hides the button too, as shown further down. It starts at 0 so that the first
  // button is hidden by the missing event alone.
  GameConfig::LOCAL_ADS_BANNER_ENABLE = 0;

  auto make = [this] {
    GameObject* go = GameObject::CreateUI("EventButton");
    auto* b = go->AddComponent<RegularEventButtonController>();
    b->level = level;
    b->eventNameText = GameObject::CreateUI("name", go->transform())->AddComponent<Text>();
    return b;
  };
  RegularEventButtonController* none = make();
  RunFrame();
  EXPECT_FALSE(none->gameObject()->activeSelf()) << "no event";
  // A click that still arrives at the hidden button must do nothing, since there is no event whose
  // id could be selected.
  none->OnClick();
  EXPECT_TRUE(events->selected.empty());
  // The first button is removed, with a frame for the removal to finish, so that the steps below
  // concern only the second.
  Object::Destroy(none->gameObject());
  RunFrame();

  events->active = std::make_shared<EventDataMaster>();
  events->active->eventId = "spring";
  events->active->eventName = "Spring rally";
  events->active->eventDescription = "Play the rally songs";
  RegularEventButtonController* b = make();
  RunFrame();
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_EQ(b->eventNameText->text, "Spring rally");

  GameConfig::LOCAL_ADS_BANNER_ENABLE = 1;  // a later configuration turns the banner on
  // Raising the event makes the button look at the flag again: 1 hides it, 0 shows it. The second
  // half needs the handler to stay attached while the button is inactive, or it could never come
  // back.
  RemoteConfigLoad::OnRemoteConfigLoad().Invoke();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  GameConfig::LOCAL_ADS_BANNER_ENABLE = 0;
  RemoteConfigLoad::OnRemoteConfigLoad().Invoke();
  ASSERT_TRUE(b->gameObject()->activeSelf());

  b->OnClick();
  // The event is selected within the click itself, while the scene change may take many frames and
  // is waited for below.
  EXPECT_EQ(events->selected, std::vector<std::string>{"spring"});
  EXPECT_TRUE(
      RunUntil([] { return SceneManager::GetActiveScene().name == SceneController::SCENE_EVENT_REGULAR; }, 2000));
  RemoteConfigLoad::OnRemoteConfigLoad().Invoke();  // the closed screen's button is gone from the handlers
}

// ---- testers' console commands ----

TEST_F(KitPanelsTest, StoryWeekCommandUnlocksTheWeeksThatExistInADebugBuild) {
  level->weeksInfo.clear();  // in place of the shipped catalogue's weeks
  // The gap at 2 is deliberate. The command "uw 2" covers weeks 0 to 2, finds w0 and w1, passes
  // over the number that has no week, and must not reach w3.
  for (int week : {0, 1, 3}) {
    WeekInfo info;
    info.week = week;
    info.weekId = "w" + std::to_string(week);
    level->weeksInfo.push_back(info);
  }
  // The commands act on the play of the scene on show.
  GameObject::Create("DebugTools")->AddComponent<DebugList>();
  // Provided to the scene as a raw pointer, so this local has to stay alive for as long as
  // commands are executed.
  const auto session = std::make_shared<PlaySession>(level);
  engine::Dependencies::OfScene().Provide<PlaySession>(session.get());
  platform::DebugConsole console;
  console.debugMode = true;
  DebugList::RegisterCommands(console, 1);
  // The count and the entry at index 1 pin the command list and its order. Adding or moving a
  // command means changing these lines.
  ASSERT_EQ(console.commands().size(), 11u);
  EXPECT_EQ(console.commands()[1].word, "uw");
  EXPECT_EQ(console.commands()[1].methodName, "UnlockStoryModeWeek");

  ASSERT_EQ(console.Execute("uw 2"), platform::ConsoleResult::Done);
  for (const char* w : {"w0", "w1"}) {
    EXPECT_EQ(Settings::GetInt(std::string("WeekComplete-") + w + "-StoryMode"), 1) << w;
    EXPECT_EQ(Settings::GetInt(std::string("WeekUnlock-") + w + "-StoryMode"), 1) << w;
  }
  EXPECT_FALSE(Settings::HasKey("WeekUnlock-w3-StoryMode"));
  // The number typed is stored as it stands, 2, although no week 2 exists.
  EXPECT_EQ(Settings::GetInt(LevelState::EventId() + "current-week-unlock", -1), 2);

  ASSERT_EQ(console.Execute("un 0"), platform::ConsoleResult::Done);
  // The same week in the note-up mode has a key of its own, so unlocking it is a separate command.
  EXPECT_EQ(Settings::GetInt("WeekUnlock-w0-StoryModeNoteUp"), 1);

  ASSERT_EQ(console.Execute("kc 0"), platform::ConsoleResult::Done);
  // Zero switches the flag on and -1 switches it off. The flag is read through a static function,
  // so the second command also leaves it off for later tests.
  EXPECT_TRUE(GameController::DebugNotDie());
  ASSERT_EQ(console.Execute("kc -1"), platform::ConsoleResult::Done);
  EXPECT_FALSE(GameController::DebugNotDie());

  ASSERT_EQ(console.Execute("dsc 250"), platform::ConsoleResult::Done);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 250);

  // Day first, and in the invariant culture, so that the separators are those the command parses
  // whatever the machine's locale.
  const std::string tomorrow =
      (DateTime::Now() + TimeSpan::FromDays(1)).ToString("dd/MM/yyyy HH:mm:ss", Culture::Invariant);
  ASSERT_EQ(console.Execute("dct " + tomorrow), platform::ConsoleResult::Done);
  const double ticks = std::stod(Settings::GetString("debug-offset-time"));
  // A tick is 100 nanoseconds, so a day is 86,400 seconds times 10,000,000, or 864,000,000,000.
  // The 30 seconds of tolerance cover the dropped fraction of a second and the time until the
  // command reads the clock.
  EXPECT_NEAR(ticks, 864000000000.0, 30 * 1e7);
  EXPECT_FALSE(DebugList::DebugChangeTime("2026-01-01 10:00:00"));
  EXPECT_EQ(std::stod(Settings::GetString("debug-offset-time")), ticks) << "a bad form stores nothing";
  ASSERT_EQ(console.Execute("drt"), platform::ConsoleResult::Done);
  EXPECT_EQ(Settings::GetString("debug-offset-time", "x"), "");

  Settings::SetString("greeting", "hello");
  LogCapture log;
  ASSERT_EQ(console.Execute("dgpp greeting"), platform::ConsoleResult::Done);
  // The command is not told the type of the key, so it prints the value read in all three ways.
  // The text "hello" reads as 0 for both numbers.
  EXPECT_TRUE(log.Contains("(int)greeting=0"));
  EXPECT_TRUE(log.Contains("(float)greeting=0"));
  EXPECT_TRUE(log.Contains("(string)greeting=hello"));
  // Taken after the output of dgpp, so any line added by the two duac commands would change the
  // count. They still answer Done.
  const size_t lines = log.Lines().size();
  ASSERT_EQ(console.Execute("duac 10"), platform::ConsoleResult::Done);
  ASSERT_EQ(console.Execute("duac -1"), platform::ConsoleResult::Done);
  EXPECT_EQ(log.Lines().size(), lines) << "an unknown kind logs nothing";
}

// A play that counts the testers' character changes asked of it.
class CountingPlay : public GameController {
 public:
  int changes = 0;
  // Replaces the real change of character with a count, which also shows which of the two plays a
  // tap has reached.
  void DebugChangeCharacter() override { ++changes; }
};

// The play buttons keep the play they found: taps in a steady tree walk
// nothing, and a play handed down nearer after a tap gets the next one.
TEST_F(KitPanelsTest, TheTestersPlayButtonsKeepTheirPlayUntilANearerOneIsHandedDown) {
  // Must be made before the flag is first changed: it holds the value found now and puts it back
  // when the test ends, even after a failed assertion.
  engine::SlotRestore keep{DebugBuild::toolsEnabled};
  DebugBuild::toolsEnabled = 1;
  auto* play = GameObject::Create("Play")->AddComponent<CountingPlay>();
  engine::Dependencies::OfScene().Provide<GameController>(play);
  GameObject* tools = GameObject::Create("DebugTools", play->transform());
  auto* buttons = tools->AddComponent<InGameDebugController>();
  buttons->DebugChangeCharacter();
  // Read after the first tap, which may search the tree. The second tap must be counted by the
  // play and yet leave this number as it is.
  const uint64_t walks = engine::Dependencies::walks();
  buttons->DebugChangeCharacter();
  EXPECT_EQ(play->changes, 2);
  EXPECT_EQ(engine::Dependencies::walks(), walks) << "a second tap asks what the first found";

  auto* nearer = GameObject::Create("Nearer")->AddComponent<CountingPlay>();
  // Provided on the tools object itself, this play is nearer than the one provided for the scene.
  // A play kept from an earlier tap must give way, so the old count stays at 2.
  engine::Dependencies::On(*tools).Provide<GameController>(nearer);
  buttons->DebugChangeCharacter();
  EXPECT_EQ(nearer->changes, 1);
  EXPECT_EQ(play->changes, 2);

  DebugBuild::toolsEnabled = 0;
  // The same component that worked a moment ago now does nothing, so the flag is read at each tap
  // and not once at creation.
  buttons->DebugChangeCharacter();
  EXPECT_EQ(nearer->changes, 1) << "release builds leave the buttons without effect";
}

TEST_F(KitPanelsTest, ReleaseBuildsRegisterNoCommand) {
  platform::DebugConsole console;
  // The zero passed in decides alone. The console's own debug mode is not touched here.
  DebugList::RegisterCommands(console, 0);
  EXPECT_TRUE(console.commands().empty());
}

}  // namespace
}  // namespace game
