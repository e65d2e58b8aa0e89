#include "ui/home/CharacterSubScreen.h"

#include "engine/objects/GameObject.h"

namespace game {

void CharacterSubScreen::Show(bool open) {
  for (const auto& go : hidden)
    if (engine::GameObject* g = go.get()) g->SetActive(!open);
  if (engine::GameObject* s = stage.get()) s->SetActive(open);
}

}  // namespace game
