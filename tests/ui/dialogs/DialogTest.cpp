/*
 * Drives a dialogue box through loading a script, typing it out, moving on and ending, with
 * scripts served from memory instead of from asset files. The fixture's provider answers each text
 * request from a map, and MakeBox builds a fresh hidden box with a portrait on either side. A test
 * fills the map, sets the dialog's fields and the language, and then calls Load, which picks the
 * script and opens the first line. From there time moves by RunSeconds and lines by ShowNextLine,
 * taps or keys: the first call completes a typing line and the next moves on, but on the last line
 * one call ends the dialogue. Timings rest on 0.05 s per text unit and on frames of 10 ms.
 */
#include "engine/objects/Transform.h"
#include "ui/dialogs/Dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/controller/GameController.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/render/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace game {
namespace {

// 40 text units: types in 2.0 s.
const std::string kForty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";

// State shared by the tests: the script map feeds the provider, the provider logs into the list of
// asked paths, and the pointers name the parts of the box built last.
class DialogTest : public engine::EngineTest {
 protected:
  // The language switch is a global, so its value is kept here for TearDown to put back. The fixed
  // frame step makes a wait such as RunSeconds(1.0) type the same number of units on each run.
  void SetUp() override {
    EngineTest::SetUp();
    switchBefore = GameConfig::SETTING_LANGUAGE_ENABLE;
    SetFrameStep(0.01);
    // Each request is logged before the lookup, so misses show in the list too. An unknown path
    // gives null, which is how a test plays a missing script. The lambda holds this fixture's
    // address, so TearDown resets Resources while the fixture still lives.
    Resources::RegisterProvider<TextAsset>([this](const std::string& path) -> std::shared_ptr<TextAsset> {
      asked.push_back(path);
      auto found = scripts.find(path);
      if (found == scripts.end()) return nullptr;
      auto a = std::make_shared<TextAsset>();
      a->name = path;
      a->text = found->second;
      return a;
    });
    MakeBox();
  }
  // Can be called again within a test for a dialog with default fields. The log of asked paths
  // starts afresh, while the script map stays, and an earlier box is left in the scene, so
  // anything its end action captures must live as long as that box.
  void MakeBox() {
    asked.clear();
    box = Create("DialogueBox");
    // Switched off before the dialog is added, so that a box found active later was shown by Load.
    box->SetActive(false);
    dialog = box->AddComponent<Dialog>();
    dialog->dialogText = Create("Text", box->transform())->AddComponent<Text>();
    dialog->dialogTextBefore = Create("Before", box->transform())->AddComponent<Text>();
    // One sample at 4 samples per second gives the 0.25 s on which the voice test builds its
    // waits.
    dialog->defaultPlayerSound = AudioClip::Create("voice", 1, 1, 4);  // 0.25 s
    opponent = Create("rival", box->transform());
    player = Create("hero", box->transform());
    // Three units off the centre on either side, far enough for the box to open towards a side and
    // not from the centre.
    opponent->transform()->set_position(Vector3(-3, 0, 0));
    player->transform()->set_position(Vector3(3, 0, 0));
    dialog->opPlayer = opponent;
    dialog->myPlayer = player;
    Ref<Animator> animator(Create("Box", box->transform())->AddComponent<Animator>());
    dialog->animBoxState = animator;
  }
  void TearDown() override {
    GameConfig::SETTING_LANGUAGE_ENABLE = switchBefore;
    Resources::ResetForTests();
    EngineTest::TearDown();
  }
  const std::string& Shown() const { return dialog->dialogText->text; }
  // Rebuilt from the animator's recorded calls, in call order and with other calls left out. The
  // record covers the box's whole life, so a test compares the full list or a count taken earlier.
  std::vector<std::string> Triggers() const {
    std::vector<std::string> out;
    for (const auto& c : dialog->animBoxState->calls())
      if (c.method == "SetTrigger") out.push_back(c.name);
    return out;
  }
  // Goes through the stored choice and not through the dialog, as the settings would. A box
  // already standing picks the change up when a frame runs.
  static void Use(const std::string& code) { LanguageChoice::Store(LanguageChoice::IndexOf(code)); }

