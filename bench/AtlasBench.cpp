// The atlas animation player with 10,000 records: Init (reading, flattening
// and the record objects) beside a plain parse of the same text, and one
// UpdateTimeline step beside a bare loop setting the same sprites.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/stage_animation/MainAnimation.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/time/EngineLoop.h"

namespace {

using namespace engine;
using J = nlohmann::ordered_json;

// Sprite names tie this file together: the elements in the text and the sprites from MakeSprites
// both run from "s0" to "s9999", so both loops must use this count and the same naming.
constexpr int kRecords = 10000;
constexpr int kFrames = 4;

// One layer whose keyframe shows kRecords sprites, each its own record, for kFrames frames.
const std::string& AnimationText() {
  // Built on the first call and kept for the whole run, so later callers get the same string and
  // the reference stays valid.
  static const std::string text = [] {
    J elements = J::array();
    // Sprites sit on a grid 100 wide: number 1234 lands at x 34, y 12.
    for (int i = 0; i < kRecords; ++i)
      elements.push_back(
          {{"ASI", {{"N", "s" + std::to_string(i)}, {"POS", {{"x", i % 100}, {"y", i / 100}, {"z", 0}}}}}});
    // The single key starts at frame 0 and lasts kFrames, so the same elements are on show through
    // frames 0 to 3.
    J key = {{"I", 0}, {"DU", kFrames}, {"E", elements}};
    J doc = {{"AN", {{"SN", "crowd"}, {"TL", {{"L", J::array({{{"LN", "fans"}, {"FR", J::array({key})}}})}}}}},
             {"MD", {{"FRT", 24}}}};
    return doc.dump();
  }();
  return text;
}

std::shared_ptr<TextAsset> Text(const std::string& name, const std::string& text) {
  auto t = std::make_shared<TextAsset>();
  t->name = name;
  t->text = text;
  return t;
}

// The sprites share one 4 by 4 texture, so their number adds objects but no image data.
std::vector<std::shared_ptr<Sprite>> MakeSprites() {
  auto texture = std::make_shared<Texture2D>(4, 4);
  std::vector<std::shared_ptr<Sprite>> out;
  for (int i = 0; i < kRecords; ++i) {
    auto s = Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
    s->name = "s" + std::to_string(i);
    out.push_back(std::move(s));
  }
  return out;
}

game::MainAnimation* NewPlayer(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  auto* p = GameObject::Create("crowd")->AddComponent<game::MainAnimation>();
  p->Init(Text("crowd", AnimationText()), Text("crowd-spritemap", R"({"ATLAS": {"SPRITES": []}})"), nullptr, sprites);
  return p;
}

void BM_AtlasInit10k(benchmark::State& state) {
  EngineLoop::ResetEngine();
  const auto sprites = MakeSprites();
  for (auto _ : state) {
    game::MainAnimation* p = NewPlayer(sprites);
    // The player must hold two records beyond one per sprite, 10,002 here. Any other count marks
    // the run as failed, so a partial Init is not reported as a fast one.
    if (p->LayerStateObjDICT.Count() != kRecords + 2) state.SkipWithError("Init failed");
    // Destroying the player is kept off the clock, and doing it each round stops players from
    // piling up while Init is timed.
    state.PauseTiming();
    Object::DestroyImmediate(p->gameObject());
    state.ResumeTiming();
  }
  state.counters["records"] = kRecords + 2;
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_AtlasInit10k)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParse10k(benchmark::State& state) {
  // Fetched before the loop so that building the text is not counted as parsing.
  const std::string& text = AnimationText();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::ParseDocument(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainJsonParse10k)->Unit(benchmark::kMillisecond);

void BM_AtlasUpdateTimeline10k(benchmark::State& state) {
  EngineLoop::ResetEngine();
  const auto sprites = MakeSprites();
  game::MainAnimation* p = NewPlayer(sprites);
  // Frames count from 0, so the last of four is 3.
  p->endFrame = kFrames - 1;
  // One step of 1/24 second is one frame at the text's rate of 24.
  for (auto _ : state) p->UpdateTimeline(1.0f / 24);
  state.counters["records"] = kRecords;
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_AtlasUpdateTimeline10k)->Unit(benchmark::kMicrosecond);

// The least a step could do: the same sprites and orders put on the same renderers.
void BM_SetSprites10k(benchmark::State& state) {
  EngineLoop::ResetEngine();
  const auto sprites = MakeSprites();
  game::MainAnimation* p = NewPlayer(sprites);
  std::vector<SpriteRenderer*> renderers;
  // Records without a renderer are passed over. The raw pointers stay owned by the records, so
  // they may be used only until the engine is reset.
  for (auto& [name, record] : p->LayerStateObjDICT)
    if (record->spriteRenderer) renderers.push_back(record->spriteRenderer.get());
  int order = 0;
  for (auto _ : state) {
    // Pairs by position, not by name, and relies on there being no more renderers than sprites.
    for (size_t i = 0; i < renderers.size(); ++i) {
      renderers[i]->sprite = sprites[i];
      // With order flipping between 0 and 1, renderer 5 gets -5 and then -6, so each pass writes a
      // different value from the one before.
      renderers[i]->sortingOrder = -(order + static_cast<int>(i));
    }
    order ^= 1;
    benchmark::ClobberMemory();
  }
  state.counters["records"] = static_cast<double>(renderers.size());
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_SetSprites10k)->Unit(benchmark::kMicrosecond);

}  // namespace
