// Window events become the engine's input, frame by frame; keys played on
// the lanes are judged as the same touches from an input file are.
#include "core/play/session/RunningPlay.h"
#include "platform/desktop/DesktopInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/DialogueReader.h"
#include "app/HeadlessPlay.h"
#include "app/WindowPlay.h"
#include "core/play/controller/GameController.h"
#include "engine/app/Application.h"
#include "engine/app/Clipboard.h"
#include "engine/files/File.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/json/Json.h"
#include "engine/objects/Behaviour.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace platform::test {
namespace {

using namespace engine;

// Pushes hand-made SDL events onto SDL's queue, lets DesktopInput drain them and then checks what
// the engine's Input reports for that frame. No window is opened: the static helpers build the
// events, and Frame pumps them before running one engine frame, so events pushed between two Frame
// calls arrive together. The later tests also feed the events that DesktopInput queues itself. The
// last one plays the same presses once from an input file and once through bound lane keys, and
// compares the tallies.
class DesktopInputTest : public EngineTest {
 protected:
  // The queue belongs to the process, so it is emptied first to keep an earlier test's events out.
  // The 400 by 300 screen is what the expected positions below are worked out from.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Screen::SetResolution(400, 300);
  }
  // Undoes SetUp in reverse: leftover events go while the event subsystem is still up, the quit
  // pairs with SetUp's init, and the engine's own teardown comes last.
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EngineTest::TearDown();
  }

  // Only the keysym's sym is filled in, the scancode stays zero, so these tests cover the mapping
  // from key symbols. SDL copies a pushed event, so the local may go out of scope.
  static void Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  // Motion and button events are different members of SDL's event union, so the position must go
  // into the one that matches the type. The button is ignored for a motion. Passing
  // SDL_TOUCH_MOUSEID as `which` marks the event as a mouse event SDL made from a finger.
  static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    SDL_PushEvent(&e);
  }
  // Finger positions are fractions of the window from its top left, not pixels. On the 400 by 300
  // screen, (0.05, 0.25) is 20 pixels from the left and 225 from the bottom. Every finger is on
  // the same touch device, so only the finger id tells them apart.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  // The window's events go in, then one frame samples them.
  bool Frame() {
    // Pump has to come before the engine frame, or the events would show one frame late. Its
    // answer is kept because it turns false once the window is to close; the frame is run either
    // way.
    const bool open = input.Pump();
    RunFrames(1);
    return open;
  }
  // Finds a touch by the engine's finger number, not SDL's id, and gives null when this frame has
  // none. The tests look it up afresh after each Frame rather than keep the pointer.
  const Touch* TouchOf(int finger) {
    for (const Touch& t : Input::touches())
      if (t.fingerId == finger) return &t;
    return nullptr;
  }

  // A new one for each test, since gtest builds the fixture anew, so key bindings and held fingers
  // do not carry over. It is constructed before SetUp starts SDL's events.
  DesktopInput input;
};

TEST_F(DesktopInputTest, KeysGoDownStayHeldAndComeUpInTheirFrames) {
  Key(SDLK_d, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
  EXPECT_TRUE(Input::GetKey(KeyCode::D));
  Key(SDLK_d, true, /*repeat*/ true);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::D)) << "a held key's repeats are no new presses";
  EXPECT_TRUE(Input::GetKey(KeyCode::D));
  // One key's release and another's press share a frame, and each must be reported on its own.
  Key(SDLK_d, false);
  Key(SDLK_UP, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
  EXPECT_FALSE(Input::GetKey(KeyCode::D));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::D));
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  // The arrow is let go and given a frame of its own; still held, it would make anyKey true below
  // and hide what the unmapped key does.
  Key(SDLK_UP, false);
  Frame();
  Key(SDLK_PRINTSCREEN, true);  // a key the game has no code for
  Frame();
  EXPECT_FALSE(Input::anyKey());
  EXPECT_FALSE(Input::anyKeyDown());
}

