// The play's panels and the result screen in the game's window: each button
// is drawn where it stands and a mouse click there (an event on the window)
// does what the button does, frame by frame through the window driver the
// executable runs. The pictures stay in screens/ for a person to look at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/DialogueReader.h"
#include "app/HeadlessPlay.h"
#include "app/WindowPlay.h"
#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameOverController.h"
#include "core/play/ui/GameUI.h"
#include "core/results/KezGameResult.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "tests/platform/desktop/Offscreen.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/settings/SettingController.h"
#include "ui/toolkit/SceneController.h"

namespace platform::test {
namespace {

using namespace engine;
using game::GameState;

constexpr double kStep = 1.0 / 60;

game::GameController* Play() { return game::RunningPlay::Controller(); }
double MusicTime() {
  game::GameController* gc = Play();
  return gc && gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0.0;
}
game::GameUI* Ui() { return Object::FindObjectOfType<game::GameUI>(); }
GameObject* PauseScreen() {
  game::GameUI* ui = Ui();
  Transform* t = ui ? ui->transform()->Find("PauseDock/PauseScreen") : nullptr;
  return t ? t->gameObject() : nullptr;
}
bool Shows(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
bool Shows(GameObject* go) { return go && go->activeInHierarchy(); }
GameObject* Child(GameObject* panel, const std::string& name) {
  Transform* t = panel ? panel->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

Rect ScreenRect(GameObject* go) { return RectGeometry::WorldRect(dynamic_cast<RectTransform*>(go->transform())); }

bool Inside(const Rect& r, float x, float y, float margin = 0) {
  return x >= r.x - margin && x <= r.xMax() + margin && y >= r.y - margin && y <= r.yMax() + margin;
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The object's picture is drawn over its rectangle: where none of its
// children's graphics lies, the window shows the picture tinted by its colour.
void ExpectPicture(const Texture2D& shot, GameObject* button, bool touched = true) {
  ASSERT_TRUE(button);
  SCOPED_TRACE(button->name);
  auto* face = button->GetComponent<Image>();
  ASSERT_TRUE(face && face->sprite) << "it has a picture";
  if (touched) {
    ASSERT_TRUE(face->raycastTarget) << "touches land on it";
  }
  const Rect r = ScreenRect(button);
  EXPECT_GT(r.width, 30);
  EXPECT_GT(r.height, 20);
  std::vector<Rect> inner;
  for (Graphic* g : button->GetComponentsInChildren<Graphic>())
    if (g != face && g->isActiveAndEnabled()) inner.push_back(RectGeometry::WorldRect(g->rectTransform()));
  const Sprite& s = *face->sprite;
  const Texture2D& tex = *s.texture();
  int checked = 0, matched = 0;
  for (int gy = 1; gy < 20; ++gy)
    for (int gx = 1; gx < 24; ++gx) {
      const float x = r.x + r.width * gx / 24, y = r.y + r.height * gy / 20;
      if (std::any_of(inner.begin(), inner.end(), [&](const Rect& c) { return Inside(c, x, y, 3); })) continue;
      const int tx = static_cast<int>(s.rect().x + (x - r.x) / r.width * s.rect().width);
      const int ty = static_cast<int>(s.rect().y + (y - r.y) / r.height * s.rect().height);
      const Color32 texel = tex.GetPixel32(tx, ty);
      if (texel.a < 250) continue;  // clear parts show what is under them
      // Where the picture changes within a few texels, the drawn pixel is a blend.
      bool even = true;
      for (int dy = -3; dy <= 3 && even; dy += 3)
        for (int dx = -3; dx <= 3 && even; dx += 3) {
          const int nx = std::clamp(tx + dx, 0, tex.width() - 1), ny = std::clamp(ty + dy, 0, tex.height() - 1);
          const Color32 n = tex.GetPixel32(nx, ny);
          even = n.a >= 250 && Near(n, texel, 12);
        }
      if (!even) continue;
      const Color c = face->color;
      const Color32 want(static_cast<uint8_t>(texel.r * c.r), static_cast<uint8_t>(texel.g * c.g),
                         static_cast<uint8_t>(texel.b * c.b));
      ++checked;
      if (Near(shot.GetPixel32(static_cast<int>(x), static_cast<int>(y)), want, 24)) ++matched;
    }
  EXPECT_GE(checked, 10);
  EXPECT_GE(matched, checked * 9 / 10) << matched << " of " << checked << " points show the picture";
}
void ExpectFace(const Texture2D& shot, GameObject* button) { ExpectPicture(shot, button); }

// Pixels in the label's rectangle that differ from the face under it: its text is drawn.
void ExpectInk(const Texture2D& shot, Text* label, Color32 ground, int least = 30) {
  ASSERT_TRUE(label);
  const Rect r = RectGeometry::WorldRect(label->rectTransform());
  int ink = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
      if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() && !Near(shot.GetPixel32(x, y), ground, 60)) ++ink;
  EXPECT_GE(ink, least) << "'" << label->PlainText() << "' is drawn";
}

game::KezGameResult* ResultScreen() { return Object::FindObjectOfType<game::KezGameResult>(true); }

// The result screen after a won play: its buttons, the table and the rows
// apart from each other, each drawn.
void ExpectResultScreen(const Texture2D& shot, game::KezGameResult& screen, const std::vector<GameObject*>& buttons) {
  const Color32 ground = shot.GetPixel32(5, shot.height() / 2);
  std::vector<std::pair<std::string, Rect>> placed;
  for (GameObject* b : buttons) {
    ASSERT_TRUE(Shows(b));
    ExpectFace(shot, b);
    placed.emplace_back(b->name, ScreenRect(b));
  }
  ExpectInk(shot, screen.txtResult.get(), ground, 400);
  placed.emplace_back("table", RectGeometry::WorldRect(screen.txtResult->rectTransform()));
  ASSERT_FALSE(screen.recommendedRows.empty());
  for (const auto& ref : screen.recommendedRows) {
    game::SongUI* row = ref.get();
    ASSERT_TRUE(row && row->song);
    SCOPED_TRACE(row->song->id);
    const Rect r = ScreenRect(row->gameObject());
    EXPECT_GT(r.y, 0) << "on screen";
    // Name and singer are written inside the row, over its own colour.
    for (game::Text* t : {row->songNameTxt.get(), row->singerTxt.get()}) {
      const Rect tr = RectGeometry::WorldRect(t->rectTransform());
      EXPECT_TRUE(Inside(r, tr.x, tr.y) && Inside(r, tr.xMax(), tr.yMax())) << t->text;
      ExpectInk(shot, t, Color32::From(row->mainBackground->color), 20);
    }
    // Locked rows show their lock, open ones their play mark.
    EXPECT_EQ(Shows(row->iconLock), !row->isUnlocked);
    EXPECT_EQ(Shows(row->unlockGroup), row->isUnlocked);
    placed.emplace_back(row->song->id + " row", r);
  }
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(Overlap(placed[i].second, placed[j].second)) << placed[i].first << " and " << placed[j].first;
}

class WindowPanelsTest : public WindowFixture {
 public:
  void Begin(app::RunOptions options) {
    OpenWindow();
    play = std::make_unique<app::HeadlessPlay>(options);
    std::string error;
    ASSERT_TRUE(play->Start(error)) << error;
    session = std::make_unique<app::WindowPlay>(*play, *window, app::WindowPlay::Settings{}, nullptr);
    window->Detach();  // frames draw only where the test looks
  }
  void TearDown() override {
    session.reset();
    if (play) play->Stop();
    play.reset();
    WindowFixture::TearDown();
  }
  // Frames through the driver, undrawn, until done (true) or the limit.
  template <class Done>
  bool Until(Done done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      app::DialogueReader::ReadLine();  // the stage's opening talk, read as a player taps through it
      if (!session->Frame(kStep)) return done();
    }
    return done();
  }
  // One drawn frame through the driver, kept as a picture.
  std::shared_ptr<Texture2D> Look(const std::string& name) {
    window->Attach();
    window->CaptureNextFrame();
    session->Frame(kStep);
    window->Detach();
    auto shot = window->lastCapture();
    EXPECT_TRUE(shot);
    if (shot) Save(*shot, name);
    return shot;
  }
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  }
  // A left click at the middle of the object's rectangle, as the window
  // reports one, no sooner than a player's next tap after the last comes.
  void Click(GameObject* go) {
    ASSERT_TRUE(go);
    const Rect r = ScreenRect(go);
    for (int i = 0; i < 30 && EventSystem::DropsPressAt(r.center()); ++i) session->Frame(kStep);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(r.center().x);
    e.button.y = Screen::height() - static_cast<int>(r.center().y);
    Push(e);
    session->Frame(kStep);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    Push(e);
    session->Frame(kStep);
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    Push(e);
    session->Frame(kStep);
    e.type = SDL_KEYUP;
    Push(e);
    session->Frame(kStep);
  }

  std::unique_ptr<app::HeadlessPlay> play;
  std::unique_ptr<app::WindowPlay> session;
};

app::RunOptions NobodyPlays() {
  app::RunOptions o;
  o.livePlayer = true;  // a person at the window, who presses nothing
  return o;
}

TEST_F(WindowPanelsTest, PauseShowsItsScreenAndEachButtonDoesItsPart) {
  Begin(app::RunOptions{});  // auto play
  ASSERT_TRUE(Until([] { return Play() && Play()->isPlaying() && MusicTime() > 4; }, 60 * 30));
  ASSERT_TRUE(Shows(Ui()->buttonPause));
  auto playing = Look("pause-button");
  ExpectFace(*playing, Ui()->buttonPause.get());

  // Escape presses the pause button, and Resume on the pause screen.
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Play()->gameState, GameState::PAUSE);
  ASSERT_TRUE(Shows(PauseScreen()));
  auto paused = Look("paused");
  for (const char* name : {"btnResume", "btnReplay", "btnSettings", "btnExit"})
    ExpectFace(*paused, Child(PauseScreen(), name));
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shows(PauseScreen()));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  const double at = MusicTime();
  ASSERT_TRUE(Until([&] { return Play()->isPlaying() && MusicTime() > at + 1; }, 60 * 10)) << "the play goes on";