  int switchBefore = 1;
  std::map<std::string, std::string> scripts;
  std::vector<std::string> asked;
  GameObject* box = nullptr;
  GameObject* opponent = nullptr;
  GameObject* player = nullptr;
  Dialog* dialog = nullptr;
};

// Each row sets up one branch of the choice, and the log of asked paths proves the order as well
// as the result. A list slot or the fallback asset answers without any request, hence the rows
// with an empty log.
TEST_F(DialogTest, ScriptIsChosenByLanguageListFallbackThenBaseName) {
  struct Case {
    const char* what;
    std::string code;
    int switchValue;
    int listSize;        // per-language slots, all empty unless `slotFilled`
    bool slotFilled;     // the current language's slot holds "from list"
    bool fallbackAsset;  // dialogTextAsset holds "from asset"
    std::vector<std::string> asked;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"english: the base itself", "en", 1, 0, false, false, {"maps/songDialogue"}, "plain"},
      {"japanese past a 3-slot list", "ja", 1, 3, false, false, {"maps/songDialogue-ja"}, "japanese"},
      {"french with its own form", "fr", 1, 0, false, false, {"maps/songDialogue-fr"}, "french"},
      {"an empty slot: asset, the suffixed name never tried", "fr", 1, 11, false, true, {}, "from asset"},
      {"an empty slot and no asset: the base", "fr", 1, 11, false, false, {"maps/songDialogue"}, "plain"},
      {"a filled slot", "fr", 1, 11, true, true, {}, "from list"},
      {"switch off: asset only", "fr", 0, 0, false, true, {}, "from asset"},
      {"switch off, no asset: the base", "fr", 0, 0, false, false, {"maps/songDialogue"}, "plain"},
  };
  for (const Case& c : cases) {
    // A new dialog per row drops the slots and the fallback asset that the row before set.
    MakeBox();
    scripts = {{"maps/songDialogue", ":rival:plain"},
               {"maps/songDialogue-ja", ":rival:japanese"},
               {"maps/songDialogue-fr", ":rival:french"}};
    Use(c.code);
    GameConfig::SETTING_LANGUAGE_ENABLE = c.switchValue;
    // Grows the list with null slots. With 3 slots the Japanese index lies past the end, so the
    // suffixed name is asked for; with 11 the French slot exists but is empty, which leads to the
    // asset and then to the base name.
    dialog->listDialogTextAsset.resize(static_cast<size_t>(c.listSize));
    if (c.slotFilled) {
      auto a = std::make_shared<TextAsset>();
      a->text = ":rival:from list";
      // The index must lie inside the list, so a row with a filled slot needs a list long enough
      // for its language.
      dialog->listDialogTextAsset[static_cast<size_t>(LanguageChoice::IndexOf(c.code))] = a;
    }
    if (c.fallbackAsset) {
      dialog->dialogTextAsset = std::make_shared<TextAsset>();
      dialog->dialogTextAsset->text = ":rival:from asset";
    }
    dialog->Load("maps/songDialogue");
    EXPECT_EQ(asked, c.asked) << c.what;
    // The longest expected text, "from asset", has 10 units and takes 0.5 s, so one second types
    // out any row.
    RunSeconds(1.0);
    EXPECT_EQ(Shown(), c.shown) << c.what;
    EXPECT_TRUE(box->activeSelf()) << c.what;
  }
}

// The expression is decided for the whole script: it is read only if every kept line has a further
// colon after the speaker's. In ":hero:time: 3:00" the speaker is "hero"; with the rule on, "time"
// is the expression and " 3:00" the text, and with it off the text is "time: 3:00". Lines split at
// the line feed alone, so a carriage return stays in the text.
TEST_F(DialogTest, PlainLinesReadSpeakerExpressionAndTextByTheColonRule) {
  struct Case {
    std::string script;
    bool expression;
    std::vector<std::string> speakers, expressions, texts;
  };
  const std::vector<Case> cases = {
      // Two colons: speaker and text.
      {":hero:Hi there\r\n\n  \n:rival:Yo", false, {"hero", "rival"}, {"", ""}, {"Hi there\r", "Yo"}},
      // Three colons on every line: the piece after the speaker is the expression.
      {":hero:happy:Ready?\n:rival:smug:Go: now", true, {"hero", "rival"}, {"happy", "smug"}, {"Ready?", "Go: now"}},
      // Text with its own colon turns the rule on when every line has one.
      {":hero:time: 3:00\n:rival:at: noon", true, {"hero", "rival"}, {"time", "at"}, {" 3:00", " noon"}},
      // One line without it keeps the rule off; the text keeps its colons.
      {":hero:time: 3:00\n:rival:noon", false, {"hero", "rival"}, {"", ""}, {"time: 3:00", "noon"}},
      // A space before "{" is the plain form; lines without text are left out.
      {" {\"dialogue\": []}\n {}\n:lonely\n:hero:Hello", false, {"{\"dialogue\"", "hero"}, {"", ""}, {" []}", "Hello"}},
  };
  for (const Case& c : cases) {
    MakeBox();
    scripts = {{"maps/songDialogue", c.script}};
    int ended = 0;
    dialog->Load("maps/songDialogue", [&] { ++ended; });
    EXPECT_EQ(dialog->hasExpression, c.expression) << c.script;
    std::vector<std::string> speakers, expressions, texts;
    // The cap of ten lines stops the loop if the box should never hide, so that a failure shows as
    // a wrong list and not as a hang.
    while (box->activeSelf() && texts.size() < 10) {
      speakers.push_back(dialog->speaker.value_or("?"));
      expressions.push_back(dialog->expression);
      texts.push_back(dialog->currentText);
      // No time passes between lines, so each is still typing here. On the last line this call
      // already ends the dialogue and the second meets a closed box; the single end counted below
      // shows that it adds no other.
      dialog->ShowNextLine();  // completes the typing
      dialog->ShowNextLine();  // moves on
    }
    EXPECT_EQ(speakers, c.speakers) << c.script;
    EXPECT_EQ(expressions, c.expressions) << c.script;
    EXPECT_EQ(texts, c.texts) << c.script;
    EXPECT_EQ(ended, 1) << c.script;
  }
}