// Follows one left press through Began, Moved and Ended. Window rows count from the top and the
// engine's from the bottom, so y 50 becomes 300 - 50 = 250, and 60 becomes 240.
TEST_F(DesktopInputTest, TheMouseIsMouseStateAndATouchOfItsOwn) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 250, 0)) << "screen points count from the bottom";
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, DesktopInput::kMouseFinger);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Mouse(SDL_MOUSEMOTION, 120, 60);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 240));
  Mouse(SDL_MOUSEBUTTONUP, 120, 60);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The touch is still listed in the frame of the release, with its Ended phase, so the game can
  // see it end.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // Three presses in one frame, none of which may make a touch: the right button is mouse state
  // alone, the second is a finger's copy, and the third is a side button. The zero count also
  // shows that the ended touch has left the list.
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, 30, 30, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a finger's copy
  Mouse(SDL_MOUSEBUTTONDOWN, 30, 30, SDL_BUTTON_X1);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0) << "only the left button touches";
}

// The wheel is a scroll at the pointer for one frame, turned away from the
// player counting up whichever way the wheel reports it; a finger's copy is no wheel.
TEST_F(DesktopInputTest, TheWheelIsAScrollAtThePointerForItsFrame) {
  // Fills both the precise amounts and the whole ones, which the cast cuts toward zero: -1.25
  // becomes -1 and 0.5 becomes 0.
  auto wheel = [](float x, float y, int atX, int atY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.direction = direction;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.mouseX = atX;
    e.wheel.mouseY = atY;
    SDL_PushEvent(&e);
  };
  wheel(0, -1, 100, 50);
  wheel(0.5f, -1.25f, 100, 50);  // a touchpad's finer steps add up
  Frame();
  // The two turns add up to 0.5 and -1 - 1.25 = -2.25. Had the whole fields been read, the sum
  // would be (0, -2).
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, -2.25f));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 250, 0)) << "at the pointer, counted from the bottom";
  EXPECT_EQ(Input::touchCount(), 0) << "turning the wheel touches nothing";
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2()) << "the turn holds for its frame only";
  // A flipped turn of 2 counts as -2. The finger's copy beside it must add nothing; counted, it
  // would make the sum 1.
  wheel(0, 2, 10, 20, SDL_MOUSEWHEEL_FLIPPED);
  wheel(0, 3, 10, 20, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2)) << "a flipped wheel's report, turned back";
  // QueueWheel takes an engine screen point, counted from the bottom, so (40, 90) comes back
  // unchanged.
  DesktopInput::QueueWheel(Vector2(40, 90), Vector2(0, 3));
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  EXPECT_EQ(Input::mousePosition(), Vector3(40, 90, 0));
}