  // The mouse does the same on the pictures. On a stage without a count-in
  // of its own, the play's signs count in again.
  Click(Ui()->buttonPause.get());
  ASSERT_EQ(Play()->gameState, GameState::PAUSE);
  Play()->StageMap()->introAsset = Ref<GameObject>();
  Click(Child(PauseScreen(), "btnResume"));
  for (size_t i : {2u, 1u, 0u}) {  // "2", "1", "GO"
    GameObject* sign = Ui()->listCountDown[i].get();
    ASSERT_TRUE(Until([&] { return Shows(sign); }, 60 * 3));
    auto counted = Look("count-in-" + sign->name);
    ExpectPicture(*counted, sign, false);
  }
  ASSERT_TRUE(Until([&] { return Play()->isPlaying() && MusicTime() > at + 2; }, 60 * 10));

  // Replay starts the song over in a new play scene.
  Click(Ui()->buttonPause.get());
  const game::GameController* before = Play();
  Click(Child(PauseScreen(), "btnReplay"));
  ASSERT_TRUE(Until([&] { return Play() && Play() != before && Play()->isPlaying(); }, 60 * 20));
  EXPECT_LT(MusicTime(), 1.5);
}

TEST_F(WindowPanelsTest, TheSettingsPanelOpensOverThePausedPlayAndItsChangesReachThePlay) {
  Begin(app::RunOptions{});  // auto play
  ASSERT_TRUE(Until([] { return Play() && Play()->isPlaying() && MusicTime() > 3; }, 60 * 30));
  Click(Ui()->buttonPause.get());
  ASSERT_EQ(Play()->gameState, GameState::PAUSE);
  Click(Child(PauseScreen(), "btnSettings"));
  auto* settings = Object::FindObjectOfType<game::SettingController>();
  ASSERT_TRUE(settings && Shows(settings->gameObject()));
  Look("settings-over-play");
  GameObject* content =
      settings->transform()->Find("Canvas/SafeArea/PanelDock/PanelDockFit/ScrollView/Content")->gameObject();
  EXPECT_TRUE(Shows(Child(content, "CurrentMapZoom"))) << "the song's own zoom, over a play";

  // The mouse on the HUD switch stores it; closing the panel hides the HUD.
  ASSERT_TRUE(game::StoredSettings::IsShowHUD());
  Click(Child(content, "settingShowHUD/CheckBox"));
  EXPECT_FALSE(game::StoredSettings::IsShowHUD());
  Click(Child(content, "btnClose"));
  EXPECT_FALSE(Shows(settings->gameObject()));
  EXPECT_FALSE(Shows(Ui()->hudContainer->Find("TimeBar")->gameObject()));
  EXPECT_TRUE(Shows(PauseScreen())) << "the play stays paused under the panel";
}

