// The translator's costs: a lookup by English text in a table of 5,000
// entries against a plain hash-map lookup, and a language switch that
// refreshes 2,000 translated labels against writing 2,000 texts.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Table keys, lookup keys and label texts all come from here, so a lookup by English text matches
// its entry exactly. Changing the wording in one place only would turn the lookups into misses.
std::string Key(int i) { return "Menu text number " + std::to_string(i); }

// Entry 2 reads "Menu text number 2":{"en":"Menu text number 2","fr":"Texte du menu 2"}. Nothing
// is escaped, which holds because the texts have only letters, digits and spaces.
std::string Table(int entries) {
  std::string json = "{";
  for (int i = 0; i < entries; ++i) {
    if (i) json += ",";
    json += "\"" + Key(i) + "\":{\"en\":\"" + Key(i) + "\",\"fr\":\"Texte du menu " + std::to_string(i) + "\"}";
  }
  return json + "}";
}

// The engine is reset before the translator is fetched, and French is stored after the table is
// loaded, so lookups ask for a text that differs from the key.
game::TextTranslator* Translator(int entries) {
  EngineLoop::ResetEngine();
  Settings::UseInMemory();
  game::TextTranslator* t = game::TextTranslator::Instance();
  t->LoadTable(Table(entries));
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("fr"));
  return t;
}

void BM_LookupByContent(benchmark::State& state) {
  game::TextTranslator* t = Translator(5000);
  // An early, a middle and the last of the 5,000 entries, taken in turn. They are built before the
  // loop so that making strings is not timed.
  const std::vector<std::string> keys{Key(17), Key(2500), Key(4999)};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(t->GetCurrentLanguageTextByContentDefault(keys[i++ % keys.size()]));
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_LookupByContent);

// The baseline for BM_LookupByContent, with the same keys and French texts. The result of find is
// dereferenced unchecked, which holds while every key number stays below 5000.
void BM_PlainMapLookup(benchmark::State& state) {
  std::unordered_map<std::string, std::string> table;
  for (int i = 0; i < 5000; ++i) table.emplace(Key(i), "Texte du menu " + std::to_string(i));
  const std::vector<std::string> keys{Key(17), Key(2500), Key(4999)};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(table.find(keys[i++ % keys.size()])->second);
}
BENCHMARK(BM_PlainMapLookup);

// Each label is inactive while its text and textUI are set, so it turns active with both in place.
// The i % 5000 keeps every text among the keys of a 5,000-entry table.
std::vector<Text*> Labels(int count, bool translated) {
  GameObject* root = GameObject::CreateUI("Screen");
  std::vector<Text*> out;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::CreateUI("Label", root->transform());
    go->SetActive(false);
    Text* label = go->AddComponent<Text>();
    label->text = Key(i % 5000);
    if (translated) go->AddComponent<game::TextTranslatorUI>()->textUI = label;
    go->SetActive(true);
    out.push_back(label);
  }
  return out;
}

void BM_LanguageSwitchRefreshing2000Labels(benchmark::State& state) {
  Translator(5000);
  Labels(2000, true);
  bool french = false;
  for (auto _ : state) {
    // Flipped before use, so passes store 3, 1, 3, 1 and none repeats the index of the pass before
    // it.
    french = !french;
    game::LanguageChoice::Store(french ? 3 : 1);
    game::TextTranslatorUI::RefreshAll();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_LanguageSwitchRefreshing2000Labels)->Unit(benchmark::kMicrosecond);

// Both sets of strings are made before the loop, leaving only the assignments timed. The labels
// start with the English texts and the first pass writes French, so every write changes the text.
void BM_Writing2000Texts(benchmark::State& state) {
  EngineLoop::ResetEngine();
  std::vector<Text*> labels = Labels(2000, false);
  std::vector<std::string> french, english;
  for (int i = 0; i < 2000; ++i) {
    english.push_back(Key(i));
    french.push_back("Texte du menu " + std::to_string(i));
  }
  bool toFrench = false;
  for (auto _ : state) {
    toFrench = !toFrench;
    const auto& texts = toFrench ? french : english;
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->text = texts[i];
    benchmark::ClobberMemory();
  }
  // Counts 2,000 labels a pass, as the language switch bench does, so the two item rates compare.
  state.SetItemsProcessed(state.iterations() * 2000);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_Writing2000Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
