// The screen kit's per-step and per-picture costs: the overlap pass of the
// collider detectors against a plain pairwise rectangle loop, and the
// crop-and-scale of a camera photo to an avatar against a plain
// nearest-neighbour resize.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Transform.h"
#include "engine/render/Collider2D.h"
#include "engine/time/EngineLoop.h"
#include "ui/toolkit/ImageUtils.h"
#include "ui/toolkit/UIColliderDetector.h"

namespace {

using namespace engine;

// Detectors in a row, each watching every other, half of them overlapping
// their neighbour.
std::vector<game::UIColliderDetector*> Detectors(int count) {
  std::vector<game::UIColliderDetector*> out;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("D" + std::to_string(i));
    // Kept inactive while components are added and configured, so the detector's ids and triggers
    // are already set when the object is activated.
    go->SetActive(false);
    go->AddComponent<BoxCollider2D>()->size = Vector2(1, 1);
    // Boxes one unit wide stand 0.75 apart, so each overlaps the next by 0.25, while boxes two
    // places apart are 1.5 apart and leave a gap of 0.5.
    go->transform()->set_position(Vector3(static_cast<float>(i) * 0.75f, 0, 0));
    auto* d = go->AddComponent<game::UIColliderDetector>();
    // Four ids repeat along the row, so detector 5 is "d1" again. Listing all four as the others
    // makes every detector a candidate for every other, whatever the count.
    d->myID = "d" + std::to_string(i % 4);
    d->otherIDs = {"d0", "d1", "d2", "d3"};
    d->triggers.emplace_back(go->AddComponent<game::DoTrigger>());
    go->SetActive(true);
    out.push_back(d);
  }
  return out;
}

void BM_OverlapPass(benchmark::State& state) {
  EngineLoop::ResetEngine();
  auto detectors = Detectors(static_cast<int>(state.range(0)));
  // The loop calls the manager directly and no engine frame runs here, so Start is called by hand.
  for (auto* d : detectors) d->Start();
  auto* manager = game::UIColliderDetectorManager::Instance();
  for (auto _ : state) manager->FixedUpdate();
  // Counts ordered pairs, 56 for 8 detectors and 4,032 for 64. The plain loop counts the same way,
  // so the two item rates can be compared.
  state.SetItemsProcessed(state.iterations() * state.range(0) * (state.range(0) - 1));
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_OverlapPass)->Arg(8)->Arg(64);

// A rectangle by its lowest corner and its size, not by its centre.
struct Box {
  float x, y, w, h;
};

void BM_PlainPairwiseRectangles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Box> boxes;
  // The same row as Detectors lays out, shifted by half a box to turn centres into corners: box 0
  // spans -0.5 to 0.5 and box 1 spans 0.25 to 1.25.
  for (int i = 0; i < n; ++i) boxes.push_back({static_cast<float>(i) * 0.75f - 0.5f, -0.5f, 1, 1});
  std::vector<char> seen(static_cast<size_t>(n * n), 0);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        if (i == j) continue;
        const Box& a = boxes[static_cast<size_t>(i)];
        const Box& b = boxes[static_cast<size_t>(j)];
        // The comparisons are strict, so boxes that only touch at an edge do not overlap.
        const bool overlap = a.x + a.w > b.x && b.x + b.w > a.x && a.y + a.h > b.y && b.y + b.h > a.y;
        // Row i, column j of an n by n table. Both orders of a pair are tested and stored, and the
        // diagonal stays 0.
        seen[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)] = overlap;
      }
    benchmark::DoNotOptimize(seen.data());
  }
  state.SetItemsProcessed(state.iterations() * n * (n - 1));
}
BENCHMARK(BM_PlainPairwiseRectangles)->Arg(8)->Arg(64);

// The 12-million-pixel picture is built once and shared by both resize benchmarks, so callers must
// leave its pixels unchanged. Both fetch it before their loops, which keeps the building out of
// the time.
std::shared_ptr<Texture2D> Photo() {
  static std::shared_ptr<Texture2D> photo = [] {
    auto t = std::make_shared<Texture2D>(4000, 3000);
    std::vector<Color32> px(4000u * 3000u);
    for (size_t i = 0; i < px.size(); ++i)
      px[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 90, 255);
    t->SetPixels32(px);
    return t;
  }();
  return photo;
}

void BM_CropAndScaleToAvatar(benchmark::State& state) {
  auto photo = Photo();
  for (auto _ : state) benchmark::DoNotOptimize(game::ImageUtils::CropAndScaleTexture(*photo, 256, 256));
}
BENCHMARK(BM_CropAndScaleToAvatar)->Unit(benchmark::kMillisecond);

// Samples the central 3000 by 3000 square of the 4000 by 3000 photo: skipping 500 columns on the
// left leaves 500 on the right. Output pixel 255 maps to 255 * 3000 / 256 = 2988 in integer
// arithmetic, so the last column read is 3488 and the last row 2988, both inside the picture.
void BM_PlainNearestNeighbourResize(benchmark::State& state) {
  auto photo = Photo();
  const auto& src = photo->pixels();
  // Allocated once outside the loop, so the passes time only the sampling and writing.
  std::vector<Color32> out(256u * 256u);
  for (auto _ : state) {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        out[static_cast<size_t>(y) * 256 + static_cast<size_t>(x)] =
            src[static_cast<size_t>(y * 3000 / 256) * 4000 + 500 + static_cast<size_t>(x * 3000 / 256)];
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PlainNearestNeighbourResize)->Unit(benchmark::kMillisecond);

}  // namespace
