// The mixer's slots, tray icons and loop characters against a recording
// double of the music-loop mode the scene hands down: which clip a loop plays, when each
// animation of a list starts, how placing and releasing move characters,
// and what a variant switch does with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "ui/music_loop/IMusicLoopMode.h"
#include "ui/music_loop/LoopCharacterIcon.h"
#include "ui/music_loop/LoopCharacterSlot.h"

using namespace engine;
using namespace game;

namespace {

// Records the animations it is told to play, with the time of each.
class TimedLoopCharacter : public CopyableComponent<TimedLoopCharacter, LoopCharacter> {
 public:
  std::string TypeName() const override { return "TimedLoopCharacter"; }
  // Held through a shared pointer, so a member-wise copy of the component adds to the same list as
  // its source.
  std::shared_ptr<std::vector<std::pair<std::string, float>>> played =
      std::make_shared<std::vector<std::pair<std::string, float>>>();
  void PlayAnimationByName(const std::string& name) override { played->push_back({name, Time::time()}); }
};

// What the mode does with its slots, as far as the slots rely on it.
class RecordingMode : public IMusicLoopMode {
 public:
  // Filled by the fixture from left to right. That order decides which slot is found first when
  // searching for a selected or an empty one.
  std::vector<LoopCharacterSlot*> slots;
  std::vector<std::string> added;  // object names of ordinary placements
  int horror = 0, normal = 0;
  // Runs inside OnHorror, while the slot that caused the switch is still in its call. A test can
  // thus place characters in the middle of a switch, as the mode would.
  std::function<void()> onHorror;
  void OnAddCharacter(LoopCharacter* c, LoopCharacterSlot*) override { added.push_back(c->gameObject()->name); }
  void OnHorror() override {
    // Counted before the hook, so a switch started again from inside the hook would show up as a
    // second one.
    ++horror;
    if (onHorror) onHorror();
  }
  void OnNormal() override { ++normal; }
  void UnSelectAll() override {
    for (auto* s : slots) s->UnSelect();
  }
  LoopCharacterSlot* GetSelectedSlot() override {
    for (auto* s : slots)
      if (s->IsSelected()) return s;
    return nullptr;
  }
  // Takes the first slot that holds its default character, counted from the left and not from the
  // selected one. If every slot is taken the loop ends without touching the selection, so the
  // current slot stays selected.
  void SelectNextSlot() override {
    for (auto* s : slots)
      if (s->IsDefaultCharacter()) {
        // All are cleared first, which keeps at most one slot selected.
        UnSelectAll();
        s->Select();
        return;
      }
  }
  void OnSelectSlot(LoopCharacterSlot*) override {}
  void RemoveMusic(LoopCharacterSlot*) override {}
};

// Sets up two slots side by side, each with the same placeholder, and a recording mode that the
// scene hands down to them.
class MusicLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mode = std::make_shared<RecordingMode>();
    // The scene is given a plain pointer, so the fixture's shared pointer has to keep the mode
    // alive while slots may ask for it. It is provided before the first slot exists.
    engine::Dependencies::OfScene().Provide<IMusicLoopMode>(mode.get());
    placeholder = Template("empty", nullptr);
    for (int i = 0; i < 2; ++i) {
      GameObject* go = GameObject::Create("Slot" + std::to_string(i));
      go->transform()->set_position(Vector3(static_cast<float>(i) * 2, 0, 0));
      auto* slot = go->AddComponent<LoopCharacterSlot>();
      slot->defaultCharacter = placeholder;
      slot->gSelected = GameObject::Create("Marker", go->transform());
      slot->gSelected->SetActive(false);
      slot->audioSource = go->AddComponent<AudioSource>();
      mode->slots.push_back(slot);
    }
    // Lets the slots start, and each then places its placeholder. That is why the mode's list of
    // placements begins with two entries named "empty".
    RunFrames(2);
  }
  void TearDown() override {
    // One test turns this on in the run's shared data, so it is reset here for whichever test
    // comes next.
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  // Makes an inactive character to copy from. A character placed on a slot keeps the template's
  // name, which is what On and the recorded placements compare.
  LoopCharacter* Template(const std::string& name, std::shared_ptr<MusicLoopData> loops) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* c = go->AddComponent<LoopCharacter>();
    c->musicLoop = std::move(loops);
    c->icon = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100);
    // A separate sprite from the one above, so a test can tell by pointer whether an icon shows
    // the normal picture or the one for a released character.
    c->iconDie = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100);
    c->spriteRenderer = go->AddComponent<SpriteRenderer>();
    return c;
  }
  // The icon's object is active from the start, and its fields are filled after the component is
  // added. Callers run a frame afterwards to let it start with both set.
  LoopCharacterIcon* Icon(LoopCharacter* character) {
    GameObject* go = GameObject::CreateUI("Icon-" + character->gameObject()->name);
    auto* icon = go->AddComponent<LoopCharacterIcon>();
    icon->character = character;
    icon->icon = go->AddComponent<Image>();
    return icon;
  }
  // Clips are named after their index, "clip0" onwards, so a check on the name tells which
  // position of the list was played.
  static std::shared_ptr<MusicLoopData> Loops(int n) {
    auto data = std::make_shared<MusicLoopData>();
    for (int i = 0; i < n; ++i)
      data->musicLoops.push_back(std::make_shared<AudioClip>("clip" + std::to_string(i), 100, 1, 22050));
    return data;
  }
  // Gives the name "empty" for a slot with its placeholder and an empty string for one with no
  // character at all.
  static std::string On(LoopCharacterSlot* slot) { return slot->character ? slot->character->gameObject()->name : ""; }

  std::shared_ptr<RecordingMode> mode;
  LoopCharacter* placeholder = nullptr;
};

