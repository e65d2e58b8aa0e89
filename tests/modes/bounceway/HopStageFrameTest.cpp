// The hop stage camera's view for a window's shape: each singer whole in the
// strip on its side of the track, under the top band, in every turn and a
// chart's zoom, as large as the strips let them be.
#include "modes/bounceway/HopStageFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

using engine::Rect;
using engine::Vector2;

struct Shape {
  const char* name;
  float width, height, top;
  // The track's columns: 11 units of a camera 40 units tall, in the middle.
  float TrackLeft() const { return width / 2 - 11 * height / 80; }
  float TrackRight() const { return width / 2 + 11 * height / 80; }
};

// Where the view draws a world point, in pixels from the window's top-left.
Vector2 Pixel(const HopStageView& v, const Shape& s, float x, float y) {
  const float perUnit = s.height / (2 * v.size);
  return {s.width / 2 + (x - v.centre.x) * perUnit, s.height / 2 - (y - v.centre.y) * perUnit};
}

TEST(HopStageFrameTest, EachSingerStandsWholeInItsStripBesideTheTrackInEveryTurn) {
  struct Pair {
    const char* name;
    HopSingers singers;
  };
  // As the shipped map places them (closer together than the track is wide),
  // and a wide singer far apart from a narrow one.
  // The partner stands between them on the map; it joins the player's singer.
  auto withPartner = [](HopSingers s, Rect partner, bool left) {
    s.partner = partner;
    s.partnerLeft = left;
    return s;
  };
  const HopSingers shipped{Rect(-1.716f, 0, 0.832f, 1.25f), Rect(0.884f, 0, 0.832f, 1.25f)};
  const HopSingers apart{Rect(-9, 0.2f, 2.4f, 1.6f), Rect(6, 0, 0.6f, 1.2f)};
  const Pair pairs[] = {{"close together", shipped},
                        {"wide and narrow, far apart", apart},
                        {"shipped, partner right", withPartner(shipped, Rect(-0.45f, 0.1f, 0.9f, 1.3f), false)},
                        {"far apart, tall partner left", withPartner(apart, Rect(-1, -0.5f, 1.2f, 3), true)}};
  const Shape shapes[] = {
      {"tall", 450, 800, 94},        {"wide", 800, 450, 94},       {"tall, many pixels", 1080, 1920, 225},
      {"near square", 620, 560, 94}, {"very wide", 2000, 400, 60}, {"narrow", 400, 1000, 60}};
  constexpr float e = HopStageFrame::kEdge, slack = 0.01f;
  for (const Pair& p : pairs) {
    for (const Shape& s : shapes) {
      SCOPED_TRACE(std::string(p.name) + ", " + s.name);
      const auto view = HopStageFrame::Fit(p.singers, {s.width, s.height}, s.top, s.TrackLeft(), s.TrackRight());
      ASSERT_TRUE(view);
      EXPECT_GT(view->turn, 0) << "a turn pans the stage";
      bool byWidth = false, byHeight = false;
      for (float zoom : {1.0f, HopStageFrame::kZoomRoom}) {
        HopStageView zoomed = *view;
        zoomed.size /= zoom;
        // -1: turned to the right singer, 0: at rest, 1: turned to the left one.
        for (int turn : {-1, 0, 1}) {
          SCOPED_TRACE("zoom " + std::to_string(zoom) + ", turn " + std::to_string(turn));
          const float shift = turn * view->turn;
          const Rect& l = p.singers.left;
          const Rect& r = p.singers.right;
          const float lx = l.xMin() - view->spread + shift, rx = r.xMin() + view->spread + shift;
          const Vector2 la = Pixel(zoomed, s, lx, l.yMax()), lb = Pixel(zoomed, s, lx + l.width, l.yMin());
          const Vector2 ra = Pixel(zoomed, s, rx, r.yMax()), rb = Pixel(zoomed, s, rx + r.width, r.yMin());
          EXPECT_GE(la.x, e - slack) << "the left singer inside the window";
          EXPECT_LE(lb.x, s.TrackLeft() - e + slack) << "the left singer clear of the track";
          EXPECT_GE(ra.x, s.TrackRight() + e - slack) << "the right singer clear of the track";
          EXPECT_LE(rb.x, s.width - e + slack) << "the right singer inside the window";
          for (float head : {la.y, ra.y}) EXPECT_GE(head, s.top + e - slack) << "under the band";
          for (float foot : {lb.y, rb.y}) EXPECT_LE(foot, s.height + slack) << "feet inside the window";
          if (p.singers.partner) {
            const Rect& q = view->partner;
            const Vector2 qa = Pixel(zoomed, s, q.xMin() + shift, q.yMax());
            const Vector2 qb = Pixel(zoomed, s, q.xMax() + shift, q.yMin());
            const bool left = p.singers.partnerLeft;
            const Vector2 sa = left ? la : ra, sb = left ? lb : rb;
            EXPECT_GE(qa.x, sa.x - slack) << "behind its singer, within its columns";
            EXPECT_LE(qb.x, sb.x + slack) << "behind its singer, within its columns";
            EXPECT_NEAR(left ? qa.x : qb.x, left ? sa.x : sb.x, slack) << "on its singer's far side from the track";
            EXPECT_GE(qa.y, s.top + e - slack) << "the partner under the band";
            EXPECT_LT(qa.y, sa.y - 1) << "its head over its singer's";
            EXPECT_LE(qb.y, sb.y + slack) << "its feet on its singer's ground or a step back";
          }
          if (zoom > 1 && turn == -1) byWidth |= std::abs(la.x - e) < 0.5f;
          if (zoom > 1 && turn == 1) byWidth |= std::abs(rb.x - s.width + e) < 0.5f;
          if (zoom > 1) byHeight |= std::abs(std::max(lb.y, rb.y) - s.height + e) < 0.5f;
        }
      }
      // As large as allowed: a singer's turns reach the window's margin at the most zoom, or the
      // pair takes its share of the height, or its feet meet the window's foot.
      const float perUnit = s.height / (2 * view->size);
      // The partner behind its singer, its head over his, counts in the pair's height.
      float head = std::max(p.singers.left.yMax(), p.singers.right.yMax());
      if (p.singers.partner) head = std::max(head, view->partner.yMax());
      const float tall = head - std::min(p.singers.left.yMin(), p.singers.right.yMin());
      byHeight |= std::abs(perUnit * tall - HopStageFrame::kMostOfHeight * s.height) < 0.5f;
      EXPECT_TRUE(byWidth || byHeight) << perUnit << " pixels a unit";
      if (const auto& q = p.singers.partner) {
        // At the singers' scale or smaller, in the map's shape, never squeezed out of sight.
        EXPECT_LE(view->partnerScale, 1 + slack);
        EXPECT_LE(view->partnerScale, HopStageFrame::kPartnerBack + slack);
        EXPECT_GT(view->partnerScale, 0.5f) << "never squeezed out of sight";
        EXPECT_NEAR(view->partner.width * q->height, view->partner.height * q->width, slack);
        EXPECT_NEAR(view->partner.width, view->partnerScale * q->width, slack);
      }
    }
  }
}

