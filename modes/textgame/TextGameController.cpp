/*
 * Runs the letter game one round at a time. Play draws a text, starts the clock, lays the letters
 * under covers in order and shuffles them onto the buttons; after that, taps and the clock drive
 * the round until Close ends it. The state they share is answer, progress and playing_: progress
 * counts the uncovered letters, so answer[progress] is the next one wanted. Slots and buttons are
 * matched by index.
 */
#include "modes/textgame/TextGameController.h"

#include <algorithm>

#include "base/audio/AudioManager2.h"
#include "base/log/DebugLogger.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {
using namespace engine;

std::vector<TextGameTextList> TextGameController::Usable(const std::vector<TextGameTextList>& lists) {
  std::vector<TextGameTextList> kept;
  for (const TextGameTextList& l : lists) {
    if (l.listText.empty()) {
      Debug::LogWarning("text game: an entry of " + std::to_string(l.time) + " s has no texts: left out");
      continue;
    }
    kept.push_back(l);
  }
  return kept;
}

void TextGameController::Start() {
  ins = this;
  dataConfig = Usable(dataConfig);
  // Play can come before Start when the game is built and asked for in the same frame. The test of
  // playing_ keeps Start from hiding a round that is already running.
  if (GameObject* panel = Panel(); panel && !playing_) panel->SetActive(false);
}

void TextGameController::OnDestroy() {
  // Another controller may have taken ins since, and that reference must survive this one's end.
  if (ins.get() == this) ins = nullptr;
}

GameObject* TextGameController::LetterObject(Text* text) {
  if (!text) return nullptr;
  // A dressed button shows its letter on a label of its own: the button is the label's parent.
  GameObject* own = text->gameObject();
  if (!own->GetComponent<Button>() && own->transform()->parent() &&
      own->transform()->parent()->gameObject()->GetComponent<Button>())
    return own->transform()->parent()->gameObject();
  return own;
}