// The second entry has no "sound" key and is left out, so four entries give three lines. An empty
// text does not drop an entry, and a missing "expression" key is not tested apart from the missing
// sound.
TEST_F(DialogTest, JsonEntriesPlayInOrderAndBadScriptsEndAtOnce) {
  scripts = {{"maps/songDialogue",
              R"({"dialogue": [
                {"portrait": "rival", "expression": "smug", "text": "You again?", "boxState": "", "sound": ""},
                {"portrait": "rival", "text": "no sound key"},
                {"portrait": "rival", "expression": "", "text": "", "boxState": "loud", "sound": ""},
                {"portrait": "hero", "expression": "happy", "text": "Me again.", "boxState": "", "sound": "beep"}]})"},
             {"maps/noArray", R"({"lines": []})"},
             {"maps/broken", R"({"dialogue": [)"}};
  dialog->isRandomText = true;  // the JSON form plays every entry
  int ended = 0;
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  ASSERT_TRUE(dialog->entries.has_value());
  EXPECT_EQ(dialog->GetLineCount(), 3);
  EXPECT_EQ(dialog->expression, "smug");
  RunSeconds(1.0);
  EXPECT_EQ(Shown(), "You again?");
  // One call is enough, since the ten units typed out in 0.5 s of the second that passed.
  dialog->ShowNextLine();
  // Same speaker, a new box state: the state's trigger alone; empty text still counts.
  EXPECT_EQ(dialog->currentText, "");
  EXPECT_FALSE(dialog->speakerChanged);
  EXPECT_TRUE(dialog->boxStateChanged);
  dialog->ShowNextLine();
  dialog->ShowNextLine();
  EXPECT_EQ(dialog->speaker, "hero");
  EXPECT_EQ(dialog->soundName, "beep");
  EXPECT_EQ(dialog->dialogTextBefore->text, "");
  // The first "-open" is for the rival's opening line, "loud" for the new state with the same
  // speaker, and the last "-open" for the change to the hero, whose own box state is empty.
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"-open", "loud", "-open"}));
  dialog->ShowNextLine();
  dialog->ShowNextLine();
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(ended, 1);

  // One script parses but lacks the "dialogue" array, the other does not parse at all. Both leave
  // no lines and run the end action inside Load, so the tap that hides the box must not run it
  // again.
  for (const char* bad : {"maps/noArray", "maps/broken"}) {
    MakeBox();
    scripts.emplace(bad, scripts[bad]);
    int badEnded = 0;
    dialog->Load(bad, [&] { ++badEnded; });
    EXPECT_EQ(badEnded, 1) << bad;
    EXPECT_EQ(dialog->GetLineCount(), 0) << bad;
    // Shown all the same; the next tap hides it.
    EXPECT_TRUE(box->activeSelf()) << bad;
    dialog->OnSkip();
    EXPECT_FALSE(box->activeSelf()) << bad;
    EXPECT_EQ(badEnded, 1) << bad;
  }
}

