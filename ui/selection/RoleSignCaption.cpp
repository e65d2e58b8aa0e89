#include "ui/selection/RoleSignCaption.h"

#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/TextFit.h"

namespace game {

void RoleSignCaption::Refresh() {
  engine::Image* image = sign.get();
  engine::Text* label = caption.get();
  if (!image || !label) return;
  const engine::Sprite* sprite = image->sprite.get();
  if (!written_ || sprite != shown_) {
    shown_ = sprite;
    written_ = true;
    const Badge* badge = nullptr;
    for (const Badge& b : badges)
      if (b.sprite.get() == sprite) badge = &b;
    if (badge) {
      // Kept in English beside the label, so a change of language translates it again.
      InScriptTextTranslatorUI::SetTranslatedText(label, badge->word, TextTranslator::InPlayerLanguage(badge->word));
      label->color = badge->ink;
    } else {
      InScriptTextTranslatorUI::SetPlainText(label, "");
    }
  }
  // A new word, or the same in another language, is fitted anew.
  if (label->text == fitted_) return;
  fitted_ = label->text;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(label->transform()))
    engine::ShrinkToWidth(*label, rect->rect().width, largest, smallest,
                          engine::TextLabel::MeasuresFonts() ? 1.05f : 1.1f);
}

}  // namespace game