TEST(HopStageFrameTest, ThePartnerStandsBehindItsSingerInEveryWindowShape) {
  // The shipped map's three, as they stand at rest.
  const HopSingers pair{Rect(-1.716f, 0, 0.832f, 1.25f), Rect(0.884f, 0, 0.832f, 1.25f)};
  HopSingers three = pair;
  three.partner = Rect(-0.41f, 0.2f, 0.82f, 1.3f);
  struct Case {
    Shape shape;
    bool byWidth;  // the strips beside the track, not the height, set the singers' size
  };
  // Tall windows' strips are narrow: the partner, taking no room across, leaves the
  // singers as large as alone; wide ones draw the pair by its height, its head included.
  const Case cases[] = {{{"tall", 450, 800, 94}, true},
                        {{"tall, many pixels", 1080, 1920, 225}, true},
                        {{"narrow", 400, 1000, 60}, true},
                        {{"wide", 800, 450, 94}, false},
                        {{"four by three", 1024, 768, 94}, false},
                        {{"wider than 16:9", 1280, 600, 94}, false}};
  for (const Case& c : cases) {
    const Shape& s = c.shape;
    SCOPED_TRACE(s.name);
    const auto alone = HopStageFrame::Fit(pair, {s.width, s.height}, s.top, s.TrackLeft(), s.TrackRight());
    const auto with = HopStageFrame::Fit(three, {s.width, s.height}, s.top, s.TrackLeft(), s.TrackRight());
    ASSERT_TRUE(alone && with);
    // Within the hero's columns, on his ground or a step back, its head over his.
    const Rect& hero = three.right;
    const float heroLeft = hero.xMin() + with->spread;
    EXPECT_GE(with->partner.xMin(), heroLeft - 1e-4f);
    EXPECT_NEAR(with->partner.xMax(), heroLeft + hero.width, 1e-4f) << "on his far side from the track";
    EXPECT_GE(with->partner.yMin(), hero.yMin() - 1e-4f);
    EXPECT_GT(with->partner.yMax(), hero.yMax());
    if (c.byWidth) EXPECT_NEAR(with->size, alone->size, 1e-3f * alone->size);
    else EXPECT_GT(with->size, alone->size) << "the partner's head counted in the height";
  }
}

TEST(HopStageFrameTest, NoViewWithoutAWindowOrPicturesOrRoomBesideTheTrack) {
  const HopSingers singers{Rect(-2, 0, 1, 2), Rect(1, 0, 1, 2)};
  EXPECT_FALSE(HopStageFrame::Fit(singers, {0, 0}, 0, 0, 0));
  EXPECT_FALSE(HopStageFrame::Fit(singers, {450, 800}, 800, 115, 335)) << "a band over the whole window";
  EXPECT_FALSE(HopStageFrame::Fit({Rect(0, 0, 0, 2), Rect(1, 0, 1, 2)}, {450, 800}, 94, 115, 335))
      << "a picture without width";
  EXPECT_FALSE(HopStageFrame::Fit(singers, {200, 800}, 94, -10, 210)) << "a track wider than the window";
  EXPECT_TRUE(HopStageFrame::Fit(singers, {450, 800}, 94, 115, 335));
  EXPECT_TRUE(HopStageFrame::Fit(singers, {450, 800}, 94, 0, 0)) << "without a track: a strip each side of the middle";
}

}  // namespace
}  // namespace game