// A slot asks its ancestors for the mode: one under a subtree of its own
// mode reports there, and one in a scene without a mode names itself.
TEST_F(MusicLoopTest, ASlotReportsToTheModeAboveItAndNamesAMissingOne) {
  RecordingMode own;
  GameObject* stage = Create("OwnStage");
  // Provided on the stage object and not on the scene, so a slot below it finds this mode first,
  // although the scene has one as well.
  engine::Dependencies::On(*stage).Provide<IMusicLoopMode>(&own);
  GameObject* go = Create("OwnSlot", stage->transform());
  auto* slot = go->AddComponent<LoopCharacterSlot>();
  slot->SetCharacter(Template("dancer", Loops(1)));
  // The list holds the dancer alone, with no placeholder before it: no frame has run, so the slot
  // has not started.
  EXPECT_EQ(own.added, std::vector<std::string>{"dancer"});
  EXPECT_EQ(std::count(mode->added.begin(), mode->added.end(), "dancer"), 0) << "the scene's mode heard nothing";

  SceneManager::Register("MusicLoopWithoutMode", [] {});
  // Loading a scene that provides nothing removes the mode the fixture handed down, so the slot
  // made next has nobody to ask.
  ASSERT_TRUE(SceneManager::LoadSceneNow("MusicLoopWithoutMode"));
  LogCapture log;
  auto* alone = Create("LoneSlot")->AddComponent<LoopCharacterSlot>();
  alone->OnClick();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "IMusicLoopMode is not handed down to LoneSlot"));
}

TEST_F(MusicLoopTest, ALoopNumberPlaysItsClipInTurnAndACharacterWithoutClipsStaysSilent) {
  LoopCharacter* two = Template("drummer", Loops(2));
  LoopCharacterSlot* slot = mode->slots[0];
  slot->SetCharacter(two);
  struct Case {
    int loop;
    const char* clip;
  };
  // The loop number modulo the number of clips gives the index. With two clips, loop 1 plays
  // clip1, loop 2 wraps to clip0 and loop 3 is back at clip1.
  for (const Case& c : {Case{1, "clip1"}, Case{2, "clip0"}, Case{3, "clip1"}, Case{4, "clip0"}}) {
    slot->PlayMusic(c.loop);
    ASSERT_NE(slot->audioSource->clip(), nullptr);
    EXPECT_EQ(slot->audioSource->clip()->name, c.clip) << "loop " << c.loop;
    EXPECT_TRUE(slot->audioSource->isPlaying());
  }
  slot->audioSource->Stop();
  // Emptied by hand so that a null clip further down proves PlayMusic assigned nothing, and not
  // that an old clip had gone away.
  slot->audioSource->set_clip(nullptr);
  // The data object exists but its list is empty, so there is no count to divide by. The slot must
  // stay silent and not pick an index.
  slot->SetCharacter(Template("hummer", std::make_shared<MusicLoopData>()));
  slot->PlayMusic(1);
  EXPECT_EQ(slot->audioSource->clip(), nullptr);
  EXPECT_FALSE(slot->audioSource->isPlaying());

  slot->SetMute(true);  // a muted slot keeps playing in step, at volume 0
  // Placed while the slot is muted: the mute belongs to the slot, so a new character does not end
  // it.
  slot->SetCharacter(two);
  slot->PlayMusic(1);
  EXPECT_TRUE(slot->audioSource->isPlaying());
  EXPECT_EQ(slot->audioSource->volume, 0);
  slot->ToggleMute();
  EXPECT_EQ(slot->audioSource->volume, 1);
  // Unmuting also leaves the character fully opaque, so the picture agrees with the sound.
  EXPECT_EQ(slot->character->spriteRenderer->color.a, 1);
}