TEST_F(DialogTest, FortyUnitsTypeInTwoSecondsATapCompletesThenAdvancesAndEndsOnTheLast) {
  scripts = {{"maps/songDialogue", ":rival:" + kForty + "\n:hero:" + kForty}};
  int ended = 0;
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  EXPECT_TRUE(box->activeSelf());
  // Half of the two seconds gives 20 of the 40 units.
  RunSeconds(1.0);
  EXPECT_EQ(Shown(), kForty.substr(0, 20));
  EXPECT_TRUE(dialog->IsTyping());
  // Through the event system, as a finger on the box.
  EventSystem::PointerClick(box);
  EXPECT_EQ(Shown(), kForty);
  EXPECT_EQ(dialog->lineIndex, 0);
  EXPECT_FALSE(dialog->IsTyping());
  EventSystem::PointerClick(box);
  EXPECT_EQ(dialog->lineIndex, 1);
  EXPECT_EQ(dialog->dialogTextBefore->text, kForty);
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FALSE(opponent->activeSelf());
  // The two waits lie on either side of the 2.0 s mark, at 1.99 s and 2.01 s, and so pin the
  // typing speed to within two frames.
  RunSeconds(1.99);
  EXPECT_TRUE(dialog->IsTyping());
  RunSeconds(0.02);
  EXPECT_FALSE(dialog->IsTyping());
  EXPECT_EQ(Shown(), kForty);
  dialog->End();
  EXPECT_EQ(ended, 1);

  // A tap on the last line, while it still types, ends at once.
  MakeBox();
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  // Two calls bring the second and last line up, and the half second after them leaves it at about
  // 10 of 40 units when the tap comes.
  dialog->ShowNextLine();
  dialog->ShowNextLine();
  RunSeconds(0.5);
  EventSystem::PointerClick(box);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(ended, 2);
  // Neither a tap on the closed box nor a direct End may run the end action a second time.
  EventSystem::PointerClick(box);
  dialog->End();
  EXPECT_EQ(ended, 2);
}

// Return and Space do what a tap on the box does; a text field with the keys keeps them.
TEST_F(DialogTest, ReturnAndSpaceCompleteTheLineThenMoveOnLikeATap) {
  scripts = {{"maps/songDialogue", ":rival:" + kForty + "\n:hero:" + kForty + "\n:rival:" + kForty}};
  int ended = 0;
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  RunSeconds(0.5);
  // The key goes down and up in separate frames, so that each press is seen as a new one.
  auto press = [](KeyCode k) {
    Input::Inject(InputEvent::KeyDown(k));
    RunFrame();
    Input::Inject(InputEvent::KeyUp(k));
    RunFrame();
  };
  press(KeyCode::Return);
  EXPECT_EQ(Shown(), kForty) << "the typing line completes";
  EXPECT_EQ(dialog->lineIndex, 0);
  press(KeyCode::Space);
  EXPECT_EQ(dialog->lineIndex, 1);
  press(KeyCode::A);
  EXPECT_EQ(dialog->lineIndex, 1) << "another key reads nothing on";
  // Longer than the 2.0 s a line takes, so the next key finds it typed out and moves on at the
  // first press.
  RunSeconds(2.5);
  press(KeyCode::Return);
  EXPECT_EQ(dialog->lineIndex, 2);
  RunSeconds(2.5);
  press(KeyCode::Space);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(ended, 1);
}

// A story stage's box under the pause: neither a tap on it nor Enter or
// Space moves it on until the play goes on again.
TEST_F(DialogTest, APausedPlaysBoxTakesNoTapNorKeyUntilItGoesOn) {
  auto* play = Create("Play")->AddComponent<GameController>();
  // Provided to the scene and not handed to the dialog, which has to find the play and its paused
  // state by itself.
  engine::Dependencies::OfScene().Provide<GameController>(play);
  scripts = {{"maps/songDialogue", ":rival:" + kForty + "\n:hero:" + kForty + "\n:rival:" + kForty}};
  dialog->Load("maps/songDialogue", nullptr);
  // The line must be typed out before the pause: a key or tap let through would then change the
  // line index, which is what the checks look at.
  RunSeconds(2.5);
  ASSERT_EQ(Shown(), kForty);
  auto press = [](KeyCode k) {
    Input::Inject(InputEvent::KeyDown(k));
    RunFrame();
    Input::Inject(InputEvent::KeyUp(k));
    RunFrame();
  };
  play->PauseGame();
  for (KeyCode k : {KeyCode::Return, KeyCode::Space}) press(k);
  engine::EventSystem::PointerClick(box);
  // Gives a move that a key or tap might have started late the time to show.
  RunSeconds(0.5);
  EXPECT_EQ(dialog->lineIndex, 0) << "nothing read on under the pause";
  EXPECT_EQ(Shown(), kForty);
  play->ResumeGame();
  press(KeyCode::Return);
  EXPECT_EQ(dialog->lineIndex, 1);
  RunSeconds(2.5);
  engine::EventSystem::PointerClick(box);
  EXPECT_EQ(dialog->lineIndex, 2);
}

