/*
 * Translates a counter's prefix and suffix when AddTo attaches the component and again on each
 * language change. The English words stay on the component, because the counter's own fields are
 * overwritten with the translated ones.
 */
#include "core/scoring/CounterSignTranslator.h"

#include "base/localisation/TextTranslator.h"
#include "engine/objects/GameObject.h"

namespace game {

namespace {
std::string Words(const std::string& english) {
  return english.empty() ? english : TextTranslator::InPlayerLanguage(english);
}
}  // namespace

void CounterSignTranslator::OnUpdateTextLandguage() {
  InScriptTextTranslatorUI::OnUpdateTextLandguage();
  GameCounter* c = counter.get();
  if (!c) return;
  c->prefixCounterText = Words(englishPrefix);
  c->afterFixCounterText = Words(englishSuffix);
  // A sign not yet counted stays blank until its first count.
  if (Text* label = c->counterText.get(); label && !label->text.empty()) c->SetCount(c->currentCount);
}

CounterSignTranslator* CounterSignTranslator::AddTo(GameCounter& counter, const std::string& prefix,
                                                    const std::string& suffix) {
  counter.prefixCounterText = Words(prefix);
  counter.afterFixCounterText = Words(suffix);
  Text* label = counter.counterText.get();
  // The counter already has its translated words here; only following later language changes needs
  // a label.
  if (!label) return nullptr;
  auto* ui = label->gameObject()->AddComponent<CounterSignTranslator>();
  ui->textUI = label;
  ui->counter = Ref<GameCounter>(&counter);
  ui->englishPrefix = prefix;
  ui->englishSuffix = suffix;
  // A component already initialised at this point became so before its fields were filled, so
  // Awake is run again.
  if (ui->isInitialized) ui->Awake();
  return ui;
}

}  // namespace game
