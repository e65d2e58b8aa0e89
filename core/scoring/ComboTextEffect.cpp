#include "core/scoring/ComboTextEffect.h"

#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace game {

void ComboTextEffect::RemapRefs(const RefRemap& remap) {
  for (auto& slot : numSprites) remap(slot);
}

void ComboTextEffect::ShowComboText(int count) {
  const std::string text = std::to_string(count);
  const int len = static_cast<int>(text.size());
  const int n = static_cast<int>(numSprites.size());
  for (int i = 0; i < n; ++i) {
    SpriteRenderer* slot = numSprites[i].get();
    if (slot == nullptr) continue;
    if (i < n - len) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    slot->gameObject()->SetActive(true);
    const char c = text[len - n + i];
    const int digit = c - '0';
    // A minus sign has no picture.
    if (digit >= 0 && digit <= 9 && digit < static_cast<int>(numSpritesSource.size()))
      slot->sprite = numSpritesSource[digit];
  }
  if (!container) return;
  Tweens::Kill(container.get(), false);
  auto sequence = Tweens::Sequence();
  sequence->SetId(container.get());
  sequence->Append(Tweens::Scale(container.get(), Vector3(1, 1, 1), 0.2f));
  sequence->AppendInterval(0.5f);
  // This effect is the sequence's target: gone, it ends the sequence before
  // the end's call, which takes only a plain pointer and allocates nothing.
  sequence->SetTarget(this);
  sequence->OnComplete([this] { HideComboText(); });
}

void ComboTextEffect::HideComboText() {
  if (container) container->localScale = Vector3(0, 0, 0);
}

}  // namespace game
