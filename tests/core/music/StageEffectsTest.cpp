// The decorative stage effects: spectrum bars that ease towards the bands
// of the scene's analyser (a sine lifting its own bar), and sprite echoes
// placed at intervals, drifting, scaling and fading back into their pool.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/music/EchoFX.h"
#include "core/music/SpectrumEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "platform/rhythm/BeatSpectrumAnalyzer.h"
#include "tests/platform/rhythm/ClickTrack.h"

namespace game {
namespace {

using platform::BeatSpectrumAnalyzer;

class StageEffectsTest : public engine::EngineTest {
 protected:
  // Twelve bars under one object, a spectrum component over them.
  SpectrumEffects* MakeBars(float height, float width) {
    GameObject* stage = GameObject::Create("Stage");
    auto* fx = stage->AddComponent<SpectrumEffects>();
    fx->height = height;
    fx->width = width;
    for (int i = 0; i < 12; ++i) {
      GameObject* bar = GameObject::Create("bar" + std::to_string(i), stage->transform());
      // Height starts at 0 so that growth comes from the spectrum alone; x and z start at 1 so
      // that a width written by the component shows.
      bar->transform()->localScale = Vector3(1, 0, 1);
      fx->cubeList.emplace_back(bar);
    }
    return fx;
  }
  static float Height(SpectrumEffects* fx, size_t i) { return fx->cubeList[i]->transform()->localScale.y; }
};

TEST_F(StageEffectsTest, ASinePlayedBesideTheAnalyserLiftsItsOwnBar) {
  const int rate = 44100;
  const auto [low, high] = BeatSpectrumAnalyzer::BandRange(6, rate);
  // The geometric mean of the band's edges is its centre on a logarithmic scale, which keeps the
  // tone away from both neighbours.
  const float freq = std::sqrt(low * high);
  // Three seconds of tone outlast the 90 frames below, so the level stays steady to the end.
  std::vector<float> pcm(static_cast<size_t>(rate * 3));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = 0.5f * std::sin(2.0f * 3.14159265f * freq * static_cast<float>(i) / rate);
  auto clip = AudioClip::Create("sine", static_cast<int>(pcm.size()), 1, rate);
  clip->SetData(pcm, 0);
  GameObject* music = GameObject::Create("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->set_clip(clip.get());
  source->Play();
  auto* analyzer = music->AddComponent<BeatSpectrumAnalyzer>();
  SpectrumEffects* bars = MakeBars(10, 0.4f);
  RunFrames(90);
  // A bar's goal is its band level times the height of 10. Each spectrum leaves 0.8 of the gap,
  // and 0.8 to the 21st power is about 0.009, so some 21 spectra bring the bar within the 1%
  // allowed.
  const float target = analyzer->bands()[6] * 10;
  EXPECT_GT(target, 0.5f);
  EXPECT_NEAR(Height(bars, 6), target, target * 0.01f) << "a steady level is reached geometrically";
  for (size_t i = 0; i < 12; ++i) {
    // Bars 5 and 7 are left out because energy from the tone can spill into the bands next to its
    // own.
    if (i < 5 || i > 7) {
      EXPECT_LT(Height(bars, i), Height(bars, 6) / 8) << i;
    }
    EXPECT_EQ(bars->cubeList[i]->transform()->localScale.x, 0.4f);
    EXPECT_EQ(bars->cubeList[i]->transform()->localScale.z, 0.4f);
  }
}

TEST_F(StageEffectsTest, EachSpectrumClosesAFifthOfTheGapAndBeatsAreLogged) {
  SpectrumEffects* bars = MakeBars(2, 1);
  for (auto& b : bars->cubeList) b->transform()->localScale.y = 1;
  std::vector<float> levels(12, 0.0f);
  levels[0] = 1;
  levels[1] = 0.5f;
  // With a height of 2 the goals are 2, 1 and 0. From 1, bar 0 rises by (2 - 1) / 5 to 1.2, bar 1
  // is already at its goal, and bar 2 falls by a fifth to 0.8, then to 0.64.
  bars->HandleSpectrum(levels);
  EXPECT_FLOAT_EQ(Height(bars, 0), 1.2f);
  EXPECT_FLOAT_EQ(Height(bars, 1), 1.0f);
  EXPECT_FLOAT_EQ(Height(bars, 2), 0.8f);
  bars->HandleSpectrum(levels);
  EXPECT_FLOAT_EQ(Height(bars, 2), 0.64f);
  // More levels than bars, or fewer: the bars there are move, nothing else.
  bars->HandleSpectrum(std::vector<float>(20, 1.0f));
  bars->HandleSpectrum({0.0f});
  // The call with 20 levels moves bar 11 from 0.64 towards 2: 0.64 * 0.8 + 2 * 0.2 = 0.912. The
  // call with a single level reaches only bar 0, so bar 11 keeps that height.
  EXPECT_FLOAT_EQ(Height(bars, 11), 0.64f * 0.8f + 0.4f);

  // The analyser's beats reach the bars' log.
  LogCapture log;
  GameObject* music = GameObject::Create("Music");
  auto clip = AudioClip::Create("clicks", 44100 * 2, 1, 44100);
  clip->SetData(rhythm_test::ClickTrack(2.0f, 0.25f, 0.5f), 0);
  auto* source = music->AddComponent<AudioSource>();
  source->set_clip(clip.get());
  source->Play();
  music->AddComponent<BeatSpectrumAnalyzer>();
  // One row of bars was created before the analyser and this one after it, so hearing beats does
  // not depend on creation order. This one has no bars at all and still logs.
  GameObject::Create("Later")->AddComponent<SpectrumEffects>();
  RunFrames(100);
  size_t said = 0;
  // Three clicks heard by two components make six lines. The click track's next beat, at 1.75 s,
  // falls after the 100 frames, which last about 1.67 s.
  for (const std::string& line : log.Texts(LogLevel::Info)) said += line == "Beat!!!" ? 1 : 0;
  EXPECT_EQ(said, 6u) << "both rows of bars hear the clicks at 0.25, 0.75 and 1.25 s";
}

// The echo tests run on coarse frames, so spawn and fade times can be counted by hand. The subject
// sits under a parent of its own, which lets its echoes be found as siblings.
class EchoTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter second is exact in binary floating point, so two frames add up to exactly 0.5 and
    // the test of the interval's edge is reliable.
    SetFrameStep(0.25);
    parent = GameObject::Create("Parent");
    subject = GameObject::Create("Subject", parent->transform());
    subject->transform()->localPosition = Vector3(1, 2, 3);
    subject->transform()->localScale = Vector3(2, 2, 1);
    auto* r = subject->AddComponent<SpriteRenderer>();
    r->sortingOrder = 4;
    r->sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
    fx = GameObject::Create("Echoes")->AddComponent<EchoFX>();
    fx->subject = subject;
    fx->timeBtwSpawns = 0.5f;
    fx->timeExist = 1.0f;
    // As floats this tint is red 1, green 0, blue 0.2 and alpha 0.4, the values the echo's colour
    // is compared with.
    fx->colorChange = Color32(255, 0, 51, 102);
  }
  // The echoes made so far: the subject's siblings.
  std::vector<GameObject*> Echoes() const {
    std::vector<GameObject*> out;
    // Activity is not checked, so echoes resting in the pool are counted as well as visible ones.
    for (Transform* t : parent->transform()->children())
      if (t->gameObject() != subject) out.push_back(t->gameObject());
    return out;
  }
  GameObject* parent = nullptr;
  GameObject* subject = nullptr;
  EchoFX* fx = nullptr;
};

TEST_F(EchoTest, AnEchoComesOnceTheTimerPassesTheIntervalAsATintedCopyBehindTheSubject) {
  RunFrames(2);  // 0.5 s: equal to the interval, not past it
  EXPECT_TRUE(Echoes().empty());
  // The timer now reaches 0.75, past 0.5. It restarts from 0 and does not carry the extra 0.25
  // over.
  RunFrame();
  ASSERT_EQ(Echoes().size(), 1u);
  EXPECT_EQ(fx->spawnTimer, 0.0f);
  GameObject* echo = Echoes()[0];
  auto* r = echo->GetComponent<SpriteRenderer>();
  EXPECT_EQ(r->sortingOrder, 3);
  EXPECT_EQ(r->sprite, subject->GetComponent<SpriteRenderer>()->sprite);
  EXPECT_NEAR(r->color.r, 1.0f, 1e-6f);
  EXPECT_NEAR(r->color.b, 0.2f, 1e-6f);
  EXPECT_LT(r->color.a, 0.4f) << "fading from the tint's own alpha";
  // Neither duration was set by the fixture, so both take timeExist at the first echo. Raising
  // timeExist to 3 afterwards must not change them, even though a further echo is due within the
  // next three frames.
  EXPECT_EQ(fx->timeMove, 1.0f);
  EXPECT_EQ(fx->timeScale, 1.0f);
  fx->timeExist = 3;
  RunFrames(3);
  EXPECT_EQ(fx->timeMove, 1.0f) << "copied once";
  EXPECT_EQ(fx->timeScale, 1.0f);
}

TEST_F(EchoTest, EchoesDriftScaleAndFadeThenTheirObjectsAreReused) {
  struct Case {
    float scaleTarget;
    Vector2 drift;
    Vector3 scaleAfter;
    Vector3 placeAfter;
  };
  // A scaleTarget of -1 keeps the subject's scale, while 1.5 is applied to all three axes. The
  // drift is added to x and y, so (1, 2) becomes (2, 1.5), and z moves from 3 to 0 in both rows.
  const Case cases[] = {{-1, Vector2(0, 0), Vector3(2, 2, 1), Vector3(1, 2, 0)},
                        {1.5f, Vector2(1, -0.5f), Vector3(1.5f, 1.5f, 1.5f), Vector3(2, 1.5f, 0)}};
  for (const Case& c : cases) {
    fx->scaleTarget = c.scaleTarget;
    fx->relativePositionTarget = c.drift;
    // The long interval keeps the timer from adding echoes, so the one spawned by hand is the last
    // entry in usedItems.
    fx->timeBtwSpawns = 10;
    fx->spawnTimer = 0;
    fx->SpawnEcho();
    GameObject* echo = fx->echoPool.usedItems.back().get();
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->transform()->localPosition, Vector3(1, 2, 3));
    RunFrames(3);  // 0.75 s of the 1 s
    EXPECT_TRUE(echo->activeSelf()) << "still fading";
    RunFrames(2);
    EXPECT_FALSE(echo->activeSelf()) << "back in the pool";
    for (int a = 0; a < 3; ++a) {
      // The object keeps its final transform and colour after going back to the pool, so the end
      // values can be read while it is inactive.
      EXPECT_NEAR(echo->transform()->localScale[a], c.scaleAfter[a], 1e-4f) << a;
      EXPECT_NEAR(echo->transform()->localPosition[a], c.placeAfter[a], 1e-4f) << a;
    }
    EXPECT_NEAR(echo->GetComponent<SpriteRenderer>()->color.a, 0.0f, 1e-6f);
  }