TEST_F(DesktopInputTest, FingersBecomeTouchesInScreenPixelsAndAnEleventhIsDropped) {
  // Finger ids run from 5000 to 5010 in one frame. The first ones fill the slots in order, so
  // finger 5003 is touch 3 from here on, and 5010 finds no slot left.
  for (int i = 0; i < 11; ++i) Finger(SDL_FINGERDOWN, 5000 + i, 0.05f * i, 0.25f);
  Frame();
  ASSERT_EQ(Input::touchCount(), DesktopInput::kMaxFingers);
  for (int slot = 0; slot < DesktopInput::kMaxFingers; ++slot) {
    const Touch* t = TouchOf(slot);
    ASSERT_NE(t, nullptr) << slot;
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_NEAR(t->position.x, 400 * 0.05f * slot, 1e-3f);
    EXPECT_NEAR(t->position.y, 300 * 0.75f, 1e-3f);
  }
  // A dropped finger must stay dropped: its later events may neither claim a slot nor disturb
  // another finger's.
  Finger(SDL_FINGERMOTION, 5010, 0.9f, 0.9f);  // the dropped finger moves and lifts: nothing
  Finger(SDL_FINGERUP, 5010, 0.9f, 0.9f);
  Finger(SDL_FINGERMOTION, 5003, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(Input::touchCount(), DesktopInput::kMaxFingers);
  EXPECT_EQ(TouchOf(3)->phase, TouchPhase::Moved);
  EXPECT_EQ(TouchOf(3)->position, Vector2(200, 150));
  Finger(SDL_FINGERUP, 5003, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(TouchOf(3)->phase, TouchPhase::Ended);
  // Comes a frame after touch 3 was reported as Ended, so the slot is free again and the new id
  // 6000 takes number 3. The window's top right corner, (1, 0), is (400, 300) counted from the
  // bottom.
  Finger(SDL_FINGERDOWN, 6000, 1.0f, 0.0f);
  Frame();
  EXPECT_EQ(Input::touchCount(), DesktopInput::kMaxFingers) << "the lifted finger's place is taken";
  ASSERT_NE(TouchOf(3), nullptr);
  EXPECT_EQ(TouchOf(3)->phase, TouchPhase::Began);
  EXPECT_EQ(TouchOf(3)->position, Vector2(400, 300));
}

// Writes each call down as a word in order of arrival, so comparing one list checks the order and
// also that nothing was reported twice.
struct Listener : public Behaviour {
  std::vector<std::string> heard;
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// Typing as the window gives it: text events into the focused field, the
// composing text shown after it, and the editing keys kept from the screen.
TEST_F(DesktopInputTest, TextGoesToTheFocusedFieldAndItsEditingKeysStayThere) {
  auto* field = Create("Search")->AddComponent<InputField>();
  auto* shown = Create("Shown")->AddComponent<Text>();
  field->textComponent = shown;
  std::vector<std::string> submitted, ended;
  field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  // Typed and composing text live in different members of the event union. Each is a fixed-size
  // buffer that SDL_strlcpy would cut to fit, so this helper is for short strings.
  auto text = [](Uint32 type, const char* t) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT) SDL_strlcpy(e.text.text, t, sizeof e.text.text);
    else SDL_strlcpy(e.edit.text, t, sizeof e.edit.text);
    SDL_PushEvent(&e);
  };
  text(SDL_TEXTINPUT, "lost");  // no field has the keyboard yet
  Frame();
  EXPECT_EQ(field->text(), "");
  field->ActivateInputField();
  Frame();  // the window takes text input now
  text(SDL_TEXTINPUT, "neon ");
  text(SDL_TEXTINPUT, "str\xc3\xa9");
  Frame();
  EXPECT_EQ(field->text(), "neon str\xc3\xa9");
  text(SDL_TEXTEDITING, "ka");
  Frame();
  EXPECT_EQ(shown->text, "neon str\xc3\xa9ka") << "the composing text shows after the typed";
  EXPECT_EQ(field->text(), "neon str\xc3\xa9");
  // An empty composing text ends the composition, so the Backspace that follows acts on the typed
  // text. The last letter is two bytes in UTF-8, and both must go at once.
  text(SDL_TEXTEDITING, "");
  Key(SDLK_BACKSPACE, true);
  Frame();
  EXPECT_EQ(field->text(), "neon str") << "Backspace takes the whole last character";
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace)) << "the field's key, not the screen's";
  Key(SDLK_BACKSPACE, false);
  Key(SDLK_ESCAPE, true);
  Frame();
  // The field was empty when it was activated, so going back means the empty string, and that is
  // also the text onEndEdit hears.
  EXPECT_EQ(field->text(), "") << "Escape puts back the text the editing began with";
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{""}));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "no back key for the screen behind";
  Key(SDLK_ESCAPE, false);
  Frame();
  field->ActivateInputField();
  Frame();
  // Text and Return arrive in the same frame, so the events must be handled in their order for the
  // submitted text to hold the whole word.
  text(SDL_TEXTINPUT, "echo");
  Key(SDLK_RETURN, true);
  Frame();
  EXPECT_EQ(submitted, (std::vector<std::string>{"echo"}));
  EXPECT_FALSE(field->isFocused());
  Key(SDLK_RETURN, false);
  Key(SDLK_ESCAPE, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "with no field focused the key is the screen's again";
  EXPECT_EQ(field->text(), "echo");
}

