// The game in a real window on a virtual display of the test's own: the
// demo song played by auto play, pictures taken at three song times and on
// the result screen, and the pixels checked against the play's own state.
// The pictures stay in the test's output folder for a person to look at.
#include "core/play/session/RunningPlay.h"
#include "engine/objects/Instantiate.h"
#include "platform/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/HeadlessPlay.h"
#include "app/WindowPlay.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/GameController.h"
#include "core/results/KezGameResult.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/image/PngCodec.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "tests/platform/desktop/Offscreen.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/popups/RatePopup.h"

namespace platform::test {
namespace {

using namespace engine;

class WindowTest : public WindowFixture {};

// Zero stands for no play yet, so a loop waiting for a song time simply keeps stepping.
double WindowMusicTime() {
  game::GameController* gc = game::RunningPlay::Controller();
  return gc && gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0.0;
}

// The last camera to draw a renderer's layer, or none.
Camera* DrawnBy(const Renderer& r) {
  // Cameras with a higher depth draw later, so the deepest one whose mask holds the layer's bit is
  // on top. On equal depth the one later in the list wins.
  Camera* last = nullptr;
  for (Camera* c : Camera::allCameras())
    if ((c->cullingMask & (1 << r.gameObject()->layer)) && (!last || c->depth >= last->depth)) last = c;
  return last;
}

// Two opposite corners of the bounds are projected; the minimum and the absolute difference keep
// the size positive whichever corner lands further left or lower.
Rect ScreenBox(const SpriteRenderer& r, const Camera& cam) {
  const Bounds b = r.bounds();
  const Vector3 a = cam.WorldToScreenPoint(b.min()), c = cam.WorldToScreenPoint(b.max());
  return Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y));
}

// Screen boxes of everything drawn over a sprite: sprites after it, and the display's graphics.
std::vector<Rect> Covers(const SpriteRenderer& under, const Camera& underCam) {
  // The list errs towards too many covers: a sprite of the same camera with an equal sorting order
  // is included, since either of the two could be on top. A needless cover only costs sample
  // points, while a missed one would compare the background with something else's pixels.
  std::vector<Rect> out;
  for (SpriteRenderer* r : Object::FindObjectsOfType<SpriteRenderer>()) {
    if (r == &under || !r->isVisible() || !r->sprite) continue;
    Camera* cam = DrawnBy(*r);
    if (!cam || (cam == &underCam && r->sortingOrder < under.sortingOrder) || cam->depth < underCam.depth) continue;
    out.push_back(ScreenBox(*r, *cam));
  }
  // Graphics count here whatever their alpha, unlike in ExpectNotes, which leaves out the fully
  // transparent ones.
  for (Graphic* g : Object::FindObjectsOfType<Graphic>())
    if (g->isActiveAndEnabled() && g->rectTransform()) out.push_back(RectGeometry::WorldRect(g->rectTransform()));
  return out;
}

// Edges count as inside. A positive margin grows the rectangle on all four sides and a negative
// one shrinks it, so -2 asks for a point at least two pixels within.
bool Inside(const Rect& r, float x, float y, float margin = 0) {
  return x >= r.x - margin && x <= r.xMax() + margin && y >= r.y - margin && y <= r.yMax() + margin;
}