// The speaker's distance from the centre picks the trigger and the side picks the mirroring. At
// 1.9 the box opens from the centre, at 2.5 it opens unturned, and at -2.0 it already counts as a
// side and has its x scale turned to -1.
TEST_F(DialogTest, TheBoxOpensTowardsTheSpeakerFromTheCentreOrTurned) {
  struct Case {
    float x;
    std::string trigger;
    Vector3 scale;
  };
  for (const Case& c : {Case{1.9f, "center--open", Vector3(1, 1, 1)}, Case{-2.0f, "-open", Vector3(-1, 1, 1)},
                        Case{2.5f, "-open", Vector3(1, 1, 1)}}) {
    MakeBox();
    scripts = {{"maps/songDialogue", ":rival:Hey\n:rival:Still me"}};
    // Placed before Load, because the first line opens the box within that call.
    opponent->transform()->set_position(Vector3(c.x, 0, 0));
    dialog->animBoxState->transform()->localScale = Vector3(1, 1, 1);
    dialog->dialogCloseSound = AudioClip::Create("close", 1, 1, 10);
    dialog->Load("maps/songDialogue");
    EXPECT_EQ(Triggers(), std::vector<std::string>{c.trigger}) << c.x;
    EXPECT_EQ(dialog->animBoxState->transform()->localScale, c.scale) << c.x;
    // The same speaker again: no trigger in the plain form.
    dialog->ShowNextLine();
    dialog->ShowNextLine();
    EXPECT_EQ(Triggers().size(), 1u) << c.x;
  }
}

// A stage shrunk into a wide window shrinks the dialogue with it: the hero
// standing 2.3 units right of it is 1 unit right in the world, yet the box
// turns back towards them from the rival's side.
TEST_F(DialogTest, OnAShrunkenStageTheBoxStillTurnsTowardsEachSide) {
  GameObject* stage = Create("Stage");
  stage->transform()->localScale = Vector3(0.45f, 0.45f, 1);
  // Passing false keeps the box's local transform, so it takes on the stage's scale of 0.45. The
  // hero then stands at 2.3 * 0.45 = 1.035 in the world, which would count as the centre if world
  // distance decided; the side trigger below shows that it does not.
  box->transform()->SetParent(stage->transform(), false);
  opponent->transform()->localPosition = Vector3(-2.3f, 0, 0);
  player->transform()->localPosition = Vector3(2.3f, 0, 0);
  scripts = {{"maps/songDialogue", ":rival:Hey\n:hero:Hi"}};
  dialog->Load("maps/songDialogue");
  EXPECT_EQ(dialog->animBoxState->transform()->localScale, Vector3(-1, 1, 1));
  dialog->ShowNextLine();
  dialog->ShowNextLine();
  EXPECT_EQ(Triggers(), (std::vector<std::string>{"-open", "-open"}));
  EXPECT_EQ(dialog->animBoxState->transform()->localScale, Vector3(1, 1, 1));
}

// Only the exact name "hero" is the player, so "HERO" falls to the opponent's side. With custom
// characters the speaker is matched against the objects' names in any case and "HERO" finds the
// hero object, yet the player flag keeps to the exact rule and stays false.
TEST_F(DialogTest, TheHeroRuleIsExactWhileCustomSpeakersMatchAnyCase) {
  scripts = {{"maps/songDialogue", ":HERO:loud\n:hero:quiet"}};
  dialog->myPlayerSound = AudioClip::Create("mine", 1, 1, 8);
  dialog->Load("maps/songDialogue");
  EXPECT_FALSE(dialog->isPlayerSpeaking);
  EXPECT_EQ(dialog->GetCurrentPlayer(), opponent);
  EXPECT_TRUE(opponent->activeSelf());
  dialog->ShowNextLine();
  dialog->ShowNextLine();
  EXPECT_TRUE(dialog->isPlayerSpeaking);
  EXPECT_EQ(dialog->GetCurrentPlayer(), player);

  MakeBox();
  dialog->isUseCustomCharacter = true;
  dialog->listCustomPlayer = {Ref<GameObject>(opponent), Ref<GameObject>(player)};
  dialog->Load("maps/songDialogue");
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FALSE(opponent->activeSelf());
  EXPECT_EQ(dialog->GetCurrentPlayer(), player);
  EXPECT_FALSE(dialog->isPlayerSpeaking);

  // Sounds by name, any case; a clip is listed once.
  auto beep = AudioClip::Create("Beep", 1, 1, 8);
  dialog->AddSound(beep);
  dialog->AddSound(beep);
  EXPECT_EQ(dialog->listCustomSound.size(), 1u);
  EXPECT_EQ(dialog->GetSound(std::string("bEEP")), beep);
  EXPECT_EQ(dialog->GetSound(std::nullopt), nullptr);
}