// Control+V pastes the clipboard into the field that has the keyboard, as
// typing would: through its filter and limit, one line for a one-line field.
TEST_F(DesktopInputTest, ControlVPastesTheClipboardIntoTheFocusedFieldAsTyped) {
  auto* field = Create("BackupId")->AddComponent<InputField>();
  field->characterLimit = 12;
  Clipboard::SetText("6b1f3c2e-8d4a\r\n");
  // Keys go down in the order given, so Control is already held when V arrives, and come up in
  // reverse. The second Frame delivers the releases, which makes the next call's presses new ones.
  auto press = [&](std::vector<SDL_Keycode> keys) {
    for (SDL_Keycode k : keys) Key(k, true);
    Frame();
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) Key(*k, false);
    Frame();
  };
  field->ActivateInputField();
  Frame();
  press({SDLK_v});
  EXPECT_EQ(field->text(), "") << "V alone types by its text event, not by the key";
  press({SDLK_LCTRL, SDLK_v});
  EXPECT_EQ(field->text(), "6b1f3c2e-8d4") << "the line end dropped and the rest cut at the limit";
  field->SetTextWithoutNotify("");
  // The filter has to run before the limit. Without its hyphen the id is exactly 12 characters and
  // fits whole; cut to 12 first and filtered afterwards, it would lose its last letter.
  field->contentType = InputField::ContentType::Alphanumeric;
  press({SDLK_RCTRL, SDLK_v});
  EXPECT_EQ(field->text(), "6b1f3c2e8d4a");
  field->DeactivateInputField();
  field->SetTextWithoutNotify("");
  press({SDLK_LCTRL, SDLK_v});
  EXPECT_EQ(field->text(), "") << "no field has the keyboard: nothing pasted";
}

// The events a journey queues for a player's hand come back through Handle.
TEST_F(DesktopInputTest, QueuedClicksTextAndKeysArriveAsTheWindowsOwn) {
  // The point is in engine coordinates, so (100, 250) stands for row 50 of the window and must
  // come back unchanged after the trip through the window's event.
  DesktopInput::QueueClick(Vector2(100, 250), true);
  DesktopInput::QueueKey(KeyCode::Return, true);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 250, 0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  DesktopInput::QueueClick(Vector2(100, 250), false);
  DesktopInput::QueueKey(KeyCode::Return, false);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  auto* field = Create("Long")->AddComponent<InputField>();
  field->ActivateInputField();
  Frame();
  // Longer than one text event holds, with a two-byte letter across the cut.
  const std::string typed = std::string(30, 'a') + "\xc3\xa9" + std::string(40, 'b');
  // An SDL text event holds 31 bytes and a terminator. The 30 a's fill bytes 0 to 29 and the
  // two-byte letter takes 30 and 31, so a plain cut after 31 bytes would split it.
  DesktopInput::QueueText(typed);
  Frame();
  EXPECT_EQ(field->text(), typed);
  // Maps each key to the window's code and back, with one each from the letters, digits, editing,
  // function, keypad and arrow keys.
  for (KeyCode k : {KeyCode::A, KeyCode::Alpha5, KeyCode::Escape, KeyCode::F3, KeyCode::Keypad7, KeyCode::LeftArrow})
    EXPECT_EQ(DesktopInput::KeyFor(*DesktopInput::WindowKeyFor(k)), k) << KeyCodeName(k);
}

TEST_F(DesktopInputTest, FocusMinimisingAndClosingReachTheGame) {
  auto* listener = Create("listener")->AddComponent<Listener>();
  // All five events go into one frame. The second minimise must not pause again, so four words are
  // heard, not five.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  // The window's close and the application's quit are separate events, and Pump has to answer
  // false for each.
  Window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(Frame());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Frame());
}