  // Every interval of 0.5 s while each echo lives 1 s: a few objects, then only reuse.
  fx->timeBtwSpawns = 0.5f;
  // A timer that must pass 0.5 fires on every third frame, 0.75 s apart. Lives of 1 s therefore
  // overlap, and at least two objects are needed before reuse can cover the demand.
  RunFrames(40);
  const std::vector<GameObject*> warm = Echoes();
  const size_t made = warm.size();
  const std::set<GameObject*> seen(warm.begin(), warm.end());
  RunFrames(40);
  for (GameObject* e : Echoes()) EXPECT_TRUE(seen.count(e)) << "no new object once warm";
  EXPECT_LE(made, 4u);
  EXPECT_GE(made, 2u) << "an echo still fading is not reused";
}

TEST_F(EchoTest, NoSubjectNoEchoAndAZeroIntervalEchoesEveryFrame) {
  fx->subject = Ref<GameObject>();
  RunFrames(8);
  EXPECT_TRUE(Echoes().empty());
  // The timer restarts on the third and sixth frames even with nothing to copy, so after eight
  // frames it stands at 0.5.
  EXPECT_LE(fx->spawnTimer, 0.5f) << "the timer still resets";
  fx->subject = subject;
  fx->timeBtwSpawns = 0;
  // The long life keeps every echo out of the pool, so five frames leave five used items.
  fx->timeExist = 100;
  RunFrames(5);
  EXPECT_EQ(fx->echoPool.usedItems.size(), 5u);
  // An echo of a subject that carries the effect itself makes no echoes of its own.
  fx->timeBtwSpawns = 100;
  auto* own = subject->AddComponent<EchoFX>();
  own->subject = subject;
  // With a zero interval, a copy that kept the effect would spawn in its turn on every frame and
  // the echoes would multiply.
  own->timeBtwSpawns = 0;
  own->timeExist = 100;
  RunFrames(3);
  size_t effects = 0;
  for (GameObject* e : Echoes()) effects += e->GetComponentsInChildren<EchoFX>(true).size();
  EXPECT_EQ(effects, 0u);
}

}  // namespace
}  // namespace game