TEST_F(DialogTest, TheSpeakersExpressionPlaysWhileTypingAndRestsOnItsFirstFrameAfter) {
  auto controller = std::make_shared<AnimatorController>();
  // The padded, capitalised state name has to be found from the script's "happy", so the match
  // must ignore case and outer spaces. The state "normal" is added first, and the animator is back
  // in it when an expression has no clip.
  for (const char* e : {"normal", " Happy ", "smug"})
    controller->AddState(e, std::make_shared<AnimationClip>(e, 1.0f, true));
  auto* face = opponent->AddComponent<Animator>();
  face->set_runtimeAnimatorController(controller);
  scripts = {{"maps/songDialogue", ":rival:happy:abcdefghij\n:rival:grim:abcdefghij"}};  // 0.5 s each
  dialog->Load("maps/songDialogue");
  RunSeconds(0.25);
  EXPECT_TRUE(face->enabled());
  EXPECT_TRUE(face->GetCurrentAnimatorStateInfo(0).IsName(" Happy "));
  // Brings the total to 0.75 s, past the 0.5 s the ten units take.
  RunSeconds(0.5);
  // Typed: the portrait rests on the expression's first frame.
  EXPECT_FALSE(face->enabled());
  EXPECT_EQ(face->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // An expression without a clip plays none: the animator runs on as enabling left it.
  dialog->ShowNextLine();
  EXPECT_TRUE(face->enabled());
  EXPECT_TRUE(face->GetCurrentAnimatorStateInfo(0).IsName("normal"));
}

TEST_F(DialogTest, AutoRunMovesOnASecondAfterTypingAndHidesAfterTheLast) {
  scripts = {{"maps/songDialogue", ":rival:abcdefghij\n:hero:abcdefghij"}};  // 0.5 s each
  dialog->autoRun = true;
  int ended = 0;
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  // Typing takes 0.5 s and the pause after it 1.0 s, so the move falls at about 1.5 s, between the
  // checks at 1.45 s and 1.55 s. The second line ends at about 3.0 s in the same way, between 2.95
  // s and 3.05 s.
  RunSeconds(1.45);
  EXPECT_EQ(dialog->lineIndex, 0);
  RunSeconds(0.1);
  EXPECT_EQ(dialog->lineIndex, 1);
  RunSeconds(1.4);
  EXPECT_TRUE(box->activeSelf());
  RunSeconds(0.1);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogTest, DisablingWhileTypingEndsOnceAndKeepsTheTypedText) {
  scripts = {{"maps/songDialogue", ":rival:" + kForty}};
  int ended = 0;
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  RunSeconds(0.5);
  // Hiding the box from outside ends the dialogue as well. Half a second has typed 10 units, and
  // the further second shows that no typing goes on behind the hidden box.
  box->SetActive(false);
  EXPECT_EQ(ended, 1);
  const std::string typed = Shown();
  EXPECT_EQ(typed, kForty.substr(0, 10));
  RunSeconds(1.0);
  EXPECT_EQ(Shown(), typed);
  // Destroying a box that has already ended must not run the end action again.
  Object::DestroyImmediate(box);
  EXPECT_EQ(ended, 1);
}

TEST_F(DialogTest, VoiceStartsAfterOneClipLengthRepeatsWhileTypingAndStopsWithIt) {
  scripts = {{"maps/songDialogue", ":rival:" + kForty}};
  AudioManager2* audio = AudioManager2::Instance();
  ASSERT_NE(audio, nullptr);
  // Looks through all the effect sources and skips null entries, as the dialog's voice may play on
  // any of them.
  auto sounding = [&] {
    for (auto& s : audio->audioSourcesSFX)
      if (s && s->oneShotCount() > 0) return true;
    return false;
  };
  dialog->Load("maps/songDialogue");
  // Still short of the first clip length of 0.25 s. The six checks that follow fall at 0.3 s to
  // 0.8 s, across the plays that begin at 0.25, 0.5 and 0.75 s, all while the 2.0 s line is
  // typing.
  RunSeconds(0.2);
  EXPECT_FALSE(sounding());
  // Each play lasts one clip length and the next begins as it ends.
  for (int i = 0; i < 6; ++i) {
    RunSeconds(0.1);
    EXPECT_TRUE(sounding()) << i;
  }
  dialog->ShowNextLine();  // completes: the voice stops
  // Twice the clip's length, so a play begun before the stop would be over and a sound heard now
  // would be a new one.
  RunSeconds(0.5);
  EXPECT_FALSE(sounding());
}

TEST_F(DialogTest, MissingScriptLogsTheNameHidesAndDropsTheEndAction) {
  std::vector<std::string> errors;
  auto previous = Debug::SetSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  int ended = 0;
  // Shown beforehand, so that the hidden box at the end is the work of the failed Load.
  box->SetActive(true);
  // The id takes the place of the path's last part while the folder stays, so "maps/nowhere" is
  // what gets asked for. The error still names the path given to Load.
  dialog->dialogTextId = "nowhere";
  dialog->Load("maps/otherDialogue", [&] { ++ended; });
  // Put back before the checks, as the sink refers to locals of this test and must not outlive
  // them.
  Debug::SetSink(previous);
  EXPECT_EQ(errors, std::vector<std::string>{"Error load text assets maps/otherDialogue"});
  EXPECT_EQ(asked, (std::vector<std::string>{"maps/nowhere", "maps/nowhere"}));
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(ended, 0);
}

TEST_F(DialogTest, RandomTextPlaysOneLineThenEnds) {
  // Every text has two units, so the length check holds whichever line is picked.
  scripts = {{"maps/songDialogue", ":rival:a1\n:rival:b2\n:rival:c3\n:rival:d4\n:rival:e5"}};
  dialog->isRandomText = true;
  int ended = 0;
  dialog->Load("maps/songDialogue", [&] { ++ended; });
  ASSERT_EQ(dialog->lines.size(), 1u);
  EXPECT_EQ(dialog->currentText.size(), 2u);
  // The picked line is also the last, so one call ends the dialogue though it is still typing.
  dialog->ShowNextLine();
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(ended, 1);
}

// A language chosen while the box stands (the pause's settings over a story
// stage or a tutorial hint) shows at once: the line on screen and the one
// before in the new words, the same line, speaker and box, no end action.
TEST_F(DialogTest, ALanguageChosenWhileTheBoxStandsRewritesItsLinesInPlace) {
  // Takes at most three texts, one for each name in the speakers array.
  auto JsonScript = [](std::vector<std::string> texts) {
    std::string out = R"({"dialogue": [)";
    const char* speakers[] = {"rival", "hero", "rival"};
    for (size_t i = 0; i < texts.size(); ++i)
      out += std::string(i ? ", " : "") + R"({"portrait": ")" + speakers[i] + R"(", "expression": "", "text": ")" +
             texts[i] + R"(", "boxState": "talk", "sound": ""})";
    return out + "]}";
  };
  struct Case {
    const char* what;
    std::string english, french;
    bool random;
  };
  const std::vector<Case> cases = {
      {"plain", ":rival:One\n:hero:Two\n:rival:Three", ":rival:Un\n:hero:Deux\n:rival:Trois", false},
      {"json", JsonScript({"One", "Two", "Three"}), JsonScript({"Un", "Deux", "Trois"}), false},
      {"a random line keeps its pick", ":rival:One\n:rival:Two\n:rival:Three", ":rival:Un\n:rival:Deux\n:rival:Trois",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeBox();
    scripts = {{"maps/songDialogue", c.english}, {"maps/songDialogue-fr", c.french}};
    Use("en");
    dialog->isRandomText = c.random;
    // Held by the box, which outlives the case: it ends at the teardown.
    auto ended = std::make_shared<int>(0);
    dialog->Load("maps/songDialogue", [ended] { ++*ended; });
    // A random script holds a single line, and moving on would end it. The others go to the second
    // line, so that there is a line before it to be rewritten too.
    if (!c.random) {
      dialog->ShowNextLine();  // the first typed out
      dialog->ShowNextLine();  // then the second
    }
    const int at = dialog->lineIndex;
    const std::string english = dialog->currentText;
    RunSeconds(1.0);
    // Counted before the switch; an equal count afterwards means that the new words came without
    // another opening of the box.
    const size_t opened = Triggers().size();
    Use("fr");
    RunSeconds(1.0);
    EXPECT_EQ(dialog->lineIndex, at);
    const std::map<std::string, std::string> inFrench = {{"One", "Un"}, {"Two", "Deux"}, {"Three", "Trois"}};
    // Looked up from the English text, because the random pick is not known beforehand and must
    // stay the same line in French.
    EXPECT_EQ(Shown(), inFrench.at(english));
    if (!c.random) {
      EXPECT_EQ(dialog->dialogTextBefore->text, "Un");
    }
    EXPECT_EQ(Triggers().size(), opened) << "the box does not open again";
    EXPECT_EQ(*ended, 0);
    EXPECT_TRUE(box->activeSelf());
    dialog->ShowNextLine();
    if (c.random) {
      EXPECT_EQ(*ended, 1);
      continue;
    }
    RunSeconds(1.0);
    EXPECT_EQ(Shown(), "Trois");
    EXPECT_EQ(dialog->dialogTextBefore->text, "Deux");
  }
}