// A journey's hidden and unfocused steps queue the window's own events.
TEST_F(DesktopInputTest, QueuedWindowStatesTakeTheWindowEventsWay) {
  auto* listener = Create("listener")->AddComponent<Listener>();
  // Going through the queue functions must have the same effect as the raw window events in the
  // test above. While minimised the engine loop is halted as well, and restoring lifts that.
  DesktopInput::QueueFocus(false);
  DesktopInput::QueueMinimised(true);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(input.minimised());
  EXPECT_TRUE(EngineLoop::halted());
  DesktopInput::QueueMinimised(false);
  DesktopInput::QueueFocus(true);
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(input.minimised());
  EXPECT_FALSE(EngineLoop::halted());
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(DesktopInputTest, KeysBoundToAPointPressThereInTheSameFrame) {
  int asked = 0;
  // The point is asked for when the key goes down, not on each frame it is held: after three
  // frames `asked` is still 1.
  ASSERT_TRUE(input.BindKeyTouch(KeyCode::F, [&]() -> std::optional<Vector2> {
    ++asked;
    return Vector2(33, 44);
  }));
  input.BindKeyTouch(KeyCode::J, [] { return std::optional<Vector2>(); });
  Key(SDLK_f, true);
  Key(SDLK_j, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
  ASSERT_EQ(Input::touchCount(), 1) << "a key whose point is none only counts as a key";
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(33, 44));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Key touches are numbered from kFirstKeyFinger up, which tells them from the touches of real
  // fingers.
  EXPECT_GE(Input::GetTouch(0).fingerId, DesktopInput::kFirstKeyFinger);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Key(SDLK_f, false);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(asked, 1);
}

// A few of the player's notes of the demo song with their lanes and times,
// played a little early or late so the judgements differ.
struct Press {
  // Both times are in seconds on the clock MusicTime reads, and the lane is 0 to 3.
  double down, up;
  int lane;
};
std::vector<Press> PlayerPresses(size_t count) {
  const auto text = engine::File::ReadAllText(Application::streamingAssetsPath() + "/Level/neon-stride.json");
  const nlohmann::json chart = engine::Json::ParseDocument(text.value_or("")).value.value();
  const double delay = 0.225;  // between song time and the chart at the play's start
  const double offsets[] = {0.0, 0.05, -0.08, 0.11, 0.02};
  std::vector<Press> out;
  for (const auto& section : chart.at("song").at("notes")) {
    const bool mustHit = section.at("mustHitSection").get<bool>();
    for (const auto& n : section.at("sectionNotes")) {
      const int lane = n.at(1).get<int>();
      // The player's notes are in lanes 0 to 3 of a must-hit section and in 4 to 7 of any other.
      // In a section that is not must-hit, lane 6 is kept and becomes lane 2, while lane 1 is
      // skipped.
      if (mustHit != (lane < 4) || out.size() >= count) continue;
      const double length = n.size() > 2 ? n.at(2).get<double>() / 1000 : 0;
      const double down = n.at(0).get<double>() / 1000 + delay + offsets[out.size() % 5];
      out.push_back(Press{down, down + std::max(0.06, length), lane % 4});
    }
  }
  std::sort(out.begin(), out.end(), [](const Press& a, const Press& b) { return a.down < b.down; });
  return out;
}

// The defaulted comparison covers every count and the score, so two plays are equal only when all
// six agree.
struct Judged {
  int perfect, good, cool, bad, miss, score;
  bool operator==(const Judged&) const = default;
};
// All zeros while no play is running, so it has to be read before the play it asks about is gone.
Judged JudgedSoFar() {
  game::GameController* gc = game::RunningPlay::Controller();
  if (!gc) return {};
  return Judged{gc->tally.perfectCount, gc->tally.goodCount, gc->tally.coolCount,
                gc->tally.badCount,     gc->tally.missCount, gc->tally.score};
}

// Gives 0 until a controller and its music exist, so a loop waiting for a later time simply keeps
// going.
double MusicTime() {
  game::GameController* gc = game::RunningPlay::Controller();
  return gc && gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0.0;
}

TEST_F(DesktopInputTest, KeyboardPlayedNotesAreJudgedAsTheSameTouchesFromAnInputFile) {
  const std::vector<Press> presses = PlayerPresses(12);
  ASSERT_EQ(presses.size(), 12u);
  const double until = presses.back().up + 1.0;

  // The touches as an input timeline, played the way --input plays them.
  const std::string file = dataDir() + "/presses.txt";
  {
    std::vector<std::pair<double, std::string>> lines;
    for (const Press& p : presses) {
      lines.emplace_back(p.down, std::to_string(p.down) + " down " + std::to_string(p.lane));
      lines.emplace_back(p.up, std::to_string(p.up) + " up " + std::to_string(p.lane));
    }
    // Sorted by the number, not by the text of the line. Being stable, it keeps entries of equal
    // time in the order they were added.
    std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::ofstream out(file);
    for (auto& [t, line] : lines) out << line << "\n";
  }
  Judged fromFile;
  {
    app::RunOptions options;
    options.inputFile = file;
    app::HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    // Runs until a second past the release of the last press. The limit of 7200 steps ends the
    // loop if the play never gets going.
    for (int i = 0; i < 60 * 120 && !(play.firstPlayingFrame() && MusicTime() > until); ++i) play.Step();
    fromFile = JudgedSoFar();
  }

  // The same presses on the keys, pushed as window events on the frame the
  // music reaches them.
  static const SDL_Keycode kKeys[4] = {SDLK_d, SDLK_f, SDLK_j, SDLK_k};
  struct KeyEvent {
    double time;
    bool down;
    int lane;
  };
  std::vector<KeyEvent> events;
  for (const Press& p : presses) {
    events.push_back({p.down, true, p.lane});
    events.push_back({p.up, false, p.lane});
  }
  std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  Judged fromKeys;
  {
    app::RunOptions options;
    options.livePlayer = true;
    app::HeadlessPlay play(options);
    // The keys are bound on the fixture's own `input`, the one pumped in the loop below. play.Step
    // advances the engine here, so Frame is not used.
    app::WindowPlay::BindLaneKeys(input);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    Input::set_touchSupported(true);
    size_t next = 0;
    for (int i = 0; i < 60 * 120 && !(play.firstPlayingFrame() && MusicTime() > until); ++i) {
      game::GameController* gc = game::RunningPlay::Controller();
      if (gc && gc->isPlaying()) {
        // The time the music should reach with the coming step. With the music at 2.000 and a
        // frame of 0.017, a press due at 2.010 is pushed now and not a frame late.
        const double reach = MusicTime() + Time::deltaTime();
        bool pressed[4] = {};
        while (next < events.size() && events[next].time <= reach) {
          // A release due in the same frame as its press waits for the next one, as the key would
          // otherwise go down and up within a single sample. Stopping here holds back the later
          // events too, which keeps them in order.
          if (!events[next].down && pressed[events[next].lane]) break;  // held for one sample at least
          Key(kKeys[events[next].lane], events[next].down);
          pressed[events[next].lane] = pressed[events[next].lane] || events[next].down;
          ++next;
        }
      }
      app::DialogueReader::ReadLine();  // the stage's opening talk, tapped through
      // Keys pushed above must be pumped before the step, so that this step already sees them.
      input.Pump();
      play.Step();
    }
    // Shows that the loop ended with every press and release sent; otherwise the tallies would
    // compare different input.
    EXPECT_EQ(next, events.size());
    fromKeys = JudgedSoFar();
  }

  EXPECT_EQ(fromKeys, fromFile);
  // Misses are left out of the sum, so 12 means that each of the twelve presses hit a note.
  EXPECT_EQ(fromFile.perfect + fromFile.good + fromFile.cool + fromFile.bad, 12);
  const int kinds = (fromFile.perfect > 0) + (fromFile.good > 0) + (fromFile.cool > 0) + (fromFile.bad > 0);
  EXPECT_GE(kinds, 2) << "the presses were judged differently, so the match means something";
}

}  // namespace
}  // namespace platform::test