// Where the stage background shows, it shows its own picture.
void ExpectStageBackground(const Texture2D& shot) {
  // If several visible sprites bear the name, the last one found is used. A failed assertion
  // leaves only this helper; the calling test goes on.
  SpriteRenderer* bg = nullptr;
  for (SpriteRenderer* r : Object::FindObjectsOfType<SpriteRenderer>())
    if (r->gameObject()->name == "background" && r->sprite && r->isVisible()) bg = r;
  ASSERT_TRUE(bg) << "the stage has its background";
  Camera* cam = DrawnBy(*bg);
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->gameObject()->name, "MapCamera");
  const Rect box = ScreenBox(*bg, *cam), view = cam->pixelRect();
  const std::vector<Rect> covers = Covers(*bg, *cam);
  const Sprite& sprite = *bg->sprite;
  const Texture2D& tex = *sprite.texture();
  // The part of the stage in view: the stage is wider than the view.
  const float left = std::max(box.x, view.x), right = std::min(box.xMax(), view.xMax());
  const float bottom = std::max(box.y, view.y), top = std::min(box.yMax(), view.yMax());
  int checked = 0, matched = 0;
  // The grid has 15 by 11 inner points, 165 in all, and none on the border of the visible part.
  for (int gy = 1; gy < 12; ++gy)
    for (int gx = 1; gx < 16; ++gx) {
      const float x = left + (right - left) * gx / 16, y = bottom + (top - bottom) * gy / 12;
      if (!Inside(view, x, y, -2) || x < 2 || y < 2 || x > shot.width() - 3 || y > shot.height() - 3) continue;
      // Three pixels around each cover are skipped too, so smoothed edges and rounding do not
      // reach the samples.
      if (std::any_of(covers.begin(), covers.end(), [&](const Rect& c) { return Inside(c, x, y, 3); })) continue;
      // The screen point is taken back through the camera and the sprite's transform to local
      // units, then to texture pixels counted from the pivot. With a rect starting at 0, 100
      // pixels per unit and a pivot at 50, a local x of 0.25 is texel 75.
      const Vector3 local = bg->transform()->InverseTransformPoint(cam->ScreenToWorldPoint(Vector3(x, y, 0)));
      const int tx = static_cast<int>(sprite.rect().x + local.x * sprite.pixelsPerUnit() + sprite.pivot().x);
      const int ty = static_cast<int>(sprite.rect().y + local.y * sprite.pixelsPerUnit() + sprite.pivot().y);
      ++checked;
      if (Near(shot.GetPixel32(static_cast<int>(x), static_cast<int>(y)), tex.GetPixel32(tx, ty), 40)) ++matched;
    }
  // Without a least number of points, a fully covered background would pass with nothing compared.
  EXPECT_GE(checked, 20) << "enough of the stage is in view";
  // A tenth of the points may differ, rounded in integers: of 20 checked, 18 must match, and of
  // 165, 148.
  EXPECT_GE(matched, checked * 9 / 10) << matched << " of " << checked << " points show the background";
}

// Each live note is drawn where the main camera puts it; returns how many were seen.
int ExpectNotes(const Texture2D& shot) {
  // The display's graphics draw over the world.
  std::vector<Rect> display;
  for (Graphic* g : Object::FindObjectsOfType<Graphic>())
    if (g->isActiveAndEnabled() && g->rectTransform() && g->color.a > 0)
      display.push_back(RectGeometry::WorldRect(g->rectTransform()));
  int seen = 0;
  for (game::BoxBase* box : Object::FindObjectsOfType<game::BoxBase>()) {
    SpriteRenderer* icon = box->icon.get();
    // Faded notes blend with what is under them; the solid ones are checked.
    if (!icon || !icon->isVisible() || !icon->sprite || icon->color.a < 0.99f) continue;
    Camera* cam = DrawnBy(*icon);
    if (!cam) continue;
    // A sprite's pivot sits at its transform's position, so the pixel drawn here comes from the
    // texel at the pivot, which is read below.
    const Vector3 at = cam->WorldToScreenPoint(icon->transform()->position());
    if (at.x < 10 || at.y < 10 || at.x > shot.width() - 10 || at.y > shot.height() - 10) continue;
    // A note whose centre lies under a visible graphic is skipped rather than failed, and does not
    // count as seen.
    if (std::any_of(display.begin(), display.end(), [&](const Rect& r) { return Inside(r, at.x, at.y); })) continue;
    const Sprite& s = *icon->sprite;
    const Color32 texel =
        s.texture()->GetPixel32(static_cast<int>(s.rect().x + s.pivot().x), static_cast<int>(s.rect().y + s.pivot().y));
    const Color c = icon->color;
    // The sprite's colour multiplies the texel channel by channel, so a red of 200 under a tint of
    // 0.5 is expected as 100. Alpha is left out because only icons at 0.99 or above get this far.
    const Color32 want(static_cast<uint8_t>(texel.r * c.r), static_cast<uint8_t>(texel.g * c.g),
                       static_cast<uint8_t>(texel.b * c.b));
    EXPECT_COLOR_NEAR(shot.GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y)), want, 40)
        << "note of lane " << box->lane << " at (" << at.x << ", " << at.y << ")";
    ++seen;
  }
  return seen;
}