// The pause's settings stop the clock: a language chosen there shows the line
// at once, whole when it had typed out, as far as it had come when typing.
// The line then holds while the play stands paused, also once Resume has set
// the clock going (the advert's offer over the box), and types on with the play.
TEST_F(DialogTest, ALanguageChosenUnderThePauseShowsAtOnceAndThePausedPlayHoldsTheLine) {
  auto* play = Create("Play")->AddComponent<GameController>();
  engine::Dependencies::OfScene().Provide<GameController>(play);
  // Equal length in plain ASCII lets the typed part be compared unit for unit, with size() as the
  // count.
  const std::string french = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40 units as well
  scripts = {{"maps/songDialogue", ":rival:" + kForty + "\n:hero:" + kForty},
             {"maps/songDialogue-fr", ":rival:" + french + "\n:hero:" + french}};
  Use("en");
  dialog->Load("maps/songDialogue", nullptr);
  RunSeconds(2.5);
  ASSERT_EQ(Shown(), kForty);
  play->PauseGame();
  engine::Time::set_timeScale(0);
  Use("fr");
  // With the time scale at zero no typing can advance, so the whole line after a single frame
  // comes from the rewrite itself.
  RunFrame();
  EXPECT_EQ(Shown(), french) << "whole, as the line had typed out";
  EXPECT_FALSE(dialog->IsTyping());

  play->ResumeGame();
  engine::Time::set_timeScale(1);
  Use("en");
  // This frame lets the standing line turn back to English before the dialog moves on.
  RunFrame();
  dialog->ShowNextLine();
  RunSeconds(0.5);  // a quarter of the next line typed
  play->PauseGame();
  engine::Time::set_timeScale(0);
  Use("fr");
  RunFrame();
  EXPECT_EQ(dialog->lineIndex, 1);
  EXPECT_EQ(Shown().size(), 10u) << "the new words typed as far as the old: " << Shown();
  EXPECT_EQ(Shown(), french.substr(0, Shown().size()));
  engine::Time::set_timeScale(1);  // Resume pressed; the play waits for its advert
  // With the clock running, a line that was not held would type 20 more units in this second.
  RunSeconds(1.0);
  EXPECT_EQ(Shown().size(), 10u) << "held while the play stands paused";
  EXPECT_TRUE(dialog->IsTyping()) << "a held line still types: no tap reads it on";
  play->ResumeGame();
  // The 30 units left take 1.5 s, so two seconds finish the line.
  RunSeconds(2.0);
  EXPECT_EQ(Shown(), french) << "typed on with the play";
}

TEST_F(DialogTest, AnotherLanguageSwitchesToAFontThatDrawsIt) {
  struct Case {
    const char* code;
    const char* script;
  };
  for (const Case& c : {Case{"fr", ":rival:Salut"}, Case{"ja", ":rival:こんにちは"}}) {
    SCOPED_TRACE(c.code);
    // Only the suffixed name has a script, so the text has to come from the language's own form.
    // The same box serves both rounds, and its font has to change from one language to the next.
    scripts = {{std::string("maps/songDialogue-") + c.code, c.script}};
    Use(c.code);
    dialog->Load("maps/songDialogue");
    EXPECT_EQ(dialog->dialogText->font, TextTranslator::FontForLanguage(c.code));
    EXPECT_EQ(dialog->dialogTextBefore->font, TextTranslator::FontForLanguage(c.code));
  }
  // Keeps the loop from passing for Japanese with nothing more than the fallback font.
  EXPECT_NE(TextTranslator::FontForLanguage("ja"), TextTranslator::FallbackFont()) << "the CJK face is installed";
}

}  // namespace
}  // namespace game