GameObject* TextGameController::Panel() const {
  Transform* t = const_cast<TextGameController*>(this)->transform();
  return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

std::string TextGameController::RandomText(float maxTime) {
  std::vector<const TextGameTextList*> eligible;
  float total = 0;
  for (const TextGameTextList& l : dataConfig)
    if (l.time <= maxTime && !l.listText.empty()) {
      eligible.push_back(&l);
      total += std::max(0.0f, l.percent);
    }
  // With weights 1 and 3 the total is 4; a draw of 0.5 gives r = 2, which is not below 1, so r
  // drops to 1 and the second list is taken because 1 < 3. With no fitting list, or with weights
  // of zero alone, nothing is taken and the fallback below applies.
  float r = static_cast<float>(random_.NextDouble()) * total;
  for (const TextGameTextList* l : eligible) {
    if (r < l->percent) {
      countdownSeconds = Mathf::TruncToInt(l->time);
      const int k = random_.Next(static_cast<int>(l->listText.size()));
      return l->listText[static_cast<size_t>(k)];
    }
    r -= std::max(0.0f, l->percent);
  }
  countdownSeconds = kFallbackSeconds;
  return kFallbackText;
}

void TextGameController::Play(int seconds) {
  // RandomText also sets countdownSeconds, so it has to run before the clock is started with that
  // value.
  answer = RandomText(static_cast<float>(seconds));
  if (GameObject* panel = Panel()) panel->SetActive(true);
  progress = 0;
  playing_ = true;
  if (TimeCountDown* clock = timeCountDown.get())
    clock->StartRun(countdownSeconds, engine::WhileAlive(this, &TextGameController::HandleTimeUp), [](int) {});
  answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
  // The answer is cut to the number of slots, which lets OnLetterTapped use progress as an index
  // into missingTextList without a further check.
  if (answer.size() > missingTextList.size()) answer.resize(missingTextList.size());
  for (size_t i = 0; i < missingTextList.size(); ++i) {
    ImageAnimate* slot = missingTextList[i].get();
    if (!slot) continue;
    slot->gameObject()->SetActive(false);
    if (i < textList.size())
      if (GameObject* letter = LetterObject(textList[i].get())) letter->SetActive(false);
    // The first child is the cover. Right taps in an earlier round hid it, so it is put back here.
    if (slot->transform()->childCount() > 0) slot->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  for (size_t i = 0; i < answer.size(); ++i) {
    ImageAnimate* slot = missingTextList[i].get();
    if (!slot) continue;
    const std::string search = answer[i] == '?' ? "1QUESTION" : std::string(1, answer[i]);
    slot->gameObject()->SetActive(true);
    slot->spriteList.clear();
    // Pictures are matched by the start of their name, and several matches all join the slot's
    // list. The name 1QUESTION does not start with Q, so that picture is not taken for the letter
    // Q.
    for (const auto& sprite : missingAlphaBet)
      if (sprite && sprite->name.rfind(search, 0) == 0) slot->spriteList.push_back(sprite);
    if (slot->spriteList.empty()) {
      // The cover stays on: the slot keeps its place with nothing to show.
      Debug::LogWarning("text game: no picture for the letter " + search);
    } else {
      // Its letter from the start, under the cover, not a blank square.
      if (Image* image = slot->uiImage.get()) image->sprite = slot->spriteList.front();
      if (auto* rect = dynamic_cast<RectTransform*>(slot->transform())) {
        const Rect frame = slot->spriteList.front()->rect();
        // The height stays and the width follows the picture's shape: a 50 by 100 picture in a
        // slot 80 high becomes 50 * 80 / 100 = 40 wide.
        if (frame.height > 0) rect->sizeDelta.x = frame.width * rect->sizeDelta.y / frame.height;
      }
    }
    if (i < textList.size())
      if (GameObject* letter = LetterObject(textList[i].get())) letter->SetActive(true);
  }
  std::vector<std::string> pool;
  for (char c : answer) pool.emplace_back(1, c);
  std::vector<std::string> shuffled;
  // Each step moves one random letter from the pool to the end of the new order, so repeated
  // letters keep their count.
  while (!pool.empty()) {
    const int k = random_.Next(static_cast<int>(pool.size()));
    shuffled.push_back(pool[static_cast<size_t>(k)]);
    pool.erase(pool.begin() + k);
  }
  for (size_t i = 0; i < shuffled.size() && i < textList.size(); ++i)
    if (Text* button = textList[i].get()) button->text = shuffled[i];
}

void TextGameController::OnLetterTapped(Text* button) {
  if (!button || !playing_ || progress >= static_cast<int>(answer.size())) return;
  const std::string expected(1, answer[static_cast<size_t>(progress)]);
  DebugLogger::LogInfo(" " + expected + " == " + button->text);
  // Letters are compared, not buttons: for HAHA either H button is right for the first slot.
  if (expected != button->text) {
    onWrongText.Invoke();
    Close();
    return;
  }
  if (ImageAnimate* slot = missingTextList[static_cast<size_t>(progress)].get();
      slot && slot->transform()->childCount() > 0)
    slot->transform()->GetChild(0)->gameObject()->SetActive(false);
  ++progress;
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX("clickText", "", -1);
  if (GameObject* letter = LetterObject(button)) letter->SetActive(false);
  onTrueText.Invoke();
  if (progress == static_cast<int>(answer.size())) {
    Close();
    // Here the round is closed before the listeners run, so onClose comes first; for a wrong
    // letter or the end of time, Close comes last.
    onCompleteText.Invoke();
  }
}

void TextGameController::HandleTimeUp(bool finished) {
  (void)finished;
  // A call that arrives after the round has ended must not report a second outcome.
  if (!playing_) return;
  onOutOfTime.Invoke();
  Close();
}

void TextGameController::Close() {
  // The countdown stops with the game: a game that ended never times out later.
  if (TimeCountDown* clock = timeCountDown.get()) clock->Stop();
  playing_ = false;
  if (GameObject* panel = Panel()) panel->SetActive(false);
  onClose.Invoke();
}

}  // namespace game