TEST_F(WindowPanelsTest, ALostPlayWaitsOnItsScreensForThePlayersAnswers) {
  // Three revivals this time, so that every kind of offer comes up.
  const int revivals = game::GameConfig::NUMBER_REVIVAL_TIME;
  game::GameConfig::NUMBER_REVIVAL_TIME = 3;
  struct Restore {
    int value;
    ~Restore() { game::GameConfig::NUMBER_REVIVAL_TIME = value; }
  } restore{revivals};
  Begin(NobodyPlays());
  // The stage has a long lose animation, which the skip button cuts short.
  ASSERT_TRUE(Until([] { return Play() && Play()->isPlaying(); }, 60 * 30));
  game::MapData* map = Play()->StageMap();
  GameObject* loseAnim = GameObject::Create("LoseAnimation", map->transform());
  auto states = std::make_shared<AnimatorController>();
  states->AddState("Show", std::make_shared<AnimationClip>("Show", 60.0f));
  loseAnim->AddComponent<Animator>()->set_runtimeAnimatorController(states);
  loseAnim->SetActive(false);
  map->listLoseAnimation = {Ref<GameObject>(loseAnim)};
  game::GameUI* ui = nullptr;
  auto gameOverReady = [&] {
    ui = Ui();
    auto* over = ui && Shows(ui->gGameOver) ? ui->gGameOver->GetComponent<game::GameOverController>() : nullptr;
    return over && over->btnNext->localScale.x >= 0.6f - 1e-3f;
  };
  ASSERT_TRUE(Until([] { return Shows(Ui()->gButtonSkip); }, 60 * 120))
      << "the health runs out, the lose animation plays";
  auto skipping = Look("lose-animation-skip");
  ExpectFace(*skipping, Ui()->gButtonSkip.get());
  Click(Ui()->gButtonSkip.get());
  map->listLoseAnimation.clear();
  ASSERT_TRUE(Until(gameOverReady, 60 * 5)) << "skipped: the game-over screen opens";
  auto* over = ui->gGameOver->GetComponent<game::GameOverController>();
  auto lost = Look("game-over");
  for (const char* name : {"btnNext", "btnReplay", "btnHome"}) ExpectFace(*lost, Child(ui->gGameOver.get(), name));
  // The character's picture has come to the middle of the stage.
  ASSERT_TRUE(over->charSprite);
  auto* picture = over->charSprite->GetComponent<Image>();
  ASSERT_TRUE(picture && picture->sprite);
  const Rect pic = ScreenRect(picture->gameObject());
  EXPECT_NEAR(pic.center().x, Screen::width() / 2.0f, 2);
  EXPECT_TRUE(Inside(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                     pic.center().x, pic.center().y));
  for (const char* name : {"btnNext", "btnReplay", "btnHome"})
    EXPECT_FALSE(Overlap(pic, ScreenRect(Child(ui->gGameOver.get(), name)))) << name;

  // Nothing answers for the player: the screen stays until Next is pressed.
  ASSERT_FALSE(Until([&] { return !Shows(ui->gGameOver); }, 120));
  Click(Child(ui->gGameOver.get(), "btnNext"));
  ASSERT_TRUE(Shows(ui->gReplayScreen)) << "a first loss offers the free revival";
  GameObject* offer = ui->gReplayScreen.get();
  ASSERT_TRUE(Shows(Child(offer, "btnFreeRevival")));
  ASSERT_FALSE(Until([&] { return !Shows(offer); }, 120));
  auto second = Look("revival-offer");
  for (const char* name : {"btnFreeRevival", "btnSkip"}) ExpectFace(*second, Child(offer, name));

  Click(Child(offer, "btnFreeRevival"));
  EXPECT_EQ(game::LevelController::ins->numRevival, 1);
  ASSERT_TRUE(Until([] { return Play()->isPlaying(); }, 60 * 10)) << "the revived play goes on";
  EXPECT_GT(Play()->Health().healthBar->currentHealth(), 0);

  // The next loss: the advert the game loaded at start is ready, so the offer
  // counts down into it; No thanks ends the play.
  ASSERT_TRUE(Until(gameOverReady, 60 * 120));
  Click(Child(ui->gGameOver.get(), "btnNext"));
  offer = ui->gReplayAutoScreen.get();
  ASSERT_TRUE(Shows(offer));
  auto counting = Look("revival-countdown");
  ExpectFace(*counting, Child(offer, "btnSkip"));
  auto* count = Child(offer, "txtCountDown")->GetComponent<Text>();
  EXPECT_EQ(count->text, "3");
  ExpectInk(*counting, count, counting->GetPixel32(static_cast<int>(ScreenRect(count->gameObject()).center().x), 5));
  Click(Child(offer, "btnSkip"));
  ASSERT_TRUE(Until([&] { return play->isResultShown(); }, 60 * 30));
  EXPECT_EQ(play->Report().result, "LOSE");
}

