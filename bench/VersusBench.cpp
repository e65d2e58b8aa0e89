// One frame of a play with its notes on the field: the core play by auto
// play with 200 live notes, against the versus play with 200 live notes in
// each half (the upper container mirrored, its notes turned, both halves'
// touches and the auto play of one half). The notes stand clear of their
// lines, so the same field is measured every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "base/config/GameConfig.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/GameController.h"
#include "engine/objects/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "modes/versus/TwoDrummelGameController.h"
#include "modes/versus/TwoDrummelScene.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace {

using namespace game;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kLiveNotesAHalf = 200;
constexpr float kLaneX[4] = {-3, -1, 1, 3};

Transform* At(const std::string& name, Transform* parent, float x, float y) {
  Transform* t = GameObject::Create(name, parent)->transform();
  t->localPosition = Vector3(x, y, 0);
  return t;
}

GameController* Field(bool versus) {
  engine::EngineLoop::ResetEngine();
  GameObject* root = GameObject::Create("Game");
  Transform* r = root->transform();
  GameController* gc = versus ? MakeTwoDrummelGameController(*root, nullptr) : root->AddComponent<GameController>();
  PlayWiringStandIn::Wiring(*gc).boxsContainer = At("Boxes", r, 0, 0);
  std::vector<Ref<Transform>> lanes;
  for (int i = 0; i < 4; ++i) lanes.emplace_back(At("Lane" + std::to_string(i), r, kLaneX[i], 10));
  gc->SetLaneAnchors(std::move(lanes));
  gc->UseTapAreas(At("TapArea", r, 0, -3.8f), nullptr);
  PlayWiringStandIn::Wiring(*gc).topTransform = At("Top", r, 0, 12);
  PlayWiringStandIn::Wiring(*gc).bottom1Transform = At("Bottom1", r, 0, -8);
  GameObject* templates[2];
  for (GameObject*& go : templates) {
    go = GameObject::Create("Box", r);
    go->AddComponent<BoxBase>();
    go->SetActive(false);
  }
  gc->SetNoteTemplates(templates[0], templates[1]);
  if (versus) {
    gc->UseTapAreas(gc->TapArea(), At("TapArea2", r, 0, 3.8f));
    static_cast<TwoDrummelGameController*>(gc)->ResetTapAreaLayers();
  }
  engine::EngineLoop::RunFrame(1.0 / 60);  // the controller starts
  gc->LoadConfig();
  gc->ChangeSpeed(gc->speed.defaultBoxSpeed);
  gc->BeginPlay();
  // Between each half's anchors and its line.
  const int halves = versus ? 2 : 1;
  for (int half = 0; half < halves; ++half)
    for (int i = 0; i < kLiveNotesAHalf; ++i) {
      const bool up = half == 1;
      const int lane = i % 4;
      const float y = -2.0f + 10.0f * static_cast<float>(i) / kLiveNotesAHalf;
      auto* b = gc->TakeBoxObject(0, "")->GetComponent<BoxBase>();
      b->SetHost(gc);
      b->isNoteDownToUp = up;
      b->initBox(++gc->Boxes().generatedNoteCount, lane, lane, false, true, "", lane, 0,
                 Vector3(up ? -kLaneX[lane] : kLaneX[lane], up ? -y : y, 0), 0, 0);
      b->isNoteDownToUp = up;
      b->setScaleBox(GameConfig::DEFAULT_BOX_SIZE);
    }
  return gc;
}

void RunField(benchmark::State& state, bool versus) {
  GameConfig::AUTO_PLAY = true;
  GameController* gc = Field(versus);
  int live = 0;
  gc->ForEachLiveBox([&](BoxBase*) { ++live; });
  for (auto _ : state) {
    gc->songClock.scroll.time = 0;  // the field stays where it was laid out
    engine::EngineLoop::RunFrame(1.0 / 60);
  }
  state.counters["live_notes"] = live;
  GameConfig::AUTO_PLAY = false;
  engine::EngineLoop::ResetEngine();
}

void BM_AutoPlayFrame(benchmark::State& state) { RunField(state, false); }
void BM_VersusFrame(benchmark::State& state) { RunField(state, true); }

BENCHMARK(BM_AutoPlayFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VersusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