// The bar's red share, measured along its middle with the icons out of the way.
void ExpectHealthShare(app::HeadlessPlay& play, WindowTest& test, const std::string& name) {
  game::GameController* gc = game::RunningPlay::Controller();
  ASSERT_TRUE(gc && gc->Health().healthBarWidget);
  game::HealthBar& bar = *gc->Health().healthBarWidget;
  ASSERT_TRUE(bar.fillImage && bar.iconSlider);
  // The icons ride on the bar, and one lying across the middle row would end the red run early.
  bar.iconSlider->gameObject()->SetActive(false);
  auto shot = test.Shoot(play, name);
  // Shown again before the picture is checked, because a failed assertion returns at once and
  // would leave the icons hidden for the later pictures.
  bar.iconSlider->gameObject()->SetActive(true);
  ASSERT_TRUE(shot);
  const Rect r = RectGeometry::WorldRect(bar.fillImage->rectTransform());
  const int y = static_cast<int>(r.y + r.height / 2);
  const Color32 red = Color32::From(bar.fillImage->color);
  int run = 0;
  // The scan starts at the first whole pixel inside the bar and stops at the first one that is not
  // red, so it measures one unbroken run from the left edge. Red further along does not count.
  for (int x = static_cast<int>(std::ceil(r.x)); x < static_cast<int>(r.xMax()); ++x) {
    if (!Near(shot->GetPixel32(x, y), red, 30)) break;
    ++run;
  }
  // On a bar 200 pixels wide, a run of 100 gives 0.5, and the tolerance of 2.5 pixels is 0.0125. A
  // fill of zero gives a run of zero and is still compared.
  const float drawn = run / r.width, fill = bar.fillImage->fillAmount();
  EXPECT_NEAR(drawn, fill, 2.5f / r.width) << "the drawn share is the image's fill";
  // The fill runs opposite to the player's health: a fraction of 0.6 should give a fill near 0.4.
  // This tolerance is a fixed tenth, much looser than the pixel check above.
  EXPECT_NEAR(fill, 1 - bar.HealthFraction(), 0.1f) << "and the fill is the opponent's share of health";
}

TEST_F(WindowTest, TheDemoSongInTheWindowShowsTheStageNotesHealthAndResult) {
  OpenWindow();
  app::RunOptions options;  // auto play
  app::HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  int notes = 0;
  // One play runs through all three times, so they must stay in rising order; each wait carries on
  // from where the last picture was taken.
  for (double at : {8.0, 24.0, 40.0}) {
    // The limit of 7200 steps for each time turns a song that stops advancing into a failure at
    // the next assertion instead of an endless loop.
    for (int i = 0; i < 60 * 120 && WindowMusicTime() < at; ++i) play.Step();
    ASSERT_GE(WindowMusicTime(), at) << "the song reaches " << at << " s";
    const std::string name = "play-" + std::to_string(static_cast<int>(at)) + "s";
    auto shot = Shoot(play, name);
    ASSERT_TRUE(shot);
    ExpectStageBackground(*shot);
    // Notes are summed over the three pictures, so a moment with none in view is no failure by
    // itself.
    notes += ExpectNotes(*shot);
    ExpectHealthShare(play, *this, name + "-health");
  }
  EXPECT_GE(notes, 3) << "notes were on screen";

  ASSERT_TRUE(play.RunToResult());
  auto shot = Shoot(play, "result");
  ASSERT_TRUE(shot);
  auto* screen = Object::FindObjectOfType<game::KezGameResult>(true);
  ASSERT_TRUE(screen);
  // One pixel near the corner stands for the whole backdrop, so both checks below rely on no
  // widget covering it and on the backdrop being close to one colour.
  const Color32 backdrop = shot->GetPixel32(5, 5);
  // Collects the areas where something may be drawn; the stray check at the end accepts differing
  // pixels only in or near these.
  std::vector<Rect> rects;
  for (Text* t :
       {screen->gameResultText.get(), screen->txtSongName.get(), screen->txtScore.get(), screen->txtResult.get()}) {
    ASSERT_TRUE(t);
    const Rect r = RectGeometry::WorldRect(t->rectTransform());
    rects.push_back(r);
    // Ink is any pixel clearly unlike the backdrop. The loop keeps to the picture's bounds,
    // because a text's rectangle may reach past them.
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
        if (x >= 0 && y >= 0 && x < shot->width() && y < shot->height() && !Near(shot->GetPixel32(x, y), backdrop, 60))
          ++ink;
    EXPECT_GT(ink, 40) << "text '" << t->PlainText() << "' is drawn in its rectangle";
  }
  // Buttons, rows and badges draw in their own rectangles too; the backdrop is the screen.
  for (Graphic* g : screen->gameObject()->GetComponentsInChildren<Graphic>())
    if (g->isActiveAndEnabled() && g->gameObject()->name != "Backdrop")
      rects.push_back(RectGeometry::WorldRect(g->rectTransform()));
  // The rating prompt the result may offer is a widget of its own.
  if (auto* prompt = Object::FindObjectOfType<game::RatePopup>(false))
    for (Graphic* g : prompt->gameObject()->GetComponentsInChildren<Graphic>())
      if (g->isActiveAndEnabled()) rects.push_back(RectGeometry::WorldRect(g->rectTransform()));
  int stray = 0;
  // Every third pixel in both directions is tested, and four pixels around each rectangle are
  // allowed for edges that spill over.
  for (int y = 0; y < shot->height(); y += 3)
    for (int x = 0; x < shot->width(); x += 3)
      if (std::none_of(rects.begin(), rects.end(), [&](const Rect& r) { return Inside(r, x, y, 4); }) &&
          !Near(shot->GetPixel32(x, y), backdrop, 60))
        ++stray;
  EXPECT_EQ(stray, 0) << "nothing is drawn outside the screen's widgets";
}

