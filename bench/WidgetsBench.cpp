// Costs that grow with content: a long recycled list scrolled end to end,
// trigger contacts among many colliders, and input sampling of busy frames.
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Collider2D.h"
#include "engine/time/EngineLoop.h"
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