// A slot sings at the game's volume, a muted one not at all: with the volume
// turned to nothing the loop is silent.
TEST_F(MusicLoopTest, ASlotSingsAtTheGameVolume) {
  LoopCharacterSlot* slot = mode->slots[0];
  slot->SetCharacter(Template("drummer", Loops(2)));
  // Levels run from 0 to 10 and are heard as tenths, so level 3 gives 0.3.
  for (const auto& [level, heard] : {std::pair{0, 0.0f}, {3, 0.3f}, {10, 1.0f}}) {
    SCOPED_TRACE("volume level " + std::to_string(level));
    StoredSettings::SetVolumeLevel(level);
    slot->PlayMusic(1);
    // Holds at level 0 too: the loop runs on unheard, and does not stop.
    EXPECT_TRUE(slot->audioSource->isPlaying());
    EXPECT_NEAR(slot->audioSource->volume, heard, 1e-6);
    slot->SetMute(true);
    EXPECT_EQ(slot->audioSource->volume, 0);
    slot->SetMute(false);
    // Leaving mute returns to the level's volume, 0.3 for level 3, and not to full volume.
    EXPECT_NEAR(slot->audioSource->volume, heard, 1e-6);
  }
}

TEST_F(MusicLoopTest, TheAnimationTimelineCarriesTheLastEntryIntoTheNextRun) {
  GameObject* go = GameObject::Create("Dancer");
  auto* dancer = go->AddComponent<TimedLoopCharacter>();
  // The numbers are points on a timeline, not lengths of each animation: "step" plays at once and
  // "spin" follows when 1.2 seconds are reached.
  dancer->animationDatas = {{"step", 1.2f}, {"spin", 2.4f}};
  const float start = Time::time();
  dancer->PlayAnimationLoop(1);
  // At 60 frames a second the wait of 1.2 seconds takes about 72 frames; 400 is only the limit at
  // which the test gives up.
  RunUntil([&] { return dancer->played->size() == 2; }, 400);
  ASSERT_EQ(dancer->played->size(), 2u);
  EXPECT_EQ((*dancer->played)[0].first, "step");
  EXPECT_NEAR((*dancer->played)[0].second - start, 0, 1e-3);
  EXPECT_NEAR((*dancer->played)[1].second - start, 1.2f, 0.02f);

  // Two seconds, enough for the 1.2 seconds that remain between 1.2 and 2.4, so the first run is
  // over before the next begins.
  RunFrames(120);
  const float second = Time::time();
  dancer->PlayAnimationLoop(3);
  RunFrames(2);
  ASSERT_EQ(dancer->played->size(), 4u);
  // The first run ended at 2.4 and that value is carried over. The next wait becomes 1.2 - 2.4 =
  // -1.2, which is already past, so "spin" comes one frame after "step" and not 1.2 seconds later.
  EXPECT_NEAR((*dancer->played)[3].second - second, 1.0f / 60, 0.01f) << "1.2 - 2.4 waits only a frame";

  dancer->animationDatas2 = std::vector<AnimationData>{{"bow", 0.5f}};
  dancer->PlayAnimationLoop(2);
  RunFrames(1);
  EXPECT_EQ(dancer->played->back().first, "bow") << "even loops run the second list";
  dancer->PlayAnimationLoop(5);
  // No frame is run in between: the first animation of a list plays inside the call itself. Loop 5
  // is odd and goes back to the first list.
  EXPECT_EQ(dancer->played->back().first, "step");
}

