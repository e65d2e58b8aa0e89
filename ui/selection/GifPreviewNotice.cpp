/*
 * Works out each frame what state the view's character is in, and switches the card and its
 * message to match. The state is derived afresh and never stored, so a character swapped on the
 * view is picked up on the next late update.
 */
#include "ui/selection/GifPreviewNotice.h"

#include "base/localisation/TextTranslator.h"
#include "content/characters/CharacterGif.h"
#include "engine/objects/GameObject.h"
#include "ui/selection/CharacterBuilderView.h"

namespace game {

GifPreviewNotice::State GifPreviewNotice::StateOf(const CharacterGif* character) {
  // Tested before loading, so a record with nothing to load does not claim to be loading. A
  // missing view or character also ends here.
  if (!character || !character->characterData || character->characterData->animations.empty())
    return State::NoAnimations;
  if (!character->isLoaded) return State::Loading;
  return character->HasFrames() ? State::Posed : State::NotDownloaded;
}

std::string GifPreviewNotice::TextOf(State state) {
  switch (state) {
    case State::Loading: return "Loading the GIFs...";
    case State::NotDownloaded: return "No GIFs downloaded. Check the connection, then press Update.";
    case State::NoAnimations: return "This character has no animations yet.";
    case State::Posed: break;
  }
  return "";
}

void GifPreviewNotice::LateUpdate() {
  CharacterBuilderView* v = view.get();
  CharacterGif* character = v ? v->character.get() : nullptr;
  const State state = StateOf(character);
  if (character && character->isLoaded) v->ShowLook();
  // The card and the text are touched only when they differ from what is wanted, as this runs
  // every frame.
  if (engine::GameObject* c = card.get(); c && c->activeSelf() != (state != State::Posed))
    c->SetActive(state != State::Posed);
  if (engine::Text* m = message.get(); m && state != State::Posed) {
    // Translated anew each time, so the message follows a change of language while the card is up.
    const std::string text = TextTranslator::InPlayerLanguage(TextOf(state));
    if (m->text != text) m->text = text;
  }
}

void GifPreviewNotice::RemapRefs(const engine::RefRemap& remap) {
  remap(view);
  remap(card);
  remap(message);
}

}  // namespace game