TEST_F(WindowPanelsTest, TheResultScreensButtonsLeadOnToTheNextSongOrAReplay) {
  Begin(app::RunOptions{});  // auto play wins
  ASSERT_TRUE(Until([&] { return play->isResultShown(); }, 60 * 60 * 5));
  game::KezGameResult* screen = ResultScreen();
  ASSERT_TRUE(screen);
  auto shot = Look("result-buttons");
  ExpectResultScreen(*shot, *screen, {screen->btnHome.get(), screen->btnReplay.get(), screen->btnNext.get()});

  // Replay plays the same song again.
  const std::string song = game::LevelController::ins->GetCurrentSong()->id;
  Click(screen->btnReplay.get());
  ASSERT_TRUE(Until([] { return Play() && Play()->isPlaying(); }, 60 * 30));
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, song);
  ASSERT_TRUE(Until([&] { return play->isResultShown(); }, 60 * 60 * 5));

  // Next plays the song after it.
  const auto next = game::LevelController::ins->GetNextSong();
  ASSERT_TRUE(next);
  Click(ResultScreen()->btnNext.get());
  ASSERT_TRUE(Until([] { return Play() && Play()->isPlaying(); }, 60 * 30));
  EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, next->id);
  EXPECT_NE(next->id, song);
}

TEST_F(WindowPanelsTest, HomeOnTheResultOpensTheModeHubInTheSameWindow) {
  Begin(app::RunOptions{});
  ASSERT_TRUE(Until([&] { return play->isResultShown(); }, 60 * 60 * 5));
  Click(ResultScreen()->btnHome.get());
  ASSERT_TRUE(
      Until([] { return SceneManager::GetActiveScene().name == game::SceneController::SCENE_MODE_SELECT; }, 60 * 10))
      << "the session goes on at the mode hub";
  EXPECT_EQ(session->end(), app::WindowPlay::End::None);
  // The event scene is the game's own now, not a stand-in of the window's:
  // it outlives the window's session.
  const std::string events = game::SceneController::SCENE_EVENT_REGULAR;
  ASSERT_TRUE(SceneManager::IsRegistered(events));
  session.reset();
  EXPECT_TRUE(SceneManager::IsRegistered(events));
}

}  // namespace
}  // namespace platform::test