TEST_F(WindowTest, ClosingTheWindowMidPlaySavesAndEndsTheRun) {
  OpenWindow();
  app::RunOptions options;
  app::HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // The window is to be closed during play, so the run is stepped, at most 3600 times, until its
  // first playing frame.
  for (int i = 0; i < 60 * 60 && !play.firstPlayingFrame(); ++i) play.Step();
  ASSERT_TRUE(play.firstPlayingFrame());
  // Counted just before the close, so that saves made while starting up cannot satisfy the check
  // below.
  const int commits = settings().commitCount();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The event is queued before Run begins, so the window's loop finds it waiting and needs no
  // second thread to close it.
  SDL_PushEvent(&quit);
  app::WindowPlay::Settings s;
  s.fps = 1000;
  // Closing the window is an ordinary end, so Run returns true. The callback fails the test if the
  // result screen is reached instead.
  EXPECT_TRUE(app::WindowPlay::Run(
      play, *window, s, [] { ADD_FAILURE() << "no result screen"; }, error))
      << error;
  EXPECT_TRUE(Application::isQuitting());
  EXPECT_GT(settings().commitCount(), commits) << "what the game keeps was saved on the way out";
  EXPECT_FALSE(play.isResultShown());
}

TEST_F(WindowTest, TheWindowTurnsWithTheGamesScreenAndAPlayersResizeStays) {
  OpenWindow();
  // A window system may answer a resize or turn some time after it is asked. Thirty rounds with 5
  // ms pauses leave it at least 150 ms, and the pumping lets the window take in the new size.
  auto settle = [&] {
    for (int i = 0; i < 30; ++i) {
      Screen::BeginFrame();
      window->Pump();
      SDL_Delay(5);
    }
  };
  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  settle();
  int w = 0, h = 0;
  SDL_GetWindowSize(window->window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 450);
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 450);
  // A resize of the player's own keeps its shape until the game turns again.
  SDL_SetWindowSize(window->window(), 900, 500);
  settle();
  EXPECT_EQ(Screen::width(), 900);
  // The turn swaps the sides the window has now, so 900x500 becomes 500x900; the player's size is
  // carried over and does not fall back to 450x800.
  Screen::set_orientation(ScreenOrientation::Portrait);
  settle();
  SDL_GetWindowSize(window->window(), &w, &h);
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 900);
  EXPECT_LT(Screen::width(), Screen::height());
}

