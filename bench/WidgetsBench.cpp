// Costs that grow with content: a long recycled list scrolled end to end,
// trigger contacts among many colliders, input sampling of busy frames, and
// a tap's raycast over a list of many rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Collider2D.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

struct Row : public CopyableComponent<Row, RecycledCellView> {};

struct Rows : public CopyableComponent<Rows, Behaviour>, IRecycledListDataSource {
  Row* rowTemplate = nullptr;
  int count = 0;
  int GetNumberOfCells(RecycledList*) override { return count; }
  float GetCellViewSize(RecycledList*, int i) override { return 100.0f + static_cast<float>(i % 3) * 90.0f; }
  RecycledCellView* GetCellView(RecycledList* list, int, int) override { return list->GetCellView(rowTemplate); }
};

void BM_RecycledListScroll(benchmark::State& state) {
  EngineLoop::ResetEngine();
  auto* view = GameObject::CreateUI("View");
  dynamic_cast<RectTransform*>(view->transform())->sizeDelta = {720, 1280};
  auto* content = GameObject::CreateUI("Content", view->transform());
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  auto* list = view->AddComponent<RecycledList>();
  list->scrollRect = scroll;
  auto* tmpl = GameObject::CreateUI("Row");
  tmpl->SetActive(false);
  auto* rows = view->AddComponent<Rows>();
  rows->rowTemplate = tmpl->AddComponent<Row>();
  rows->count = static_cast<int>(state.range(0));
  list->set_Delegate(rows);
  list->ReloadData();
  float step = 37;
  for (auto _ : state) {
    float p = list->scrollPosition() + step;
    if (p >= list->ScrollSize() || p <= 0) step = -step;
    list->set_scrollPosition(p);
    benchmark::DoNotOptimize(list->StartDataIndex());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_RecycledListScroll)->Arg(1000)->Arg(100000);

void BM_TriggerContacts(benchmark::State& state) {
  EngineLoop::ResetEngine();
  int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto* go = GameObject::Create("C" + std::to_string(i));
    const int row = i / 40, column = i % 40;  // a grid of 40 columns
    go->transform()->set_position({static_cast<float>(column) * 0.8f, static_cast<float>(row) * 0.8f, 0});
    go->AddComponent<BoxCollider2D>()->isTrigger = i % 2 == 0;
  }
  Physics2D::Step();  // the first step starts every contact; measure the steady ones
  for (auto _ : state) Physics2D::Step();
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_TriggerContacts)->Arg(100)->Arg(1000);

void BM_InputSampleTenFingers(benchmark::State& state) {
  Input::Reset();
  double t = 0;
  for (auto _ : state) {
    for (int f = 0; f < 10; ++f)
      Input::Inject(InputEvent::TouchMove(f, {static_cast<float>(f), static_cast<float>(t)}));
    t += 1.0 / 60;
    Input::Sample(t);
    benchmark::DoNotOptimize(Input::touchCount());
  }
  Input::Reset();
}
BENCHMARK(BM_InputSampleTenFingers);

}  // namespace

// A tap over a scroll list of that many rows, each a face with a label on
// it, under a few layers of screen, the list scrolled so its first rows lie
// over the header: once on a row in the view, once on the header where a
// row scrolled out of the view lies.
void BM_TapOverAList(benchmark::State& state) {
  EngineLoop::ResetEngine();
  Screen::SetResolution(720, 1280);
  auto* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  Transform* parent = canvas->transform();
  for (int depth = 0; depth < 4; ++depth)
    parent = GameObject::CreateUI("Layer" + std::to_string(depth), parent)->transform();
  // The header spans y 1040..1240 of the screen, the view under it 240..1040.
  auto* header = GameObject::CreateUI("Header", parent);
  dynamic_cast<RectTransform*>(header->transform())->anchoredPosition = {0, 500};
  dynamic_cast<RectTransform*>(header->transform())->sizeDelta = {720, 200};
  header->AddComponent<Image>();
  auto* view = GameObject::CreateUI("View", parent);
  dynamic_cast<RectTransform*>(view->transform())->sizeDelta = {720, 800};
  auto* content = GameObject::CreateUI("Content", view->transform());
  auto* rect = dynamic_cast<RectTransform*>(content->transform());
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, 150};
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* row = GameObject::CreateUI("Row" + std::to_string(i), content->transform());
    auto* place = dynamic_cast<RectTransform*>(row->transform());
    place->anchorMin = place->anchorMax = place->pivot = {0.5f, 1};
    place->anchoredPosition = {0, -100.0f * static_cast<float>(i)};
    place->sizeDelta = {700, 90};
    row->AddComponent<Image>();
    GameObject::CreateUI("Label", row->transform())->AddComponent<Image>();
  }
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = rect;
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  EngineLoop::RunFrame();
  std::vector<GameObject*> hits;
  // Row 4 spans y 660..750; row 0, scrolled out, 1100..1190 over the header.
  const Vector2 inView(360, 700), onHeader(360, 1140);
  for (auto _ : state) {
    EventSystem::RaycastAllInto(hits, inView);
    benchmark::DoNotOptimize(hits.data());
    EventSystem::RaycastAllInto(hits, onHeader);
    benchmark::DoNotOptimize(hits.data());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_TapOverAList)->Arg(20)->Arg(200);
