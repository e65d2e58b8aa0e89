// Filling the rows of a list of 1,000 health bars (each row's picture, name
// and its locked, selected and in-use marks) beside reading the same stored
// settings directly: what a row costs beyond its settings.
#include <benchmark/benchmark.h>

#include "content/resources/SelectedCustomResources.h"
#include "core/scoring/HealthBarListController.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/RecycledList.h"

using namespace engine;
using namespace game;

namespace {

constexpr int kRows = 1000;

// Writes settings as well as building the list, so the caller must have chosen the settings store
// first. Indexes 0, 3, ... 999 get an unlock mark, 334 of the 1,000; bar-500 is in use yet has no
// unlock mark, as 500 % 3 is 2.
std::shared_ptr<HealthBarCollection> ThousandBars() {
  auto list = std::make_shared<HealthBarCollection>();
  for (int i = 0; i < kRows; ++i) {
    auto bar = std::make_shared<CustomObjectResource>();
    bar->id = "bar-" + std::to_string(i);
    bar->Name = "Bar " + std::to_string(i);
    list->collection.push_back(bar);
    if (i % 3 == 0) Settings::SetInt("healthbar-UnlockCharacter" + bar->id, 1);
  }
  Settings::SetString("healthbar-InUseCharacter", "bar-500");
  return list;
}

void BM_FillListRows(benchmark::State& state) {
  EngineLoop::ResetEngine();
  Settings::UseInMemory();
  SelectedHealthBarResource::Instance().healthBarCollection = ThousandBars();
  GameObject* root = GameObject::CreateUI("List");
  // The object stays inactive while its components are added and the controller's fields are set,
  // so whatever activation runs finds selectId, scroller and cellView already filled.
  root->SetActive(false);
  auto* list = root->AddComponent<RecycledList>();
  auto* controller = root->AddComponent<HealthBarListController>();
  controller->selectId = "healthbar-";
  controller->scroller = list;
  auto* cellGo = GameObject::CreateUI("Cell");
  auto* cell = cellGo->AddComponent<CustomObjectSelectCell>();
  controller->cellView = cell;
  root->SetActive(true);
  controller->Open();
  EngineLoop::RunFrame();
  for (auto _ : state) {
    // One cell takes every row in turn, so the measure holds the refilling of a cell and not the
    // building of cells.
    for (int i = 0; i < kRows; ++i) {
      const CustomObjectResource* bar = controller->ResourceAt(i);
      cell->Show(SelectableResource{bar->Id(), bar->Name, nullptr});
      controller->UpdateStateCell(cell);
    }
    benchmark::DoNotOptimize(cell->characterModel);
  }
  // Counting rows, not passes, gives a rate that compares directly with the settings-only run
  // below.
  state.SetItemsProcessed(state.iterations() * kRows);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_FillListRows);

void BM_ReadRowSettingsDirectly(benchmark::State& state) {
  EngineLoop::ResetEngine();
  Settings::UseInMemory();
  auto bars = ThousandBars();
  for (auto _ : state) {
    int marks = 0;
    // Read once per pass, outside the row loop, so a row costs one unlock lookup with its key
    // building and one string comparison.
    const std::string inUse = Settings::GetString("healthbar-InUseCharacter", "default-health-bar");
    for (const auto& bar : bars->collection) {
      marks += Settings::GetInt("healthbar-UnlockCharacter" + bar->Id(), 0) > 0;
      marks += bar->Id() == inUse;
    }
    benchmark::DoNotOptimize(marks);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_ReadRowSettingsDirectly);

}  // namespace