// The window's floor: a size asked under it opens at it, a drag under it stops
// there, a size above it stays, and a turn the game asks for turns the floor.
TEST_F(WindowTest, TheWindowShrinksNoSmallerThanItsFloorWhicheverWayItStands) {
  DesktopWindow::Options o;
  o.softwareRenderer = true;
  o.vsync = false;
  // Both sides are under the floor, 320 below 338 and 480 below 600, so the window should open at
  // exactly 338x600.
  o.width = 320;
  o.height = 480;
  o.minShortSide = 338;
  o.minLongSide = 600;
  std::string error;
  window = DesktopWindow::Open(o, &error);
  ASSERT_TRUE(window) << error;
  auto settle = [&] {
    for (int i = 0; i < 30; ++i) {
      Screen::BeginFrame();
      window->Pump();
      SDL_Delay(5);
    }
  };
  // Each reading also checks that the game's Screen agrees with the real window, so the two cannot
  // drift apart in any of the steps below.
  auto size = [&] {
    settle();
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    EXPECT_EQ(Screen::width(), w);
    EXPECT_EQ(Screen::height(), h);
    return std::pair(w, h);
  };
  EXPECT_EQ(size(), std::pair(338, 600));
  window->Resize(300, 500);
  EXPECT_EQ(size(), std::pair(338, 600));
  window->Resize(500, 700);
  EXPECT_EQ(size(), std::pair(500, 700));
  // Turned, the floor is 600 wide and 338 high, which 700x500 clears. Had it stayed upright, the
  // height of 500 would have been pushed up to 600.
  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(size(), std::pair(700, 500)) << "the tall floor does not stop the turn";
  // Only the height is under the wide floor, so 300 rises to 338 while 620, above 600, is kept.
  window->Resize(620, 300);
  EXPECT_EQ(size(), std::pair(620, 338)) << "wide, the floor is wide";
}

TEST_F(WindowTest, TheGameSavesItsWindowAfterTheAskedFrame) {
  const std::string out = OutputDir() + "/executable-frame-200.png";
  // A picture left by an earlier run would otherwise pass for this one if the game saved nothing.
  std::filesystem::remove(out);
  const std::string data = dataDir() + "/run";
  // The game runs as a process of its own through the shell, with the assets folder set for this
  // command alone and its output kept in a file of the test's data folder.
  const std::string command = std::string("RB_ASSETS=") + RB_ASSETS_DIR + " " + RB_GAME_EXE +
                              " --autoplay --screenshot " + out + " --frames 200 --data-dir " + data + " > " +
                              dataDir() + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(out, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto picture = PngCodec::Decode(bytes.data(), bytes.size());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 450);
  EXPECT_EQ(picture->height, 800);
  // Counts samples that differ from the first pixel, not different colours. A step of 97 shares no
  // factor with the width of 450, so the samples wander over all columns; a picture of 360000
  // pixels gives about 3700 of them.
  size_t distinct = 0;
  for (size_t i = 1; i < picture->pixels.size(); i += 97)
    if (!(picture->pixels[i] == picture->pixels[0])) ++distinct;
  EXPECT_GT(distinct, 100u) << "the picture shows something";
}

TEST(WindowlessTest, WithoutADisplayTheGameSaysSoAndPlaysHeadless) {
  const char* display = std::getenv("DISPLAY");
  // Copied before the variable is unset, because the pointer from getenv need not stay valid after
  // that.
  const std::string saved = display ? display : "";
  // The command started below inherits this environment, so the check in this process and the
  // game's own both run without a display.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string why;
  EXPECT_FALSE(DesktopWindow::DisplayAvailable(&why));
  EXPECT_NE(why.find("no display"), std::string::npos);
  // The process id keeps runs going on at the same time out of each other's folder.
  const std::string dir = std::filesystem::temp_directory_path() / ("rb-windowless-" + std::to_string(getpid()));
  // The output goes beside the folder, not into it: the shell opens that file before the game
  // starts, when the folder need not exist yet.
  const std::string command = std::string(RB_GAME_EXE) + " --screenshot " + dir + "/x.png --frames 5 --data-dir " +
                              dir + " > " + dir + ".txt 2>&1";
  const int status = std::system(command.c_str());
  // Put back before the remaining checks, so later tests in this process find their display again
  // whatever the outcome here.
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_NE(status, 0);
  std::ifstream in(dir + ".txt");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("rhythmbattle: no window for --screenshot: no display"), std::string::npos) << text;
  std::filesystem::remove_all(dir);
  std::filesystem::remove(dir + ".txt");
}

}  // namespace
}  // namespace platform::test