TEST_F(MusicLoopTest, PlacingIntoAFullRowReleasesTheOccupantAndKeepsTheSlotSelected) {
  LoopCharacterIcon* a = Icon(Template("alto", Loops(1)));
  LoopCharacterIcon* b = Icon(Template("bass", Loops(1)));
  LoopCharacterIcon* c = Icon(Template("cello", Loops(1)));
  RunFrames(1);
  {
    PlayerDataStore::ThisRun().debugMode = true;
    LogCapture log;
    // No slot is selected yet, so the click has no target: it is logged and the icon stays
    // unselected, although both slots still hold placeholders.
    a->OnClick();
    EXPECT_TRUE(log.Contains("No empty slot"));
    EXPECT_EQ(a->state, IconState::UnSelected);
  }
  mode->slots[0]->OnClick();
  // Placing goes to the selected slot, and then the selection moves on to the next one that holds
  // a placeholder.
  a->OnClick();
  EXPECT_EQ(On(mode->slots[0]), "alto");
  EXPECT_TRUE(mode->slots[1]->IsSelected()) << "the next empty slot";
  b->OnClick();
  EXPECT_EQ(On(mode->slots[1]), "bass");
  EXPECT_TRUE(mode->slots[1]->IsSelected()) << "every slot taken: the last one stays selected";
  EXPECT_EQ(a->icon->sprite, a->character->icon);

  // The selected slot is occupied by "bass", whose icon is released first. It changes to its other
  // sprite and can be picked again.
  c->OnClick();
  EXPECT_EQ(On(mode->slots[1]), "cello");
  EXPECT_EQ(b->state, IconState::UnSelected);
  EXPECT_EQ(b->icon->sprite, b->character->iconDie);
  EXPECT_EQ(mode->slots[1]->icon.get(), c);

  a->OnClick();  // touched again: off the stage
  EXPECT_EQ(On(mode->slots[0]), "empty");
  EXPECT_TRUE(mode->slots[0]->IsDefaultCharacter());
  // The first two entries are the placeholders from the start. The "empty" before "cello" is the
  // release of "bass", and the last one is "alto" leaving, so an occupant always gives way to the
  // placeholder before anything new comes in.
  EXPECT_EQ(mode->added, (std::vector<std::string>{"empty", "empty", "alto", "bass", "empty", "cello", "empty"}));
}

TEST_F(MusicLoopTest, AVariantSwitchSwapsTheIconsAndNeverStartsAnotherFromInside) {
  LoopCharacter* day = Template("day", Loops(1));
  LoopCharacter* night = Template("night", Loops(1));
  night->isGlitch = true;
  // The two point at each other, so an icon can swap in either direction. The character "lone" has
  // no counterpart and shows what happens without one.
  day->swapCharacter = night;
  night->swapCharacter = day;
  LoopCharacter* lone = Template("lone", Loops(1));
  LoopCharacter* trigger = Template("siren", nullptr);
  trigger->isTurnOnHorror = true;
  LoopCharacter* calm = Template("calm", nullptr);
  calm->isTurnOffHorror = true;
  LoopCharacterIcon* dayIcon = Icon(day);
  LoopCharacterIcon* loneIcon = Icon(lone);
  RunFrames(1);
  mode->slots[0]->OnClick();
  dayIcon->OnClick();
  loneIcon->OnClick();

  // The mode's switch: every icon swaps; the placements it makes may carry switch flags.
  mode->onHorror = [&] {
    dayIcon->SwapCharacter(true);
    loneIcon->SwapCharacter(true);
    // This character carries the flag that switches back, yet inside a running switch it must be
    // treated as an ordinary placement.
    mode->slots[1]->SetCharacter(calm);
  };
  mode->added.clear();
  // Placed straight on the slot, without an icon. Its flag makes the slot call OnHorror, and the
  // hook does its work before this call returns.
  mode->slots[1]->SetCharacter(trigger);
  EXPECT_EQ(mode->horror, 1);
  EXPECT_EQ(mode->normal, 0) << "a placement inside the switch does not switch again";
  EXPECT_EQ(On(mode->slots[0]), "night");
  EXPECT_EQ(dayIcon->character.get(), night);
  EXPECT_EQ(loneIcon->state, IconState::UnSelected) << "no counterpart: it leaves the stage";
  // The swapped icon gives "empty" and then "night", the lone one only "empty", and the hook adds
  // "calm". The trigger is missing because it was reported as a switch and not as a placement.
  EXPECT_EQ(mode->added, (std::vector<std::string>{"empty", "night", "empty", "calm"}));

  // The hook refers to this test's local variables, so it is dropped once the switch has been
  // checked.
  mode->onHorror = nullptr;
  mode->slots[1]->SetCharacter(calm);
  EXPECT_EQ(mode->normal, 1) << "outside a switch the flag switches";
}

}  // namespace
