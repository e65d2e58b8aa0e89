/*
 * Turns an English word into a sprite in the player's language, remembering the language, the
 * translation setting and the word last drawn so that repeated showings skip the work.
 */
#include "core/play/scene/HitWordPicture.h"

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/scene/PlayTemplates.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/PixelFont.h"

namespace game {

std::string HitWordPicture::Word(const std::string& english) {
  std::string word = TextTranslator::InPlayerLanguage(english);
  return PixelFont::Draws(word) ? word : english;
}

void HitWordPicture::Refresh() {
  auto* renderer = gameObject()->GetComponent<SpriteRenderer>();
  // Returning before the language is recorded leaves the first call with a word free to draw.
  if (!renderer || english.empty()) return;
  // Shown at each hit: the language as at the last showing costs no lookup.
  const int language = LanguageChoice::Index(), translating = GameConfig::SETTING_LANGUAGE_ENABLE;
  // A change of colour or pixel size alone does not get past this once a sprite is there.
  if (language == shownLanguage_ && translating == shownTranslating_ && renderer->sprite) return;
  shownLanguage_ = language;
  shownTranslating_ = translating;
  std::string word = Word(english);
  if (word == shown_ && renderer->sprite) return;
  renderer->sprite = WordSprite(word, color, pixelSize);
  shown_ = std::move(word);
}

}  // namespace game
